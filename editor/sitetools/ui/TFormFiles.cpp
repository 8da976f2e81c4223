/*
 * Searches, and on request replaces, a text in many files from a dialog that stays responsive
 * while a worker thread does the work. BitBtn3Click copies the widgets' values and m_session into
 * a RunState and starts the worker, which lists the folder's files, runs the session and posts
 * finishRun back to the window. Until the worker is joined the window touches only the atomics of
 * that state, which a timer turns into progress. finishRun joins the worker, takes its session
 * over, fills the lists and the match tree and reports failures. The editor is reached through
 * optional callbacks, each tested before it is called.
 */
#include "sitetools/ui/TFormFiles.h"

#include "shell/ui/FormPartsUi.h"
#include "shell/core/Prompts.h"
#include "text/SearchRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

namespace {

// Wraps the body in a 24 by 24 drawing. The frame sets the stroke width but neither a fill nor a
// stroke colour, so a path without its own stroke attribute would stay invisible.
QIcon svgIcon(const char* body) { return iconFromSvg(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' "
                                                 "stroke-width='2.2' stroke-linejoin='round' stroke-linecap='round'>") + body + "</svg>"); }

const char* const IconRemove = "<path d='M6 6l12 12M18 6L6 18' stroke='#c0392b'/>";
const char* const IconBack = "<path d='M20 12H5M11 6l-6 6 6 6' stroke='#2f6fb0'/>";

// A read-only number field. ClickFocus keeps it out of the Tab chain while its text can still be
// selected with the mouse and copied.
QLineEdit* countField(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(56);
    return e;
}

QToolButton* iconButton(QWidget* parent, const char* name, const char* icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(svgIcon(icon));
    b->setIconSize(QSize(16, 16));
    return b;
}

QString countText(qsizetype n) {
    return QString::number(n);
}

// Compares canonical paths, so links and relative spellings of one file count as equal.
// canonicalFilePath() is empty for a file that does not exist; the test for empty keeps two
// missing files from passing as the same one.
bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// BitBtn4Click writes this into EditMask at each reset, so a mask typed by the user lasts until
// then.
const char* const DefaultMask = "*.html;*.htm;*.php;*.css;*.js";

// The roles of the rows of the match tree.
constexpr int PathRole = Qt::UserRole;
// The path, line and column are stored in column 0 of a row, whereas the match roles of the
// delegate are stored in column 2, the column it paints.
constexpr int LineRole = Qt::UserRole + 1;
constexpr int ColumnRole = Qt::UserRole + 2;

// Whether a file of the folder's run may be the given one: inside the folder, directly or, when
// recursive, further down.
bool folderHolds(const QString& folder, bool recursive, const QString& file) {
    // Both sides are resolved before they are compared, so a link in either path does not hide a
    // hit. A folder or file that does not exist gives an empty path and counts as not held.
    const QString f = QFileInfo(folder).canonicalFilePath();
    const QString d = QFileInfo(file).canonicalFilePath();
    if (f.isEmpty() || d.isEmpty()) return false;
    const QString parent = QFileInfo(d).absolutePath();
    // The added slash keeps neighbours apart: with the folder /site, /site/sub/a.html is held but
    // /site2/a.html is not. The root is tested by itself, since "/" plus a slash would be "//",
    // which no canonical path starts with. Without recursion the file's own folder must be the
    // folder itself, so /site/sub/a.html is not held.
    return recursive ? (d.startsWith(f + u'/') || (f == QLatin1String("/") && d.startsWith(f))) : parent == f;
}

// Draws a result's line with its match set off, bold on the match background.
class MatchLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Lets the style draw the row without text and then lays the text out itself, because the
    // style can draw an item's text in one format only. Rows without a match position, such as the
    // file rows with their count, go to the base class unchanged.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant start = index.data(TFormFiles::MatchStartRole);
        const int length = index.data(TFormFiles::MatchLengthRole).toInt();
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        const int from = start.toInt();
        // The base class gets the original option because it fills in its own copy from the index.
        if (!start.isValid() || length <= 0 || from >= text.size()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The row as the style draws it, without its text, which is laid out here.
        opt.text.clear();
        // An option without a widget has no style of its own, so the application's style is used.
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        // The inset Qt's common style gives item text, so this text starts where the text of
        // normally drawn cells does.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget)
                            .adjusted(margin, 0, -margin, 0);

        QTextCharFormat match;
        match.setFontWeight(QFont::Bold);
        match.setBackground(TFormFiles::matchBackground());
        // The match keeps black text on its own background even in a selected row, where the pen
        // set below would draw it in the highlighted text colour.
        match.setForeground(QColor(Qt::black));
        QTextLayout::FormatRange range;
        range.start = from;
        // The range is cut off at the end of the text: with 20 characters, a match at 15 and a
        // length of 10, 5 characters are marked. The test above made sure that at least one
        // remains.
        range.length = std::min<int>(length, int(text.size()) - from);
        range.format = match;
        QTextLayout layout(text, opt.font);
        layout.setFormats({range});
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The line is made far wider than any cell, so the text stays in one line; the clip
        // rectangle set below cuts it off at the cell's edge.
        line.setLineWidth(1e6);
        layout.endLayout();

        painter->save();
        painter->setClipRect(r);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(
            opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                              selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, QPointF(r.left(), r.top() + (r.height() - line.height()) / 2));
        painter->restore();
    }
};

} // namespace

