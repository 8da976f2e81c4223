#include "shell/ui/ScintillaBufferUi.h"

#include "shell/ui/CharacterCountUi.h"
#include "shell/ui/EditorAccessibleUi.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// The indicator that marks every match of a search; 8 is the first one no lexer uses.
constexpr int MatchIndicator = 8;

QColor fromColorValue(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// The bookmark images: a small numbered tag, one for each of the ten numbers.
QPixmap bookmarkImage(int number) {
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2f, 0x6f, 0xb5));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
    p.setPen(Qt::white);
    QFont f;
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, QString::number(number));
    return pm;
}

} // namespace

ScintillaBuffer::ScintillaBuffer(QsciScintilla* editor, QObject* parent)
    : QObject(parent), m_ed(editor), m_doc(std::make_shared<ScintillaDocument>()) {
    installEditorAccessibility();
    m_ed->setUtf8(true);
    m_ed->setEolMode(QsciScintilla::EolWindows);
    m_ed->setEolVisibility(false);
    enableLineCharacterIndexes(m_ed);
    m_ed->setIndentationsUseTabs(false);
    m_ed->setTabIndents(true);
    m_ed->setBackspaceUnindents(true);
    m_ed->setAutoIndent(true);
    m_ed->setFolding(QsciScintilla::NoFoldStyle);
    m_ed->setEdgeMode(QsciScintilla::EdgeLine);
    m_ed->setEdgeColor(QColor(0xd0, 0xd0, 0xd0));
    send(QsciScintillaBase::SCI_SETENDATLASTLINE, 0); // scrolling past the end
    // The width grows with the longest line shown; from Scintilla's 2000 pixels a short or
    // empty document would carry a horizontal scroll bar for nothing.
    send(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    send(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);

    // Margin 0: line numbers; margin 1: the ten bookmarks.
    m_ed->setMarginType(0, QsciScintilla::NumberMargin);
    m_ed->setMarginType(1, QsciScintilla::SymbolMargin);
    m_ed->setMarginSensitivity(1, true);
    m_ed->setMarginSensitivity(0, true);
    m_ed->setMarginMarkerMask(0, 0);
    m_ed->setMarginMarkerMask(1, (1 << BookmarkCount) - 1);
    for (int i = 0; i < BookmarkCount; ++i) m_ed->markerDefine(bookmarkImage(i), i);
    setGutter(20, false);

    send(QsciScintillaBase::SCI_INDICSETSTYLE, MatchIndicator, QsciScintillaBase::INDIC_ROUNDBOX);
    send(QsciScintillaBase::SCI_INDICSETFORE, MatchIndicator, 0x00C0FF); // amber, BGR
    send(QsciScintillaBase::SCI_INDICSETALPHA, MatchIndicator, 110);
    send(QsciScintillaBase::SCI_INDICSETOUTLINEALPHA, MatchIndicator, 200);
    send(QsciScintillaBase::SCI_INDICSETUNDER, MatchIndicator, 1);

    connect(m_ed, &QsciScintilla::marginClicked, this,
            [this](int, int line, Qt::KeyboardModifiers) { emit gutterClicked(line + 1); });
    connect(m_ed, &QsciScintilla::modificationChanged, this, [this](bool m) {
        if (!m) m_doc->forcedModified = false;
        emit modificationChanged(isModified());
    });

    m_family = QStringLiteral("Courier New");
    setHighlighter(Highlighter::Html);
    m_ed->installEventFilter(this);
}

bool ScintillaBuffer::eventFilter(QObject* watched, QEvent* event) {
    // The control types the text of any key it has no command for, so an unbound Alt, Ctrl
    // or Meta chord (Alt+Q, Meta+X) would put its letter into the page. The chord still
    // reaches the control's commands, only without its text; AltGr is not among these
    // modifiers, so "@" and the like are typed as ever.
    if (watched == m_ed && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        constexpr Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if ((key->modifiers() & chord) && !key->text().isEmpty()) {
            QKeyEvent silent(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                             key->nativeVirtualKey(), key->nativeModifiers(), QString(), key->isAutoRepeat(),
                             key->count());
            QCoreApplication::sendEvent(m_ed, &silent);
            // Not taken: the window around the control still sees the key.
            key->setAccepted(silent.isAccepted());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

ScintillaBuffer::~ScintillaBuffer() = default;

std::shared_ptr<ScintillaDocument> ScintillaBuffer::document() const {
    // Taken only when asked for: QScintilla lets go of a document through a living control,
    // so no handle may outlast the last one.
    m_doc->text = m_ed->document();
    return m_doc;
}

void ScintillaBuffer::showDocument(std::shared_ptr<ScintillaDocument> document) {
    if (!document || document == m_doc) return;
    const bool was = isModified();
    // An undo step still open (a command that opens another document) is closed in the
    // document it began in and goes on in the one shown now: each keeps its steps balanced.
    for (int i = 0; i < m_editDepth; ++i) send(QsciScintillaBase::SCI_ENDUNDOACTION);
    // The document shown so far must stay alive in its holder once the control lets go of it.
    m_doc->text = m_ed->document();
    m_doc = std::move(document);
    m_ed->setDocument(m_doc->text);
    // A document made by the control just now knows neither UTF-8 nor the line indexes.
    m_ed->setUtf8(true);
    m_ed->setEolMode(QsciScintilla::EolWindows);
    enableLineCharacterIndexes(m_ed);
    for (int i = 0; i < m_editDepth; ++i)
        send(QsciScintillaBase::SCI_BEGINUNDOACTION);
    if (was != isModified()) emit modificationChanged(isModified());
}

void ScintillaBuffer::releaseDocument() { m_doc->text = QsciDocument(); }

long ScintillaBuffer::send(unsigned int msg, unsigned long w, long l) const {
    return m_ed->SendScintilla(msg, w, l);
}

// Offsets count UTF-16 code units from the start of the page. The control keeps where each line
// starts in those units, so a conversion walks one line at most, never the page up to it: the
// status bar asks for one on every key.
long ScintillaBuffer::toPos(int offset) const {
    if (offset <= 0) return 0;
    constexpr long utf16 = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    const long lastLine = send(QsciScintillaBase::SCI_GETLINECOUNT) - 1;
    const long lastStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, lastLine);
    const long total = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, lastLine, utf16) +
                       send(QsciScintillaBase::SCI_COUNTCODEUNITS, lastStart, len);
    if (offset >= total) return len;
    const long line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, offset, utf16);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long lineOffset = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line, utf16);
    return send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, lineStart, offset - lineOffset);
}

