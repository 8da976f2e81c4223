/*
 * Keeps one global pointer to the window prompts and hands the same object to the logic's prompts.
 */
#include "shell/ui/WindowPrompts.h"

#include <QtGlobal>

namespace {
WindowPrompts* g_windowPrompts = nullptr;
}

WindowPrompts& windowPrompts() {
    Q_ASSERT_X(g_windowPrompts, "windowPrompts", "no window prompts installed");
    return *g_windowPrompts;
}

void setWindowPrompts(WindowPrompts* p) {
    g_windowPrompts = p;
    setPrompts(p);
}
