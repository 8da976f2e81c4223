/*
 * Lays CSS and JavaScript colours over what QScintilla's HTML lexer has styled. SCN_MODIFIED
 * reports each styled stretch, which is merged into one dirty range; after the paint catchUp()
 * takes that range and recolor() restyles the CSS regions that touch it. Script text needs no such
 * pass: defineStyles() gives the lexer's own JavaScript styles new colours, and sets up the extra
 * CSS styles in the control. m_applying keeps the restyling from reporting itself as fresh work.
 */
#include "shell/ui/InPlaceColoringUi.h"

#include "commands/core/CssColoring.h"
#include "shell/ui/ScintillaBufferUi.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <utility>

namespace {

using Sci = QsciScintillaBase;

// The HTML colouring's script styles and the JavaScript highlighter's styles they take after.
constexpr std::pair<int, int> kScriptStyles[] = {
    {QsciLexerHTML::JavaScriptStart, QsciLexerJavaScript::Default},
    {QsciLexerHTML::JavaScriptDefault, QsciLexerJavaScript::Default},
    {QsciLexerHTML::JavaScriptComment, QsciLexerJavaScript::Comment},
    {QsciLexerHTML::JavaScriptCommentLine, QsciLexerJavaScript::CommentLine},
    {QsciLexerHTML::JavaScriptCommentDoc, QsciLexerJavaScript::CommentDoc},
    {QsciLexerHTML::JavaScriptNumber, QsciLexerJavaScript::Number},
    {QsciLexerHTML::JavaScriptWord, QsciLexerJavaScript::Identifier},
    {QsciLexerHTML::JavaScriptKeyword, QsciLexerJavaScript::Keyword},
    {QsciLexerHTML::JavaScriptDoubleQuotedString, QsciLexerJavaScript::DoubleQuotedString},
    {QsciLexerHTML::JavaScriptSingleQuotedString, QsciLexerJavaScript::SingleQuotedString},
    {QsciLexerHTML::JavaScriptSymbol, QsciLexerJavaScript::Operator},
    {QsciLexerHTML::JavaScriptUnclosedString, QsciLexerJavaScript::UnclosedString},
    {QsciLexerHTML::JavaScriptRegex, QsciLexerJavaScript::Regex},
};

// How much page text before a stretch is read to find the style element it may lie in.
constexpr long kLookBack = 256 * 1024;
// And after it, to find where a style element that starts in it ends.
constexpr long kLookAhead = 64 * 1024;

// Packs a colour as Scintilla takes it, red in the lowest byte: (255, 128, 0) gives 255 + 128 *
// 256 = 33023.
long colorValue(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

InPlaceColoring::InPlaceColoring(ScintillaBuffer& buffer, QObject* parent)
    : QObject(parent), m_buffer(buffer), m_ed(buffer.editor()) {
    connect(m_ed, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                // Styling done by recolor() fires this signal too; without the m_applying test
                // each pass would mark its own output dirty and cause another.
                if (!m_enabled || m_applying || !(type & Sci::SC_MOD_CHANGESTYLE)) return;
                const long end = long(position) + length;
                // A negative start means an empty range. Otherwise it grows over both stretches
                // and the gap between them: 100 to 150, then 300 to 320, give 100 to 320.
                m_dirtyFrom = m_dirtyFrom < 0 ? position : qMin<long>(m_dirtyFrom, position);
                m_dirtyTo = qMax(m_dirtyTo, end);
            });
    // After the paint, not inside it: the control would not show styles changed while painting.
    connect(m_ed, &QsciScintillaBase::SCN_PAINTED, this, &InPlaceColoring::catchUp, Qt::QueuedConnection);
    // The script colours are held by the lexer object, so a different lexer would come without
    // them.
    connect(&m_buffer, &ScintillaBuffer::lexerApplied, this, [this] {
        if (m_enabled) defineStyles();
    });
}

// Also false when no lexer is set, as qobject_cast passes null through. QsciLexerXML derives from
// QsciLexerHTML and therefore counts.
bool InPlaceColoring::htmlLexerActive() const {
    return qobject_cast<QsciLexerHTML*>(m_ed->lexer()) != nullptr;
}

void InPlaceColoring::setEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    if (on) {
        defineStyles();
    } else if (auto* html = qobject_cast<QsciLexerHTML*>(m_ed->lexer())) {
        for (const auto& [htmlStyle, jsStyle] : kScriptStyles) {
            Q_UNUSED(jsStyle);
            html->setColor(html->defaultColor(htmlStyle), htmlStyle);
            html->setPaper(html->defaultPaper(htmlStyle), htmlStyle);
            // Qualified because QsciLexerHTML's defaultFont(int) hides the overload without a
            // style, which returns the one font set for the whole lexer.
            html->setFont(html->QsciLexer::defaultFont(), htmlStyle);
        }
    }
    m_dirtyFrom = m_dirtyTo = -1;
    // The HTML colouring starts over and the stretch it colours is gone over again.
    m_ed->SendScintilla(Sci::SCI_CLEARDOCUMENTSTYLE);
    m_ed->viewport()->update();
}

