/*
 * Checks spelling through Hunspell and keeps the user's own words in a text file. A dictionary
 * comes from open, which also sets up the converters between QString and the dictionary's
 * encoding; checks, suggestions and added words then pass through encode. Verdicts are remembered
 * in m_known, which isCorrect asks before Hunspell. UserWordList is independent of this: it merges
 * its list with the file's before writing it back.
 */
#include "commands/core/SpellDictionary.h"

#include "shell/core/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <hunspell.hxx>

namespace {

// The name under which the converters know the encoding Hunspell names ("ISO8859-1" is their
// "ISO-8859-1"), or an empty string when they know it under neither.
QByteArray converterName(const QString& hunspellName) {
    // "ISO8859-1" may fail on the first attempt; the hyphen inserted at index 3 makes it
    // "ISO-8859-1" for the second. A name that already has its hyphen is tried again unchanged,
    // then given up.
    QString spelled = hunspellName.trimmed();
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (QStringEncoder(spelled.toLatin1().constData()).isValid()) return spelled.toLatin1();
        if (spelled.startsWith(QLatin1String("ISO"), Qt::CaseInsensitive) && spelled.size() > 3 &&
            spelled[3] != QLatin1Char('-'))
            spelled.insert(3, QLatin1Char('-'));
    }
    return {};
}

// Digits and signs neither help nor hinder: "CSS3" counts as capitals, "123" does not, because at
// least one letter is needed.
bool isCapitals(const QString& word) {
    bool any = false;
    for (QChar c : word) {
        if (c.isLower()) return false;
        any = any || c.isLetter();
    }
    return any;
}

// The routines' own list is not worth more than this many words; past it, it starts over.
constexpr qsizetype kKnownLimit = 200000;

} // namespace

std::unique_ptr<SpellDictionary> SpellDictionary::open(const QString& folder, const QString& name) {
    const QString aff = QDir(folder).filePath(name + QStringLiteral(".aff"));
    const QString dic = QDir(folder).filePath(name + QStringLiteral(".dic"));
    if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile() || !QFileInfo(aff).isReadable() ||
        !QFileInfo(dic).isReadable())
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it; the pointer is made
    // here, inside a member.
    std::unique_ptr<SpellDictionary> d(new SpellDictionary);
    d->m_name = name;
    d->m_hunspell =
        std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    d->m_encodingName = QString::fromLatin1(d->m_hunspell->get_dict_encoding());
    const QByteArray converter = converterName(d->m_encodingName);
    if (converter.isEmpty()) {
        // An encoding this build cannot convert belongs to an 8-bit dictionary: the Western
        // letters stand where Latin-1 has them in most of them.
        d->m_encoder = QStringEncoder(QStringConverter::Latin1);
        d->m_decoder = QStringDecoder(QStringConverter::Latin1);
    } else {
        d->m_encoder = QStringEncoder(converter.constData());
        d->m_decoder = QStringDecoder(converter.constData());
    }
    return d;
}

SpellDictionary::~SpellDictionary() = default;

bool SpellDictionary::encode(const QString& word, std::string& out) {
    // The encoder remembers an error across calls. Without the reset, one word it cannot hold
    // would make the words after it fail too.
    m_encoder.resetState();
    const QByteArray bytes = m_encoder.encode(word);
    if (m_encoder.hasError()) return false;
    out.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

bool SpellDictionary::knows(const QString& word) {
    std::string bytes;
    return encode(word, bytes) && m_hunspell->spell(bytes);
}

bool SpellDictionary::isCorrect(const QString& word) {
    if (word.isEmpty()) return true;
    const auto cached = m_known.constFind(word);
    if (cached != m_known.cend()) return *cached;
    bool right = knows(word);
    // "CSS-Datei" unknown as a whole is split: "CSS" passes as capitals and only "Datei" is put to
    // Hunspell. Parts of one character pass as well, and one unknown part makes the whole word
    // wrong.
    if (!right && word.contains(QLatin1Char('-'))) {
        right = true;
        for (const QString& part : word.split(QLatin1Char('-'), Qt::SkipEmptyParts))
            if (part.size() > 1 && !isCapitals(part) && !knows(part)) right = false;
    }
    if (m_known.size() >= kKnownLimit) m_known.clear();
    m_known.insert(word, right);
    return right;
}

QStringList SpellDictionary::suggestions(const QString& word, int count) {
    std::string bytes;
    if (!encode(word, bytes)) return {};
    QStringList out;
    for (const std::string& s : m_hunspell->suggest(bytes)) {
        m_decoder.resetState();
        const QString offer = m_decoder.decode(QByteArrayView(s.data(), qsizetype(s.size())));
        // Offers that decode to nothing, repeat the word or came before are passed over ahead of
        // the count, so they use up none of the places.
        if (offer.isEmpty() || offer == word || out.contains(offer)) continue;
        out << offer;
        if (out.size() >= count) break;
    }
    return out;
}

void SpellDictionary::addWord(const QString& word) {
    std::string bytes;
    if (encode(word, bytes)) m_hunspell->add(bytes);
    // Overwrites an earlier "wrong" verdict, which isCorrect would otherwise go on returning
    // without asking Hunspell.
    m_known.insert(word, true);
}

// ---------------------------------------------------------------- the user's words

QString UserWordList::filePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("words.txt"));
}

void UserWordList::load(const QString& dataFolder) {
    m_words.clear();
    QFile f(filePath(dataFolder));
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(f.readAll());
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the "\r" of a file saved with Windows line ends.
        const QString word = line.trimmed().toString();
        if (!word.isEmpty() && !m_words.contains(word)) m_words << word;
    }
}

bool UserWordList::add(const QString& dataFolder, const QString& word, QString* error) {
    const QString clean = word.trimmed();
    // A line break inside the word would turn it into two entries at the next load. Such a word,
    // like a blank one, is ignored and reported as success.
    if (clean.isEmpty() || clean.contains(QLatin1Char('\n'))) return true;
    // Another window may have added words since this list was read.
    const QStringList mine = m_words;
    // load empties m_words, which is why the copy is taken first. The result is the file's words,
    // then those only this list had, then the new one.
    load(dataFolder);
    for (const QString& w : mine)
        if (!m_words.contains(w)) m_words << w;
    if (!m_words.contains(clean)) m_words << clean;
    if (!QDir().mkpath(dataFolder)) {
        if (error) *error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(dataFolder));
        return false;
    }
    QByteArray bytes;
    for (const QString& w : m_words)
        bytes += w.toUtf8() + '\n';
    return writeFileAtomically(filePath(dataFolder), bytes, error);
}