// What the worker and the window share: written by the worker, read by the window after the
// worker was joined (the result) or at any time (the atomics).
struct TFormFiles::RunState {
    // Set by the window and polled by the worker's calls, which are handed a pointer to it. It is
    // a request only: the worker ends some time later, so whoever sets it still has to join.
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    std::atomic<int> total{-1}; // -1 while the folder is still being walked
    // The worker's own copy of the window's session. It may be changed freely during the run, and
    // finishRun copies it back once the worker is joined.
    FindFilesSession session;
    FindFilesSession::Summary summary;
    QStringList unreadable;
    // These two are fixed at the start of the run, so the result is shown by the options it was
    // made with and not by what the widgets hold at the end.
    bool replace = false;
    int searchLength = 0;
};

// Builds the widgets first, then the layouts, the tab order and the connections, and ends with
// FormShow, which sets the texts and the start values.
TFormFiles::TFormFiles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFiles"));
    // The editor stays usable beside this window, so another document may be opened there during a
    // run; m_document remembers which one was open at the start.
    setModal(false);
    setSizeGripEnabled(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = new QLabel(GroupBox1);
    Label2 = new QLabel(GroupBox1);
    EditSearch = new QLineEdit(GroupBox1);
    EditSearch->setObjectName(QStringLiteral("EditSearch"));
    EditReplace = new QLineEdit(GroupBox1);
    EditReplace->setObjectName(QStringLiteral("EditReplace"));
    Label1->setBuddy(EditSearch);
    Label2->setBuddy(EditReplace);
    CheckBoxCase = new QCheckBox(GroupBox1);
    CheckBoxCase->setObjectName(QStringLiteral("CheckBoxCase"));
    CheckBoxWord = new QCheckBox(GroupBox1);
    CheckBoxWord->setObjectName(QStringLiteral("CheckBoxWord"));
    CheckBoxSearch = new QCheckBox(GroupBox1);
    CheckBoxSearch->setObjectName(QStringLiteral("CheckBoxSearch"));
    CheckBoxAll = new QCheckBox(GroupBox1);
    CheckBoxAll->setObjectName(QStringLiteral("CheckBoxAll"));
    LabelTreffer = new QLabel(GroupBox1);
    EditTreffer = countField(GroupBox1, "EditTreffer");
    BitBtn3 = new QPushButton(GroupBox1);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // Return starts the run. The other push buttons switch autoDefault off, since an auto-default
    // button that has the focus would take the default role over.
    BitBtn3->setDefault(true);
    BitBtn3->setMinimumWidth(96);
    ProgressBar1 = new QProgressBar(GroupBox1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // A range of 0 to 1 with the value 0 shows an empty bar. A range of 0 to 0 would show Qt's
    // busy animation, which showProgress uses on purpose.
    ProgressBar1->setRange(0, 1);
    ButtonCancel = new QPushButton(GroupBox1);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);
    // Only setRunning switches this button on, for as long as a run lasts.
    ButtonCancel->setEnabled(false);
    LabelRunState = new QLabel(GroupBox1);
    LabelRunState->setObjectName(QStringLiteral("LabelRunState"));
    LabelFolder = new QLabel(GroupBox1);
    EditFolder = new QLineEdit(GroupBox1);
    EditFolder->setObjectName(QStringLiteral("EditFolder"));
    EditFolder->setClearButtonEnabled(true);
    LabelFolder->setBuddy(EditFolder);
    ButtonFolder = new QToolButton(GroupBox1);
    ButtonFolder->setObjectName(QStringLiteral("ButtonFolder"));
    ButtonFolder->setText(QStringLiteral("…"));
    CheckBoxRecursive = new QCheckBox(GroupBox1);
    CheckBoxRecursive->setObjectName(QStringLiteral("CheckBoxRecursive"));
    LabelMask = new QLabel(GroupBox1);
    EditMask = new QLineEdit(GroupBox1);
    EditMask->setObjectName(QStringLiteral("EditMask"));
    LabelMask->setBuddy(EditMask);

    // Four columns form two halves: each upper cell spans two of them, and the folder, mask and
    // progress rows span all four.
    auto* g = new QGridLayout(GroupBox1);
    g->setHorizontalSpacing(16);
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(Label2, 0, 2, 1, 2);
    g->addWidget(EditSearch, 1, 0, 1, 2);
    g->addWidget(EditReplace, 1, 2, 1, 2);
    g->addWidget(CheckBoxCase, 2, 0, 1, 2);
    g->addWidget(CheckBoxSearch, 2, 2, 1, 2);
    g->addWidget(CheckBoxWord, 3, 0, 1, 2);
    g->addWidget(CheckBoxAll, 3, 2, 1, 2);
    auto* hits = new QHBoxLayout;
    hits->setSpacing(8);
    hits->addWidget(LabelTreffer);
    hits->addWidget(EditTreffer);
    hits->addStretch(1);
    g->addLayout(hits, 4, 0, 1, 2);
    auto* start = new QHBoxLayout;
    start->addStretch(1);
    start->addWidget(BitBtn3);
    g->addLayout(start, 4, 2, 1, 2);
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(6);
    folderRow->addWidget(LabelFolder);
    folderRow->addWidget(EditFolder, 1);
    folderRow->addWidget(ButtonFolder);
    g->addLayout(folderRow, 5, 0, 1, 4);
    auto* maskRow = new QHBoxLayout;
    maskRow->setSpacing(6);
    maskRow->addWidget(LabelMask);
    maskRow->addWidget(EditMask, 1);
    maskRow->addSpacing(12);
    maskRow->addWidget(CheckBoxRecursive);
    g->addLayout(maskRow, 6, 0, 1, 4);
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(8);
    progressRow->addWidget(ProgressBar1, 1);
    progressRow->addWidget(ButtonCancel);
    g->addLayout(progressRow, 7, 0, 1, 4);
    g->addWidget(LabelRunState, 8, 0, 1, 4);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);

    // Builds one list with its title, file count and two buttons, and is used for both lists. The
    // widgets go into the members through the reference parameters; the returned layout has no
    // parent until addLayout takes it over.
    auto listColumn = [this](QLabel*& title, QListWidget*& list, const char* listName, QLabel*& filesLabel,
                             QLineEdit*& count, const char* countName, QPushButton*& open,
                             const char* openName, QToolButton*& extra, const char* extraName,
                             const char* extraIcon) {
        auto* col = new QVBoxLayout;
        col->setSpacing(4);
        title = new QLabel(this);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        list = new QListWidget(this);
        list->setObjectName(QLatin1String(listName));
        list->setMinimumHeight(160);
        title->setBuddy(list);
        filesLabel = new QLabel(QStringLiteral("Files"), this);
        count = countField(this, countName);
        open = new QPushButton(this);
        open->setObjectName(QLatin1String(openName));
        open->setAutoDefault(false);
        extra = iconButton(this, extraName, extraIcon);
        auto* row = new QHBoxLayout;
        row->addWidget(filesLabel);
        row->addWidget(count);
        row->addStretch(1);
        row->addWidget(open);
        row->addWidget(extra);
        col->addWidget(title);
        col->addWidget(list, 1);
        col->addLayout(row);
        return col;
    };
    auto* lists = new QHBoxLayout;
    lists->setSpacing(16);
    lists->addLayout(listColumn(StaticText1, ListBoxSearch, "ListBoxSearch", LabelFiles1, Edit1, "Edit1",
                                ButtonSearchOpen, "ButtonSearchOpen", BitBtn5, "BitBtn5", IconRemove),
                     1);
    lists->addLayout(listColumn(StaticText2, ListBoxResult, "ListBoxResult", LabelFiles2, Edit2, "Edit2",
                                ButtonResultOpen, "ButtonResultOpen", BtnBackToSearch, "BtnBackToSearch",
                                IconBack),
                     1);
    // Several files can be taken out of the search list in one go, while the result list offers
    // one file at a time.
    ListBoxSearch->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxResult->setSelectionMode(QAbstractItemView::SingleSelection);

    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
        return b;
    };
    BitBtn1 = button("BitBtn1");
    BitBtn4 = button("BitBtn4");
    BitBtn2 = button("BitBtn2");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn4);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 10, 10, 10);
    lay->setSpacing(10);
    lay->addWidget(GroupBox1);
    lay->addLayout(lists, 1);
    LabelMatches = new QLabel(this);
    QFont bold = LabelMatches->font();
    bold.setBold(true);
    LabelMatches->setFont(bold);
    TreeMatches = new QTreeWidget(this);
    TreeMatches->setObjectName(QStringLiteral("TreeMatches"));
    TreeMatches->setColumnCount(3);
    TreeMatches->setUniformRowHeights(true);
    TreeMatches->setRootIsDecorated(true);
    TreeMatches->setMinimumHeight(160);
    TreeMatches->header()->setStretchLastSection(true);
    TreeMatches->setColumnWidth(0, 220);
    TreeMatches->setColumnWidth(1, 90);
    // A view does not take ownership of its delegates, so the tree is given as the parent that
    // deletes this one.
    TreeMatches->setItemDelegateForColumn(2, new MatchLineDelegate(TreeMatches));
    LabelMatches->setBuddy(TreeMatches);
    lay->addWidget(LabelMatches);
    lay->addWidget(TreeMatches, 1);
    lay->addLayout(buttons);

    // Each call puts its second widget right behind its first, so the calls form one chain and
    // their order matters. A new widget has to be linked in between its neighbours, in two calls.
    setTabOrder(EditSearch, EditReplace);
    setTabOrder(EditReplace, CheckBoxCase);
    setTabOrder(CheckBoxCase, CheckBoxWord);
    setTabOrder(CheckBoxWord, CheckBoxSearch);
    setTabOrder(CheckBoxSearch, CheckBoxAll);
    setTabOrder(CheckBoxAll, EditFolder);
    setTabOrder(EditFolder, ButtonFolder);
    setTabOrder(ButtonFolder, EditMask);
    setTabOrder(EditMask, CheckBoxRecursive);
    setTabOrder(CheckBoxRecursive, BitBtn3);
    setTabOrder(BitBtn3, ButtonCancel);
    setTabOrder(ButtonCancel, ListBoxSearch);
    setTabOrder(ListBoxSearch, ButtonSearchOpen);
    setTabOrder(ButtonSearchOpen, BitBtn5);
    setTabOrder(BitBtn5, ListBoxResult);
    setTabOrder(ListBoxResult, ButtonResultOpen);
    setTabOrder(ButtonResultOpen, BtnBackToSearch);
    setTabOrder(BtnBackToSearch, TreeMatches);
    setTabOrder(TreeMatches, BitBtn1);
    setTabOrder(BitBtn1, BitBtn4);
    setTabOrder(BitBtn4, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormFiles::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormFiles::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormFiles::BitBtn4Click);
    connect(BitBtn5, &QToolButton::clicked, this, &TFormFiles::BitBtn5Click);
    connect(BtnBackToSearch, &QToolButton::clicked, this, &TFormFiles::BtnBackToSearchClick);
    connect(ButtonSearchOpen, &QPushButton::clicked, this, &TFormFiles::ButtonSearchOpenClick);
    connect(ButtonResultOpen, &QPushButton::clicked, this, &TFormFiles::ButtonResultOpenClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormFiles::BitBtn2Click);
    connect(ButtonFolder, &QToolButton::clicked, this, &TFormFiles::ButtonFolderClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormFiles::ButtonCancelClick);
    connect(TreeMatches, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { TreeMatchesDoubleClick(item); });
    // Return opens the match too; the activation a double click also brings is left out.
    connect(TreeMatches, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) TreeMatchesDoubleClick(item);
    });
    ListBoxSearch->setUniformItemSizes(true);
    ListBoxResult->setUniformItemSizes(true);
    // Runs only during a run: BitBtn3Click starts it and finishRun stops it. Polling keeps the
    // worker from posting an event for every file.
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    connect(m_progressTimer, &QTimer::timeout, this, &TFormFiles::showProgress);
    connect(ListBoxSearch, &QListWidget::itemDoubleClicked, this, &TFormFiles::ButtonSearchOpenClick);
    connect(ListBoxResult, &QListWidget::itemDoubleClicked, this, &TFormFiles::ButtonResultOpenClick);
    connect(ListBoxSearch, &QListWidget::itemSelectionChanged, this,
            [this] { ButtonSearchOpen->setEnabled(true); });
    connect(ListBoxResult, &QListWidget::itemSelectionChanged, this,
            [this] { ButtonResultOpen->setEnabled(true); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(60); });

    // The texts must be set before the size is taken, because minimumSizeHint measures them. The
    // window opens with at least 720 by 760 and grows if its contents need more.
    FormShow();
    resize(minimumSizeHint().expandedTo(QSize(720, 760)));
}

