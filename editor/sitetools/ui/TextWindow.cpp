/*
 * Holds a small text editor in a non-modal dialog: a tool bar, a QPlainTextEdit, and the steps
 * that read and write its content as files. Opening and saving share currentFile and m_format:
 * openFile sets both after a good read, saveTo writes in m_format, and saveAs moves currentFile
 * after a good write. m_language chooses the texts taken through tx, and showHints has to run
 * again after it changes. The wrap mode, the horizontal scroll bar and the state of the wrap
 * button change together in toggleWordWrap.
 */
#include "sitetools/ui/TextWindow.h"

#include "shell/core/FileAccess.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/FormPartsUi.h"
#include "sitetools/core/PlainTextFile.h"
#include "text/SearchRoutines.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Small drawings for the tool buttons, so that the window does not depend on an icon theme.
const char* const SvgHead =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' "
    "stroke='#404850' stroke-width='1.6' stroke-linejoin='round' stroke-linecap='round'>";

// SvgHead becomes a QByteArray first, because two plain char pointers cannot be joined with a plus
// sign.
QIcon svgIcon(const char* body) {
    return iconFromSvg(QByteArray(SvgHead) + body + "</svg>");
}

// The drawings use the 24 by 24 grid of SvgHead and inherit its grey stroke and empty fill, so a
// shape that has to cover what lies below it names its own fill.
const char* const IconNew = "<path d='M6 3h8l4 4v14H6z' fill='#fff'/><path d='M14 3v4h4'/>";
const char* const IconOpen =
    "<path d='M3 6h6l2 2h9v11H3z' fill='#f3d27a'/><path d='M3 19l3-8h16l-2 8' fill='#f8e3a8'/>";
const char* const IconSave = "<path d='M4 4h13l3 3v13H4z' fill='#7aa6da'/><path d='M7 4h9v5H7z' fill='#fff'/>"
                             "<path d='M7 13h10v7H7z' fill='#fff'/>";
const char* const IconSaveAs =
    "<path d='M3 5h12l3 3v12H3z' fill='#7aa6da'/><path d='M6 5h8v4H6z' fill='#fff'/>"
    "<path d='M6 13h9v7H6z' fill='#fff'/>"
    "<path d='M13 20l1-3 7-7 2 2-7 7z' fill='#f0b44c' stroke='#805010'/>";
const char* const IconSelectAll =
    "<path d='M4 4h16v16H4z' stroke-dasharray='2 2'/><path d='M8 9h8M8 12h8M8 15h5'/>";
const char* const IconCopy = "<path d='M8 7h10v13H8z' fill='#fff'/><path d='M5 4h10v3M5 4v13h3'/>";
const char* const IconPaste = "<path d='M5 5h14v16H5z' fill='#d9b27c'/><path d='M9 3h6v4H9z' fill='#ddd'/>"
                              "<path d='M8 10h8v8H8z' fill='#fff'/>";
const char* const IconCut = "<circle cx='7' cy='17' r='3'/><circle cx='17' cy='17' r='3'/>"
                            "<path d='M9 15L17 3M15 15L7 3'/>";
const char* const IconUndo = "<path d='M9 5L4 10l5 5'/><path d='M4 10h10a6 6 0 0 1 0 12h-3'/>";
const char* const IconDelete = "<path d='M6 6l12 12M18 6L6 18' stroke='#c0392b' stroke-width='2.4'/>";
const char* const IconWrap = "<path d='M3 6h18M3 12h14a3 3 0 0 1 0 6h-5'/><path d='M14 15l-3 3 3 3'/>"
                             "<path d='M3 18h5'/>";
const char* const IconExit = "<path d='M4 3h10v18H4z' fill='#e8e8e8'/><path d='M11 12h10M18 9l3 3-3 3'/>";

QToolButton* toolButton(QToolBar* bar, const char* name, const char* icon) {
    return addToolBarButton(bar, name, svgIcon(icon));
}

} // namespace

