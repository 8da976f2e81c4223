/*
 * Runs a search or replacement over many files on a worker thread and shows the outcome as two
 * file lists and a tree of matches. startRun copies the session into a shared run state and starts
 * the thread; the thread works on that copy and queues finishRun, which joins it, takes the
 * session back and refills the lists and the tree. m_run is set from the start of a run until
 * finishRun has taken its result. The editor is reached through callbacks that may be unset, so
 * each is tested before its call.
 */
#include "sitetools/ui/FindInFilesWindow.h"

#include "shell/core/Prompts.h"
#include "shell/ui/FormPartsUi.h"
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

// The frame sets no stroke colour and no fill, so each body has to name its own stroke or nothing
// is drawn.
QIcon svgIcon(const char* body) {
    return iconFromSvg(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' "
                                  "stroke-width='2.2' stroke-linejoin='round' stroke-linecap='round'>") +
                       body + "</svg>");
}

const char* const IconRemove = "<path d='M6 6l12 12M18 6L6 18' stroke='#c0392b'/>";
const char* const IconBack = "<path d='M20 12H5M11 6l-6 6 6 6' stroke='#2f6fb0'/>";

// A number to read, not to type: focus comes by click alone, so Tab passes over the field while
// its text can still be marked and copied.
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

// Canonical paths resolve links and "..", so two spellings of one file count as the same. A file
// that does not exist has an empty canonical path; the test for it keeps two missing files from
// being taken for one.
bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

const char* const DefaultMask = "*.html;*.htm;*.php;*.css;*.js";

// The roles of the rows of the match tree.
constexpr int PathRole = Qt::UserRole;
constexpr int LineRole = Qt::UserRole + 1;
constexpr int ColumnRole = Qt::UserRole + 2;

// Whether a file of the folder's run may be the given one: inside the folder, directly or, when
// recursive, further down.
bool folderHolds(const QString& folder, bool recursive, const QString& file) {
    // Both paths are made canonical before they are compared as text; a folder or file that does
    // not exist gives an empty path and so the answer false.
    const QString f = QFileInfo(folder).canonicalFilePath();
    const QString d = QFileInfo(file).canonicalFilePath();
    if (f.isEmpty() || d.isEmpty()) return false;
    const QString parent = QFileInfo(d).absolutePath();
    // The "/" after the folder keeps "/site" from holding "/site2/a.htm". For the root folder f +
    // "/" would be "//", which no canonical path begins with, hence the second test. Without
    // recursion the file's own folder must be exactly f.
    return recursive ? (d.startsWith(f + u'/') || (f == QLatin1String("/") && d.startsWith(f))) : parent == f;
}