TFormFiles::~TFormFiles() {
    // The worker writes into the run's state and posts to this window; it must be gone first.
    if (m_run) m_run->cancel = true;
    // The thread is joinable only if a run was started and not yet finished. The result of a run
    // ended here is not shown: a finishRun call still in the queue is dropped by Qt together with
    // the window.
    if (m_worker.joinable()) m_worker.join();
}

// CurDir follows the document only if that has a name; for an empty path or "untitled" it is left
// as it is. The language must be set before show(), because the show event runs FormShow, which
// reads it.
void TFormFiles::MultiReplace1Click(const QString& documentPath, int language) {
    const QString path = documentPath.trimmed();
    if (!path.isEmpty() && path.toLower() != QLatin1String("untitled"))
        CurDir = QFileInfo(path).absolutePath() + QLatin1Char('/');
    Sprache = language;
    // A window already on show keeps its lists: it is only brought forward.
    show();
    raise();
    activateWindow();
}

void TFormFiles::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Writes the texts in the language of Sprache, where 0 is German and any other value English, and
// then resets the form through BitBtn4Click. During a run only the texts change.
void TFormFiles::FormShow() {
    const bool de = Sprache == 0;
    auto t = [de](const char* german, const char* english) {
        return de ? QString::fromUtf8(german) : QString::fromUtf8(english);
    };
    setWindowTitle(t("Suchen/Ersetzen", "Search/Replace"));
    LabelFiles1->setText(t("Dateien", "Files"));
    LabelFiles2->setText(LabelFiles1->text());
    GroupBox1->setTitle(t("Suchen/Ersetzen Optionen", "Search/Replace options"));
    Label1->setText(t("Suche nach...", "Search for..."));
    Label2->setText(t("Ersetzen mit...", "Replace by..."));
    LabelTreffer->setText(t("Treffer gesamt", "Total matches"));
    CheckBoxCase->setText(t("Groß-/Kleinschreibung beachten", "Case sensitive"));
    CheckBoxCase->setToolTip(t("Groß-/Keilnschreibung berücksichtigen", "Case sensitive"));
    CheckBoxWord->setText(t("Nur ganzes Wort", "Whole word"));
    CheckBoxWord->setToolTip(t("Nur komplettes Wort finden", "Find whole word only"));
    CheckBoxSearch->setText(t("Nur suchen/nichts ersetzen", "Search only/Do not replace"));
    CheckBoxSearch->setToolTip(
        t("Nur suchen. Keine Änderungen vornehmen. Wenn nicht angeklickt, wird ersetzt.",
          "Search only. No changes will be made. If unchecked matches will be replaced."));
    CheckBoxAll->setText(t("Alle finden/ersetzen", "Find/Replace all"));
    CheckBoxAll->setToolTip(
        t("Findet/Ersetzt alle Vorkommen des Suchbegriffs in den Dateien", "Find/Replace all matches"));
    BitBtn3->setText(QStringLiteral("Start"));
    StaticText1->setText(t("Suchliste", "Search list"));
    StaticText2->setText(t("Ergebnisliste", "Result list"));
    for (QPushButton* b : {ButtonSearchOpen, ButtonResultOpen}) {
        b->setText(t("Zeige Datei", "Show file"));
        b->setToolTip(
            t("Öffnet die ausgewählte Datei im Editor", "Opens the selected file in source editor"));
    }
    BitBtn1->setText(t("Dateien laden", "Load files"));
    BitBtn1->setToolTip(t("Lädt Dateien in die Suchliste", "Load files to search list"));
    BitBtn4->setText(t("Neu", "New"));
    BitBtn4->setToolTip(t("Alle Einstellungen zurücksetzen ", "Clear lists and reset to default"));
    BitBtn2->setText(t("Schliessen", "Close"));
    BitBtn2->setToolTip(t("Fenster schliessen", "Close window"));
    BitBtn5->setToolTip(t("Datei aus Liste entfernen.", "Remove file from list."));
    BtnBackToSearch->setToolTip(t("Dateien in die Suchliste zurückstellen", "Set files back to search list"));
    LabelFolder->setText(t("Ordner", "Folder"));
    EditFolder->setToolTip(
        t("Durchsucht auch die Dateien dieses Ordners", "Also searches the files of this folder"));
    ButtonFolder->setToolTip(t("Ordner wählen", "Choose folder"));
    CheckBoxRecursive->setText(t("Mit Unterordnern", "Include subfolders"));
    LabelMask->setText(t("Dateimaske", "File mask"));
    EditMask->setToolTip(
        t("Dateimuster, durch Semikolon getrennt", "File patterns, separated by semicolons"));
    ButtonCancel->setText(t("Abbrechen", "Cancel"));
    ButtonCancel->setToolTip(t("Hält den Lauf nach den Dateien an, die gerade bearbeitet werden",
                               "Stops the run after the files being worked on"));
    LabelMatches->setText(t("Fundstellen", "Matches"));
    TreeMatches->setHeaderLabels({t("Datei", "File"), t("Zeile", "Line"), t("Zeilentext", "Line text")});
    TreeMatches->setToolTip(
        t("Doppelklick öffnet die Datei an der Fundstelle", "Double-click opens the file at the match"));
    if (isRunning()) return; // a show during a run keeps what the run works on
    ProgressBar1->setValue(0);
    EditSearch->setFocus();
    BitBtn4Click();
}

