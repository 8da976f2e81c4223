#pragma once
// A Hunspell dictionary (the .aff and .dic pair of one language) and the user's own word list.
// The dictionary speaks its own encoding (UTF-8 or an ISO-8859 one, as its .aff file says);
// words go to it and come back from it through that encoding. A word the encoding cannot
// hold is no word of that dictionary.

#include <QHash>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <memory>

class Hunspell;

class SpellDictionary {
public:
    // Reads folder/NAME.aff and folder/NAME.dic; nullptr when either is missing or unreadable.
    // Reading takes up to a second: the window does it away from the interface thread.
    static std::unique_ptr<SpellDictionary> open(const QString& folder, const QString& name);
    ~SpellDictionary();

    QString name() const { return m_name; }
    // The name of the encoding the .aff file declares.
    QString encodingName() const { return m_encodingName; }

    // Whether the word is spelt right: as it stands, or, for a word joined with hyphens, each
    // of its parts (parts in capitals, such as "CSS-Datei", count as right).
    bool isCorrect(const QString& word);
    // Up to `count` spellings the dictionary offers instead.
    QStringList suggestions(const QString& word, int count);
    // Takes the word as right from now on (not written anywhere).
    void addWord(const QString& word);

private:
    SpellDictionary() = default;
    bool knows(const QString& word);
    bool encode(const QString& word, std::string& out);

    QString m_name;
    QString m_encodingName;
    std::unique_ptr<Hunspell> m_hunspell;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    // Asking Hunspell takes up to a fifth of a millisecond for a German compound.
    QHash<QString, bool> m_known;
};

// The user's word list: words.txt in the data folder, one word a line, UTF-8. Shared by all
// dictionaries.
class UserWordList {
public:
    static QString filePath(const QString& dataFolder);

    // A missing file is an empty list.
    void load(const QString& dataFolder);
    const QStringList& words() const { return m_words; }
    bool contains(const QString& word) const { return m_words.contains(word); }
    // Adds the word and writes the whole list at once; false (with the reason) when the file
    // could not be written: the word stays in the list for this session.
    bool add(const QString& dataFolder, const QString& word, QString* error = nullptr);

private:
    QStringList m_words;
};