int ScintillaBuffer::toOffset(long pos) const {
    if (pos <= 0) return 0;
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    return int(send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16) +
               send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, pos));
}

// QsciScintilla::text() ends at the first NUL byte, so a file holding one would be cut short
// there by the next Save: the length is taken from the control.
QString ScintillaBuffer::text() const {
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray bytes(len + 1, '\0');
    send(QsciScintillaBase::SCI_GETTEXT, len + 1, reinterpret_cast<long>(bytes.data()));
    bytes.truncate(len);
    return QString::fromUtf8(bytes);
}

void ScintillaBuffer::setText(const QString& text) {
    // One undoable step, and the document counts as changed.
    send(QsciScintillaBase::SCI_SETTARGETRANGE, 0, send(QsciScintillaBase::SCI_GETLENGTH));
    const QByteArray utf8 = text.toUtf8();
    send(QsciScintillaBase::SCI_REPLACETARGET, utf8.size(), reinterpret_cast<long>(utf8.constData()));
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
    m_doc->forcedModified = true;
}

void ScintillaBuffer::replaceRange(int start, int length, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    send(QsciScintillaBase::SCI_SETTARGETRANGE, toPos(start), toPos(start + length));
    send(QsciScintillaBase::SCI_REPLACETARGET, utf8.size(), reinterpret_cast<long>(utf8.constData()));
}

int ScintillaBuffer::selStart() const { return toOffset(send(QsciScintillaBase::SCI_GETSELECTIONSTART)); }

int ScintillaBuffer::selLength() const {
    return toOffset(send(QsciScintillaBase::SCI_GETSELECTIONEND)) - selStart();
}

void ScintillaBuffer::setSelStart(int start) {
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, toPos(start));
}

void ScintillaBuffer::setSelLength(int length) {
    const long anchor = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    if (length <= 0) {
        send(QsciScintillaBase::SCI_SETEMPTYSELECTION, anchor);
        return;
    }
    const long end = toPos(toOffset(anchor) + length);
    send(QsciScintillaBase::SCI_SETSEL, anchor, end);
}

QString ScintillaBuffer::selText() const {
    // Taken from the whole text for the same NUL as above; a rectangular block is no stretch
    // of the text, and the control puts its lines together.
    if (send(QsciScintillaBase::SCI_SELECTIONISRECTANGLE)) return m_ed->selectedText();
    return text().mid(selStart(), selLength());
}