// Overrides QDialog's common end for accepting, rejecting and closing, so a run is ended whichever
// way the window closes. cancelRun comes first because it waits for the worker and shows the
// result while the dialog is still open.
void TFormFiles::done(int result) {
    // Closing during a run stops it; what it changed so far is still shown.
    if (isRunning()) cancelRun();
    FormClose();
    QDialog::done(result);
}

// Forgets the start folder, so the next opening without a named document does not offer the folder
// of an earlier one.
void TFormFiles::FormClose() {
    CurDir.clear();
}

void TFormFiles::BitBtn2Click() {
    close();
}

void TFormFiles::tell(const QString& german, const QString& english) {
    prompts().message(MsgKind::Information, windowTitle(), Sprache == 0 ? german : english, MsgButtons::Ok);
}

// Reads the widgets, so it must run in the window's thread; BitBtn3Click calls it before the
// worker starts. CheckBoxSearch means search only, so replacing is its opposite.
FindFilesOptions TFormFiles::options() const {
    FindFilesOptions o;
    o.search = EditSearch->text();
    o.replacement = EditReplace->text();
    o.replace = !CheckBoxSearch->isChecked();
    o.all = CheckBoxAll->isChecked();
    o.caseSensitive = CheckBoxCase->isChecked();
    o.wholeWord = CheckBoxWord->isChecked();
    return o;
}

