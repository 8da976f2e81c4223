/*
 * Runs a search or a replace over a set of loaded files and shows the outcome in two lists. The
 * dialog holds only widgets and a little state; the file lists and the work itself belong to
 * m_session, and FillLists copies its lists into the widgets after a change. Files are loaded
 * first, then Start runs the session with the options read from the checkboxes. The editor is
 * reached through optional callbacks, which save, open or reload its document and are tested
 * before each call. Showing the window resets it completely, so nothing carries over from one
 * opening to the next.
 */
#include "sitetools/TFormFiles.h"

#include "shell/FormPartsUi.h"
#include "commands/SearchRoutines.h"
#include "shell/Prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The wrapper sets the 24 by 24 drawing area and the line style but no stroke colour. A body has
// to bring its own stroke, or its path stays invisible.
QIcon svgIcon(const char* body) { return iconFromSvg(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' "
                                                 "stroke-width='2.2' stroke-linejoin='round' stroke-linecap='round'>") + body + "</svg>"); }

const char* const IconRemove = "<path d='M6 6l12 12M18 6L6 18' stroke='#c0392b'/>";
const char* const IconBack = "<path d='M20 12H5M11 6l-6 6 6 6' stroke='#2f6fb0'/>";

// A read-only number box. ClickFocus keeps it out of the Tab order, while its text can still be
// clicked, selected and copied.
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

// Compares canonical paths, so links and ".." steps do not hide a match: "/a/x/../b.txt" equals
// "/a/b.txt" if both resolve. A missing file has an empty canonical path, and the isEmpty test
// keeps two missing files from counting as the same one. An empty name therefore matches nothing.
bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Builds the widgets, then the layouts, then the connections, and calls FormShow only at the end,
// because that touches nearly every widget and m_session. Texts are left out here, since FormShow
// sets them for the current language.
TFormFiles::TFormFiles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFiles"));
    // The main window stays usable while this one is open, so the current document can change
    // between two clicks here.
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
    // Enter in the search fields starts the run. The other push buttons switch autoDefault off,
    // otherwise one of them would take over the Enter key when it gets the focus.
    BitBtn3->setDefault(true);
    BitBtn3->setMinimumWidth(96);
    ProgressBar1 = new QProgressBar(GroupBox1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 1);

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
    g->addWidget(ProgressBar1, 5, 0, 1, 4);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);

    // Builds one list with its title, count box and two buttons. The pointers come in by reference
    // because the lambda creates the widgets and stores them in the members passed to it. The
    // returned layout has no owner until addLayout takes it.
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
    // Several search rows can be removed in one go, hence the extended selection. Opening a file
    // takes just the first selected one.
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
    lay->addLayout(buttons);

    // Each call puts its second widget directly behind its first, so the calls form a chain and a
    // new widget has to be linked in at both ends.
    setTabOrder(EditSearch, EditReplace);
    setTabOrder(EditReplace, CheckBoxCase);
    setTabOrder(CheckBoxCase, CheckBoxWord);
    setTabOrder(CheckBoxWord, CheckBoxSearch);
    setTabOrder(CheckBoxSearch, CheckBoxAll);
    setTabOrder(CheckBoxAll, BitBtn3);
    setTabOrder(BitBtn3, ListBoxSearch);
    setTabOrder(ListBoxSearch, ButtonSearchOpen);
    setTabOrder(ButtonSearchOpen, BitBtn5);
    setTabOrder(BitBtn5, ListBoxResult);
    setTabOrder(ListBoxResult, ButtonResultOpen);
    setTabOrder(ButtonResultOpen, BtnBackToSearch);
    setTabOrder(BtnBackToSearch, BitBtn1);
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
    // The slots take no item. They read the selection, which a plain click has already set by the
    // time the double click is reported.
    connect(ListBoxSearch, &QListWidget::itemDoubleClicked, this, &TFormFiles::ButtonSearchOpenClick);
    connect(ListBoxResult, &QListWidget::itemDoubleClicked, this, &TFormFiles::ButtonResultOpenClick);
    // This fires for a change to an empty selection too, so an enabled button does not prove that
    // a row is selected. openFrom covers that case with a message.
    connect(ListBoxSearch, &QListWidget::itemSelectionChanged, this,
            [this] { ButtonSearchOpen->setEnabled(true); });
    connect(ListBoxResult, &QListWidget::itemSelectionChanged, this,
            [this] { ButtonResultOpen->setEnabled(true); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(60); });

    // The texts must be in place before the size hint is taken, as they decide how wide the window
    // has to be. expandedTo takes the larger value for each side: a hint of 700 by 400 gives 700
    // by 560.
    FormShow();
    resize(minimumSizeHint().expandedTo(QSize(620, 560)));
}

