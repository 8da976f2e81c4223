/*
 * Runs a plain text editor window that stays open beside the main window. Tool buttons and
 * shortcuts lead either straight to the text field or to handlers that open and save files through
 * the shared prompts. CurrentFile and m_format tie the text to a file: opening sets both, and
 * saving writes to a path in the remembered format. Save falls back to Save as when it has no
 * path. The hints follow Language at each showing, and the tool bar indent follows the window
 * width.
 */
#include "sitetools/ui/TFormText.h"

#include "shell/core/FileAccess.h"
#include "shell/ui/FormPartsUi.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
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

// The icon constants hold inner shapes only; the head and the closing tag added here make each a
// complete SVG. Shapes inherit the grey outline and empty fill of the head unless they set their
// own, as the red cross of IconDelete does.
QIcon svgIcon(const char* body) { return iconFromSvg(QByteArray(SvgHead) + body + "</svg>"); }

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

QString textFilter(int language) {
    return language == 0 ? QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)")
                         : QStringLiteral("Text files (*.txt);;All files (*)");
}

} // namespace

// Builds the window in dependency order: the widgets first, then the layout with the spacer that
// FormResize needs, then the connections, and last the hints, which touch all tool buttons.
TFormText::TFormText(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormText"));
    setWindowTitle(QStringLiteral("Editor"));
    setModal(false);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    // Replaces the default from the header, so that the first hints already match the language of
    // the program.
    Language = uiLanguage();

    ToolBar1 = new QToolBar(this);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolButton1 = toolButton(ToolBar1, "ToolButton1", IconNew);
    ToolButton2 = toolButton(ToolBar1, "ToolButton2", IconOpen);
    ToolButton3 = toolButton(ToolBar1, "ToolButton3", IconSaveAs);
    Buttonspeichern = toolButton(ToolBar1, "Buttonspeichern", IconSave);
    ToolBar1->addSeparator();
    ToolButton14 = toolButton(ToolBar1, "ToolButton14", IconSelectAll);
    ToolButton6 = toolButton(ToolBar1, "ToolButton6", IconCopy);
    ToolButton5 = toolButton(ToolBar1, "ToolButton5", IconPaste);
    ToolButton7 = toolButton(ToolBar1, "ToolButton7", IconCut);
    ToolButton4 = toolButton(ToolBar1, "ToolButton4", IconUndo);
    ToolButton10 = toolButton(ToolBar1, "ToolButton10", IconDelete);
    ToolBar1->addSeparator();
    ToolButton13 = toolButton(ToolBar1, "ToolButton13", IconWrap);
    ToolButton13->setCheckable(true);
    ToolBar1->addSeparator();
    ToolButton11 = toolButton(ToolBar1, "ToolButton11", IconExit);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(13);
    Memo->setFont(memoFont);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Text wrapped at the widget width needs no horizontal bar. The wrap mode, this policy and the
    // checked state of ToolButton13 belong together; ToolButton13Click changes all three.
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ToolButton13->setChecked(true);
    // Key presses for the text go to Memo and not to the dialog, so eventFilter has to be
    // installed on it to see them first.
    Memo->installEventFilter(this);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 2, 4, 4);
    lay->setSpacing(2);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    // The layout takes ownership of the spacer; m_indent is only a pointer kept for changing its
    // width later.
    m_indent = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    bar->addSpacerItem(m_indent);
    bar->addWidget(ToolBar1);
    bar->addStretch(1);
    m_barRow = bar;
    lay->addLayout(bar);
    lay->addWidget(Memo, 1);
    resize(640, 480);

    connect(ToolButton1, &QToolButton::clicked, this, &TFormText::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TFormText::ToolButton2Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TFormText::ToolButton3Click);
    connect(Buttonspeichern, &QToolButton::clicked, this, &TFormText::ButtonspeichernClick);
    connect(ToolButton14, &QToolButton::clicked, Memo, &QPlainTextEdit::selectAll);
    connect(ToolButton6, &QToolButton::clicked, Memo, &QPlainTextEdit::copy);
    connect(ToolButton5, &QToolButton::clicked, Memo, &QPlainTextEdit::paste);
    connect(ToolButton7, &QToolButton::clicked, Memo, &QPlainTextEdit::cut);
    connect(ToolButton4, &QToolButton::clicked, Memo, &QPlainTextEdit::undo);
    // textCursor returns a copy, but the copy edits the same document, so the selection really
    // goes. With nothing selected this does nothing.
    connect(ToolButton10, &QToolButton::clicked, this, [this] { Memo->textCursor().removeSelectedText(); });
    connect(ToolButton13, &QToolButton::clicked, this, &TFormText::ToolButton13Click);
    connect(ToolButton11, &QToolButton::clicked, this, &TFormText::ToolButton11Click);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(150); });
    // The tool buttons take no keyboard focus; the usual keys save and open from the text.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &TFormText::ButtonspeichernClick);
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &TFormText::ToolButton2Click);
    // Gives the buttons their hints even before the window is first shown.
    FormShow();
}

