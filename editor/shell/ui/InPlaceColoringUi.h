#pragma once
// CSS in style elements and style attributes, coloured over what the control's HTML colouring
// left plain, and the script colours of the JavaScript highlighter. The HTML colouring runs
// lazily over what is shown; after each run the stretch it coloured is gone over again here,
// so the work follows what is on screen however large the page.

#include <QObject>

class QsciScintilla;
class ScintillaBuffer;

class InPlaceColoring : public QObject {
    Q_OBJECT
public:
    // The control's style numbers of the CSS colours: this base plus the CSS highlighter's.
    static constexpr int CssStyleBase = 160;

    InPlaceColoring(ScintillaBuffer& buffer, QObject* parent = nullptr);
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Colours what the HTML colouring has done so far; the window calls it after painting.
    void catchUp();

private:
    void defineStyles();
    void recolor(long from, long to);
    bool htmlLexerActive() const;

    ScintillaBuffer& m_buffer;
    QsciScintilla* m_ed;
    bool m_enabled = false;
    bool m_applying = false;
    long m_dirtyFrom = -1;
    long m_dirtyTo = -1;
};