// Rebuilds both lists from m_session and must follow each change of it: BitBtn5Click passes row
// numbers back to the session, so the rows have to keep the order of the session's lists. The
// rebuild also drops the selection.
void TFormFiles::FillLists() {
    auto fill = [](QListWidget* list, const QStringList& paths) {
        // Painting is held back while the items are added, so a long list is drawn once and not
        // item by item.
        list->setUpdatesEnabled(false);
        list->clear();
        for (const QString& p : paths) {
            auto* item = new QListWidgetItem(listNameOf(p), list);
            // The visible text is only a display name; openFrom takes the full path from here.
            item->setData(Qt::UserRole, p);
            item->setToolTip(p);
        }
        list->setUpdatesEnabled(true);
    };
    fill(ListBoxSearch, m_session.searchList());
    fill(ListBoxResult, m_session.resultList());
    Edit1->setText(countText(m_session.searchList().size()));
    Edit2->setText(countText(m_session.resultList().size()));
}

// Returns the form to its start state, with searching only as the default, so that replacing has
// to be chosen anew after a reset or a fresh opening.
void TFormFiles::BitBtn4Click() {
    if (isRunning()) return;
    EditTreffer->clear();
    EditFolder->clear();
    EditMask->setText(QLatin1String(DefaultMask));
    CheckBoxRecursive->setChecked(true);
    TreeMatches->clear();
    LabelRunState->clear();
    EditSearch->clear();
    EditReplace->clear();
    m_session.clear();
    FillLists();
    CheckBoxSearch->setChecked(true);
    CheckBoxAll->setChecked(false);
    CheckBoxCase->setChecked(false);
    CheckBoxWord->setChecked(false);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    // This must come after FillLists: clearing a list that has a selection can emit
    // itemSelectionChanged, and its handler switches these buttons on.
    ButtonSearchOpen->setEnabled(false);
    ButtonResultOpen->setEnabled(false);
    TotalMatches = 0;
    FileName.clear();
}

