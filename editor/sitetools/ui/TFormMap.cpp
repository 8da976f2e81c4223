/*
 * Turns local folders of web pages and a site address into an XML and an HTML sitemap, which can
 * be edited, saved with a gzip copy, uploaded and announced to a search service. The entries in
 * m_folders are the data: ListBox1 shows them row for row in the same order, and FileList shows
 * the pages of the entry at m_shownFolder. Creating reads the address and m_folders and fills the
 * two memos; saving writes what the memos hold at that moment. Language and CurFile have to be set
 * before the dialog is shown, because FormShow reads them to start over.
 */
#include "sitetools/ui/TFormMap.h"

#include "shell/core/FileAccess.h"
#include "shell/ui/FormPartsUi.h"
#include "shell/core/Launcher.h"
#include "shell/core/Prompts.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/UiMessages.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/ui/TFormSelMap.h"
#include "sitetools/ui/TFormUrl.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSplitter>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Title of the message boxes; the window itself carries a different, longer title.
const QString Caption = QStringLiteral("Sitemap Generator");

// Small drawings for the buttons, so that the window does not depend on an icon theme.
const char* const SvgHead =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' "
    "stroke='#404850' stroke-width='1.6' stroke-linejoin='round' stroke-linecap='round'>";

// Wraps a drawing in the shared head and the closing tag, so a body holds only inner elements and
// must fit the 24 by 24 view box.
QIcon svgIcon(const char* body) {
    return iconFromSvg(QByteArray(SvgHead) + body + "</svg>");
}

// Shapes inherit "no fill" and the grey stroke from the head, so a body names a colour only where
// it differs. Single quotes keep the markup free of escapes inside the C string.
const char* const IconCreate =
    "<path d='M5 3h9l4 4v14H5z' fill='#fff'/><path d='M14 3v4h4'/>"
    "<path d='M8 11h7M8 14h7M8 17h4'/>"
    "<path d='M19 13l1 2 2 1-2 1-1 2-1-2-2-1 2-1z' fill='#f0b44c' stroke='#a06a10'/>";
const char* const IconSave = "<path d='M4 4h13l3 3v13H4z' fill='#7aa6da'/><path d='M7 4h9v5H7z' fill='#fff'/>"
                             "<path d='M7 13h10v7H7z' fill='#fff'/>";
const char* const IconUpload = "<path d='M7 18a5 5 0 0 1 0-10 6 6 0 0 1 11 2 4 4 0 0 1 0 8z' fill='#d8e8f8'/>"
                               "<path d='M12 18v-7M9 13l3-3 3 3' stroke='#2060a0' stroke-width='2'/>";
const char* const IconPing = "<circle cx='12' cy='12' r='9' fill='#e4f1e0'/>"
                             "<path d='M3 12h18M12 3c3 3 3 15 0 18M12 3c-3 3-3 15 0 18'/>";
const char* const IconClear = "<path d='M6 3h8l4 4v14H6z' fill='#fff'/><path d='M14 3v4h4'/>"
                              "<path d='M9 12l6 6M15 12l-6 6' stroke='#c0392b' stroke-width='2'/>";
const char* const IconQuit = "<path d='M4 3h10v18H4z' fill='#e8e8e8'/><path d='M11 12h10M18 9l3 3-3 3'/>";
const char* const IconPick = "<circle cx='6' cy='12' r='1.6' fill='#404850'/><circle cx='12' cy='12' r='1.6' "
                             "fill='#404850'/><circle cx='18' cy='12' r='1.6' fill='#404850'/>";
const char* const IconAddFolder = "<path d='M3 6h6l2 2h10v11H3z' fill='#f3d27a'/><path d='M15 11v6M12 14h6' "
                                  "stroke='#2a7a2a' stroke-width='2'/>";
const char* const IconRemove = "<path d='M6 12h12' stroke='#c0392b' stroke-width='2.4'/>";

QToolButton* barButton(QToolBar* bar, const char* name, const char* icon) {
    return addToolBarButton(bar, name, svgIcon(icon));
}

QToolButton* smallButton(QWidget* parent, const char* name, const char* icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(svgIcon(icon));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    return b;
}