// Brings the window up whether it is hidden or already open. For an open one show changes nothing,
// so raise and activateWindow are what bring it to the front, and the focus goes to the text so
// that typing can start at once.
void TFormText::Startsimpletexteditor1Click(int language) {
    Language = language;
    // Showing a window that is already open runs no show handler: its hints would keep the
    // language it was opened in.
    if (isVisible()) FormShow();
    show();
    raise();
    activateWindow();
    Memo->setFocus();
}

void TFormText::showText(const QString& text, int language) {
    setText(text);
    Startsimpletexteditor1Click(language);
}

QString TFormText::text() const {
    return Memo->toPlainText();
}

// Replaces the whole content. Windows line ends are reduced first, so "a\r\nb" reaches the memo as
// "a\nb"; a lone "\r" is not changed here.
void TFormText::setText(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Memo->setPlainText(t);
}

void TFormText::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Language 0 gives the German hints and any other value the English ones. The function only sets
// tool tips, so it can be run as often as needed. The literals are decoded as UTF-8 because of
// their umlauts.
void TFormText::FormShow() {
    const bool de = Language == 0;
    auto hint = [de](QToolButton* b, const char* german, const char* english) {
        b->setToolTip(de ? QString::fromUtf8(german) : QString::fromUtf8(english));
    };
    hint(ToolButton1, "Neu", "New");
    hint(ToolButton2, "Datei öffen", "Open file");
    hint(ToolButton3, "Speichern unter...", "Save as...");
    hint(Buttonspeichern, "Speichern", "Save");
    hint(ToolButton14, "Alles auswählen", "Select all");
    hint(ToolButton6, "Kopieren", "Copy");
    hint(ToolButton5, "Einfügen", "Paste");
    hint(ToolButton7, "Ausschneiden", "Cut");
    hint(ToolButton4, "Rückgängig", "Undo");
    hint(ToolButton10, "Löschen", "Delete");
    hint(ToolButton13, "Zeilenbegrenzung an/aus", "WordWrap on/off");
    hint(ToolButton11, "Schliessen", "Exit");
}

void TFormText::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