// Draws a result's line with its match set off, bold on the match background.
class MatchLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant start = index.data(FindInFilesWindow::MatchStartRole);
        const int length = index.data(FindInFilesWindow::MatchLengthRole).toInt();
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Taken after initStyleOption, which fills opt.text from the model, and before the text is
        // cleared for the style.
        const QString text = opt.text;
        const int from = start.toInt();
        // File rows carry no match start and are drawn like ordinary cells, as is a row whose
        // match begins beyond the end of the shown text.
        if (!start.isValid() || length <= 0 || from >= text.size()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The row as the style draws it, without its text, which is laid out here.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        // The style draws background, selection and focus frame for an item that now has no text,
        // so the text drawn below is not doubled.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        // The same inset the common Qt styles give item text, so that this column lines up with
        // the cells the style draws itself.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget)
                            .adjusted(margin, 0, -margin, 0);

        QTextCharFormat match;
        match.setFontWeight(QFont::Bold);
        match.setBackground(FindInFilesWindow::matchBackground());
        // Fixed black rather than the palette's text colour: the format's colour wins over the
        // painter's pen, so the match stays dark on its own background in a selected row too.
        match.setForeground(QColor(Qt::black));
        QTextLayout::FormatRange range;
        range.start = from;
        // Cut to what the row shows: a match of 5 characters starting at 7 in a text of 10 is
        // marked for min(5, 10 - 7) = 3 characters.
        range.length = std::min<int>(length, int(text.size()) - from);
        range.format = match;
        QTextLayout layout(text, opt.font);
        layout.setFormats({range});
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Far wider than any cell, so that the whole text lands in this one line; the clip
        // rectangle below cuts off what does not fit.
        line.setLineWidth(1e6);
        layout.endLayout();

        // The view uses the same painter for the cells that follow, so clip and pen have to be put
        // back afterwards.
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
struct FindInFilesWindow::RunState {
    // Runs the other way from the rest: the window sets it while the worker runs, and the folder
    // walk and the session's run are given its address to look at.
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    std::atomic<int> total{-1}; // -1 while the folder is still being walked
    // The worker's own copy. The window goes on showing m_session until finishRun puts this one in
    // its place.
    FindFilesSession session;
    FindFilesSession::Summary summary;
    QStringList unreadable;
    // This and the search length are set before the thread starts and not changed afterwards, so
    // finishRun describes the run as it was started without reading the input fields again.
    bool replace = false;
    int searchLength = 0;
};

FindInFilesWindow::FindInFilesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindInFilesWindow"));
    setModal(false);
    setSizeGripEnabled(true);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("optionsGroup"));
    m_searchLabel = new QLabel(m_optionsGroup);
    m_replaceLabel = new QLabel(m_optionsGroup);
    m_searchEdit = new QLineEdit(m_optionsGroup);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_replaceEdit = new QLineEdit(m_optionsGroup);
    m_replaceEdit->setObjectName(QStringLiteral("replaceEdit"));
    m_searchLabel->setBuddy(m_searchEdit);
    m_replaceLabel->setBuddy(m_replaceEdit);
    m_caseCheck = new QCheckBox(m_optionsGroup);
    m_caseCheck->setObjectName(QStringLiteral("caseCheck"));
    m_wholeWordCheck = new QCheckBox(m_optionsGroup);
    m_wholeWordCheck->setObjectName(QStringLiteral("wholeWordCheck"));
    m_searchOnlyCheck = new QCheckBox(m_optionsGroup);
    m_searchOnlyCheck->setObjectName(QStringLiteral("searchOnlyCheck"));
    m_allCheck = new QCheckBox(m_optionsGroup);
    m_allCheck->setObjectName(QStringLiteral("allCheck"));
    m_totalLabel = new QLabel(m_optionsGroup);
    m_totalEdit = countField(m_optionsGroup, "totalEdit");
    m_startButton = new QPushButton(m_optionsGroup);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setDefault(true);
    m_startButton->setMinimumWidth(96);
    m_progressBar = new QProgressBar(m_optionsGroup);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    // A range of 0 to 0 would turn the bar into a busy indicator; 0 to 1 with the value 0 is the
    // idle look.
    m_progressBar->setRange(0, 1);
    m_cancelButton = new QPushButton(m_optionsGroup);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // An auto-default button takes over as the dialog's default while it has the focus. Switched
    // off here and on the other push buttons, so that Start remains the default button.
    m_cancelButton->setAutoDefault(false);
    m_cancelButton->setEnabled(false);
    m_runStateLabel = new QLabel(m_optionsGroup);
    m_runStateLabel->setObjectName(QStringLiteral("runStateLabel"));
    m_folderLabel = new QLabel(m_optionsGroup);
    m_folderEdit = new QLineEdit(m_optionsGroup);
    m_folderEdit->setObjectName(QStringLiteral("folderEdit"));
    m_folderEdit->setClearButtonEnabled(true);
    m_folderLabel->setBuddy(m_folderEdit);
    m_folderButton = new QToolButton(m_optionsGroup);
    m_folderButton->setObjectName(QStringLiteral("folderButton"));
    m_folderButton->setText(QStringLiteral("…"));
    m_subfoldersCheck = new QCheckBox(m_optionsGroup);
    m_subfoldersCheck->setObjectName(QStringLiteral("subfoldersCheck"));
    m_maskLabel = new QLabel(m_optionsGroup);
    m_maskEdit = new QLineEdit(m_optionsGroup);
    m_maskEdit->setObjectName(QStringLiteral("maskEdit"));
    m_maskLabel->setBuddy(m_maskEdit);

    auto* g = new QGridLayout(m_optionsGroup);
    g->setHorizontalSpacing(16);
    g->addWidget(m_searchLabel, 0, 0, 1, 2);
    g->addWidget(m_replaceLabel, 0, 2, 1, 2);
    g->addWidget(m_searchEdit, 1, 0, 1, 2);
    g->addWidget(m_replaceEdit, 1, 2, 1, 2);
    g->addWidget(m_caseCheck, 2, 0, 1, 2);
    g->addWidget(m_searchOnlyCheck, 2, 2, 1, 2);
    g->addWidget(m_wholeWordCheck, 3, 0, 1, 2);
    g->addWidget(m_allCheck, 3, 2, 1, 2);
    auto* hits = new QHBoxLayout;
    hits->setSpacing(8);
    hits->addWidget(m_totalLabel);
    hits->addWidget(m_totalEdit);
    hits->addStretch(1);
    g->addLayout(hits, 4, 0, 1, 2);
    auto* start = new QHBoxLayout;
    start->addStretch(1);
    start->addWidget(m_startButton);
    g->addLayout(start, 4, 2, 1, 2);
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(6);
    folderRow->addWidget(m_folderLabel);
    folderRow->addWidget(m_folderEdit, 1);
    folderRow->addWidget(m_folderButton);
    g->addLayout(folderRow, 5, 0, 1, 4);
    auto* maskRow = new QHBoxLayout;
    maskRow->setSpacing(6);
    maskRow->addWidget(m_maskLabel);
    maskRow->addWidget(m_maskEdit, 1);
    maskRow->addSpacing(12);
    maskRow->addWidget(m_subfoldersCheck);
    g->addLayout(maskRow, 6, 0, 1, 4);
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(8);
    progressRow->addWidget(m_progressBar, 1);
    progressRow->addWidget(m_cancelButton);
    g->addLayout(progressRow, 7, 0, 1, 4);
    g->addWidget(m_runStateLabel, 8, 0, 1, 4);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);

    // Builds one list with its title, count and buttons. The widget parameters are references to
    // member pointers, so the members are set by the call itself; code that uses them, such as the
    // selection modes below, has to come after both calls.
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
    lists->addLayout(listColumn(m_searchListLabel, m_searchList, "searchList", m_searchCountLabel,
                                m_searchCountEdit, "searchCountEdit", m_showSearchFileButton,
                                "showSearchFileButton", m_removeFilesButton, "removeFilesButton", IconRemove),
                     1);
    lists->addLayout(listColumn(m_resultListLabel, m_resultList, "resultList", m_resultCountLabel,
                                m_resultCountEdit, "resultCountEdit", m_showResultFileButton,
                                "showResultFileButton", m_backToSearchButton, "backToSearchButton", IconBack),
                     1);
    // Several files can be taken out of the search list in one go, while the result list's
    // selection serves just to open a file.
    m_searchList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_resultList->setSelectionMode(QAbstractItemView::SingleSelection);

    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
        return b;
    };
    m_loadButton = button("loadButton");
    m_newButton = button("newButton");
    m_closeButton = button("closeButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_loadButton);
    buttons->addWidget(m_newButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 10, 10, 10);
    lay->setSpacing(10);
    lay->addWidget(m_optionsGroup);
    lay->addLayout(lists, 1);
    m_matchesLabel = new QLabel(this);
    QFont bold = m_matchesLabel->font();
    bold.setBold(true);
    m_matchesLabel->setFont(bold);
    m_matchTree = new QTreeWidget(this);
    m_matchTree->setObjectName(QStringLiteral("matchTree"));
    m_matchTree->setColumnCount(3);
    m_matchTree->setUniformRowHeights(true);
    m_matchTree->setRootIsDecorated(true);
    m_matchTree->setMinimumHeight(160);
    m_matchTree->header()->setStretchLastSection(true);
    m_matchTree->setColumnWidth(0, 220);
    m_matchTree->setColumnWidth(1, 90);
    // Column 2 holds the line text and is where fillMatches stores the match roles. The tree is
    // the delegate's parent and deletes it; the view itself does not take ownership.
    m_matchTree->setItemDelegateForColumn(2, new MatchLineDelegate(m_matchTree));
    m_matchesLabel->setBuddy(m_matchTree);
    lay->addWidget(m_matchesLabel);
    lay->addWidget(m_matchTree, 1);
    lay->addLayout(buttons);

    // Each call puts its second widget directly after its first, so the calls form one chain. A
    // new control is added by splitting a pair: the old first one to the new one, then the new one
    // to the old second.
    setTabOrder(m_searchEdit, m_replaceEdit);
    setTabOrder(m_replaceEdit, m_caseCheck);
    setTabOrder(m_caseCheck, m_wholeWordCheck);
    setTabOrder(m_wholeWordCheck, m_searchOnlyCheck);
    setTabOrder(m_searchOnlyCheck, m_allCheck);
    setTabOrder(m_allCheck, m_folderEdit);
    setTabOrder(m_folderEdit, m_folderButton);
    setTabOrder(m_folderButton, m_maskEdit);
    setTabOrder(m_maskEdit, m_subfoldersCheck);
    setTabOrder(m_subfoldersCheck, m_startButton);
    setTabOrder(m_startButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_searchList);
    setTabOrder(m_searchList, m_showSearchFileButton);
    setTabOrder(m_showSearchFileButton, m_removeFilesButton);
    setTabOrder(m_removeFilesButton, m_resultList);
    setTabOrder(m_resultList, m_showResultFileButton);
    setTabOrder(m_showResultFileButton, m_backToSearchButton);
    setTabOrder(m_backToSearchButton, m_matchTree);
    setTabOrder(m_matchTree, m_loadButton);
    setTabOrder(m_loadButton, m_newButton);
    setTabOrder(m_newButton, m_closeButton);

    connect(m_loadButton, &QPushButton::clicked, this, &FindInFilesWindow::loadFiles);
    connect(m_startButton, &QPushButton::clicked, this, &FindInFilesWindow::startRun);
    connect(m_newButton, &QPushButton::clicked, this, &FindInFilesWindow::resetAll);
    connect(m_removeFilesButton, &QToolButton::clicked, this, &FindInFilesWindow::removeSelectedFiles);
    connect(m_backToSearchButton, &QToolButton::clicked, this, &FindInFilesWindow::moveResultsBackToSearch);
    connect(m_showSearchFileButton, &QPushButton::clicked, this, &FindInFilesWindow::openSearchListFile);
    connect(m_showResultFileButton, &QPushButton::clicked, this, &FindInFilesWindow::openResultListFile);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_folderButton, &QToolButton::clicked, this, &FindInFilesWindow::chooseFolder);
    connect(m_cancelButton, &QPushButton::clicked, this, &FindInFilesWindow::requestCancel);
    connect(m_matchTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openMatch(item); });
    // Return opens the match too; the activation a double click also brings is left out.
    connect(m_matchTree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) openMatch(item);
    });
    m_searchList->setUniformItemSizes(true);
    m_resultList->setUniformItemSizes(true);
    m_progressTimer = new QTimer(this);
    // The window looks at the worker's counters twenty times a second. The worker posts nothing
    // per file, so a run over many small files does not flood the event queue.
    m_progressTimer->setInterval(50);
    connect(m_progressTimer, &QTimer::timeout, this, &FindInFilesWindow::showProgress);
    connect(m_searchList, &QListWidget::itemDoubleClicked, this, &FindInFilesWindow::openSearchListFile);
    connect(m_resultList, &QListWidget::itemDoubleClicked, this, &FindInFilesWindow::openResultListFile);
    // Any change of the selection switches the button on, also one that leaves nothing selected;
    // openFrom answers that case with a message.
    connect(m_searchList, &QListWidget::itemSelectionChanged, this,
            [this] { m_showSearchFileButton->setEnabled(true); });
    connect(m_resultList, &QListWidget::itemSelectionChanged, this,
            [this] { m_showResultFileButton->setEnabled(true); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(60); });

    // Sets all texts before the minimum size is asked for, so that the size is measured with real
    // labels instead of empty ones. showEvent does the same again in the language set by then.
    prepareForShow();
    resize(minimumSizeHint().expandedTo(QSize(720, 760)));
}