void TFormFiles::BitBtn1Click() {
    FileRequest r;
    r.caption = Sprache == 0 ? QStringLiteral("Dateien laden") : QStringLiteral("Load files");
    if (!trimBlanks(CurDir).isEmpty()) r.folder = CurDir;
    r.filter = Sprache == 0 ? QStringLiteral("Alle (*)") : QStringLiteral("All (*)");
    QStringList paths;
    // A cancelled picker leaves the lists as they were: emptying them first would leave names
    // on show whose files are no longer loaded.
    if (!prompts().openFileNames(r, paths) || paths.isEmpty()) return;
    m_session.load(paths);
    FillLists();
    // The total belongs to the files of the earlier run, not to those just loaded.
    EditTreffer->clear();
}

// Clears the old result, checks the input, asks about the open document and then hands copies of
// everything to a new worker. It returns at once; the result arrives through finishRun.
void TFormFiles::BitBtn3Click() {
    if (isRunning()) return;
    EditTreffer->clear();
    TotalMatches = 0;
    ProgressBar1->setValue(0);
    FileName.clear();
    TreeMatches->clear();
    LabelRunState->clear();
    const QString doc = documentFileName ? documentFileName().trimmed() : QString();
    const QStringList& loaded = m_session.loadedPaths();
    const QString folder = EditFolder->text().trimmed();
    if (loaded.isEmpty() && folder.isEmpty())
        tell(QStringLiteral("Bitte Dateien laden, um die Suche zu starten."),
             QStringLiteral("Please load files to start operation."));
    ProgressBar1->setRange(0, std::max<int>(1, int(loaded.size())));
    if (trimBlanks(EditSearch->text()).isEmpty()) {
        tell(QStringLiteral("Bitte Suchtext angeben."), QStringLiteral("Please enter a search string."));
        return;
    }
    FindFilesOptions o = options();
    // The match tree needs the found lines as well as the counts.
    o.collectLines = true;
    const bool recursive = CheckBoxRecursive->isChecked();
    bool documentLoaded = false;
    // The document counts as part of the run if it was loaded by name or lies in the folder. The
    // file mask is not looked at here, so the question below may also come for a document the mask
    // leaves out.
    if (!doc.isEmpty()) {
        for (const QString& p : loaded)
            if (sameFile(p, doc)) documentLoaded = true;
        if (!folder.isEmpty() && folderHolds(folder, recursive, doc)) documentLoaded = true;
    }
    // Replacing in the open document's file rewrites what the editor shows; its unsaved
    // changes must not be thrown away without asking.
    if (o.replace && documentLoaded && prepareDocumentForReplace && !prepareDocumentForReplace()) return;

    auto state = std::make_shared<RunState>();
    state->session = m_session;
    state->replace = o.replace;
    // The length in UTF-16 units, which is what QTextLayout counts in; fillMatches uses it as the
    // length of each match.
    state->searchLength = int(o.search.size());
    m_run = state;
    // Kept from the start, so finishRun looks for the document that was open then.
    m_document = doc;
    setRunning(true);
    // The worker must not touch widgets, so the mask and the language are read here and captured
    // by value.
    const QString mask = EditMask->text();
    const int language = Sprache;
    // Assigning to a std::thread that is still joinable would end the program, so the previous
    // worker must have been joined; finishRun does that before it clears m_run. The captured
    // shared pointer keeps the state alive for as long as the worker uses it.
    m_worker = std::thread([this, state, folder, recursive, mask, o, language] {
        if (!folder.isEmpty()) {
            FolderFiles found = filesInFolder(folder, recursive, mask, &state->cancel);
            state->unreadable = found.unreadable;
            // The folder's files are added behind those loaded by name, and only in the worker's
            // copy; the lists on show do not change before finishRun.
            state->session.load(state->session.loadedPaths() + found.files);
        }
        // Ends the value -1, by which showProgress tells walking the folder from searching the
        // files.
        state->total = int(state->session.loadedPaths().size());
        // The counter is only shown as progress and guards no other data, so relaxed order is
        // enough. What the run returns is made visible to the window by the join.
        state->summary = state->session.run(
            o, language, [&](int done) { state->done.store(done, std::memory_order_relaxed); },
            &state->cancel);
        // The last the worker does; the window joins it when the call arrives.
        QMetaObject::invokeMethod(
            this, [this, state] { finishRun(state); }, Qt::QueuedConnection);
    });
    m_progressTimer->start();
}

// Locks the inputs and the buttons that change the lists for the length of a run, because
// finishRun replaces m_session with the worker's copy and a change made meanwhile would be lost.
void TFormFiles::setRunning(bool running) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             EditSearch, EditReplace, CheckBoxCase, CheckBoxWord, CheckBoxSearch, CheckBoxAll, EditFolder,
             ButtonFolder, EditMask, CheckBoxRecursive, BitBtn3, BitBtn1, BitBtn4, BitBtn5, BtnBackToSearch,
             ButtonSearchOpen, ButtonResultOpen})
        w->setEnabled(!running);
    ButtonCancel->setEnabled(running);
    if (running) {
        ButtonCancel->setFocus();
    } else {
        // The loop has just switched on all of them, but the two open buttons need a selection.
        // After a run FillLists has rebuilt the lists, so nothing is selected and both go off
        // again.
        ButtonSearchOpen->setEnabled(!ListBoxSearch->selectedItems().isEmpty());
        ButtonResultOpen->setEnabled(!ListBoxResult->selectedItems().isEmpty());
    }
}

