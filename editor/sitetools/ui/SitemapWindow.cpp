/*
 * Collects page files from local folders, turns them and a web address into an XML and an HTML
 * sitemap, and saves, uploads or announces the result. The folder list widget and m_folders run in
 * parallel, row for row, and m_shownFolder says whose files the file list holds. Creating fills
 * the two text fields, and saving reads them back, so edits made by hand end up in the files.
 * Addresses, FTP data and the language are set from outside before use, and each show event starts
 * with fresh lists and maps.
 */
#include "sitetools/ui/SitemapWindow.h"

#include "shell/core/FileAccess.h"
#include "shell/core/Launcher.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/FormPartsUi.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/ui/AddressPickerDialog.h"
#include "sitetools/ui/SitemapChoiceDialog.h"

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

// The title of most messages here; it does not go through tx(), so it stays the same in either
// language.
const QString Caption = QStringLiteral("Sitemap Generator");

// Small drawings for the buttons, so that the window does not depend on an icon theme.
const char* const SvgHead =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' "
    "stroke='#404850' stroke-width='1.6' stroke-linejoin='round' stroke-linecap='round'>";

// The head leaves the svg element open and this closes it, so a body holds child elements only,
// drawn in a box of 24 by 24 units. The head's fill is 'none', so a shape that should be filled
// has to name its own colour.
QIcon svgIcon(const char* body) {
    // The sum has to begin with a QByteArray, since two plain char pointers cannot be added.
    return iconFromSvg(QByteArray(SvgHead) + body + "</svg>");
}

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

// The fixed font and the missing line wrap keep the markup's own lines and indents visible, with
// long addresses running out to the right.
QPlainTextEdit* sitemapEdit(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

} // namespace