// Opens the window for the given document. The folder of "/srv/www/index.html" becomes "/srv/www/"
// and is where the file picker will start; an unnamed document leaves CurDir alone. Language and
// folder are set before show(), because the show event builds the texts from Sprache.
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

// Sets all texts for the language, where 0 is German and any other value English, and then resets
// the form through BitBtn4Click. It runs from the constructor and again from showEvent, so it must
// stay repeatable. The literals hold umlauts, which is why they are read as UTF-8.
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
    ProgressBar1->setValue(0);
    EditSearch->setFocus();
    BitBtn4Click();
}

// The close button, Escape and the window frame all end up here, since QDialog turns close() into
// reject() and that into done(). Cleanup placed in BitBtn2Click would miss the other ways out.
void TFormFiles::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TFormFiles::FormClose() {
    // Without this, an unnamed document opened next would inherit the folder of the previous one.
    CurDir.clear();
}

void TFormFiles::BitBtn2Click() {
    close();
}

void TFormFiles::tell(const QString& german, const QString& english) {
    prompts().message(MsgKind::Information, windowTitle(), Sprache == 0 ? german : english, MsgButtons::Ok);
}

FindFilesOptions TFormFiles::options() const {
    FindFilesOptions o;
    o.search = EditSearch->text();
    o.replacement = EditReplace->text();
    // The checkbox means "search only", so its sense is turned round here. BitBtn4Click leaves it
    // checked, and a fresh window therefore changes no files until the user unchecks it.
    o.replace = !CheckBoxSearch->isChecked();
    o.all = CheckBoxAll->isChecked();
    o.caseSensitive = CheckBoxCase->isChecked();
    o.wholeWord = CheckBoxWord->isChecked();
    return o;
}

// Rebuilds both lists and their counts from m_session. Rows must keep the session's order, because
// BitBtn5Click passes row numbers back as positions; sorting a widget would remove the wrong
// files. The rebuild also drops the selection.
void TFormFiles::FillLists() {
    auto fill = [](QListWidget* list, const QStringList& paths) {
        list->clear();
        for (const QString& p : paths) {
            auto* item = new QListWidgetItem(listNameOf(p), list);
            // The row shows only the short name, so the full path travels with the item and
            // openFrom reads it from there.
            item->setData(Qt::UserRole, p);
            item->setToolTip(p);
        }
    };
    fill(ListBoxSearch, m_session.searchList());
    fill(ListBoxResult, m_session.resultList());
    Edit1->setText(countText(m_session.searchList().size()));
    Edit2->setText(countText(m_session.resultList().size()));
}

// Returns the form to its starting state, both for the button and for each FormShow. The session
// is cleared before FillLists, which would otherwise show the old files again.
void TFormFiles::BitBtn4Click() {
    EditTreffer->clear();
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
    // These come after FillLists on purpose. Clearing a list that has a selection reports a
    // selection change, and the connected handler would enable the button again.
    ButtonSearchOpen->setEnabled(false);
    ButtonResultOpen->setEnabled(false);
    TotalMatches = 0;
    FileName.clear();
}

void TFormFiles::BitBtn1Click() {
    FileRequest r;
    r.caption = Sprache == 0 ? QStringLiteral("Dateien laden") : QStringLiteral("Load files");
    // Without a known folder the request keeps its own default.
    if (!trimBlanks(CurDir).isEmpty()) r.folder = CurDir;
    r.filter = Sprache == 0 ? QStringLiteral("Alle (*)") : QStringLiteral("All (*)");
    QStringList paths;
    // A cancelled picker leaves the lists as they were: emptying them first would leave names
    // on show whose files are no longer loaded.
    if (!prompts().openFileNames(r, paths) || paths.isEmpty()) return;
    m_session.load(paths);
    FillLists();
    EditTreffer->clear();
}

