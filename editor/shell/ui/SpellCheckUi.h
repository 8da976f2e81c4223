#pragma once
// Spell check on the editor control: misspelt words of the page's text underlined in red, read
// on the lines in view (and a few around them) in short slices between other events, so that
// typing never waits for it however large the page; the editor's context menu offers the
// dictionary's spellings, "add to dictionary" and "ignore". What is text and what a word is
// comes from SpellText; the dictionaries are the system's Hunspell ones.

#include "commands/core/SpellDictionary.h"
#include "commands/core/SpellText.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <memory>

class QsciScintilla;
class QThread;
class ScintillaBuffer;
class MainWindow;

class SpellCheck : public QObject {
    Q_OBJECT
public:
    // The control's indicator of misspelt words, apart from the search matches' 8 so that both
    // can mark the same word.
    static constexpr int Indicator = 20;

    SpellCheck(ScintillaBuffer& buffer, const QString& dataFolder, QObject* parent = nullptr);
    ~SpellCheck() override;

    // Off, nothing is underlined and no dictionary is held.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Where the dictionaries are looked for, in this order.
    void setDictionaryFolders(const QStringList& folders);
    // The dictionary the page is read with, empty while there is none (yet).
    QString dictionaryName() const;
    // What the status bar says about the spell check, in the interface language; empty when
    // all is well.
    QString note() const;

    // A misspelt word of the page at a position of the control, as the context menu offers it.
    struct Found {
        long start = -1; // bytes of the control
        long end = -1;
        QString word;
        bool isValid() const { return start >= 0; }
    };
    Found misspeltWordAt(long pos);
    QStringList suggestions(const QString& word, int count);
    // Puts `with` in place of the word, as one undo step.
    void replaceWord(const Found& found, const QString& with);
    // Into the user's word list (words.txt in the data folder) and every dictionary.
    void addToDictionary(const QString& word);
    // Taken as right until the program ends.
    void ignore(const QString& word);
    // Reads the view again (the interface language, and with it the dictionary, may differ).
    void recheck();
    // Whether a dictionary is being read or the view is being gone over.
    bool isChecking() const { return m_pass.active || !m_reading.isEmpty(); }

signals:
    void noteChanged();

private:
    struct Note {
        enum Kind { None, NoDictionary, NotSaved } kind = None;
        QString detail;
    };
    struct Pass {
        bool active = false;
        QList<SpellText::Word> words; // bytes of the control
        qsizetype next = 0;
        long from = 0;
        long clearFrom = 0; // the indicator is cleared up to here
        long to = 0;
        void* document = nullptr;
        quint64 edits = 0;
    };

    void defineIndicator();
    bool isMarkupDocument() const;
    void pageChanged(int type);
    void painted();
    void startPass();
    void runSlice();
    void clearAll();
    // The dictionary for the page, starting to read it when it is not read yet; nullptr while
    // it is read or when there is none.
    std::shared_ptr<SpellDictionary> dictionaryForPage();
    void dictionaryRead(QThread* thread, const QString& key, std::shared_ptr<SpellDictionary> dictionary);
    bool isMisspelt(SpellDictionary& dictionary, const QString& word);
    void setNote(Note note);
    // Which part of the page the check reads now: the lines in view and some around them.
    void visibleStretch(long& from, long& to) const;
    QByteArrayView bytes(long from, long to) const;

    ScintillaBuffer& m_buffer;
    QsciScintilla* m_ed;
    QString m_dataFolder;
    QStringList m_folders;
    bool m_enabled = false;
    UserWordList m_userWords;
    QSet<QString> m_ignored;
    // Read dictionaries by folder/name, and those being read.
    QHash<QString, std::shared_ptr<SpellDictionary>> m_dictionaries;
    QHash<QString, QThread*> m_reading;
    std::shared_ptr<SpellDictionary> m_current;
    Note m_note;

    QTimer m_editPause; // typing goes on: the check waits for a pause
    QTimer m_slice;
    Pass m_pass;
    // What the last finished pass read, so that a paint of the same view reads nothing again.
    struct Done {
        void* document = nullptr;
        long from = -1, to = -1;
        quint64 edits = 0;
        SpellDictionary* dictionary = nullptr;
    } m_done;
    quint64 m_edits = 0;
};

// The spell check of the main window: its entries at the top of the editor's context menu and
// its note in the status bar (German and English). `spell` belongs to the typing aids.
void wireSpellCheck(MainWindow& w, SpellCheck* spell);