// Builds the widgets once. Most texts are left empty here because prepareForShow sets them in the
// current language.
SitemapWindow::SitemapWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SitemapWindow"));
    setWindowTitle(QStringLiteral("Offline Sitemap Generator"));
    setSizeGripEnabled(true);
    // Has to happen before the window is visible, because changing window flags hides a visible
    // window.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The build setting must be a string literal, as QStringLiteral works at compile time. It is
    // only the starting value, which pingSearchEngine reads later.
    searchHost = QStringLiteral(TW_SEARCH_HOST);

    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_createButton = barButton(m_toolBar, "createButton", IconCreate);
    m_saveButton = barButton(m_toolBar, "saveButton", IconSave);
    m_toolBar->addSeparator();
    m_uploadButton = barButton(m_toolBar, "uploadButton", IconUpload);
    m_pingButton = barButton(m_toolBar, "pingButton", IconPing);
    m_toolBar->addSeparator();
    m_clearButton = barButton(m_toolBar, "clearButton", IconClear);
    m_quitButton = barButton(m_toolBar, "quitButton", IconQuit);
    // prepareForShow gives the buttons tool tips and no texts. Keep it so: setText() on a button
    // replaces its shortcut with the mnemonic of the new text, or with none.
    m_createButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_saveButton->setShortcut(QKeySequence(QKeySequence::Save));
    m_clearButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    m_addressLabel = new QLabel(this);
    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("addressEdit"));
    m_addressLabel->setBuddy(m_addressEdit);
    m_pickAddressButton = smallButton(this, "pickAddressButton", IconPick);

    m_foldersLabel = new QLabel(this);
    m_folderList = new QListWidget(this);
    m_folderList->setObjectName(QStringLiteral("folderList"));
    m_foldersLabel->setBuddy(m_folderList);
    m_addFolderButton = smallButton(this, "addFolderButton", IconAddFolder);
    m_removeFolderButton = smallButton(this, "removeFolderButton", IconRemove);
    m_filesLabel = new QLabel(this);
    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    m_filesLabel->setBuddy(m_fileList);
    m_removeFileButton = smallButton(this, "removeFileButton", IconRemove);

    m_xmlLabel = new QLabel(QStringLiteral("Sitemap XML"), this);
    m_xmlEdit = sitemapEdit(this, "xmlEdit");
    m_xmlLabel->setBuddy(m_xmlEdit);
    m_htmlLabel = new QLabel(QStringLiteral("Sitemap HTML"), this);
    m_htmlEdit = sitemapEdit(this, "htmlEdit");
    m_htmlLabel->setBuddy(m_htmlEdit);

    m_savedLabel = new QLabel(this);
    m_savedEdit = new QLineEdit(this);
    m_savedEdit->setObjectName(QStringLiteral("savedEdit"));
    m_savedEdit->setReadOnly(true);
    m_savedLabel->setBuddy(m_savedEdit);

    // Both dialogs are children of the window and live as long as it does, so they carry their
    // state from one use to the next, and their language has to be set again before they are run.
    m_sitemapChoice = new SitemapChoiceDialog(this);
    m_addressPicker = new AddressPickerDialog(this);

    // Layout: tool bar; the address; folders and files on the left, the two maps on the
    // right; what was saved at the bottom.
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 4, 8, 8);
    lay->setSpacing(6);
    lay->addWidget(m_toolBar);

    auto* urlBox = new QVBoxLayout;
    urlBox->setSpacing(2);
    urlBox->addWidget(m_addressLabel);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(m_addressEdit, 1);
    urlRow->addWidget(m_pickAddressButton);
    urlBox->addLayout(urlRow);
    lay->addLayout(urlBox);

    auto* left = new QWidget(this);
    auto* leftLay = new QGridLayout(left);
    leftLay->setContentsMargins(0, 0, 0, 0);
    leftLay->setVerticalSpacing(2);
    leftLay->addWidget(m_foldersLabel, 0, 0);
    auto* folderButtons = new QHBoxLayout;
    folderButtons->setSpacing(0);
    folderButtons->addWidget(m_addFolderButton);
    folderButtons->addWidget(m_removeFolderButton);
    leftLay->addLayout(folderButtons, 0, 1, Qt::AlignRight);
    leftLay->addWidget(m_folderList, 1, 0, 1, 2);
    leftLay->addItem(new QSpacerItem(0, 8), 2, 0);
    leftLay->addWidget(m_filesLabel, 3, 0);
    leftLay->addWidget(m_removeFileButton, 3, 1, Qt::AlignRight);
    leftLay->addWidget(m_fileList, 4, 0, 1, 2);
    // Height left over is shared 2 to 3 between folders and files: of 500 spare pixels the folder
    // list gets 200 and the file list 300.
    leftLay->setRowStretch(1, 2);
    leftLay->setRowStretch(4, 3);

    auto* right = new QWidget(this);
    auto* rightLay = new QVBoxLayout(right);
    rightLay->setContentsMargins(0, 0, 0, 0);
    rightLay->setSpacing(2);
    rightLay->addWidget(m_xmlLabel);
    rightLay->addWidget(m_xmlEdit, 1);
    rightLay->addSpacing(8);
    rightLay->addWidget(m_htmlLabel);
    rightLay->addWidget(m_htmlEdit, 1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(left);
    split->addWidget(right);
    split->setChildrenCollapsible(false);
    // Only the right side grows with the window. The starting widths of 290 and 610 add up to the
    // 900 of the resize below, and the splitter scales them to the room it really has.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({290, 610});
    lay->addWidget(split, 1);

    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(m_savedLabel);
    infoRow->addWidget(m_savedEdit, 1);
    lay->addLayout(infoRow);
    resize(900, 640);

    // Each call puts its second widget right after its first, so the pairs must follow one another
    // to form a single chain from the address to the saved names.
    setTabOrder(m_addressEdit, m_pickAddressButton);
    setTabOrder(m_pickAddressButton, m_folderList);
    setTabOrder(m_folderList, m_addFolderButton);
    setTabOrder(m_addFolderButton, m_removeFolderButton);
    setTabOrder(m_removeFolderButton, m_fileList);
    setTabOrder(m_fileList, m_removeFileButton);
    setTabOrder(m_removeFileButton, m_xmlEdit);
    setTabOrder(m_xmlEdit, m_htmlEdit);
    setTabOrder(m_htmlEdit, m_savedEdit);

    connect(m_pickAddressButton, &QToolButton::clicked, this, &SitemapWindow::pickAddress);
    connect(m_addFolderButton, &QToolButton::clicked, this, &SitemapWindow::addChosenFolder);
    connect(m_removeFolderButton, &QToolButton::clicked, this, &SitemapWindow::removeSelectedFolder);
    connect(m_removeFileButton, &QToolButton::clicked, this, &SitemapWindow::removeSelectedFile);
    // This connection is what fills the file list when a row is picked. Code that changes the
    // folder list blocks its signals where such a call would come at the wrong moment.
    connect(m_folderList, &QListWidget::currentRowChanged, this, &SitemapWindow::showFolderOfRow);
    connect(m_createButton, &QToolButton::clicked, this, &SitemapWindow::createSitemaps);
    connect(m_saveButton, &QToolButton::clicked, this, &SitemapWindow::saveSitemaps);
    connect(m_uploadButton, &QToolButton::clicked, this, &SitemapWindow::uploadSitemaps);
    connect(m_pingButton, &QToolButton::clicked, this, &SitemapWindow::pingSearchEngine);
    connect(m_clearButton, &QToolButton::clicked, this, &SitemapWindow::clearAll);
    connect(m_quitButton, &QToolButton::clicked, this, &QDialog::reject);
    // The Delete key in a list does what the remove button beside it does.
    m_folderList->installEventFilter(this);
    m_fileList->installEventFilter(this);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // The window shows no help itself; it passes the number on to whoever is connected to
    // helpRequested.
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(230); });
}

