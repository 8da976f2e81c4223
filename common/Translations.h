#pragma once
// The interface's languages and their texts, for the editor and for Chromaset.
//
// English texts are written in the sources, marked for Qt's translation tools; every other
// language is a translation file per program, translations/<program>_<code>.ts, which the build
// compiles into that program's resources (":/i18n/<program>_<code>.qm"). A third language is
// one more file per program and one more row in the list of languages.
//
// A window speaks the language it was opened in, which need not be the one installed for Qt's
// own dialogs, so texts are looked up for a language rather than through the application's
// installed translators.

#include <QString>

// The numbers the settings files store for the languages.
constexpr int GermanLanguage = 0;
constexpr int EnglishLanguage = 1;

// The code of a language ("de", "en"); English for an unknown number.
QString languageCode(int language);

// `source` (UTF-8, as written in the sources) in `language`; the English source itself when the
// language is English or no compiled translation of the program has an entry for it.
// `disambiguation` tells apart two entries of one context with the same English text.
QString translated(int language, const char* context, const char* source,
                   const char* disambiguation = nullptr);
