#include "shell/core/EditorSettings.h"

#include "Translations.h"

#include "BuildSettings.h"
#include "shell/core/FileAccess.h"
#include "shell/core/PasswordStore.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"
#include "shell/core/TextFileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

QByteArray shifted(const QByteArray& data, const QByteArray& key, int sign) {
    if (key.isEmpty()) return data;
    QByteArray out(data.size(), Qt::Uninitialized);
    const qsizetype k = key.size();
    for (qsizetype i = 0; i < data.size(); ++i) {
        const int b = static_cast<unsigned char>(data.at(i));
        const int kb = static_cast<unsigned char>(key.at(i % k));
        out[i] = char((b + sign * kb + 256) & 0xFF);
    }
    return out;
}

// Lines as a text list sees them: CR LF, LF or CR ends a line, and a break at the very end
// starts no further line.
QStringList splitLines(const QString& text) {
    QStringList lines;
    if (text.isEmpty()) return lines;
    QString t = normalizeToCrLf(text);
    if (t.endsWith(QLatin1String("\r\n"))) t.chop(2);
    return t.split(QLatin1String("\r\n"));
}

std::optional<int> wholeNumber(const QString& line) {
    bool ok = false;
    const int v = line.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The value of a line that must hold a number when it is not blank.
bool numberOrBlank(const QString& line) {
    return isBlankSetting(line) || wholeNumber(line).has_value();
}

QString untrimmedOrEmpty(const QString& line) {
    return isBlankSetting(line) ? QString() : line;
}

} // namespace

HtmlColors EditorSettings::colorsOver(const HtmlColors& base) const {
    HtmlColors c = base;
    if (tagNameColor) c.tagNames = *tagNameColor;
    if (attrNameColor) c.attrNames = *attrNameColor;
    if (attrValueColor) c.attrValues = *attrValueColor;
    if (commentColor) c.comments = *commentColor;
    if (entityColor) c.entities = *entityColor;
    return c;
}

QByteArray encipher(const QByteArray& data, const QByteArray& key) {
    return shifted(data, key, 1);
}
QByteArray decipher(const QByteArray& data, const QByteArray& key) {
    return shifted(data, key, -1);
}

QByteArray settingsCipherKey() {
    return textToAnsi(QString::fromUtf8(TW_CIPHER_KEY));
}

// A settings file is a few hundred bytes; one of megabytes is not ours and is not read.
constexpr qint64 SettingsSizeLimit = 1024 * 1024;

static QString unreadableSettingsMessage(const QString& path, const FileRead& r) {
    if (r.result == FileRead::NotRegular) return r.error;
    if (r.result == FileRead::TooLarge)
        return translated(uiLanguage(), "EditorSettings", QT_TRANSLATE_NOOP("EditorSettings", "%1 is too large for a settings file; it is not read."))
            .arg(path);
    return path + QStringLiteral(": ") + r.error;
}

// The file's text is ANSI, unless it holds what ANSI cannot (a path or address in Cyrillic or
// Greek letters): then it is UTF-8 behind a byte-order mark, which only line 0, the font
// name that is never applied, would show to a reader that knows ANSI only.
static QString settingsText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return ansiToText(bytes);
}

QStringList readSettingsLines(const QString& path) {
    const FileRead r = readRegularFile(path, SettingsSizeLimit);
    if (r.result != FileRead::Ok) return {};
    const QByteArray& bytes = r.bytes;
    QString text = ansiToText(bytes);
    if (looksEnciphered(text)) return splitLines(settingsText(decipher(bytes, settingsCipherKey())));
    // Empty lines encipher to printable characters, so a file of mostly empty lines passes
    // for plain text. A plain settings file has line breaks; that one has them only once
    // deciphered.
    if (!bytes.contains('\n') && !bytes.contains('\r')) {
        const QByteArray deciphered = decipher(bytes, settingsCipherKey());
        if (deciphered.contains("\r\n")) return splitLines(settingsText(deciphered));
    }
    return splitLines(settingsText(bytes));
}

QString settingsLine(const QStringList& lines, int n) {
    return n >= 0 && n < lines.size() ? lines.at(n) : QString();
}

bool isBlankSetting(const QString& line) {
    for (QChar c : line)
        if (c.unicode() > 32) return false;
    return true;
}

bool writeSettingsLines(const QString& path, const QStringList& lines, QString* error) {
    const QString text = lines.join(QLatin1String("\r\n"));
    QByteArray plain = textToAnsi(text);
    if (ansiToText(plain) != text) plain = QByteArray("\xEF\xBB\xBF") + textToUtf8(text);
    return writeFileAtomically(path, encipher(plain, settingsCipherKey()), error);
}

int defaultUiLanguage(const QString& nativeLanguageName) {
    return nativeLanguageName.contains(QLatin1String("Deutsch")) ? 0 : 1;
}