FindInFilesWindow::~FindInFilesWindow() {
    // The worker writes into the run's state and posts to this window; it must be gone first.
    if (m_run) m_run->cancel = true;
    // A thread that has finished but was not joined still counts as joinable, and destroying a
    // joinable std::thread ends the program. A finishRun call still queued for this window is
    // dropped by Qt along with the object.
    if (m_worker.joinable()) m_worker.join();
}

void FindInFilesWindow::showFor(const QString& documentPath, int language) {
    const QString path = documentPath.trimmed();
    // A blank path or an "untitled" document has no folder and leaves startFolder as it is.
    // Otherwise "/site/a/index.htm" gives "/site/a/".
    if (!path.isEmpty() && path.toLower() != QLatin1String("untitled"))
        startFolder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    // Set before show(), since showEvent writes the texts in this language.
    m_language = language;
    // A window already on show keeps its lists: it is only brought forward.
    show();
    raise();
    activateWindow();
}

void FindInFilesWindow::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

// Writes the texts in the current language and then, unless a run is on, returns the window to its
// defaults. Opening the closed window therefore begins with empty lists and a fresh file mask.
void FindInFilesWindow::prepareForShow() {
    setWindowTitle(tx("Search/Replace"));
    m_searchCountLabel->setText(tx("Files"));
    m_resultCountLabel->setText(m_searchCountLabel->text());
    m_optionsGroup->setTitle(tx("Search/Replace options"));
    m_searchLabel->setText(tx("Search for..."));
    m_replaceLabel->setText(tx("Replace by..."));
    m_totalLabel->setText(tx("Total matches"));
    m_caseCheck->setText(tx("Case sensitive"));
    m_caseCheck->setToolTip(tx("Case sensitive", "tool tip"));
    m_wholeWordCheck->setText(tx("Whole word"));
    m_wholeWordCheck->setToolTip(tx("Find whole word only"));
    m_searchOnlyCheck->setText(tx("Search only/Do not replace"));
    m_searchOnlyCheck->setToolTip(
        tx("Search only. No changes will be made. If unchecked matches will be replaced."));
    m_allCheck->setText(tx("Find/Replace all"));
    m_allCheck->setToolTip(tx("Find/Replace all matches"));
    m_startButton->setText(QStringLiteral("Start"));
    m_searchListLabel->setText(tx("Search list"));
    m_resultListLabel->setText(tx("Result list"));
    for (QPushButton* b : {m_showSearchFileButton, m_showResultFileButton}) {
        b->setText(tx("Show file"));
        b->setToolTip(tx("Opens the selected file in source editor"));
    }
    m_loadButton->setText(tx("Load files"));
    m_loadButton->setToolTip(tx("Load files to search list"));
    m_newButton->setText(tx("New"));
    m_newButton->setToolTip(tx("Clear lists and reset to default"));
    m_closeButton->setText(tx("Close"));
    m_closeButton->setToolTip(tx("Close window"));
    m_removeFilesButton->setToolTip(tx("Remove file from list."));
    m_backToSearchButton->setToolTip(tx("Set files back to search list"));
    m_folderLabel->setText(tx("Folder"));
    m_folderEdit->setToolTip(tx("Also searches the files of this folder"));
    m_folderButton->setToolTip(tx("Choose folder"));
    m_subfoldersCheck->setText(tx("Include subfolders"));
    m_maskLabel->setText(tx("File mask"));
    m_maskEdit->setToolTip(tx("File patterns, separated by semicolons"));
    m_cancelButton->setText(tx("Cancel"));
    m_cancelButton->setToolTip(tx("Stops the run after the files being worked on"));
    m_matchesLabel->setText(tx("Matches"));
    m_matchTree->setHeaderLabels({tx("File"), tx("Line"), tx("Line text")});
    m_matchTree->setToolTip(tx("Double-click opens the file at the match"));
    if (isRunning()) return; // a show during a run keeps what the run works on
    m_progressBar->setValue(0);
    m_searchEdit->setFocus();
    resetAll();
}