// Called every 50 ms during a run. With 12 of 40 files done the range is 0 to 40 and the value 12.
void TFormFiles::showProgress() {
    if (!m_run) return;
    const int total = m_run->total.load();
    const int done = m_run->done.load();
    if (total < 0) {
        ProgressBar1->setRange(0, 0); // the folder is still being walked
        LabelRunState->setText(Sprache == 0 ? QStringLiteral("Ordner wird gelesen …")
                                            : QStringLiteral("Reading the folder …"));
        return;
    }
    // At least 1, because a run without files would otherwise give the range 0 to 0 and show the
    // busy animation for a folder that has been read already.
    ProgressBar1->setRange(0, std::max(1, total));
    ProgressBar1->setValue(done);
    LabelRunState->setText(Sprache == 0 ? QStringLiteral("%1 von %2 Dateien").arg(done).arg(total)
                                        : QStringLiteral("%1 of %2 files").arg(done).arg(total));
}

// -1 means that no run is going on; during a run it is 0 or more.
int TFormFiles::runFilesDone() const {
    return m_run ? m_run->done.load() : -1;
}

// -1 stands both for no run and for a folder still being walked; runFilesDone tells the two apart.
int TFormFiles::runFilesTotal() const {
    return m_run ? m_run->total.load() : -1;
}

// Only asks the worker to stop and returns; the window stays responsive and the partial result
// comes with the worker's own call to finishRun.
void TFormFiles::ButtonCancelClick() {
    if (m_run) m_run->cancel = true;
}

// Unlike the cancel button this blocks until the worker has stopped and its result is shown. The
// call the worker posted arrives later and is ignored by finishRun.
void TFormFiles::cancelRun() {
    if (!m_run) return;
    m_run->cancel = true;
    finishRun(m_run);
}

// Blocks until the run has ended by itself, without cancelling it, and shows its result.
void TFormFiles::waitForRun() {
    if (m_run) finishRun(m_run);
}

// Takes the result over, exactly once for each run, whether it was called by the worker's queued
// call, by cancelRun or by waitForRun. The pointer is passed by value on purpose: callers pass
// m_run itself, which is reset below while the state is still being read.
void TFormFiles::finishRun(std::shared_ptr<RunState> state) {
    // A run that was already shown (closed during the run, then its own call arrived).
    if (!state || state != m_run) return;
    // Nothing but the atomics may be read before this join. On the worker's own call the wait is
    // short, as posting it was the last thing the worker did.
    if (m_worker.joinable()) m_worker.join();
    m_progressTimer->stop();
    // From here on the run counts as over. This comes before the messages below, since a message
    // box may process events and the worker's queued call could arrive in the middle of it.
    m_run.reset();
    m_session = state->session;
    const FindFilesSession::Summary& s = state->summary;
    const int total = int(m_session.loadedPaths().size());
    ProgressBar1->setRange(0, std::max(1, total));
    // After a cancel the bar stays where the run stopped: with 12 of 40 files examined it shows 12
    // of 40, otherwise it is full.
    ProgressBar1->setValue(s.cancelled ? s.examined : total);
    TotalMatches = s.totalMatches;
    // The order matters: the lists are rebuilt from the new m_session first, and setRunning then
    // sets the open buttons by what is selected in them.
    FillLists();
    fillMatches(s, state->replace, state->searchLength);
    EditTreffer->setText(QString::number(TotalMatches));
    setRunning(false);
    const bool de = Sprache == 0;
    if (s.cancelled)
        LabelRunState->setText((de ? QStringLiteral("Abgebrochen nach %1 von %2 Dateien")
                                   : QStringLiteral("Cancelled after %1 of %2 files"))
                                   .arg(s.examined)
                                   .arg(total) +
                               (state->replace ? (de ? QStringLiteral("; %1 Datei(en) geändert")
                                                     : QStringLiteral("; %1 file(s) changed"))
                                                     .arg(s.written.size())
                                               : QString()));
    else
        LabelRunState->setText(
            (de ? QStringLiteral("%1 Dateien durchsucht") : QStringLiteral("%1 files searched")).arg(total) +
            (state->replace ? (de ? QStringLiteral(", %1 geändert") : QStringLiteral(", %1 changed"))
                                  .arg(s.written.size())
                            : QString()));

    // A copy, because the summary is held by a const reference and the folders' errors are put in
    // front of the files' errors.
    QList<FindFilesSession::Failure> failures = s.failures;
    for (const QString& bad : std::as_const(state->unreadable)) {
        // Each entry is split into path and reason at its last colon and blank: "/site/a: b:
        // denied" gives "/site/a: b" and "denied". Searching from the end keeps a path whole that
        // contains the same characters.
        const qsizetype colon = bad.lastIndexOf(QLatin1String(": "));
        failures.prepend({bad.left(colon), bad.mid(colon + 2)});
    }
    if (!failures.isEmpty())
        prompts().message(MsgKind::Error, windowTitle(), failureReport(failures, Sprache), MsgButtons::Ok);

    // An empty m_document matches nothing, because sameFile rejects empty canonical paths; without
    // a named document no reload takes place.
    bool documentWritten = false;
    for (const QString& p : s.written)
        if (sameFile(p, m_document)) documentWritten = true;
    // Only a rewritten document is read again: reloading an untouched one would only throw
    // away the editor's unsaved changes.
    if (documentWritten && reloadDocument) {
        QString error;
        if (!reloadDocument(&error))
            prompts().message(
                MsgKind::Error, windowTitle(),
                (Sprache == 0 ? QStringLiteral("Systemfehler: ") : QStringLiteral("System error: ")) + error,
                MsgButtons::Ok);
    }
    // Comes after the reload, so the open document is up to date when the receiver learns which
    // files were rewritten.
    if (!s.written.isEmpty() && filesRewritten) filesRewritten(s.written);
}

