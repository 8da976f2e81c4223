#pragma once
// The typing aids on the editor control: the completion list after "<", a space in a tag and
// "=\"", the closing tag after ">" and "</", CSS and script coloured in place, and folding.
// What to offer and add comes from TagTyping; this only reads the control and inserts.

#include "shell/core/TypingSettings.h"

#include <QObject>

class QsciScintilla;
class ScintillaBuffer;
class InPlaceColoring;
class SpellCheck;
class MainWindow;

class TypingAids : public QObject {
    Q_OBJECT
public:
    TypingAids(ScintillaBuffer& buffer, QObject* parent = nullptr);

    void apply(const TypingSettings& settings);
    const TypingSettings& settings() const { return m_settings; }
    // The spell check follows its switch among these settings.
    void setSpellCheck(SpellCheck* spell) { m_spell = spell; }

private:
    void charAdded(int ch);
    void showCompletions();
    void listChosen(const QString& entry);
    bool isMarkupDocument() const;
    bool isXhtml() const;
    QString textBefore(long pos, int length) const;
    QString textAfter(long pos, int length) const;
    void insertAt(long pos, const QString& text);

    ScintillaBuffer& m_buffer;
    QsciScintilla* m_ed;
    InPlaceColoring* m_coloring;
    SpellCheck* m_spell = nullptr;
    TypingSettings m_settings;
    long m_listStart = -1;
};

// Builds the typing aids of the main window and its spell check, their entries in the Extra
// menu (German and English) and keeps their switches in typing.ini.
void wireTypingAids(MainWindow& w);
