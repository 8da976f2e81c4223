/*
 * Keeps the typing switches in an INI file in the data folder; load and save share the path and
 * must use the same keys, or a saved value is not found again.
 */
#include "shell/core/TypingSettings.h"

#include <QDir>
#include <QSettings>

namespace {
const QString kGroup = QStringLiteral("Typing/");
// Has a section of its own, so it is used without kGroup in front.
const QString kSpellEnabled = QStringLiteral("Spell/Enabled");
} // namespace

QString TypingSettings::filePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("typing.ini"));
}

TypingSettings TypingSettings::load(const QString& dataFolder) {
    TypingSettings s;
    const QSettings ini(filePath(dataFolder), QSettings::IniFormat);
    // The value s already holds is the fallback, so a missing file or key leaves it unchanged.
    s.tagCompletion = ini.value(kGroup + QStringLiteral("TagCompletion"), s.tagCompletion).toBool();
    s.autoClose = ini.value(kGroup + QStringLiteral("AutoClose"), s.autoClose).toBool();
    s.colorInPlace = ini.value(kGroup + QStringLiteral("ColorInPlace"), s.colorInPlace).toBool();
    s.folding = ini.value(kGroup + QStringLiteral("Folding"), s.folding).toBool();
    s.spellCheck = ini.value(kSpellEnabled, s.spellCheck).toBool();
    return s;
}

bool TypingSettings::save(const QString& dataFolder) const {
    if (!QDir().mkpath(dataFolder)) return false;
    QSettings ini(filePath(dataFolder), QSettings::IniFormat);
    ini.setValue(kGroup + QStringLiteral("TagCompletion"), tagCompletion);
    ini.setValue(kGroup + QStringLiteral("AutoClose"), autoClose);
    ini.setValue(kGroup + QStringLiteral("ColorInPlace"), colorInPlace);
    ini.setValue(kGroup + QStringLiteral("Folding"), folding);
    ini.setValue(kSpellEnabled, spellCheck);
    // setValue may leave the change in memory; sync writes it now, so that status can report a
    // failed write.
    ini.sync();
    return ini.status() == QSettings::NoError;
}
