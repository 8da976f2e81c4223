// The settings file: cipher, both readers, the main window's load and save, and the FTP
// password kept out of the file.
#include "shell/core/EditorSettings.h"
#include "shell/core/PasswordStore.h"
#include "shell/core/TextCodec.h"
#include "shell/core/TextFileHelpers.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A keyring that answers, recording what it was given.
class RecordingStore : public PasswordStore {
public:
    bool available() override { return true; }
    // An empty stored password counts as no entry: the call fails and leaves the argument
    // untouched.
    bool read(QString& password) override {
        if (stored.isEmpty()) return false;
        password = stored;
        return true;
    }
    // The list keeps each write in order while stored holds the latest, so a test can see that an
    // unchanged password was not written again.
    bool write(const QString& password) override {
        writes << password;
        stored = password;
        return true;
    }
    QString stored;
    QStringList writes;
};

// The marker text makes a missing file differ from an empty one when a comparison fails.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Returns void because QVERIFY leaves the function with a plain return when it fails. The file is
// closed, and so flushed, before the caller reads it.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds the expected file bytes without the writer under test. The order matters: join with CRLF
// and no final break, convert to ANSI, then encipher the bytes.
QByteArray enciphered(const QStringList& lines) {
    return encipher(textToAnsi(lines.join(QLatin1String("\r\n"))), settingsCipherKey());
}

// A complete file as the main window leaves it.
QStringList fullLines() {
    return {QStringLiteral("Courier New"),
            QStringLiteral("12"),
            QStringLiteral("false"),
            QStringLiteral("anna"),
            QString(),
            QStringLiteral("ftp.example.org"),
            QStringLiteral("UserLogin"),
            QStringLiteral("Windows-1252"),
            QStringLiteral("/usr/bin/firefox"),
            QStringLiteral("255"),
            QStringLiteral("65280"),
            QStringLiteral("1;2;3"),
            QStringLiteral("r12"),
            QStringLiteral("r13"),
            QStringLiteral("r14"),
            QStringLiteral("0"),
            QStringLiteral("UTF-8"),
            QStringLiteral("/usr/bin/filezilla"),
            QStringLiteral("false"),
            QStringLiteral("http://www.example.org/"),
            QString::fromUtf8("r20 ä")};
}

} // namespace