void ScintillaBuffer::replaceSelection(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (!utf8.contains('\0')) {
        send(QsciScintillaBase::SCI_REPLACESEL, 0, reinterpret_cast<long>(utf8.constData()));
        return;
    }
    // REPLACESEL stops at a NUL byte, and a file may hold one: the target takes a length.
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    send(QsciScintillaBase::SCI_TARGETFROMSELECTION);
    send(QsciScintillaBase::SCI_REPLACETARGET, utf8.size(), reinterpret_cast<long>(utf8.constData()));
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, start + utf8.size());
    send(QsciScintillaBase::SCI_SCROLLCARET);
}

int ScintillaBuffer::caretLine() const {
    int line = 0, index = 0;
    m_ed->getCursorPosition(&line, &index);
    return line + 1;
}

int ScintillaBuffer::caretColumn() const {
    const long pos = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    return int(send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, pos)) + 1;
}

int ScintillaBuffer::offsetOf(int line, int column) const {
    const long lines = send(QsciScintillaBase::SCI_GETLINECOUNT);
    if (line < 1) line = 1;
    if (line > lines) return toOffset(send(QsciScintillaBase::SCI_GETLENGTH));
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line - 1);
    const long lineEnd = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line - 1);
    const int startOff = toOffset(lineStart);
    const int lineLen = int(send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, lineEnd));
    return startOff + qBound(0, column - 1, lineLen);
}

void ScintillaBuffer::lineColumnOf(int offset, int& line, int& column) const {
    const long pos = toPos(offset);
    const long l = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, l);
    line = int(l) + 1;
    column = int(send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, pos)) + 1;
}

void ScintillaBuffer::setCaret(int line, int column) { setSelStart(offsetOf(line, column)); }

void ScintillaBuffer::gotoLineCentered(int line) {
    const long l = qMax(0, line - 1);
    send(QsciScintillaBase::SCI_GOTOLINE, l);
    const long visible = send(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, l);
    const long onScreen = send(QsciScintillaBase::SCI_LINESONSCREEN);
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, qMax(0L, visible - onScreen / 2));
}

bool ScintillaBuffer::isModified() const {
    return m_doc->forcedModified || m_ed->isModified();
}

void ScintillaBuffer::setModified(bool modified) {
    const bool was = isModified();
    if (modified) {
        m_doc->forcedModified = true;
    } else {
        m_doc->forcedModified = false;
        m_ed->setModified(false);
    }
    if (was != isModified()) emit modificationChanged(isModified());
}

void ScintillaBuffer::undo() { m_ed->undo(); }
void ScintillaBuffer::cut() { m_ed->cut(); }
void ScintillaBuffer::copy() { m_ed->copy(); }
void ScintillaBuffer::paste() { m_ed->paste(); }
void ScintillaBuffer::selectAll() { m_ed->selectAll(true); }

void ScintillaBuffer::setBookmark(int number, int line, int column) {
    if (number < 0 || number >= BookmarkCount) return;
    clearBookmark(number);
    m_doc->marks[size_t(number)] = {m_ed->markerAdd(line - 1, number), column};
}

void ScintillaBuffer::clearBookmark(int number) {
    if (number < 0 || number >= BookmarkCount) return;
    ScintillaDocument::Mark& m = m_doc->marks[size_t(number)];
    if (m.handle >= 0) m_ed->markerDeleteHandle(m.handle);
    m = {};
}

bool ScintillaBuffer::bookmark(int number, int& line, int& column) const {
    if (number < 0 || number >= BookmarkCount) return false;
    const ScintillaDocument::Mark& m = m_doc->marks[size_t(number)];
    if (m.handle < 0) return false;
    const int l = m_ed->markerLine(m.handle);
    if (l < 0) return false;
    line = l + 1;
    column = m.column;
    return true;
}

void ScintillaBuffer::setMatchMarks(const QList<Range>& ranges) {
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, MatchIndicator);
    send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, send(QsciScintillaBase::SCI_GETLENGTH));
    // Each position is found from the one before, so a page full of matches is walked once.
    long pos = 0;
    int offset = 0;
    for (const Range& r : ranges) {
        if (r.first < offset || r.second <= 0) continue;
        pos = send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, pos, r.first - offset);
        const long end = send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, pos, r.second);
        if (end <= pos) break;
        send(QsciScintillaBase::SCI_INDICATORFILLRANGE, pos, end - pos);
        pos = end;
        offset = r.first + r.second;
    }
}