void InPlaceColoring::defineStyles() {
    auto* html = qobject_cast<QsciLexerHTML*>(m_ed->lexer());
    if (!html) return;
    const QFont base = html->QsciLexer::defaultFont();
    const QsciLexerJavaScript js;
    for (const auto& [htmlStyle, jsStyle] : kScriptStyles) {
        QFont f = base;
        f.setBold(js.font(jsStyle).bold());
        f.setItalic(js.font(jsStyle).italic());
        html->setColor(js.color(jsStyle), htmlStyle);
        html->setPaper(js.paper(jsStyle), htmlStyle);
        html->setFont(f, htmlStyle);
    }
    const QsciLexerCSS css;
    const QByteArray family = base.family().toUtf8();
    for (int k = 0; k < CssColoring::StyleCount; ++k) {
        // The lexer does not know these styles, so they are written straight to the control: CSS
        // style 3 becomes 163.
        const int style = CssStyleBase + k;
        m_ed->SendScintilla(Sci::SCI_STYLESETFORE, style, colorValue(css.color(k)));
        m_ed->SendScintilla(Sci::SCI_STYLESETBACK, style, colorValue(html->paper(QsciLexerHTML::Default)));
        m_ed->SendScintilla(Sci::SCI_STYLESETFONT, style, family.constData());
        // The size is passed in hundredths of a point: 10.5 becomes 1050.
        m_ed->SendScintilla(Sci::SCI_STYLESETSIZEFRACTIONAL, style, long(base.pointSizeF() * 100));
        m_ed->SendScintilla(Sci::SCI_STYLESETBOLD, style, long(css.font(k).bold()));
        m_ed->SendScintilla(Sci::SCI_STYLESETITALIC, style, long(css.font(k).italic()));
    }
}

void InPlaceColoring::catchUp() {
    if (!m_enabled || m_dirtyFrom < 0) return;
    const long from = m_dirtyFrom, to = m_dirtyTo;
    // Emptied before the work, so a second queued call finds nothing to do. A range met under
    // another lexer is dropped.
    m_dirtyFrom = m_dirtyTo = -1;
    if (htmlLexerActive()) recolor(from, to);
}

// Searches a window around the dirty stretch, cut off where styling ends. With from 300000, to
// 301000 and styling done up to 320000, the window runs from 300000 - 262144 = 37856 to 320000.
void InPlaceColoring::recolor(long from, long to) {
    const long styled = m_ed->SendScintilla(Sci::SCI_GETENDSTYLED);
    const long windowStart = qMax(0L, from - kLookBack);
    const long windowEnd = qMin(styled, to + kLookAhead);
    if (windowEnd <= windowStart) return;
    const auto* bytes = reinterpret_cast<const char*>(
        m_ed->SendScintilla(Sci::SCI_GETRANGEPOINTER, windowStart, windowEnd - windowStart));
    if (!bytes) return;
    // A view into the control's own buffer, not a copy: the text must not change before the loop
    // ends.
    const QByteArrayView page(bytes, windowEnd - windowStart);
    m_applying = true;
    for (const CssColoring::Region& r : CssColoring::cssRegions(page)) {
        const long start = windowStart + r.start, end = qMin(windowStart + r.end, styled);
        // A region that merely overlaps the stretch is still coloured from its start, so the CSS
        // highlighter never begins in mid-rule. For a stretch of 5000 to 6000, a region of 4000 to
        // 7000 is done whole, or up to 6500 if styling ends there.
        if (end <= from || start >= to || end <= start) continue;
        // A style element or attribute the HTML colouring sees as such, not one in a comment,
        // a script or a string.
        if (r.declarations) {
            // The byte before the list must carry a quoted-string style; after anything else the
            // list is left as it is.
            const long quote = m_ed->SendScintilla(Sci::SCI_GETSTYLEAT, start - 1);
            if (quote != QsciLexerHTML::HTMLDoubleQuotedString &&
                quote != QsciLexerHTML::HTMLSingleQuotedString)
                continue;
        } else if (m_ed->SendScintilla(Sci::SCI_GETSTYLEAT, long(windowStart + r.tagStart)) !=
                   QsciLexerHTML::Tag) {
            continue;
        }
        const QByteArrayView css = page.sliced(r.start, end - start);
        QByteArray styles =
            r.declarations ? CssColoring::declarationListStyles(css) : CssColoring::styleSheetStyles(css);
        // Relies on styles holding no more bytes than css. CSS style 5 is stored as the byte 165,
        // negative in a signed char but the same style to the control.
        for (qsizetype k = 0; k < styles.size(); ++k) {
            // Line ends keep the HTML colouring's style: it takes up again at a line's start
            // from the style of the line end before it.
            if (css[k] == '\r' || css[k] == '\n')
                styles[k] = char(m_ed->SendScintilla(Sci::SCI_GETSTYLEAT, long(start + k)));
            else
                styles[k] = char(CssStyleBase + styles[k]);
        }
        // This moves the control's end-of-styling mark back to start, and the next call carries it
        // only to end. Unless the mark is restored after the loop, the HTML lexer would colour the
        // text behind the region again.
        m_ed->SendScintilla(Sci::SCI_STARTSTYLING, start, 0xff);
        m_ed->SendScintilla(Sci::SCI_SETSTYLINGEX, styles.size(), styles.constData());
    }
    // What the HTML colouring has done stays done.
    m_ed->SendScintilla(Sci::SCI_STARTSTYLING, styled, 0xff);
    m_applying = false;
}
