#include "Translations.h"

#include <QTranslator>

#include <map>
#include <memory>

namespace {

struct Language {
    int number;
    const char* code;
};
constexpr Language kLanguages[] = {{GermanLanguage, "de"}, {EnglishLanguage, "en"}};

// Loaded at first use; a language without a compiled file gets an empty translator, so that its
// texts fall back to English rather than to nothing.
const QTranslator& translatorFor(const QString& code) {
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    std::unique_ptr<QTranslator>& t = loaded[code];
    if (!t) {
        t = std::make_unique<QTranslator>();
        (void)t->load(QStringLiteral(":/i18n/tagwright_") + code + QStringLiteral(".qm"));
    }
    return *t;
}

} // namespace

QString languageCode(int language) {
    for (const Language& l : kLanguages)
        if (l.number == language) return QString::fromLatin1(l.code);
    return QStringLiteral("en");
}

QString translated(int language, const char* context, const char* source, const char* disambiguation) {
    const QString code = languageCode(language);
    if (code != QLatin1String("en")) {
        const QString text = translatorFor(code).translate(context, source, disambiguation);
        if (!text.isNull()) return text;
    }
    return QString::fromUtf8(source);
}