// Most tests write a file at m_path, load it into an EditorSettings, save it again and compare
// lines or raw bytes. The password store is shared by the whole process, so it has to be reset
// between tests.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    // Qt Test runs this before each test function and each data row. Setting a null store brings
    // back the built-in one, which keeps a password for the session. It must be emptied here, or a
    // password loaded by one test would turn up in the next.
    void init() {
        m_path = m_dir.filePath(QStringLiteral("tagwright.ini"));
        QFile::remove(m_path);
        setPasswordStore(nullptr);
        passwordStore().write(QString());
    }
    // A test may have installed a store that was a local variable of its own. The pointer is
    // dropped here, also after a failed check, before other code can use it.
    void cleanup() { setPasswordStore(nullptr); }

    void cipherAddsTheRepeatingKey() {
        QCOMPARE(settingsCipherKey(), QByteArray("pomr"));
        // Each byte is the sum of text and key byte: 0x41 + 0x70 = 0xB1, 0x41 + 0x6F = 0xB0. The
        // fifth byte uses the first key byte again and gives 0xB1 once more.
        QCOMPARE(encipher(QByteArray("AAAAA"), "pomr"), QByteArray("\xB1\xB0\xAE\xB3\xB1"));
        // Sums wrap at 256: 0xFF + 0x70 = 0x16F, stored as 0x6F. The explicit length of 2 is
        // needed because the text contains a zero byte.
        QCOMPARE(encipher(QByteArray("\xFF\x00", 2), "pomr"), QByteArray("\x6F\x6F"));
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        // All 256 byte values must survive the round trip, including those whose sum wraps.
        QCOMPARE(decipher(encipher(all, "pomr"), "pomr"), all);
        // An empty key leaves the bytes as they are.
        QCOMPARE(encipher(all, QByteArray()), all);
    }

    void encipheredAndPlainFilesReadAlike_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("enciphered") << enciphered(fullLines());
        QTest::newRow("plain, written by hand") << textToAnsi(fullLines().join(QLatin1String("\r\n")));
        // The final break must not produce a 22nd, empty line.
        QTest::newRow("plain with a final break")
            << textToAnsi(fullLines().join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
        QTest::newRow("plain with lf") << textToAnsi(fullLines().join(QLatin1String("\n")));
    }
    // The reader is not told which form it gets. It has to recognise the cipher itself and accept
    // both kinds of line break.
    void encipheredAndPlainFilesReadAlike() {
        QFETCH(QByteArray, bytes);
        writeAll(m_path, bytes);
        QCOMPARE(readSettingsLines(m_path), fullLines());
    }

    // Letters the ANSI code page has no place for would come back as question marks, and the
    // browser or web site would point nowhere; a file that needs none stays ANSI.
    void lettersOutsideAnsiSurviveTheFile_data() {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("ansi");
        QTest::newRow("ansi letters") << QString::fromUtf8("/home/jürgen/bin/firefox")
                                      << QString::fromUtf8("http://bücher.example/") << true;
        QTest::newRow("cyrillic path") << QString::fromUtf8("/home/андрей/bin/firefox")
                                       << QStringLiteral("http://www.example.org/") << false;
        QTest::newRow("greek address") << QStringLiteral("/usr/bin/firefox")
                                       << QString::fromUtf8("http://παράδειγμα.example/") << false;
    }
    void lettersOutsideAnsiSurviveTheFile() {
        QFETCH(QString, browser);
        QFETCH(QString, site);
        QFETCH(bool, ansi);
        QStringList lines = fullLines();
        lines[8] = browser;
        lines[19] = site;
        QVERIFY(writeSettingsLines(m_path, lines));
        QCOMPARE(readSettingsLines(m_path), lines);
        // The bytes are fixed for the ANSI row alone. The other rows need to read back correctly,
        // whatever encoding the writer picks for them.
        if (ansi) QCOMPARE(readAll(m_path), enciphered(lines));

        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        QCOMPARE(s.externalBrowser, browser);
        QCOMPARE(s.ownWebSite, site);
        // A second save rewrites the file from what was loaded, so it has to choose an encoding
        // that holds these letters again.
        QVERIFY(saveEditorSettings(m_path, s));
        QCOMPARE(readSettingsLines(m_path).value(8), browser);
        QCOMPARE(readSettingsLines(m_path).value(19), site);
    }

    void nearlyBlankEncipheredFileIsRecognised() {
        // Enciphered empty lines are printable characters: the text alone passes for plain.
        QStringList lines;
        for (int i = 0; i < SettingsLineCount; ++i)
            lines << QString();
        lines[3] = QStringLiteral("anna");
        lines[15] = QStringLiteral("1");
        const QByteArray bytes = enciphered(lines);
        // A break enciphers to visible characters, for example 0x0D + 0x70 = 0x7D and 0x0A + 0x6F
        // = 0x79. This file is mostly breaks, so counting printable characters calls it plain, and
        // readSettingsLines needs a further way to recognise it.
        QVERIFY(!looksEnciphered(ansiToText(bytes)));
        writeAll(m_path, bytes);
        const QStringList read = readSettingsLines(m_path);
        for (int i = 0; i < SettingsLineCount; ++i)
            QCOMPARE(settingsLine(read, i), lines.at(i));
    }

    void loadAppliesEveryLine() {
        writeAll(m_path, enciphered(fullLines()));
        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        QCOMPARE(s.fontSize, std::optional<int>(12));
        QVERIFY(!s.lineNumbers);
        QCOMPARE(s.ftpUser, QStringLiteral("anna"));
        QCOMPARE(s.ftpServer, QStringLiteral("ftp.example.org"));
        QCOMPARE(s.ftpLoginMode, QStringLiteral("UserLogin"));
        QCOMPARE(s.docCharset, QStringLiteral("Windows-1252"));
        QCOMPARE(s.externalBrowser, QStringLiteral("/usr/bin/firefox"));
        HtmlColors expected;
        expected.tagNames = 255;
        expected.attrNames = 65280;
        expected.attrValues = 1;
        expected.comments = 2;
        expected.entities = 3;
        // The file sets all five colours, so none of the defaults passed in shows through.
        QCOMPARE(s.colorsOver(HtmlColors()), expected);
        QCOMPARE(s.carried12, QStringLiteral("r12"));
        QCOMPARE(s.carried14, QStringLiteral("r14"));
        QCOMPARE(s.uiLanguage, 0);
        QCOMPARE(s.utf8SaveMarker, QStringLiteral("UTF-8"));
        QCOMPARE(s.ftpClient, QStringLiteral("/usr/bin/filezilla"));
        QVERIFY(!s.reservedFlag);
        QCOMPARE(s.ownWebSite, QStringLiteral("http://www.example.org/"));
        QCOMPARE(s.carried20, QString::fromUtf8("r20 ä"));
    }

    // A missing file is not an error. The load succeeds and resets the fields, so values set
    // beforehand must be gone afterwards.
    void loadWithoutFileKeepsDefaults() {
        EditorSettings s;
        s.ftpUser = QStringLiteral("left over");
        s.uiLanguage = 0;
        QVERIFY(loadEditorSettings(m_path, s));
        QVERIFY(s.ftpUser.isEmpty());
        QCOMPARE(s.ftpLoginMode, QStringLiteral("Anonymous"));
        QCOMPARE(s.uiLanguage, 1); // English on a first start, whatever the system speaks
        QVERIFY(s.lineNumbers);    // as the setup dialog shows a missing file
        QCOMPARE(s.docCharset, QStringLiteral("ISO-8859-1"));
        // Loading must not create the file; that is left to a save.
        QVERIFY(!QFile::exists(m_path));
    }

    void looseValues() {
        QStringList lines = fullLines();
        lines[1] = QStringLiteral("big");    // ignored
        lines[2] = QStringLiteral("False");  // only exactly "false" is off
        lines[7] = QStringLiteral("KOI8-R"); // not in the dialog's list, used as it is
        lines[11] = QStringLiteral("1;;3");  // a blank field keeps its default
        lines[15] = QString();               // the system's language decides
        lines[17] = QStringLiteral("explorer.exe");
        writeAll(m_path, enciphered(lines));
        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        QCOMPARE(s.fontSize, std::nullopt);
        QVERIFY(s.lineNumbers);
        QCOMPARE(s.docCharset, QStringLiteral("KOI8-R"));
        QCOMPARE(s.attrValueColor, std::optional<int>(1));
        QCOMPARE(s.commentColor, std::nullopt);
        QCOMPARE(s.entityColor, std::optional<int>(3));
        // Compared with the result for the system's own language name, so the test passes whatever
        // language the machine uses. The two fixed names below pin the actual mapping.
        QCOMPARE(s.uiLanguage, defaultUiLanguage(QLocale::system().nativeLanguageName()));
        QCOMPARE(s.ftpClient, QStringLiteral("xdg-open"));
        QCOMPARE(defaultUiLanguage(QStringLiteral("Deutsch")), 0);
        QCOMPARE(defaultUiLanguage(QStringLiteral("English")), 1);
    }

    void unreadableColourFieldEndsTheThree() {
        QStringList lines = fullLines();
        lines[11] = QStringLiteral("1;x;3");
        writeAll(m_path, enciphered(lines));
        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        QCOMPARE(s.attrValueColor, std::optional<int>(1));
        QCOMPARE(s.commentColor, std::nullopt);
        QCOMPARE(s.entityColor, std::nullopt);
    }

    // The rows are line indexes: 9 and 10 are colours, 15 is the language.
    void badNumbersKeepTheFile_data() {
        QTest::addColumn<int>("line");
        QTest::newRow("tag colour") << 9;
        QTest::newRow("attribute colour") << 10;
        QTest::newRow("language") << 15;
    }
    void badNumbersKeepTheFile() {
        QFETCH(int, line);
        QStringList lines = fullLines();
        lines[line] = QStringLiteral("blue");
        const QByteArray bytes = enciphered(lines);
        writeAll(m_path, bytes);

        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        // Loading a file with a bad number must leave it byte for byte as it was.
        QCOMPARE(readAll(m_path), bytes);
        // The bad value takes its default, and the lines after it are still applied.
        QCOMPARE(s.tagNameColor, line == 9 ? std::nullopt : std::optional<int>(255));
        QCOMPARE(s.attrNameColor, line == 10 ? std::nullopt : std::optional<int>(65280));
        // The file normally says 0, so a 1 here shows that the default replaced the bad value.
        QCOMPARE(s.uiLanguage, line == 15 ? 1 : 0);
        QCOMPARE(s.ownWebSite, QStringLiteral("http://www.example.org/"));
        QCOMPARE(s.carried20, QString::fromUtf8("r20 ä"));

        QVERIFY(saveEditorSettings(m_path, s));
        const QStringList saved = readSettingsLines(m_path);
        // The save replaces the bad text: a colour without a value becomes an empty line, and the
        // language is written as its default 1.
        QCOMPARE(saved.value(line), line == 15 ? QStringLiteral("1") : QString());
        QVERIFY(loadEditorSettings(m_path, s));
        QCOMPARE(s.ownWebSite, QStringLiteral("http://www.example.org/"));
    }

    // A save starts from the lines already in the file and replaces 15 to 19 with the values from
    // the settings. The changed values must show up there, and the rest must stay as it was.
    void saveWritesItsLinesAndCarriesTheRest() {
        writeAll(m_path, enciphered(fullLines()));
        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        s.uiLanguage = 1;
        s.utf8SaveMarker.clear();
        s.ftpClient = QStringLiteral("/opt/ftp");
        s.reservedFlag = true;
        s.ownWebSite = QStringLiteral("https://mine.example/");
        // The main window's own lines only: what the dialog wrote elsewhere stays.
        s.ftpServer = QStringLiteral("not written by the main window");
        s.carried14 = QStringLiteral("not written either");
        QVERIFY(saveEditorSettings(m_path, s));

        QStringList expected = fullLines();
        expected[15] = QStringLiteral("1");
        // A cleared value is written as an empty line, not as the single space that fills a
        // missing one.
        expected[16] = QString();
        expected[17] = QStringLiteral("/opt/ftp");
        expected[18] = QStringLiteral("true");
        expected[19] = QStringLiteral("https://mine.example/");
        QCOMPARE(readSettingsLines(m_path), expected);
        // Equal lines could still come from a plain file, so the bytes are compared as well.
        QCOMPARE(readAll(m_path), enciphered(expected));
    }

    void twentyLineFileIsExtended_data() {
        QTest::addColumn<QString>("carried20");
        QTest::addColumn<QString>("line20");
        QTest::newRow("nothing held: one space") << QString() << " ";
        QTest::newRow("held at the last load") << "kept"
                                               << "kept";
    }
    void twentyLineFileIsExtended() {
        QFETCH(QString, carried20);
        QFETCH(QString, line20);
        QStringList lines = fullLines().mid(0, 20);
        writeAll(m_path, enciphered(lines));
        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        // Set after the load, which would otherwise overwrite it. The save has to take the missing
        // line from here, or write a space when it is empty.
        s.carried20 = carried20;
        QVERIFY(saveEditorSettings(m_path, s));
        const QStringList saved = readSettingsLines(m_path);
        QCOMPARE(saved.size(), SettingsLineCount);
        QCOMPARE(saved.at(20), line20);
        QCOMPARE(saved.mid(0, 12), lines.mid(0, 12));
    }

    void plainFileIsWrittenBackEnciphered() {
        writeAll(m_path, textToAnsi(fullLines().join(QLatin1String("\r\n"))));
        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        QVERIFY(saveEditorSettings(m_path, s));
        // The file has enough ordinary text for the printable count to tell the two forms apart,
        // unlike the nearly blank one above.
        QVERIFY(looksEnciphered(ansiToText(readAll(m_path))));
        QCOMPARE(readSettingsLines(m_path), fullLines());
    }

    void saveWithoutFileStartsFromBlankLines() {
        EditorSettings s;
        s.uiLanguage = 0;
        QVERIFY(saveEditorSettings(m_path, s));
        const QStringList saved = readSettingsLines(m_path);
        QCOMPARE(saved.size(), SettingsLineCount);
        // Lines the main window does not write start as one space, while 15 and 18 get the values
        // from the settings.
        QCOMPARE(saved.at(0), QStringLiteral(" "));
        QCOMPARE(saved.at(14), QStringLiteral(" "));
        QCOMPARE(saved.at(15), QStringLiteral("0"));
        QCOMPARE(saved.at(18), QStringLiteral("true"));
    }

    void saveFailureIsReported() {
        QString error;
        // The save does not create missing folders. It returns false and fills in the error text.
        QVERIFY(!saveEditorSettings(m_dir.filePath(QStringLiteral("no/such/folder/tagwright.ini")),
                                    EditorSettings(), &error));
        QVERIFY(!error.isEmpty());
    }

    void passwordMovesFromTheFileToTheKeyring() {
        RecordingStore keyring;
        setPasswordStore(&keyring);
        QStringList lines = fullLines();
        // The outer blanks and the accented letter check that the password is neither trimmed nor
        // altered on its way to the keyring.
        lines[4] = QStringLiteral(" s3cr\u00E9t ");
        writeAll(m_path, enciphered(lines));

        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        QCOMPARE(s.ftpPassword, QStringLiteral(" s3cr\u00E9t "));
        QVERIFY(saveEditorSettings(m_path, s));

        // Load and save together must hand the password over exactly once.
        QCOMPARE(keyring.writes, QStringList{QStringLiteral(" s3cr\u00E9t ")});
        const QStringList saved = readSettingsLines(m_path);
        QCOMPARE(saved.at(4), QString());
        // Searches all lines joined, in case the password landed on another one. The ASCII part is
        // enough and does not depend on how the accent was encoded.
        QVERIFY(!saved.join(QString()).contains(QStringLiteral("s3cr")));

        // From now on the password comes from the keyring.
        EditorSettings again;
        QVERIFY(loadEditorSettings(m_path, again));
        QCOMPARE(again.ftpPassword, QStringLiteral(" s3cr\u00E9t "));
        QVERIFY(saveEditorSettings(m_path, again));
        // A password that came from the keyring and did not change is not written back, so the
        // count stays at 1.
        QCOMPARE(keyring.writes.size(), 1);
    }

    void withoutKeyringThePasswordLivesForTheSession() {
        QVERIFY(!passwordStore().available());
        QStringList lines = fullLines();
        lines[4] = QStringLiteral("pw");
        writeAll(m_path, enciphered(lines));
        EditorSettings s;
        QVERIFY(loadEditorSettings(m_path, s));
        QVERIFY(saveEditorSettings(m_path, s));
        QCOMPARE(readSettingsLines(m_path).at(4), QString());

        EditorSettings again;
        QVERIFY(loadEditorSettings(m_path, again));
        QCOMPARE(again.ftpPassword, QStringLiteral("pw"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