// Close button, Escape and the window frame all arrive here, because QDialog turns a close into
// reject() and that into done(). cancelRun waits for the worker, so the result is in place before
// the window goes.
void FindInFilesWindow::done(int result) {
    // Closing during a run stops it; what it changed so far is still shown.
    if (isRunning()) cancelRun();
    // Forgotten on closing, so that the next show does not start its file picker in the folder of
    // an earlier document.
    startFolder.clear();
    QDialog::done(result);
}

void FindInFilesWindow::tell(const QString& text) {
    prompts().message(MsgKind::Information, windowTitle(), text, MsgButtons::Ok);
}

// Reads the fields as they stand. The check box says "search only", so replacing is its opposite;
// the search text is passed untrimmed, because blanks in it can be meant.
FindFilesOptions FindInFilesWindow::options() const {
    FindFilesOptions o;
    o.search = m_searchEdit->text();
    o.replacement = m_replaceEdit->text();
    o.replace = !m_searchOnlyCheck->isChecked();
    o.all = m_allCheck->isChecked();
    o.caseSensitive = m_caseCheck->isChecked();
    o.wholeWord = m_wholeWordCheck->isChecked();
    return o;
}

// Rebuilds both lists from m_session in the session's order. Row n of a list therefore stands for
// entry n of the session's list, which removeSelectedFiles relies on, so the widgets must not be
// sorted on their own. The row shows a name made by listNameOf; the full path lies in the user
// role, where openFrom fetches it. The selection is lost on every refill.
void FindInFilesWindow::fillLists() {
    auto fill = [](QListWidget* list, const QStringList& paths) {
        // Painting is held back while the rows go in, so that a long list is drawn once and not
        // row by row.
        list->setUpdatesEnabled(false);
        list->clear();
        for (const QString& p : paths) {
            auto* item = new QListWidgetItem(listNameOf(p), list);
            item->setData(Qt::UserRole, p);
            item->setToolTip(p);
        }
        list->setUpdatesEnabled(true);
    };
    fill(m_searchList, m_session.searchList());
    fill(m_resultList, m_session.resultList());
    m_searchCountEdit->setText(countText(m_session.searchList().size()));
    m_resultCountEdit->setText(countText(m_session.resultList().size()));
}