QList<EditorBuffer::Range> ScintillaBuffer::matchMarks() const {
    QList<Range> out;
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    long pos = 0;
    while (pos < len) {
        const long end = send(QsciScintillaBase::SCI_INDICATOREND, MatchIndicator, pos);
        if (send(QsciScintillaBase::SCI_INDICATORVALUEAT, MatchIndicator, pos) != 0)
            out.append({toOffset(pos), toOffset(end) - toOffset(pos)});
        if (end <= pos) break;
        pos = end;
    }
    return out;
}

void ScintillaBuffer::setWordWrap(bool on) {
    m_ed->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

bool ScintillaBuffer::wordWrap() const { return m_ed->wrapMode() != QsciScintilla::WrapNone; }

void ScintillaBuffer::setGutter(int widthPixels, bool lineNumbers) {
    // The whole gutter is widthPixels wide; with numbers, the bookmark column sits beside them.
    const int markWidth = lineNumbers ? 16 : widthPixels;
    m_ed->setMarginWidth(0, lineNumbers ? widthPixels : 0);
    m_ed->setMarginLineNumbers(0, lineNumbers);
    m_ed->setMarginWidth(1, markWidth);
}

void ScintillaBuffer::setEdgeColumn(int column) { m_ed->setEdgeColumn(column); }

void ScintillaBuffer::setEditorFont(const QString& family, int pointSize) {
    m_family = family;
    m_pointSize = pointSize;
    applyFontAndColors();
}

void ScintillaBuffer::setHighlighter(Highlighter h) {
    m_highlighter = h;
    QsciLexer* lexer = nullptr;
    switch (h) {
    case Highlighter::Html:
    case Highlighter::Php:
        lexer = new QsciLexerHTML(m_ed);
        break;
    case Highlighter::Css:
        lexer = new QsciLexerCSS(m_ed);
        break;
    case Highlighter::JavaScript:
        lexer = new QsciLexerJavaScript(m_ed);
        break;
    case Highlighter::Xml:
        lexer = new QsciLexerXML(m_ed);
        break;
    }
    m_ed->setLexer(lexer);
    delete m_lexer;
    m_lexer = lexer;
    applyFontAndColors();
}

void ScintillaBuffer::setHtmlColors(const HtmlColors& colors) {
    m_colors = colors;
    applyFontAndColors();
}

void ScintillaBuffer::applyFontAndColors() {
    QFont f(m_family);
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(m_pointSize);
    QFont gutter = f;
    gutter.setPointSizeF(m_pointSize * 0.85);
    if (m_lexer) {
        m_lexer->setFont(f, -1);
        m_lexer->setDefaultFont(f);
        if (auto* html = qobject_cast<QsciLexerHTML*>(m_lexer)) {
            html->setColor(fromColorValue(m_colors.tagNames), QsciLexerHTML::Tag);
            html->setColor(fromColorValue(m_colors.tagNames), QsciLexerHTML::UnknownTag);
            html->setColor(fromColorValue(m_colors.attrNames), QsciLexerHTML::Attribute);
            html->setColor(fromColorValue(m_colors.attrNames), QsciLexerHTML::UnknownAttribute);
            html->setColor(fromColorValue(m_colors.attrValues), QsciLexerHTML::HTMLDoubleQuotedString);
            html->setColor(fromColorValue(m_colors.attrValues), QsciLexerHTML::HTMLSingleQuotedString);
            html->setColor(fromColorValue(m_colors.attrValues), QsciLexerHTML::HTMLValue);
            html->setColor(fromColorValue(m_colors.comments), QsciLexerHTML::HTMLComment);
            html->setColor(fromColorValue(m_colors.entities), QsciLexerHTML::Entity);
        }
    } else {
        m_ed->setFont(f);
    }
    m_ed->setMarginsFont(gutter);
    emit lexerApplied();
}

void ScintillaBuffer::resetUndo() { send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER); }
void ScintillaBuffer::beginEdit() {
    ++m_editDepth;
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
}
void ScintillaBuffer::endEdit() {
    if (m_editDepth > 0) --m_editDepth;
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
}

void ScintillaBuffer::focus() { m_ed->setFocus(); }
void ScintillaBuffer::repaint() { m_ed->viewport()->update(); }