// The memo stays editable and does not wrap, so a long address remains on one row and changes made
// by hand reach the saved file.
QPlainTextEdit* memo(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

} // namespace

// Builds the widgets, layout and connections once. Texts that depend on the language are left
// blank here, since Language may still change before the window is shown; FormShow sets them.
TFormMap::TFormMap(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormMap"));
    setWindowTitle(QStringLiteral("Offline Sitemap Generator"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Host that ButtonGoogleClick passes on when it builds the ping address; it is fixed at build
    // time.
    SearchHost = QStringLiteral(TW_SEARCH_HOST);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ButtonCreate = barButton(ToolBar1, "ButtonCreate", IconCreate);
    ButtonSave = barButton(ToolBar1, "ButtonSave", IconSave);
    ToolBar1->addSeparator();
    ToolButton1 = barButton(ToolBar1, "ToolButton1", IconUpload);
    ButtonGoogle = barButton(ToolBar1, "ButtonGoogle", IconPing);
    ToolBar1->addSeparator();
    ButtonClear = barButton(ToolBar1, "ButtonClear", IconClear);
    ButtonQuit = barButton(ToolBar1, "ButtonQuit", IconQuit);
    ButtonCreate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    ButtonSave->setShortcut(QKeySequence(QKeySequence::Save));
    ButtonClear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    LabelUrl = new QLabel(this);
    EditUrl = new QLineEdit(this);
    EditUrl->setObjectName(QStringLiteral("EditUrl"));
    LabelUrl->setBuddy(EditUrl);
    SpeedButtonUrl = smallButton(this, "SpeedButtonUrl", IconPick);

    Label1 = new QLabel(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Label1->setBuddy(ListBox1);
    SpeedButton1 = smallButton(this, "SpeedButton1", IconAddFolder);
    SpeedButton2 = smallButton(this, "SpeedButton2", IconRemove);
    Label4 = new QLabel(this);
    FileList = new QListWidget(this);
    FileList->setObjectName(QStringLiteral("FileList"));
    Label4->setBuddy(FileList);
    SpeedButton4 = smallButton(this, "SpeedButton4", IconRemove);

    // This caption and the one for the HTML map read the same in both languages, so FormShow does
    // not touch them.
    Label2 = new QLabel(QStringLiteral("Sitemap XML"), this);
    Memo1 = memo(this, "Memo1");
    Label2->setBuddy(Memo1);
    Label3 = new QLabel(QStringLiteral("Sitemap HTML"), this);
    MemoHtml = memo(this, "MemoHtml");
    Label3->setBuddy(MemoHtml);

    LabelInfo = new QLabel(this);
    EditInfo = new QLineEdit(this);
    EditInfo->setObjectName(QStringLiteral("EditInfo"));
    EditInfo->setReadOnly(true);
    LabelInfo->setBuddy(EditInfo);

    // Both helper dialogs are created once and reused, so the click handlers hand them the current
    // language again before each run.
    FormSelMap = new TFormSelMap(this);
    FormUrl = new TFormUrl(this);

    // Layout: tool bar; the address; folders and files on the left, the two maps on the
    // right; what was saved at the bottom.
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 4, 8, 8);
    lay->setSpacing(6);
    lay->addWidget(ToolBar1);

    auto* urlBox = new QVBoxLayout;
    urlBox->setSpacing(2);
    urlBox->addWidget(LabelUrl);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(EditUrl, 1);
    urlRow->addWidget(SpeedButtonUrl);
    urlBox->addLayout(urlRow);
    lay->addLayout(urlBox);

    auto* left = new QWidget(this);
    auto* leftLay = new QGridLayout(left);
    leftLay->setContentsMargins(0, 0, 0, 0);
    leftLay->setVerticalSpacing(2);
    leftLay->addWidget(Label1, 0, 0);
    auto* folderButtons = new QHBoxLayout;
    folderButtons->setSpacing(0);
    folderButtons->addWidget(SpeedButton1);
    folderButtons->addWidget(SpeedButton2);
    leftLay->addLayout(folderButtons, 0, 1, Qt::AlignRight);
    leftLay->addWidget(ListBox1, 1, 0, 1, 2);
    leftLay->addItem(new QSpacerItem(0, 8), 2, 0);
    leftLay->addWidget(Label4, 3, 0);
    leftLay->addWidget(SpeedButton4, 3, 1, Qt::AlignRight);
    leftLay->addWidget(FileList, 4, 0, 1, 2);
    // The two lists share spare height 2 to 3: of 500 spare pixels, the folders get about 200 and
    // the files about 300.
    leftLay->setRowStretch(1, 2);
    leftLay->setRowStretch(4, 3);

    auto* right = new QWidget(this);
    auto* rightLay = new QVBoxLayout(right);
    rightLay->setContentsMargins(0, 0, 0, 0);
    rightLay->setSpacing(2);
    rightLay->addWidget(Label2);
    rightLay->addWidget(Memo1, 1);
    rightLay->addSpacing(8);
    rightLay->addWidget(Label3);
    rightLay->addWidget(MemoHtml, 1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(left);
    split->addWidget(right);
    split->setChildrenCollapsible(false);
    // Stretch 0 against 1 gives the extra width of a growing window to the maps, while the lists
    // keep theirs.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // The sizes add up to the window width of 900; the splitter scales them to the room left after
    // margins and handle, so it is their ratio that counts.
    split->setSizes({290, 610});
    lay->addWidget(split, 1);

    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(LabelInfo);
    infoRow->addWidget(EditInfo, 1);
    lay->addLayout(infoRow);
    resize(900, 640);

    // Each call links one pair, so the chain must go on from the widget that ended the call
    // before. The order follows the layout from the address down the left side, then the maps.
    setTabOrder(EditUrl, SpeedButtonUrl);
    setTabOrder(SpeedButtonUrl, ListBox1);
    setTabOrder(ListBox1, SpeedButton1);
    setTabOrder(SpeedButton1, SpeedButton2);
    setTabOrder(SpeedButton2, FileList);
    setTabOrder(FileList, SpeedButton4);
    setTabOrder(SpeedButton4, Memo1);
    setTabOrder(Memo1, MemoHtml);
    setTabOrder(MemoHtml, EditInfo);

    connect(SpeedButtonUrl, &QToolButton::clicked, this, &TFormMap::SpeedButtonUrlClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormMap::ButtonFolderClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormMap::ButtonDelClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &TFormMap::ButtonDelFileClick);
    // This signal also fires when code changes the current row, not just on a click. addFolder
    // relies on that, while the places that empty or shrink the list block it.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFormMap::ListBox1Click);
    connect(ButtonCreate, &QToolButton::clicked, this, &TFormMap::ButtonCreateClick);
    connect(ButtonSave, &QToolButton::clicked, this, &TFormMap::ButtonSaveClick);
    connect(ToolButton1, &QToolButton::clicked, this, &TFormMap::ToolButton1Click);
    connect(ButtonGoogle, &QToolButton::clicked, this, &TFormMap::ButtonGoogleClick);
    connect(ButtonClear, &QToolButton::clicked, this, &TFormMap::ButtonClearClick);
    connect(ButtonQuit, &QToolButton::clicked, this, &TFormMap::ButtonQuitClick);
    // The Delete key in a list does what the remove button beside it does.
    ListBox1->installEventFilter(this);
    FileList->installEventFilter(this);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(230); });
}

// Resets the contents before the base class handles the event, so nothing from an earlier session
// is shown.
void TFormMap::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Acts on Delete without modifiers only, so Shift+Delete and the like still reach the list.
// Returning true consumes the key, and the list does not see it as well.
bool TFormMap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (watched == ListBox1) {
            ButtonDelClick();
            return true;
        }
        if (watched == FileList) {
            ButtonDelFileClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Starts a session afresh: drops folders, files and maps, sets the texts for Language, then offers
// the folder of CurFile as the first entry. The address in EditUrl is kept from the session
// before.
void TFormMap::FormShow() {
    m_folders.clear();
    m_shownFolder = -1;
    {
        // Keeps row changes from reaching ListBox1Click while the list is emptied, as m_folders is
        // already empty by then.
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
    }
    FileList->clear();
    Memo1->clear();
    MemoHtml->clear();
    EditInfo->clear();

    // 0 stands for German; every other value gives English.
    const bool de = Language == 0;
    LabelUrl->setText(de ? QStringLiteral("Url der Webseite") : QStringLiteral("Url of website"));
    SpeedButtonUrl->setToolTip(de ? QStringLiteral("Url auswählen oder eingeben")
                                  : QStringLiteral("Select or enter url"));
    Label1->setText(de ? QStringLiteral("Lokale Ordner") : QStringLiteral("Local folder"));
    SpeedButton1->setToolTip(de ? QStringLiteral("Lokale HTML Ordner auswählen")
                                : QStringLiteral("Select local HTML folder(s)"));
    SpeedButton2->setToolTip(de ? QStringLiteral("Markierten Ordner aus der Liste löschen")
                                : QStringLiteral("Remove selected folder from list"));
    Label4->setText(de ? QStringLiteral("Lokale Dateien") : QStringLiteral("Local files"));
    SpeedButton4->setToolTip(de ? QStringLiteral("Markierte Datei aus der Liste entfernen")
                                : QStringLiteral("Remove selected file from list"));
    ButtonCreate->setToolTip(de ? QStringLiteral("Sitemaps generieren") : QStringLiteral("Create sitemaps"));
    ButtonSave->setToolTip(de ? QStringLiteral("Sitemaps speichern") : QStringLiteral("Save sitemaps"));
    ToolButton1->setToolTip(de ? QStringLiteral("Sitemaps hochladen") : QStringLiteral("Upload sitemaps"));
    ButtonGoogle->setToolTip(de ? QStringLiteral("Sitemap bei Google anmelden")
                                : QStringLiteral("Register sitemap with Google"));
    ButtonClear->setToolTip(de ? QStringLiteral("Neu") : QStringLiteral("Clear all"));
    ButtonQuit->setToolTip(de ? QStringLiteral("Beenden") : QStringLiteral("Quit"));
    LabelInfo->setText(de ? QStringLiteral("Gespeichert:") : QStringLiteral("Saved:      "));

    CurrentSiteFolder.clear();
    // Only an absolute path in an existing folder counts: "/site/index.html" yields "/site" if
    // that folder is there, even when the file is not. A bare "index.html" leaves the folder blank
    // and the list empty.
    if (!CurFile.trimmed().isEmpty()) {
        const QFileInfo doc(CurFile);
        if (doc.isAbsolute() && doc.dir().exists()) CurrentSiteFolder = doc.absolutePath();
    }
    if (!CurrentSiteFolder.isEmpty()) addFolder(CurrentSiteFolder);
    EditUrl->setFocus();
}

// The entry must be in m_folders before the row is selected, because selecting calls ListBox1Click
// and so showFolder, which looks up m_folders by that row. With two folders present, the new one
// gets index 2 in both. A folder added twice makes two entries, each with its own set of removed
// files.
void TFormMap::addFolder(const QString& folder) {
    const QString path = QDir::cleanPath(folder);
    m_folders.append({path, {}});
    CurrentSiteFolder = path;
    ListBox1->addItem(QDir::toNativeSeparators(path));
    ListBox1->setCurrentRow(ListBox1->count() - 1); // shows it
}

// Reads the pages of the folder anew on each call and passes along the names taken out by hand. An
// index out of range leaves FileList empty, so ButtonDelFileClick finds no current item and stops
// before it uses the index.
void TFormMap::showFolder(int index) {
    FileList->clear();
    m_shownFolder = index;
    if (index < 0 || index >= m_folders.size()) return;
    FileList->addItems(sitemapPageFiles(m_folders[index].path, m_folders[index].removed));
}

// The row is -1 when no folder is current; the code that empties the list then clears FileList
// itself.
void TFormMap::ListBox1Click(int row) {
    if (row >= 0) showFolder(row);
}

// The picker opens at CurrentSiteFolder, which addFolder moves to the folder added last.
// Cancelling or a blank answer changes nothing.
void TFormMap::ButtonFolderClick() {
    QString folder;
    const QString caption = byLanguage(Language, QStringLiteral("Lokale HTML Ordner auswählen"),
                                       QStringLiteral("Select local HTML folder(s)"));
    if (!prompts().chooseFolder(caption, CurrentSiteFolder, folder) || folder.trimmed().isEmpty()) return;
    addFolder(folder);
}

// Takes the folder off the list only; nothing on disk is touched. Entry and row go together, or
// later rows would point at the wrong folder.
void TFormMap::ButtonDelClick() {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= m_folders.size()) return;
    m_folders.removeAt(row);
    {
        // Taking out the current row makes the list choose a neighbour and report its row before
        // the rows have moved up. With m_folders already shortened, that number could name the
        // wrong folder. takeItem hands over the item, hence the delete.
        const QSignalBlocker block(ListBox1);
        delete ListBox1->takeItem(row);
    }
    if (m_folders.isEmpty()) {
        FileList->clear();
        m_shownFolder = -1;
        return;
    }
    {
        // Row 0 may already be current, and then no signal would come. So the signal is blocked
        // and showFolder is called directly, which fills the file list exactly once in both cases.
        const QSignalBlocker block(ListBox1);
        ListBox1->setCurrentRow(0);
    }
    showFolder(0);
}

// Leaves the file on disk and only notes its name in the folder's removed set. The set stays with
// the entry, so it still applies when another folder is shown and this one is chosen again.
void TFormMap::ButtonDelFileClick() {
    QListWidgetItem* item = FileList->currentItem();
    if (!item || m_shownFolder < 0) return;
    const QString question = byLanguage(Language, QStringLiteral("Markierte Datei wirklich löschen?"),
                                        QStringLiteral("Delete selected file?"));
    if (prompts().message(MsgKind::Confirmation, Caption, question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // The name must be read before the next step frees the item.
    m_folders[m_shownFolder].removed.insert(item->text());
    delete FileList->takeItem(FileList->row(item));
}

// Stops only if there is neither a file of addresses nor text in the field; with an address typed
// in, the dialog opens even without the file.
void TFormMap::SpeedButtonUrlClick() {
    if (!QFileInfo::exists(UrlFile) && EditUrl->text().trimmed().isEmpty()) {
        prompts().message(
            MsgKind::Error, QStringLiteral("Tagwright"),
            byLanguage(Language,
                       QStringLiteral("Keine Daten (Einstellungen) vorhanden. Geben Sie bitte eine Url "
                                      "in das Textfeld ein."),
                       QStringLiteral("No data(settings) specified. Enter url into text field.")));
        return;
    }
    FormUrl->UrlDatei = UrlFile;
    FormUrl->PLanguage = Language;
    prompts().execDialog(*FormUrl);
    // An empty selection means no page was picked, so the address typed before stays.
    if (!FormUrl->SelPage.isEmpty()) EditUrl->setText(FormUrl->SelPage);
}

// Takes the time once, so both maps are built from the same moment. The XML memo is emptied first:
// if no map can be built, it stays blank and ButtonSaveClick has nothing to save.
void TFormMap::ButtonCreateClick() {
    const QDateTime now = Clock();
    Memo1->clear();
    const Sitemaps maps = BuildSitemaps(EditUrl->text(), m_folders, now);
    if (!maps.xml) {
        prompts().message(MsgKind::Error, Caption,
                          byLanguage(Language, QStringLiteral("Keine Url angegeben und/oder Dateiliste leer"),
                                     QStringLiteral("No Url specified or blank file list")));
        return;
    }
    Memo1->setPlainText(sitemapMemoText(*maps.xml));
    MemoHtml->setPlainText(sitemapMemoText(maps.html));
}

// Writes the memo's present text, changes by hand included. A failure is reported here with its
// reason, so callers only decide whether to go on.
bool TFormMap::writeMemo(const QString& path, const QPlainTextEdit* memo) {
    QString error;
    if (writeFileAtomically(path, sitemapFileBytes(memo->toPlainText()), &error)) return true;
    prompts().message(MsgKind::Error, Caption, withReason(uiMessage(24) + path, error));
    return false;
}

// Saves the XML map, then the HTML map, then the gzip copy. If the XML map cannot be written, the
// rest is skipped; a failed HTML map is reported but does not stop the gzip copy.
void TFormMap::ButtonSaveClick() {
    if (Memo1->toPlainText().trimmed().isEmpty()) return;
    FileRequest request;
    request.caption =
        byLanguage(Language, QStringLiteral("Sitemaps speichern"), QStringLiteral("Save sitemaps"));
    request.folder = m_folders.isEmpty() ? QString() : m_folders.first().path;
    request.fileName = QStringLiteral("sitemap.xml");
    request.filter =
        QStringLiteral("XML (*.xml);;") +
        byLanguage(Language, QStringLiteral("Alle Dateien (*)"), QStringLiteral("All files (*)"));
    request.defaultSuffix = QStringLiteral("xml");
    QString path;
    if (!prompts().saveFileName(request, path) || path.trimmed().isEmpty()) return;

    const QFileInfo info(path);
    // Folder and name are kept apart because the other two file names are derived from the name
    // and belong in the same folder.
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QString name = info.fileName();
    if (!writeMemo(folder + name, Memo1)) return;
    QStringList saved{name};

    if (!MemoHtml->toPlainText().trimmed().isEmpty()) {
        const QString html = htmlSitemapName(name);
        if (writeMemo(folder + html, MemoHtml)) saved << html;
    }

    const QString gz = gzipSitemapName(name);
    // A copy of an older sitemap must not stay beside the new one.
    QFile::remove(folder + gz);
    // Works from file to file, so the XML map must already be written at this point.
    if (GzipSitemap(folder + name, folder + gz))
        saved << gz;
    else
        prompts().message(MsgKind::Error, Caption,
                          byLanguage(Language, QStringLiteral("Fehler beim Erstellen des GZip Archivs!"),
                                     QStringLiteral("Error creating GZIP archive!")));
    // Lists just the files that were written; if the HTML map failed, the XML name and the gzip
    // name remain.
    EditInfo->setText(saved.join(QStringLiteral("; ")));
    // Uses the same file that SpeedButtonUrlClick looks for, so a saved address can be offered
    // there later. This is reached once the XML map is written, even if one of the other files
    // failed.
    rememberSiteAddress(UrlFile, EditUrl->text());
}

// Passes on the login fields and the first folder of the list only, or an empty path when the list
// is empty.
void TFormMap::ToolButton1Click() {
    UploadSitemap({FtpServer, FtpUser, FtpPass, FtpClient, uLogin,
                   m_folders.isEmpty() ? QString() : m_folders.first().path});
}

// Each step can end the action without a message: no usable address, the choice of sitemap
// cancelled, or the question not answered with Yes. Only after that does the browser address open.
void TFormMap::ButtonGoogleClick() {
    const QString site = pingSiteAddress(EditUrl->text());
    if (site.isEmpty()) return;
    FormSelMap->Language = Language;
    // 1 is the result of an accepted dialog.
    if (prompts().execDialog(*FormSelMap) != 1) return;
    const QString sitemap = pingSitemapAddress(site, FormSelMap->itemIndex());
    const QString question = Language == 0
                                 ? sitemap + QStringLiteral(" ") + QStringLiteral("bei Google anmelden?")
                                 : QStringLiteral("Register ") + QStringLiteral(" ") + sitemap +
                                       QStringLiteral(" ") + QStringLiteral("with Google?");
    if (prompts().message(MsgKind::Confirmation, Caption, question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // Strict parsing takes the address as built; the tolerant mode would silently repair
    // characters and could change what is sent.
    launcher().openUrl(QUrl(sitemapPingAddress(SearchHost, sitemap), QUrl::StrictMode));
}

// Unlike FormShow, this empties the address as well and does not add the folder of CurFile again.
// CurrentSiteFolder is kept, so the folder picker still opens at the last place.
void TFormMap::ButtonClearClick() {
    m_folders.clear();
    m_shownFolder = -1;
    {
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
    }
    FileList->clear();
    Memo1->clear();
    EditUrl->clear();
    EditInfo->clear();
}

// Closes the dialog the way Escape does, without asking about unsaved maps; the next show empties
// the memos.
void TFormMap::ButtonQuitClick() {
    reject();
}