void FindInFilesWindow::resetAll() {
    // Refused during a run: finishRun would put the run's session back over the emptied one.
    if (isRunning()) return;
    m_totalEdit->clear();
    m_folderEdit->clear();
    m_maskEdit->setText(QLatin1String(DefaultMask));
    m_subfoldersCheck->setChecked(true);
    m_matchTree->clear();
    m_runStateLabel->clear();
    m_searchEdit->clear();
    m_replaceEdit->clear();
    // The session is emptied first, since fillLists shows whatever it holds.
    m_session.clear();
    fillLists();
    m_searchOnlyCheck->setChecked(true);
    m_allCheck->setChecked(false);
    m_caseCheck->setChecked(false);
    m_wholeWordCheck->setChecked(false);
    // A run leaves its file count as the maximum, so the range is set back along with the value.
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    m_showSearchFileButton->setEnabled(false);
    m_showResultFileButton->setEnabled(false);
    m_totalMatches = 0;
    currentFile.clear();
}

void FindInFilesWindow::loadFiles() {
    FileRequest r;
    r.caption = tx("Load files");
    if (!trimBlanks(startFolder).isEmpty()) r.folder = startFolder;
    r.filter = tx("All (*)");
    QStringList paths;
    // A cancelled picker leaves the lists as they were: emptying them first would leave names
    // on show whose files are no longer loaded.
    if (!prompts().openFileNames(r, paths) || paths.isEmpty()) return;
    m_session.load(paths);
    fillLists();
    // The old total belonged to the files shown before.
    m_totalEdit->clear();
}