// Makes one top row for each file with matches and one child row for each found line. The rows are
// built outside the tree and added together, which spares the view an update for each of them.
void TFormFiles::fillMatches(const FindFilesSession::Summary& s, bool replaced, int searchLength) {
    const bool de = Sprache == 0;
    QList<QTreeWidgetItem*> files;
    files.reserve(s.matched.size());
    for (const FindFilesSession::Matched& m : s.matched) {
        auto* file = new QTreeWidgetItem;
        file->setText(0, listNameOf(m.path));
        file->setToolTip(0, m.path);
        QString count;
        // A file counts as replaced only if it was written; in a replacing run a file that was not
        // written shows its number of matches instead.
        if (replaced && m.written)
            count = (de ? QStringLiteral("%1 ersetzt") : QStringLiteral("%1 replaced")).arg(m.matches);
        else if (de)
            count = QStringLiteral("%1 Treffer").arg(m.matches);
        else
            count = m.matches == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(m.matches);
        file->setText(2, count);
        file->setData(0, PathRole, m.path);
        const FoundLine first = m.lines.isEmpty() ? FoundLine{1, 1, {}} : m.lines.first();
        file->setData(0, LineRole, first.line);
        file->setData(0, ColumnRole, first.column);
        for (const FoundLine& l : m.lines) {
            auto* row = new QTreeWidgetItem(file);
            row->setText(1, QString::number(l.line));
            row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            row->setText(2, l.text);
            // Set on column 2 because the delegate asks the index it paints. The file rows get no
            // such value, and so their count is drawn as plain text.
            row->setData(2, MatchStartRole, l.shownAt);
            row->setData(2, MatchLengthRole, searchLength);
            row->setData(0, PathRole, m.path);
            row->setData(0, LineRole, l.line);
            row->setData(0, ColumnRole, l.column);
        }
        files.append(file);
    }
    TreeMatches->setUpdatesEnabled(false);
    // Deletes the old rows; the tree then takes ownership of the new ones.
    TreeMatches->clear();
    TreeMatches->addTopLevelItems(files);
    // A short list shows its lines at once; a long one is opened file by file.
    if (files.size() <= 50) TreeMatches->expandAll();
    TreeMatches->setUpdatesEnabled(true);
}

// Serves file rows and line rows alike, since both carry a path, a line and a column in column 0,
// whichever column was clicked.
void TFormFiles::TreeMatchesDoubleClick(QTreeWidgetItem* item) {
    if (!item || isRunning()) return;
    const QString path = item->data(0, PathRole).toString();
    if (path.isEmpty()) return;
    FileName = path;
    if (openFileAt) openFileAt(path, item->data(0, LineRole).toInt(), item->data(0, ColumnRole).toInt());
}

// The picker starts in the folder already entered, otherwise in CurDir. A cancelled or empty
// choice leaves the field as it is.
void TFormFiles::ButtonFolderClick() {
    const QString start = !EditFolder->text().trimmed().isEmpty() ? EditFolder->text().trimmed() : CurDir;
    QString chosen;
    if (prompts().chooseFolder(Sprache == 0 ? QStringLiteral("Ordner wählen")
                                            : QStringLiteral("Choose folder"),
                               start, chosen) &&
        !chosen.isEmpty())
        EditFolder->setText(chosen);
}

// The row numbers are collected before anything is removed, because FillLists deletes the items
// they come from. They are in the order of the selection, which need not be ascending.
void TFormFiles::BitBtn5Click() {
    QList<int> rows;
    for (QListWidgetItem* item : ListBoxSearch->selectedItems())
        rows << ListBoxSearch->row(item);
    if (rows.isEmpty()) return;
    m_session.removeFromSearchList(rows);
    FillLists();
}

void TFormFiles::BtnBackToSearchClick() {
    m_session.backToSearchList();
    FillLists();
    // Must follow FillLists, which has just written a number into this field.
    Edit2->clear();
    EditTreffer->clear();
}

// Opens the first selected file of the list, even if several are selected. With nothing selected
// it shows the given text and leaves FileName and the document alone.
void TFormFiles::openFrom(QListWidget* list, const QString& nothingSelected) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const QString path = selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
    if (path.isEmpty()) {
        prompts().message(MsgKind::Information, windowTitle(), nothingSelected, MsgButtons::Ok);
        return;
    }
    // Set before the save is asked for, so FileName names the chosen file even if the save is
    // refused and nothing is opened.
    FileName = path;
    // A document whose save failed or was cancelled stays; opening the file would lose it.
    if (saveDocument && !saveDocument()) return;
    if (openFile) openFile(FileName);
}

void TFormFiles::ButtonSearchOpenClick() {
    openFrom(ListBoxSearch, Sprache == 0 ? QStringLiteral("Bitte markieren Sie eine Datei in der Suchliste")
                                         : QStringLiteral("Please select a file in the search list."));
}

void TFormFiles::ButtonResultOpenClick() {
    openFrom(ListBoxResult, Sprache == 0
                                ? QStringLiteral("Bitte markieren Sie eine Datei in der Ergebnisliste")
                                : QStringLiteral("Please select a file an the result list."));
}
