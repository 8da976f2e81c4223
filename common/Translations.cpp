#include "Translations.h"

#include <QDir>
#include <QTranslator>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct Language {
    int number;
    const char* code;
};
constexpr Language kLanguages[] = {{GermanLanguage, "de"}, {EnglishLanguage, "en"}};

// Every translation of the language the program carries, loaded at first use. A program holds
// only its own files, and each names its windows by context, so they never answer for each
// other. A language without a compiled file has none, and its texts fall back to English
// rather than to nothing.
const std::vector<std::unique_ptr<QTranslator>>& translatorsFor(const QString& code) {
    static std::map<QString, std::vector<std::unique_ptr<QTranslator>>> loaded;
    auto found = loaded.find(code);
    if (found != loaded.end()) return found->second;
    std::vector<std::unique_ptr<QTranslator>>& list = loaded[code];
    const QDir folder(QStringLiteral(":/i18n"));
    const QStringList files =
        folder.entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(folder.filePath(file))) list.push_back(std::move(t));
    }
    return list;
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
        // Background runs word their reasons too: the first use loads the files, which two
        // threads must not do at once.
        static std::mutex lookup;
        const std::lock_guard<std::mutex> lock(lookup);
        for (const auto& t : translatorsFor(code)) {
            const QString text = t->translate(context, source, disambiguation);
            if (!text.isNull()) return text;
        }
    }
    return QString::fromUtf8(source);
}