// Clears the last result, checks the input, settles the open document and then hands the work to a
// thread. The results are wiped before the checks, so a start that is refused also leaves an empty
// tree. Every early return lies before m_run is set, so nothing has to be undone. Once the thread
// runs, finishRun is the one place that ends the run.
void FindInFilesWindow::startRun() {
    if (isRunning()) return;
    m_totalEdit->clear();
    m_totalMatches = 0;
    m_progressBar->setValue(0);
    currentFile.clear();
    m_matchTree->clear();
    m_runStateLabel->clear();
    const QString doc = documentFileName ? documentFileName().trimmed() : QString();
    const QStringList& loaded = m_session.loadedPaths();
    const QString folder = m_folderEdit->text().trimmed();
    if (loaded.isEmpty() && folder.isEmpty()) tell(tx("Please load files to start operation."));
    // The file count is a first guess that showProgress replaces once the folder has been read.
    // With no loaded files the maximum stays 1, as 0 to 0 would show a busy bar.
    m_progressBar->setRange(0, std::max<int>(1, int(loaded.size())));
    // Blanks are cut for this test alone: a search for blanks is refused, while " a" is searched
    // with its leading blank.
    if (trimBlanks(m_searchEdit->text()).isEmpty()) {
        tell(tx("Please enter a search string."));
        return;
    }
    FindFilesOptions o = options();
    // fillMatches makes its rows from the collected lines.
    o.collectLines = true;
    const bool recursive = m_subfoldersCheck->isChecked();
    // True when the run may touch the editor's document, either because it was loaded by name or
    // because it lies in the folder to be walked.
    bool documentLoaded = false;
    if (!doc.isEmpty()) {
        for (const QString& p : loaded)
            if (sameFile(p, doc)) documentLoaded = true;
        // The file mask is not looked at here, so the answer can be yes for a document the walk
        // then passes over. The cost is at most a question too many, whereas a wrong no would skip
        // it.
        if (!folder.isEmpty() && folderHolds(folder, recursive, doc)) documentLoaded = true;
    }
    // Replacing in the open document's file rewrites what the editor shows; its unsaved
    // changes must not be thrown away without asking.
    if (o.replace && documentLoaded && prepareDocumentForReplace && !prepareDocumentForReplace()) return;

    // Held by m_run, by the thread and by the queued call, so the state lives until the last of
    // them lets go, in whatever order that happens.
    auto state = std::make_shared<RunState>();
    state->session = m_session;
    state->replace = o.replace;
    state->searchLength = int(o.search.size());
    m_run = state;
    // Kept for finishRun, which compares the written files with the name the document had at the
    // start.
    m_document = doc;
    setRunning(true);
    // Mask and language are read here and copied into the thread, because widgets may be used from
    // the GUI thread alone.
    const QString mask = m_maskEdit->text();
    const int language = m_language;
    // Nothing in the thread touches the window's members; "this" serves as the target of the
    // queued call, and the destructor joins the thread before the window is gone. Everything else
    // is captured by value or lies in the shared state.
    m_worker = std::thread([this, state, folder, recursive, mask, o, language] {
        if (!folder.isEmpty()) {
            FolderFiles found = filesInFolder(folder, recursive, mask, &state->cancel);
            state->unreadable = found.unreadable;
            // The folder's files go after the loaded ones: 3 loaded and 10 found hand 13 paths to
            // the session.
            state->session.load(state->session.loadedPaths() + found.files);
        }
        // Counted from the list the session holds after loading. Changing the value from -1 also
        // tells showProgress that the folder walk is over.
        state->total = int(state->session.loadedPaths().size());
        // The counter serves the progress display and orders nothing else, so relaxed storing is
        // enough; the results themselves are handed over by the join in finishRun.
        state->summary = state->session.run(
            o, language, [&](int done) { state->done.store(done, std::memory_order_relaxed); },
            &state->cancel);
        // The last the worker does; the window joins it when the call arrives.
        QMetaObject::invokeMethod(
            this, [this, state] { finishRun(state); }, Qt::QueuedConnection);
    });
    m_progressTimer->start();
}

// Switches off what would change the input or the lists under a run and leaves the lists, the tree
// and Close usable. Cancel works the other way round and is enabled just while a run is on.
void FindInFilesWindow::setRunning(bool running) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_searchEdit, m_replaceEdit, m_caseCheck, m_wholeWordCheck, m_searchOnlyCheck, m_allCheck,
             m_folderEdit, m_folderButton, m_maskEdit, m_subfoldersCheck, m_startButton, m_loadButton,
             m_newButton, m_removeFilesButton, m_backToSearchButton, m_showSearchFileButton,
             m_showResultFileButton})
        w->setEnabled(!running);
    m_cancelButton->setEnabled(running);
    if (running) {
        // The control that had the focus, often Start, has just been disabled; on Cancel, the
        // space bar stops the run.
        m_cancelButton->setFocus();
    } else {
        // The loop has enabled both buttons with the rest, so they are narrowed down again to
        // lists with a selection. After finishRun the lists are freshly filled and both go off
        // until a row is chosen.
        m_showSearchFileButton->setEnabled(!m_searchList->selectedItems().isEmpty());
        m_showResultFileButton->setEnabled(!m_resultList->selectedItems().isEmpty());
    }
}

