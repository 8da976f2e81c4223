#include "ColorSettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace chroma {

QString dataFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/chromadata/");
}

QString settingsFilePath(const QString& dataFolder) {
    QString folder = dataFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("color.ini");
}

int loadLanguage(const QString& path, int current) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return current;
    // A settings file is a line; anything much longer is not ours.
    const QByteArray head = f.read(4096);
    const QString text = QString::fromLatin1(head);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString first = (end < 0 ? text : text.left(end)).trimmed();
    if (first.isEmpty()) return current;
    bool ok = false;
    const int v = first.toInt(&ok, 10);
    return ok ? v : current;
}

bool saveLanguage(const QString& path, int language) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QByteArray::number(language) + "\r\n");
    return f.commit();
}

bool isGermanLanguageName(const QString& nativeName) {
    return nativeName.contains(QLatin1String("Deutsch"));
}

} // namespace chroma
