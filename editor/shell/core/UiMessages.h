#pragma once
// The user-interface language and the numbered message lists.

#include "Translations.h"

#include <QString>
#include <QStringList>

constexpr int UiMessageCount = 222;

// The number of the interface's language (GermanLanguage, EnglishLanguage; Translations.h).
int uiLanguage();
void setUiLanguage(int language);
inline bool uiGerman() { return uiLanguage() == 0; }

// The numbered list in the language, made at its first use and kept; a language without a
// translation file has the English texts.
const QStringList& uiMessagesIn(int language);

// Entry n of the current list (empty for an unused or out-of-range number).
QString uiMessage(int n);
// Entry n in the language, for a window that speaks its own.
QString uiMessageIn(int language, int n);

// German text for language 0, English otherwise.
inline QString byLanguage(int language, const QString& german, const QString& english) {
    return language == 0 ? german : english;
}

// The last entry of a file dialog's filter, which shows every file.
inline QString allFilesFilter(int language) {
    return translated(language, "FileDialogs", QT_TRANSLATE_NOOP("FileDialogs", "All files (*)"));
}
