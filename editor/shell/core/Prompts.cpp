/*
 * Holds the installed prompts as a plain pointer; setPrompts must run before prompts(), which
 * dereferences it.
 */
#include "shell/core/Prompts.h"

#include <QtGlobal>

namespace {
Prompts* g_prompts = nullptr;
}

Prompts& prompts() {
    Q_ASSERT_X(g_prompts, "prompts", "no prompts installed");
    return *g_prompts;
}

void setPrompts(Prompts* p) { g_prompts = p; }