TextWindow::TextWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TextWindow"));
    setWindowTitle(QStringLiteral("Editor"));
    setModal(false);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    m_language = uiLanguage();

    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_newButton = toolButton(m_toolBar, "newButton", IconNew);
    m_openButton = toolButton(m_toolBar, "openButton", IconOpen);
    m_saveAsButton = toolButton(m_toolBar, "saveAsButton", IconSaveAs);
    m_saveButton = toolButton(m_toolBar, "saveButton", IconSave);
    m_toolBar->addSeparator();
    m_selectAllButton = toolButton(m_toolBar, "selectAllButton", IconSelectAll);
    m_copyButton = toolButton(m_toolBar, "copyButton", IconCopy);
    m_pasteButton = toolButton(m_toolBar, "pasteButton", IconPaste);
    m_cutButton = toolButton(m_toolBar, "cutButton", IconCut);
    m_undoButton = toolButton(m_toolBar, "undoButton", IconUndo);
    m_deleteButton = toolButton(m_toolBar, "deleteButton", IconDelete);
    m_toolBar->addSeparator();
    m_wrapButton = toolButton(m_toolBar, "wrapButton", IconWrap);
    m_wrapButton->setCheckable(true);
    m_toolBar->addSeparator();
    m_exitButton = toolButton(m_toolBar, "exitButton", IconExit);

    m_textEdit = new QPlainTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    QFont textFont(QStringLiteral("Arial"));
    textFont.setPixelSize(13);
    m_textEdit->setFont(textFont);
    // Wrapping is on at the start, so lines fit the width and the horizontal scroll bar stays off;
    // the button is checked below to match. toggleWordWrap changes the same three settings.
    m_textEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_wrapButton->setChecked(true);
    m_textEdit->installEventFilter(this);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 2, 4, 4);
    lay->setSpacing(2);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    // The layout owns this spacer once it is added; m_indent only points to it, so that
    // keepToolBarNearTheMiddle can change its width later.
    m_indent = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    bar->addSpacerItem(m_indent);
    bar->addWidget(m_toolBar);
    bar->addStretch(1);
    m_barRow = bar;
    lay->addLayout(bar);
    lay->addWidget(m_textEdit, 1);
    resize(640, 480);

    connect(m_newButton, &QToolButton::clicked, this, &TextWindow::clearText);
    connect(m_openButton, &QToolButton::clicked, this, &TextWindow::openFile);
    connect(m_saveAsButton, &QToolButton::clicked, this, &TextWindow::saveAs);
    connect(m_saveButton, &QToolButton::clicked, this, &TextWindow::save);
    connect(m_selectAllButton, &QToolButton::clicked, m_textEdit, &QPlainTextEdit::selectAll);
    connect(m_copyButton, &QToolButton::clicked, m_textEdit, &QPlainTextEdit::copy);
    connect(m_pasteButton, &QToolButton::clicked, m_textEdit, &QPlainTextEdit::paste);
    connect(m_cutButton, &QToolButton::clicked, m_textEdit, &QPlainTextEdit::cut);
    connect(m_undoButton, &QToolButton::clicked, m_textEdit, &QPlainTextEdit::undo);
    // textCursor returns a copy, but an edit through it changes the document itself, so the Undo
    // button can take the deletion back. Without a selection nothing is removed.
    connect(m_deleteButton, &QToolButton::clicked, this,
            [this] { m_textEdit->textCursor().removeSelectedText(); });
    connect(m_wrapButton, &QToolButton::clicked, this, &TextWindow::toggleWordWrap);
    connect(m_exitButton, &QToolButton::clicked, this, &TextWindow::clearAndClose);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(150); });
    // The tool buttons take no keyboard focus; the usual keys save and open from the text.
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &TextWindow::save);
    auto* openKey = new QShortcut(QKeySequence::Open, this);
    connect(openKey, &QShortcut::activated, this, &TextWindow::openFile);
    showHints();
}

void TextWindow::showInLanguage(int language) {
    m_language = language;
    // Showing a window that is already open runs no show handler: its hints would keep the
    // language it was opened in.
    if (isVisible()) showHints();
    // show does nothing for a window that is already open, so raise and activateWindow bring it to
    // the front; the focus goes to the text so that the user can type at once.
    show();
    raise();
    activateWindow();
    m_textEdit->setFocus();
}

// The text goes in before the window appears. setText drops the undo history, so Undo cannot bring
// the earlier content back.
void TextWindow::showText(const QString& text, int language) {
    setText(text);
    showInLanguage(language);
}

QString TextWindow::text() const {
    return m_textEdit->toPlainText();
}

// Reading the text back gives LF line breaks, whatever was put in: "a", CR LF, "b" comes back as
// three characters.
void TextWindow::setText(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_textEdit->setPlainText(t);
}

void TextWindow::showEvent(QShowEvent* event) {
    // setLanguage may have changed the language while the window was hidden; the hints catch up
    // here.
    showHints();
    QDialog::showEvent(event);
}

