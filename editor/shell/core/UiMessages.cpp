/*
 * Keeps the interface language in one process-wide number and reads single messages from its list;
 * a bad number gives an empty string.
 */
#include "shell/core/UiMessages.h"

namespace {
int g_language = 1;
}

int uiLanguage() { return g_language; }
void setUiLanguage(int language) { g_language = language; }

QString uiMessage(int n) {
    return uiMessageIn(g_language, n);
}

QString uiMessageIn(int language, int n) {
    const QStringList& list = uiMessagesIn(language);
    return n >= 0 && n < list.size() ? list.at(n) : QString();
}