void FindInFilesWindow::showProgress() {
    if (!m_run) return;
    const int total = m_run->total.load();
    const int done = m_run->done.load();
    // The total is still -1 until the walk has ended, so there is no share to show and the bar
    // just moves.
    if (total < 0) {
        m_progressBar->setRange(0, 0); // the folder is still being walked
        m_runStateLabel->setText(tx("Reading the folder …"));
        return;
    }
    m_progressBar->setRange(0, std::max(1, total));
    m_progressBar->setValue(done);
    m_runStateLabel->setText(tx("%1 of %2 files").arg(done).arg(total));
}

// -1 when there is no run.
int FindInFilesWindow::runFilesDone() const {
    return m_run ? m_run->done.load() : -1;
}

// -1 has two meanings here: no run, or a run whose folder is still being walked.
int FindInFilesWindow::runFilesTotal() const {
    return m_run ? m_run->total.load() : -1;
}

// Raises the flag and returns at once, so the window stays responsive. The worker ends in its own
// time and its queued call brings finishRun, which shows what was done until then.
void FindInFilesWindow::requestCancel() {
    if (m_run) m_run->cancel = true;
}

// Unlike requestCancel this blocks until the worker has noticed the flag and ended; on return the
// partial result is on show. For callers that cannot wait for the queued call, such as done().
void FindInFilesWindow::cancelRun() {
    if (!m_run) return;
    m_run->cancel = true;
    finishRun(m_run);
}

// Blocks until the run has ended by itself, without cancelling it. The worker's queued call,
// arriving later, then finds its state no longer current and does nothing.
void FindInFilesWindow::waitForRun() {
    if (m_run) finishRun(m_run);
}

// Takes over the result of a run, exactly once per run. The state comes by value because cancelRun
// and waitForRun pass m_run itself, which is reset below while the state is still being read.
// Comparing it with m_run also stops a late call of an earlier run from ending a newer one: the
// two runs have different state objects.
void FindInFilesWindow::finishRun(std::shared_ptr<RunState> state) {
    // A run that was already shown (closed during the run, then its own call arrived).
    if (!state || state != m_run) return;
    // After the join the worker's plain fields can be read without a lock. Reached through the
    // queued call this hardly waits, as posting it was the thread's last step; reached through
    // cancelRun it is the actual wait.
    if (m_worker.joinable()) m_worker.join();
    m_progressTimer->stop();
    // Dropped before the message boxes below. They run an event loop, and whatever it lets in
    // finds no run to finish a second time.
    m_run.reset();
    m_session = state->session;
    const FindFilesSession::Summary& s = state->summary;
    const int total = int(m_session.loadedPaths().size());
    m_progressBar->setRange(0, std::max(1, total));
    // A cancelled run leaves the bar where it stopped: 40 of 200 files examined shows a fifth. A
    // complete one fills it, whatever the last timer tick had shown.
    m_progressBar->setValue(s.cancelled ? s.examined : total);
    m_totalMatches = s.totalMatches;
    fillLists();
    fillMatches(s, state->replace, state->searchLength);
    m_totalEdit->setText(QString::number(m_totalMatches));
    // Comes after fillLists, because it sets the two "Show file" buttons by the selection of the
    // lists.
    setRunning(false);
    if (s.cancelled)
        m_runStateLabel->setText(
            (tx("Cancelled after %1 of %2 files")).arg(s.examined).arg(total) +
            (state->replace ? (tx("; %1 file(s) changed")).arg(s.written.size()) : QString()));
    else
        m_runStateLabel->setText((tx("%1 files searched")).arg(total) +
                                 (state->replace ? (tx(", %1 changed")).arg(s.written.size()) : QString()));

    QList<FindFilesSession::Failure> failures = s.failures;
    for (const QString& bad : std::as_const(state->unreadable)) {
        // An entry reads "path: reason". It is split at the last ": ", so a path with the same
        // characters stays whole: "/a: b/c: denied" gives "/a: b/c" and "denied".
        const qsizetype colon = bad.lastIndexOf(QLatin1String(": "));
        // What could not be read during the folder walk is reported ahead of the failures of
        // single files.
        failures.prepend({bad.left(colon), bad.mid(colon + 2)});
    }
    if (!failures.isEmpty())
        prompts().message(MsgKind::Error, windowTitle(), failureReport(failures, m_language), MsgButtons::Ok);

    bool documentWritten = false;
    for (const QString& p : s.written)
        if (sameFile(p, m_document)) documentWritten = true;
    // Only a rewritten document is read again: reloading an untouched one would only throw
    // away the editor's unsaved changes.
    if (documentWritten && reloadDocument) {
        QString error;
        if (!reloadDocument(&error))
            prompts().message(MsgKind::Error, windowTitle(), (tx("System error: ")) + error, MsgButtons::Ok);
    }
    // Comes after the open document was read again, and is sent for a cancelled run too, since
    // files written before the cancel stay changed.
    if (!s.written.isEmpty() && filesRewritten) filesRewritten(s.written);
}