void TextWindow::showHints() {
    m_newButton->setToolTip(tx("New"));
    // The second argument sets this text apart from the same words used as the caption in
    // openFile, so the two can be translated differently.
    m_openButton->setToolTip(tx("Open file", "tool tip"));
    m_saveAsButton->setToolTip(tx("Save as..."));
    m_saveButton->setToolTip(tx("Save"));
    m_selectAllButton->setToolTip(tx("Select all"));
    m_copyButton->setToolTip(tx("Copy"));
    m_pasteButton->setToolTip(tx("Paste"));
    m_cutButton->setToolTip(tx("Cut"));
    m_undoButton->setToolTip(tx("Undo"));
    m_deleteButton->setToolTip(tx("Delete"));
    m_wrapButton->setToolTip(tx("WordWrap on/off"));
    m_exitButton->setToolTip(tx("Exit"));
}

void TextWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    keepToolBarNearTheMiddle();
}

// Places the left edge of the tool bar about 250 pixels left of the window's middle: a width of
// 1000 gives 500 - 250 = 250, the starting width of 640 gives 70, and a width of 500 or less gives
// 0, which leaves the bar at the left edge.
void TextWindow::keepToolBarNearTheMiddle() {
    const int half = width() / 2;
    const int indent = half > 250 ? half - 250 : 0;
    if (m_indent->sizeHint().width() == indent) return;
    m_indent->changeSize(indent, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A changed spacer takes effect only after the layout around it is told to measure again.
    m_barRow->invalidate();
}

int TextWindow::toolBarIndent() const {
    return m_indent->sizeHint().width();
}

// Catches Ctrl+A before the text field sees it. The modifier is tested as one bit, so Ctrl+Shift+A
// selects everything too.
bool TextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_textEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier)) {
            m_textEdit->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TextWindow::clearText() {
    m_textEdit->clear();
}

void TextWindow::openFile() {
    FileRequest req;
    req.caption = tx("Open file");
    req.filter = tx("Text files (*.txt);;All files (*)");
    if (!currentFile.isEmpty()) req.folder = QFileInfo(currentFile).absolutePath();
    QString path;
    if (!prompts().openFileName(req, path)) return;
    QString content, error;
    FileFormat format;
    // The file becomes the current one only once it was read, so that a failed open cannot
    // lead a later Save to overwrite it with other text.
    if (!readPlainTextFile(path, content, format, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Editor"), uiMessage(22) + QLatin1Char(' ') + path,
                          MsgButtons::Ok);
        return;
    }
    currentFile = path;
    // Kept for saveTo, so that a later Save writes in the format the file was read with.
    m_format = format;
    m_textEdit->setPlainText(content);
}

void TextWindow::saveAs() {
    if (trimBlanks(text()).isEmpty()) return;
    FileRequest req;
    req.caption = tx("Save as");
    req.filter = tx("Text files (*.txt);;All files (*)");
    req.defaultSuffix = QStringLiteral("txt");
    if (!currentFile.isEmpty()) {
        const QFileInfo fi(currentFile);
        req.folder = fi.absolutePath();
        req.fileName = fi.fileName();
    }
    QString path;
    if (!prompts().saveFileName(req, path)) return;
    // After a failed write currentFile stays as it was, and the next Save goes to the old path.
    if (saveTo(path)) currentFile = path;
}

// Writes straight to currentFile when there is one and the text is not blank. Otherwise saveAs
// decides: it asks for a path when there is text, and returns at once when the text is blank, so
// an emptied window does not overwrite its file.
void TextWindow::save() {
    if (!trimBlanks(text()).isEmpty() && !trimBlanks(currentFile).isEmpty())
        saveTo(currentFile);
    else
        saveAs();
}

// Reports a failed write itself, so callers need only the result; changing currentFile is left to
// them.
bool TextWindow::saveTo(const QString& path) {
    QString error;
    if (writePlainTextFile(path, text(), m_format, &error)) return true;
    // The English text ends in its colon, the German one in a blank: the path gets exactly one.
    prompts().message(MsgKind::Error, QStringLiteral("Editor"),
                      withReason(trimBlanks(uiMessage(24)) + QLatin1Char(' ') + path, error), MsgButtons::Ok);
    return false;
}

void TextWindow::toggleWordWrap() {
    if (m_textEdit->lineWrapMode() != QPlainTextEdit::NoWrap) {
        m_textEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
        m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        m_textEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Taken from the edit field and not from the click: a click has already flipped the checkable
    // button, a direct call has not, and both end in the right state. setChecked emits no clicked
    // signal, so toggleWordWrap is not called again.
    m_wrapButton->setChecked(m_textEdit->lineWrapMode() != QPlainTextEdit::NoWrap);
}

void TextWindow::clearAndClose() {
    // close by itself only hides the dialog, unless it is set to be deleted, so the text has to be
    // emptied first or it would be there again at the next show.
    m_textEdit->clear();
    close();
}