bool loadEditorSettings(const QString& path, EditorSettings& s, QString* error) {
    s.ftpUser.clear();
    s.ftpPassword.clear();
    s.ftpServer.clear();
    s.ftpLoginMode = QStringLiteral("Anonymous");
    s.uiLanguage = 1;
    // Without a file, as with a blank line 2, the numbers are on: the setup dialog shows a
    // missing file that way, and the editor must do what the dialog shows.
    s.lineNumbers = true;
    if (!QFileInfo::exists(path)) return true;

    // Read without blocking: a FIFO in the file's place must not hold up the start.
    const FileRead probe = readRegularFile(path, SettingsSizeLimit);
    if (probe.result != FileRead::Ok) {
        if (error) *error = unreadableSettingsMessage(path, probe);
        return false;
    }
    const QStringList lines = readSettingsLines(path);
    auto line = [&](int n) { return settingsLine(lines, n); };

    if (!isBlankSetting(line(1))) {
        if (auto size = wholeNumber(line(1)); size && *size > 0) s.fontSize = *size;
    }
    s.lineNumbers = line(2) != QLatin1String("false");
    s.ftpUser = untrimmedOrEmpty(line(3));
    s.ftpPassword = untrimmedOrEmpty(line(4));
    if (s.ftpPassword.isEmpty()) passwordStore().read(s.ftpPassword);
    s.ftpServer = untrimmedOrEmpty(line(5));
    s.ftpLoginMode = untrimmedOrEmpty(line(6));
    s.docCharset = isBlankSetting(line(7)) ? QStringLiteral("ISO-8859-1") : line(7);
    s.externalBrowser = untrimmedOrEmpty(line(8));

    // A colour that cannot be read keeps the highlighter's own; the file stays.
    s.tagNameColor = isBlankSetting(line(9)) ? std::nullopt : wholeNumber(line(9));
    s.attrNameColor = isBlankSetting(line(10)) ? std::nullopt : wholeNumber(line(10));

    s.attrValueColor.reset();
    s.commentColor.reset();
    s.entityColor.reset();
    if (!isBlankSetting(line(11))) {
        // The first field that cannot be read ends the three, as it always did.
        const QString f0 = fieldOfList(line(11), 0), f1 = fieldOfList(line(11), 1),
                      f2 = fieldOfList(line(11), 2);
        if (auto v = wholeNumber(f0)) {
            s.attrValueColor = v;
            std::optional<int> c = isBlankSetting(f1) ? std::nullopt : wholeNumber(f1);
            if (isBlankSetting(f1) || c) {
                s.commentColor = c;
                if (!isBlankSetting(f2)) s.entityColor = wholeNumber(f2);
            }
        }
    }

    s.carried12 = line(12).trimmed();
    s.carried13 = line(13).trimmed();
    s.carried14 = line(14).trimmed();

    if (isBlankSetting(line(15)))
        s.uiLanguage = defaultUiLanguage(QLocale::system().nativeLanguageName());
    else
        s.uiLanguage = wholeNumber(line(15)).value_or(1);

    s.utf8SaveMarker = line(16).trimmed();
    s.ftpClient = line(17).trimmed();
    // Settings written on the other platform name its file manager; xdg-open does that here.
    if (s.ftpClient.compare(QLatin1String("explorer.exe"), Qt::CaseInsensitive) == 0)
        s.ftpClient = QStringLiteral("xdg-open");
    s.reservedFlag = line(18).trimmed() != QLatin1String("false");
    s.ownWebSite = isBlankSetting(line(19)) ? QString() : line(19).trimmed();
    s.carried20 = isBlankSetting(line(20)) ? QString() : line(20);
    return true;
}

bool saveEditorSettings(const QString& path, const EditorSettings& s, QString* error) {
    QStringList lines;
    if (QFileInfo::exists(path)) {
        // A file that cannot be read must not be replaced by one of blank lines.
        const FileRead probe = readRegularFile(path, SettingsSizeLimit);
        if (probe.result != FileRead::Ok) {
            if (error) *error = unreadableSettingsMessage(path, probe);
            return false;
        }
        lines = readSettingsLines(path);
        while (lines.size() < SettingsLineCount)
            lines << QStringLiteral(" ");
    } else {
        for (int i = 0; i < SettingsLineCount; ++i)
            lines << QStringLiteral(" ");
    }

    // An older file still holds the password in the clear: it moves to the keyring (or, where
    // none answers, lives on for this session only) and leaves the file.
    if (!isBlankSetting(lines[4])) {
        passwordStore().write(lines[4]);
        lines[4].clear();
    }
    if (!numberOrBlank(lines[9])) lines[9].clear();
    if (!numberOrBlank(lines[10])) lines[10].clear();

    lines[12] = s.carried12;
    lines[13] = s.carried13;
    lines[15] = QString::number(s.uiLanguage);
    lines[16] = s.utf8SaveMarker;
    lines[17] = s.ftpClient;
    lines[18] = s.reservedFlag ? QStringLiteral("true") : QStringLiteral("false");
    lines[19] = s.ownWebSite;
    if (!s.carried20.isEmpty()) lines[20] = s.carried20;
    return writeSettingsLines(path, lines, error);
}