// Checks the input, protects the open document, runs the session, and then reports failures before
// the editor reloads. The old total and progress are cleared first, so an early return leaves no
// result of the previous run on show.
void TFormFiles::BitBtn3Click() {
    EditTreffer->clear();
    TotalMatches = 0;
    ProgressBar1->setValue(0);
    FileName.clear();
    // Asked anew at each start, because the user may have switched documents since the window was
    // opened. Without the callback the name is empty and matches no file.
    const QString doc = documentFileName ? documentFileName().trimmed() : QString();
    const QStringList& loaded = m_session.loadedPaths();
    if (loaded.isEmpty())
        tell(QStringLiteral("Bitte Dateien laden, um die Suche zu starten."),
             QStringLiteral("Please load files to start operation."));
    // A range of 0 to 0 would turn the bar into an endless busy display, so the upper end is at
    // least 1. Three files give 0 to 3.
    ProgressBar1->setRange(0, std::max<int>(1, int(loaded.size())));
    // Only the test trims the text. options() passes it on unchanged, so blanks around a word
    // remain part of the search.
    if (trimBlanks(EditSearch->text()).isEmpty()) {
        tell(QStringLiteral("Bitte Suchtext angeben."), QStringLiteral("Please enter a search string."));
        return;
    }
    const FindFilesOptions o = options();
    bool documentLoaded = false;
    if (!doc.isEmpty())
        for (const QString& p : loaded)
            if (sameFile(p, doc)) documentLoaded = true;
    // Replacing in the open document's file rewrites what the editor shows; its unsaved
    // changes must not be thrown away without asking.
    if (o.replace && documentLoaded && prepareDocumentForReplace && !prepareDocumentForReplace()) return;

    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    const FindFilesSession::Summary s = m_session.run(o, Sprache, [&](int done) {
        // The progress count starts at 1 and the list at 0, so a count of 1 names the first file.
        // value() returns an empty string for a position outside the list.
        FileName = loaded.value(done - 1);
        ProgressBar1->setValue(done);
        // Repainting after every file would slow down a run over many small ones. At 30 ms a file,
        // the fourth call sees 120 ms, repaints and restarts the clock.
        if (sinceRepaint.elapsed() > 100) {
            // User input is held back during the run, so a second click on Start or a click on
            // another button cannot change the session halfway through.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceRepaint.restart();
        }
    });
    TotalMatches = s.totalMatches;
    // The run can change both lists, so they are refreshed before any message box appears on top
    // of them.
    FillLists();
    EditTreffer->setText(QString::number(TotalMatches));
    if (!s.failures.isEmpty())
        prompts().message(MsgKind::Error, windowTitle(), failureReport(s.failures, Sprache), MsgButtons::Ok);

    bool documentWritten = false;
    // Looks at the files actually written, not at those loaded, so a search-only run or a document
    // without matches does not lead to a reload.
    for (const QString& p : s.written)
        if (sameFile(p, doc)) documentWritten = true;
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
}

void TFormFiles::BitBtn5Click() {
    QList<int> rows;
    for (QListWidgetItem* item : ListBoxSearch->selectedItems())
        rows << ListBoxSearch->row(item);
    if (rows.isEmpty()) return;
    // All rows go over in one call, while their numbers still fit the list on show. Removing them
    // one by one would shift the rows behind each removed file.
    m_session.removeFromSearchList(rows);
    FillLists();
}

void TFormFiles::BtnBackToSearchClick() {
    m_session.backToSearchList();
    FillLists();
    // FillLists has just written a number here, so the box can only be blanked afterwards.
    Edit2->clear();
    EditTreffer->clear();
}

// Shared by both open buttons and the double clicks. The editor's document is saved first and the
// new file opened second; a refused save ends the action, though FileName already holds the chosen
// path. With nothing selected, the caller's message is shown and the editor is left alone.
void TFormFiles::openFrom(QListWidget* list, const QString& nothingSelected) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const QString path = selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
    if (path.isEmpty()) {
        prompts().message(MsgKind::Information, windowTitle(), nothingSelected, MsgButtons::Ok);
        return;
    }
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