// Builds one row per matched file with a child row per collected line. The items are made without
// a tree and added in a single call, which also gives them to the tree to delete.
void FindInFilesWindow::fillMatches(const FindFilesSession::Summary& s, bool replaced, int searchLength) {
    QList<QTreeWidgetItem*> files;
    files.reserve(s.matched.size());
    for (const FindFilesSession::Matched& m : s.matched) {
        auto* file = new QTreeWidgetItem;
        file->setText(0, listNameOf(m.path));
        file->setToolTip(0, m.path);
        QString count;
        // "Replaced" is said of files that were really written. In a replace run, a file that was
        // not written shows its plain number of matches.
        if (replaced && m.written)
            count = (tx("%1 replaced")).arg(m.matches);
        else
            count = m.matches == 1 ? tx("1 match") : tx("%1 matches").arg(m.matches);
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
            // Two positions are kept apart: shownAt counts within the text of this row and is for
            // the delegate, while l.column is handed to the editor.
            row->setData(2, MatchStartRole, l.shownAt);
            row->setData(2, MatchLengthRole, searchLength);
            row->setData(0, PathRole, m.path);
            row->setData(0, LineRole, l.line);
            row->setData(0, ColumnRole, l.column);
        }
        files.append(file);
    }
    m_matchTree->setUpdatesEnabled(false);
    m_matchTree->clear();
    m_matchTree->addTopLevelItems(files);
    // A short list shows its lines at once; a long one is opened file by file.
    if (files.size() <= 50) m_matchTree->expandAll();
    m_matchTree->setUpdatesEnabled(true);
}

void FindInFilesWindow::openMatch(QTreeWidgetItem* item) {
    // Ignored during a run.
    if (!item || isRunning()) return;
    const QString path = item->data(0, PathRole).toString();
    if (path.isEmpty()) return;
    currentFile = path;
    if (openFileAt) openFileAt(path, item->data(0, LineRole).toInt(), item->data(0, ColumnRole).toInt());
}

void FindInFilesWindow::chooseFolder() {
    // The typed folder goes first, then the document's folder. A cancelled choice leaves the field
    // as it was.
    const QString start =
        !m_folderEdit->text().trimmed().isEmpty() ? m_folderEdit->text().trimmed() : startFolder;
    QString chosen;
    if (prompts().chooseFolder(tx("Choose folder"), start, chosen) && !chosen.isEmpty())
        m_folderEdit->setText(chosen);
}

void FindInFilesWindow::removeSelectedFiles() {
    // The rows are collected first and handed over together. Taken out one by one they would
    // shift: once row 1 is gone, the former row 3 is row 2. Qt promises no order for
    // selectedItems, so the rows may arrive unsorted.
    QList<int> rows;
    for (QListWidgetItem* item : m_searchList->selectedItems())
        rows << m_searchList->row(item);
    if (rows.isEmpty()) return;
    m_session.removeFromSearchList(rows);
    fillLists();
}

void FindInFilesWindow::moveResultsBackToSearch() {
    m_session.backToSearchList();
    fillLists();
    // Has to follow fillLists, which has just written a number there: after moving back the field
    // is blank instead of showing a count.
    m_resultCountEdit->clear();
    m_totalEdit->clear();
}

// Opens the first selected file of a list, or shows the given text when there is none. The path
// comes from the user role, not from the shorter text on show. The order matters: the current
// document is saved first, and a false answer from saveDocument ends the method before anything is
// opened.
void FindInFilesWindow::openFrom(QListWidget* list, const QString& nothingSelected) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const QString path = selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
    if (path.isEmpty()) {
        prompts().message(MsgKind::Information, windowTitle(), nothingSelected, MsgButtons::Ok);
        return;
    }
    // Set before saving, so it names the chosen file even when opening it is called off.
    currentFile = path;
    // A document whose save failed or was cancelled stays; opening the file would lose it.
    if (saveDocument && !saveDocument()) return;
    if (openFile) openFile(currentFile);
}

// Serves the button and the double click alike. This list allows several selected rows, of which
// one is opened.
void FindInFilesWindow::openSearchListFile() {
    openFrom(m_searchList, tx("Please select a file in the search list."));
}

void FindInFilesWindow::openResultListFile() {
    openFrom(m_resultList, tx("Please select a file an the result list."));
}
