#pragma once
// The command line's own texts: English in the sources, written CliText::tx("..."), each other
// language from the translation file under the context "CommandLine", looked up in the
// language of the run (the window's, or --lang).

#include "Translations.h"
#include "shell/core/UiMessages.h"

#include <QCoreApplication>

class CliText {
    // Names the context for lupdate, which reads tx() as tr(). Its tr() would ask the
    // translators the process installed, which hold only Qt's own words: use tx().
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static QString tx(const char* source, const char* disambiguation = nullptr) {
        return translated(uiLanguage(), "CommandLine", source, disambiguation);
    }
};