// Indents the tool bar by half the window width less 250 pixels, and never below zero. At a width
// of 640 the half is 320 and the indent 70; at 500 or less the bar sits at the left edge.
void TFormText::FormResize() {
    const int half = width() / 2;
    const int indent = half > 250 ? half - 250 : 0;
    // The spacer itself holds the current indent, so no second field can drift from it. An
    // unchanged value skips the new layout pass.
    if (m_indent->sizeHint().width() == indent) return;
    m_indent->changeSize(indent, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A layout does not notice changeSize on its spacer; without this call the bar would keep its
    // old place.
    m_barRow->invalidate();
}

int TFormText::toolBarIndent() const {
    return m_indent->sizeHint().width();
}

// Handles Ctrl+A before the memo sees it; returning true ends the event there. Only the Control
// bit is tested, so Ctrl+Shift+A selects everything too. Other events go on to the base class.
bool TFormText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier)) {
            Memo->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormText::ToolButton1Click() {
    Memo->clear();
}

// Asks for a file, starting in the folder of the current one if there is one. Cancelling the
// prompt or failing to read leaves the text, CurrentFile and m_format as they were.
void TFormText::ToolButton2Click() {
    FileRequest req;
    req.caption = Language == 0 ? QStringLiteral("Datei öffnen") : QStringLiteral("Open file");
    req.filter = textFilter(Language);
    if (!CurrentFile.isEmpty()) req.folder = QFileInfo(CurrentFile).absolutePath();
    QString path;
    if (!prompts().openFileName(req, path)) return;
    QString content, error;
    // Read into a local first, so that a failed read cannot disturb the format that belongs to the
    // text still shown.
    FileFormat format;
    // The file becomes the current one only once it was read, so that a failed open cannot
    // lead a later Save to overwrite it with other text.
    if (!readPlainTextFile(path, content, format, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Editor"), uiMessage(22) + QLatin1Char(' ') + path,
                          MsgButtons::Ok);
        return;
    }
    CurrentFile = path;
    m_format = format;
    // Setting the text also resets the undo history, so Undo cannot bring the previous file's text
    // back under the new path.
    Memo->setPlainText(content);
}

// Text made up of blanks only is not saved, and no prompt appears. Otherwise the prompt starts
// with the folder and name of the current file.
void TFormText::ToolButton3Click() {
    if (trimBlanks(text()).isEmpty()) return;
    FileRequest req;
    req.caption = Language == 0 ? QStringLiteral("Speichern unter") : QStringLiteral("Save as");
    req.filter = textFilter(Language);
    req.defaultSuffix = QStringLiteral("txt");
    if (!CurrentFile.isEmpty()) {
        const QFileInfo fi(CurrentFile);
        req.folder = fi.absolutePath();
        req.fileName = fi.fileName();
    }
    QString path;
    if (!prompts().saveFileName(req, path)) return;
    // The path changes only after a successful write; after a failure, a later Save still goes to
    // the former file.
    if (saveTo(path)) CurrentFile = path;
}

// Writes straight to the current file when both text and path are more than blanks. Without a
// path, Save as asks for one; with blank text, Save as returns at once, so nothing is written.
void TFormText::ButtonspeichernClick() {
    if (!trimBlanks(text()).isEmpty() && !trimBlanks(CurrentFile).isEmpty())
        saveTo(CurrentFile);
    else
        ToolButton3Click();
}

// The one place that writes, used by Save and Save as. The format of the last opened file is
// applied to any path, so a copy under a new name keeps it. The result tells Save as whether it
// may adopt the path.
bool TFormText::saveTo(const QString& path) {
    QString error;
    if (writePlainTextFile(path, text(), m_format, &error)) return true;
    // The English text ends in its colon, the German one in a blank: the path gets exactly one.
    prompts().message(MsgKind::Error, QStringLiteral("Editor"),
                      withReason(trimBlanks(uiMessage(24)) + QLatin1Char(' ') + path, error), MsgButtons::Ok);
    return false;
}

// Switches on the memo's real wrap mode and not on the button, because a click has already flipped
// the checkable button before this runs.
void TFormText::ToolButton13Click() {
    if (Memo->lineWrapMode() != QPlainTextEdit::NoWrap) {
        Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Setting the state from the memo keeps the button right even when this method is called
    // without a click.
    ToolButton13->setChecked(Memo->lineWrapMode() != QPlainTextEdit::NoWrap);
}

// Closing only hides the window, since it is not set to be deleted on close. The text is cleared
// first so that the next showing starts empty.
void TFormText::ToolButton11Click() {
    Memo->clear();
    close();
}