void SitemapWindow::showEvent(QShowEvent* event) {
    // Runs on each show event and before the base class handles it, so the window appears with its
    // texts and first folder already in place.
    prepareForShow();
    QDialog::showEvent(event);
}

// Only a plain Delete is taken. Returning true keeps the key from the list itself; with a modifier
// held, or in another widget, it goes on as usual.
bool SitemapWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (watched == m_folderList) {
            removeSelectedFolder();
            return true;
        }
        if (watched == m_fileList) {
            removeSelectedFile();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SitemapWindow::prepareForShow() {
    // Folders, files, both maps and the saved names start empty, while the address is left as it
    // was last entered.
    m_folders.clear();
    m_shownFolder = -1;
    {
        // Keeps row changes during the clearing from reaching showFolderOfRow while the widget and
        // m_folders may not match.
        const QSignalBlocker block(m_folderList);
        m_folderList->clear();
    }
    m_fileList->clear();
    m_xmlEdit->clear();
    m_htmlEdit->clear();
    m_savedEdit->clear();

    // Set on each show instead of in the constructor, so that a language changed in between takes
    // effect.
    m_addressLabel->setText(tx("Url of website"));
    m_pickAddressButton->setToolTip(tx("Select or enter url"));
    m_foldersLabel->setText(tx("Local folder"));
    m_addFolderButton->setToolTip(tx("Select local HTML folder(s)"));
    m_removeFolderButton->setToolTip(tx("Remove selected folder from list"));
    m_filesLabel->setText(tx("Local files"));
    m_removeFileButton->setToolTip(tx("Remove selected file from list"));
    m_createButton->setToolTip(tx("Create sitemaps"));
    m_saveButton->setToolTip(tx("Save sitemaps"));
    m_uploadButton->setToolTip(tx("Upload sitemaps"));
    m_pingButton->setToolTip(tx("Register sitemap with Google"));
    m_clearButton->setToolTip(tx("Clear all"));
    m_quitButton->setToolTip(tx("Quit"));
    m_savedLabel->setText(tx("Saved:      "));

    m_currentSiteFolder.clear();
    // A document with a blank or relative path, or in a folder that does not exist, adds nothing.
    // The file itself need not exist: /home/me/site/new.html gives /home/me/site as soon as that
    // folder is there.
    if (!documentPath.trimmed().isEmpty()) {
        const QFileInfo doc(documentPath);
        if (doc.isAbsolute() && doc.dir().exists()) m_currentSiteFolder = doc.absolutePath();
    }
    if (!m_currentSiteFolder.isEmpty()) addFolder(m_currentSiteFolder);
    m_addressEdit->setFocus();
}

// Appends the folder and makes it the shown one. The path is tidied first, so
// /home/me/old/../site/ is kept as /home/me/site. There is no test for duplicates: a folder added
// twice has two entries, each with its own removed files.
void SitemapWindow::addFolder(const QString& folder) {
    const QString path = QDir::cleanPath(folder);
    // Must come before the row is selected, because that signal leads straight to showFolder,
    // which looks the folder up in m_folders.
    m_folders.append({path, {}});
    // The next folder choice starts from here.
    m_currentSiteFolder = path;
    m_folderList->addItem(QDir::toNativeSeparators(path));
    m_folderList->setCurrentRow(m_folderList->count() - 1); // shows it
}

// Rebuilds the file list for one folder. The folder's removed names go along with its path, so
// files taken off the list stay off when the user switches to another folder and back.
void SitemapWindow::showFolder(int index) {
    m_fileList->clear();
    m_shownFolder = index;
    // An index outside m_folders leaves the file list empty.
    if (index < 0 || index >= m_folders.size()) return;
    m_fileList->addItems(sitemapPageFiles(m_folders[index].path, m_folders[index].removed));
}

void SitemapWindow::showFolderOfRow(int row) {
    // A row of -1 means that the list has no current entry; the files shown and m_shownFolder then
    // stay as they are.
    if (row >= 0) showFolder(row);
}

void SitemapWindow::addChosenFolder() {
    QString folder;
    const QString caption = tx("Select local HTML folder(s)");
    // Cancelling and a blank answer both leave the folders unchanged.
    if (!prompts().chooseFolder(caption, m_currentSiteFolder, folder) || folder.trimmed().isEmpty()) return;
    addFolder(folder);
}

// Takes the entry out of m_folders and the widget together, then shows the first remaining folder,
// not the neighbour: with A, B and C, removing C shows A. Nothing on the disk is touched.
void SitemapWindow::removeSelectedFolder() {
    const int row = m_folderList->currentRow();
    if (row < 0 || row >= m_folders.size()) return;
    m_folders.removeAt(row);
    {
        // Taking out the current item moves the selection, and that signal would show a folder in
        // the middle of the removal.
        const QSignalBlocker block(m_folderList);
        // takeItem() hands the item over to the caller, so it has to be deleted here.
        delete m_folderList->takeItem(row);
    }
    if (m_folders.isEmpty()) {
        m_fileList->clear();
        m_shownFolder = -1;
        return;
    }
    {
        const QSignalBlocker block(m_folderList);
        m_folderList->setCurrentRow(0);
    }
    // Called directly because the signals were blocked. Even unblocked, setCurrentRow(0) would
    // report nothing if row 0 was already current.
    showFolder(0);
}

// Takes a file off the list, not off the disk, whatever the question says: its name joins the
// removed names of the shown folder, which buildSitemaps receives with m_folders.
void SitemapWindow::removeSelectedFile() {
    QListWidgetItem* item = m_fileList->currentItem();
    if (!item || m_shownFolder < 0) return;
    const QString question = tx("Delete selected file?");
    if (prompts().message(MsgKind::Confirmation, Caption, question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // The text is read before the next line deletes the item that holds it.
    m_folders[m_shownFolder].removed.insert(item->text());
    delete m_fileList->takeItem(m_fileList->row(item));
}

void SitemapWindow::pickAddress() {
    // The message comes only when there is neither an address list file nor a typed address. With
    // either of them the dialog opens.
    if (!QFileInfo::exists(addressListPath) && m_addressEdit->text().trimmed().isEmpty()) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          tx("No data(settings) specified. Enter url into text field."));
        return;
    }
    m_addressPicker->addressListPath = addressListPath;
    m_addressPicker->setLanguage(m_language);
    windowPrompts().execDialog(*m_addressPicker);
    // The dialog's result code is not looked at. An empty choice means that nothing was picked,
    // and the typed address stays.
    if (!m_addressPicker->chosenAddress().isEmpty()) m_addressEdit->setText(m_addressPicker->chosenAddress());
}

void SitemapWindow::createSitemaps() {
    // Read once and passed in, so that a single time applies to the whole run.
    const QDateTime now = clock();
    // Emptied before building, so a failed run leaves no older XML behind, and saveSitemaps then
    // has nothing to save.
    m_xmlEdit->clear();
    const Sitemaps maps = buildSitemaps(m_addressEdit->text(), m_folders, now);
    // A missing XML map is the sign of failure; it is tested before being dereferenced below.
    if (!maps.xml) {
        prompts().message(MsgKind::Error, Caption, tx("No Url specified or blank file list"));
        return;
    }
    m_xmlEdit->setPlainText(sitemapEditText(*maps.xml));
    m_htmlEdit->setPlainText(sitemapEditText(maps.html));
}

// Writes the field's current text and reports a failure itself, with the path and the system's
// reason, so callers only decide whether to go on.
bool SitemapWindow::writeSitemapFile(const QString& path, const QPlainTextEdit* edit) {
    QString error;
    if (writeFileAtomically(path, sitemapFileBytes(edit->toPlainText()), &error)) return true;
    prompts().message(MsgKind::Error, Caption, withReason(uiMessage(24) + path, error));
    return false;
}

// Saves up to three files side by side: the XML under the chosen name, and the HTML and gzip files
// under names derived from it. For /www/sitemap.xml the folder is "/www/" and the name
// "sitemap.xml". Only a failed XML file ends the run; trouble with the other two is reported and
// the rest still goes ahead.
void SitemapWindow::saveSitemaps() {
    if (m_xmlEdit->toPlainText().trimmed().isEmpty()) return;
    FileRequest request;
    request.caption = tx("Save sitemaps");
    request.folder = m_folders.isEmpty() ? QString() : m_folders.first().path;
    request.fileName = QStringLiteral("sitemap.xml");
    request.filter = QStringLiteral("XML (*.xml);;") + tx("All files (*)");
    request.defaultSuffix = QStringLiteral("xml");
    QString path;
    if (!prompts().saveFileName(request, path) || path.trimmed().isEmpty()) return;

    const QFileInfo info(path);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QString name = info.fileName();
    if (!writeSitemapFile(folder + name, m_xmlEdit)) return;
    QStringList saved{name};

    if (!m_htmlEdit->toPlainText().trimmed().isEmpty()) {
        const QString html = htmlSitemapName(name);
        if (writeSitemapFile(folder + html, m_htmlEdit)) saved << html;
    }

    // The gzip step is given the path of the XML file, so it has to follow the writing of that
    // file.
    const QString gz = gzipSitemapName(name);
    // A copy of an older sitemap must not stay beside the new one.
    QFile::remove(folder + gz);
    if (gzipSitemap(folder + name, folder + gz))
        saved << gz;
    else
        prompts().message(MsgKind::Error, Caption, tx("Error creating GZIP archive!"));
    // Lists only what was really written, so a failed HTML or gzip file is missing from the line.
    m_savedEdit->setText(saved.join(QStringLiteral("; ")));
    // Reached only once the XML file is saved, so an address that was merely tried out is not
    // remembered.
    rememberSiteAddress(addressListPath, m_addressEdit->text());
}

void SitemapWindow::uploadSitemaps() {
    // Hands over the FTP settings and the first folder in the list, or an empty path when there is
    // none. Folders further down play no part here.
    uploadSitemap({ftpServer, ftpUser, ftpPassword, ftpClient, ftpLoginMode,
                   m_folders.isEmpty() ? QString() : m_folders.first().path});
}

// Asks twice, first for the file and then for consent to the full address, and opens the ping
// address only after both.
void SitemapWindow::pingSearchEngine() {
    const QString site = pingSiteAddress(m_addressEdit->text());
    if (site.isEmpty()) return;
    m_sitemapChoice->setLanguage(m_language);
    // Cancel ends with 2 and Escape with 0, so anything but 1 stops here.
    if (windowPrompts().execDialog(*m_sitemapChoice) != 1) return;
    const QString sitemap = pingSitemapAddress(site, m_sitemapChoice->chosenIndex());
    // The English question has two blanks before the address, as it always had.
    const QString question = tx("Register  %1 with Google?").arg(sitemap);
    if (prompts().message(MsgKind::Confirmation, Caption, question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // Strict parsing takes the address as it was built; the tolerant mode would try to correct
    // characters in it.
    launcher().openUrl(QUrl(sitemapPingAddress(searchHost, sitemap), QUrl::StrictMode));
}

void SitemapWindow::clearAll() {
    m_folders.clear();
    m_shownFolder = -1;
    {
        // Blocked for the same reason as in prepareForShow; m_folders and m_shownFolder are
        // already reset at this point.
        const QSignalBlocker block(m_folderList);
        m_folderList->clear();
    }
    m_fileList->clear();
    m_xmlEdit->clear();
    // The address goes too, which prepareForShow leaves alone.
    m_addressEdit->clear();
    m_savedEdit->clear();
}
