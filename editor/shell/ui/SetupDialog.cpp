/*
 * Builds the settings dialog, fills it from a settings file whose lines have meaning by position
 * alone, and writes the same positions back on OK. The constructor makes the widgets and
 * connections; the stored values arrive with each show the program makes, through setVisible,
 * showEvent and loadSettings in that order. Values preset by the caller must be in place before
 * the show, and they stay where the file has a blank line. On OK the file is written first and the
 * password goes to the password store after it, so a failed write changes neither the store nor
 * the dialog's open state.
 */
#include "shell/ui/SetupDialog.h"

#include "shell/core/EditorBuffer.h"
#include "shell/core/EditorSettings.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/FileAccess.h"
#include "shell/core/PasswordStore.h"
#include "shell/core/Prompts.h"
#include "shell/core/TextFileHelpers.h"
#include "shell/core/UiMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// The first entry is the fallback: loadSettings selects index 0 when the stored name is not in
// this list. The names are written to the file as they stand here, and settingsLines compares with
// the exact text "UTF-8".
const char* const Charsets[] = {"ISO-8859-1",   "ISO-8859-13",  "ISO-8859-7",   "ISO-8859-2",
                                "ISO-8859-5",   "UTF-8",        "Windows-1252", "Windows-1251",
                                "Windows-1253", "Windows-1250", "Windows-1256"};
// Suggestions only, since the box is editable and its current text is what gets stored.
const char* const FontSizes[] = {"8", "9", "10", "12", "14", "16", "18", "20", "24", "26", "28"};

// Red sits in the lowest byte, the reverse of the usual RRGGBB order. 33023 is 0x0080FF and gives
// red 255, green 128, blue 0.
QColor toQColor(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
// The inverse of toQColor: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is
// dropped.
int fromQColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Searches the executable path and returns an empty string when the program is not found; callers
// take empty to mean not installed.
QString findProgram(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Settings written on the other platform name its file manager; here xdg-open does that job.
QString localProgram(const QString& path) {
    // The whole text must match, in upper or lower case; a path with a folder in front is returned
    // unchanged.
    return path.compare(QLatin1String("explorer.exe"), Qt::CaseInsensitive) == 0 ? QStringLiteral("xdg-open")
                                                                                 : path;
}

} // namespace

SetupDialog::SetupDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SetupDialog"));

    m_fontNameEdit = new QLineEdit(this);
    m_fontNameEdit->setObjectName(QStringLiteral("fontNameEdit"));
    m_fontNameEdit->setVisible(false);

    // General: font size, line numbers, charset.
    m_fontSizeLabel = new QLabel(this);
    m_fontSizeBox = new QComboBox(this);
    m_fontSizeBox->setObjectName(QStringLiteral("fontSizeBox"));
    m_fontSizeBox->setEditable(true);
    for (const char* s : FontSizes)
        m_fontSizeBox->addItem(QString::fromLatin1(s));
    // A size typed by hand stays in the edit field and is not added to the list on Enter.
    m_fontSizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_fontSizeLabel->setBuddy(m_fontSizeBox);

    m_lineNumbersGroup = new QGroupBox(this);
    // Both radio buttons have the group box as parent, which makes them exclude each other;
    // loadSettings relies on this and only ever checks one of them.
    m_lineNumbersOnRadio = new QRadioButton(m_lineNumbersGroup);
    m_lineNumbersOnRadio->setObjectName(QStringLiteral("lineNumbersOnRadio"));
    m_lineNumbersOffRadio = new QRadioButton(m_lineNumbersGroup);
    m_lineNumbersOffRadio->setObjectName(QStringLiteral("lineNumbersOffRadio"));
    m_lineNumbersOnRadio->setChecked(true);
    auto* lineBox = new QHBoxLayout(m_lineNumbersGroup);
    lineBox->addWidget(m_lineNumbersOnRadio);
    lineBox->addWidget(m_lineNumbersOffRadio);
    lineBox->addStretch();

    m_charsetLabel = new QLabel(this);
    m_charsetBox = new QComboBox(this);
    m_charsetBox->setObjectName(QStringLiteral("charsetBox"));
    for (const char* s : Charsets)
        m_charsetBox->addItem(QString::fromLatin1(s));
    m_charsetLabel->setBuddy(m_charsetBox);

    auto* general = new QGridLayout;
    general->addWidget(m_fontSizeLabel, 0, 0);
    general->addWidget(m_fontSizeBox, 0, 1);
    general->addWidget(m_charsetLabel, 1, 0);
    general->addWidget(m_charsetBox, 1, 1);
    general->setColumnStretch(1, 1);

    // Colours of the HTML highlighter.
    m_colorsGroup = new QGroupBox(this);
    auto* colors = new QGridLayout(m_colorsGroup);
    const char* const colorNames[ColorRowCount] = {"tagNamesColorEdit", "attributeNamesColorEdit",
                                                   "attributeValuesColorEdit", "commentsColorEdit",
                                                   "entitiesColorEdit"};
    for (int row = 0; row < ColorRowCount; ++row) {
        m_colorLabels[row] = new QLabel(m_colorsGroup);
        auto* edit = new QLineEdit(m_colorsGroup);
        edit->setObjectName(QString::fromLatin1(colorNames[row]));
        // The text is later parsed as a decimal number, so it changes only through the presets,
        // the file or the colour chooser.
        edit->setReadOnly(true);
        edit->setMaximumWidth(110);
        m_colorEdits[row] = edit;
        m_swatches[row] = new QLabel(m_colorsGroup);
        m_swatches[row]->setFixedSize(36, 22);
        m_swatches[row]->setFrameShape(QFrame::Box);
        // setSwatch colours the Window role of the label's palette, and a child label does not
        // paint that role unless it fills its background.
        m_swatches[row]->setAutoFillBackground(true);
        m_colorButtons[row] = new QToolButton(m_colorsGroup);
        m_colorButtons[row]->setText(QStringLiteral("..."));
        m_colorButtons[row]->setObjectName(QStringLiteral("colorButton%1").arg(row + 1));
        // The row is captured by value because the loop variable is gone when the button is
        // clicked.
        connect(m_colorButtons[row], &QToolButton::clicked, this, [this, row] { chooseColor(row); });
        colors->addWidget(m_colorLabels[row], row, 0);
        colors->addWidget(edit, row, 1);
        colors->addWidget(m_swatches[row], row, 2);
        colors->addWidget(m_colorButtons[row], row, 3);
        // Gives m_swatch a value for each row, as chooseColor starts from it even when no colour
        // was ever loaded.
        setSwatch(row, fromQColor(palette().color(QPalette::Button)));
    }
    colors->setColumnStretch(1, 1);

    // FTP.
    m_ftpGroup = new QGroupBox(this);
    m_userLabel = new QLabel(m_ftpGroup);
    m_userEdit = new QLineEdit(m_ftpGroup);
    m_userEdit->setObjectName(QStringLiteral("userEdit"));
    m_passwordLabel = new QLabel(m_ftpGroup);
    m_passwordEdit = new QLineEdit(m_ftpGroup);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_serverLabel = new QLabel(m_ftpGroup);
    m_serverEdit = new QLineEdit(m_ftpGroup);
    m_serverEdit->setObjectName(QStringLiteral("serverEdit"));
    m_anonymousCheck = new QCheckBox(m_ftpGroup);
    m_anonymousCheck->setObjectName(QStringLiteral("anonymousCheck"));
    connect(m_anonymousCheck, &QCheckBox::toggled, this, &SetupDialog::anonymousToggled);
    m_ftpClientButton = new QPushButton(m_ftpGroup);
    m_ftpClientButton->setObjectName(QStringLiteral("ftpClientButton"));
    // Push buttons in a dialog are auto-default, so Enter on this one would open the program
    // chooser; without that, Enter goes to the OK button.
    m_ftpClientButton->setAutoDefault(false);
    connect(m_ftpClientButton, &QPushButton::clicked, this, &SetupDialog::chooseFtpClient);
    m_ftpClientEdit = new QLineEdit(m_ftpGroup);
    m_ftpClientEdit->setObjectName(QStringLiteral("ftpClientEdit"));
    m_keyringNote = new QLabel(m_ftpGroup);
    m_keyringNote->setObjectName(QStringLiteral("keyringNote"));
    m_keyringNote->setWordWrap(true);
    // Stays hidden until loadSettings knows whether a keyring answers.
    m_keyringNote->setVisible(false);
    m_userLabel->setBuddy(m_userEdit);
    m_passwordLabel->setBuddy(m_passwordEdit);
    m_serverLabel->setBuddy(m_serverEdit);
    auto* ftp = new QGridLayout(m_ftpGroup);
    ftp->addWidget(m_userLabel, 0, 0);
    ftp->addWidget(m_userEdit, 0, 1);
    ftp->addWidget(m_passwordLabel, 1, 0);
    ftp->addWidget(m_passwordEdit, 1, 1);
    ftp->addWidget(m_serverLabel, 2, 0);
    ftp->addWidget(m_serverEdit, 2, 1);
    ftp->addWidget(m_anonymousCheck, 3, 1);
    ftp->addWidget(m_keyringNote, 4, 0, 1, 2);
    ftp->addWidget(m_ftpClientButton, 5, 0);
    ftp->addWidget(m_ftpClientEdit, 5, 1);
    ftp->setColumnStretch(1, 1);

    // Browser and own web site.
    m_browserLabel = new QLabel(this);
    m_browserEdit = new QLineEdit(this);
    m_browserEdit->setObjectName(QStringLiteral("browserEdit"));
    m_browserButton = new QToolButton(this);
    m_browserButton->setObjectName(QStringLiteral("browserButton"));
    m_browserButton->setText(QStringLiteral("..."));
    connect(m_browserButton, &QToolButton::clicked, this, &SetupDialog::chooseBrowser);
    m_browserLabel->setBuddy(m_browserEdit);
    m_ownSiteLabel = new QLabel(this);
    m_ownSiteEdit = new QLineEdit(this);
    m_ownSiteEdit->setObjectName(QStringLiteral("ownSiteEdit"));
    m_ownSiteEdit->setPlaceholderText(QStringLiteral("http://www.example.com/"));
    m_ownSiteEdit->setToolTip(QStringLiteral("http://www.example.com/"));
    m_ownSiteLabel->setBuddy(m_ownSiteEdit);
    auto* places = new QGridLayout;
    places->addWidget(m_browserLabel, 0, 0);
    places->addWidget(m_browserEdit, 0, 1);
    places->addWidget(m_browserButton, 0, 2);
    places->addWidget(m_ownSiteLabel, 1, 0);
    places->addWidget(m_ownSiteEdit, 1, 1, 1, 2);
    places->setColumnStretch(1, 1);

    m_browserMenu = new QMenu(this);
    m_browserMenu->setObjectName(QStringLiteral("browserMenu"));
    m_otherBrowserAction = m_browserMenu->addAction(QString());
    m_browserMenu->addSeparator();
    m_firefoxAction = m_browserMenu->addAction(QStringLiteral("Firefox"));
    m_chromeAction = m_browserMenu->addAction(QStringLiteral("Chrome"));
    m_edgeAction = m_browserMenu->addAction(QStringLiteral("Edge"));

    auto* buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // OK leads to saveAndClose rather than straight to accept, so the dialog can stay open when
    // the file cannot be written.
    connect(m_okButton, &QPushButton::clicked, this, &SetupDialog::saveAndClose);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(general);
    left->addWidget(m_lineNumbersGroup);
    left->addWidget(m_colorsGroup);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_ftpGroup);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(8);
    columns->addLayout(right, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addSpacing(4);
    main->addLayout(places);
    main->addSpacing(8);
    main->addWidget(buttons);

    QWidget* order[] = {m_fontSizeBox,     m_charsetBox,      m_lineNumbersOnRadio, m_lineNumbersOffRadio,
                        m_colorButtons[0], m_colorButtons[1], m_colorButtons[2],    m_colorButtons[3],
                        m_colorButtons[4], m_userEdit,        m_passwordEdit,       m_serverEdit,
                        m_anonymousCheck,  m_ftpClientButton, m_ftpClientEdit,      m_browserEdit,
                        m_browserButton,   m_ownSiteEdit,     m_okButton,           m_cancelButton};
    // Each call puts one widget right after the one before it, so the chain has to be built from
    // front to back; a new control belongs in the array at its place on screen.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The read-only colour edits are shown, not typed into.
    for (QLineEdit* e : m_colorEdits)
        e->setFocusPolicy(Qt::ClickFocus);

    setCaptions();
}

// Runs in the constructor and again at each load. It records the language in m_captionLanguage
// because loadSettings may take another m_language from the file afterwards, while the captions on
// screen stay as they are. The letters marked with & have to differ from each other within the
// dialog, including those in the fixed texts that do not pass through tx.
void SetupDialog::setCaptions() {
    m_captionLanguage = m_language;
    setWindowTitle(tx("Settings"));
    m_fontSizeLabel->setText(tx("Font &size"));
    m_lineNumbersGroup->setTitle(tx("Line numbering"));
    m_lineNumbersOnRadio->setText(tx("O&n"));
    m_lineNumbersOffRadio->setText(tx("O&ff"));
    m_charsetLabel->setText(QStringLiteral("&HTML Charset"));
    m_colorsGroup->setTitle(tx("Colors"));
    const QString names[ColorRowCount] = {tx("Keyword"), tx("Parameter"), tx("Values"), tx("Comments"),
                                          tx("Entities")};
    for (int row = 0; row < ColorRowCount; ++row) {
        m_colorLabels[row]->setText(names[row]);
        m_colorButtons[row]->setToolTip(tx("Choose color"));
    }
    m_ftpGroup->setTitle(QStringLiteral("FTP"));
    m_userLabel->setText(tx("&User"));
    m_passwordLabel->setText(tx("&Password"));
    m_serverLabel->setText(QStringLiteral("Se&rver"));
    m_anonymousCheck->setText(tx("An&onymous"));
    m_ftpClientButton->setText(QStringLiteral("Ftp-&Client"));
    m_keyringNote->setText(tx("No keyring available: the password is kept for this session only."));
    m_browserLabel->setText(tx("E&xternal browser"));
    m_browserButton->setToolTip(tx("Open path"));
    m_ownSiteLabel->setText(tx("Own &website (Url)"));
    m_cancelButton->setText(tx("Cancel"));
    m_otherBrowserAction->setText(tx("Select new browser..."));
}

void SetupDialog::presetColors(const HtmlColors& colors) {
    const int values[ColorRowCount] = {colors.tagNames, colors.attrNames, colors.attrValues, colors.comments,
                                       colors.entities};
    for (int row = 0; row < ColorRowCount; ++row)
        m_colorEdits[row]->setText(QString::number(values[row]));
}

void SetupDialog::presetFont(const QString& family, int pointSize) {
    m_fontNameEdit->setText(family);
    m_fontSizeBox->setCurrentText(QString::number(pointSize));
}

// Keeps the number beside the painted colour, since chooseColor needs it as its starting value.
// The edit's text is left alone, so a caller with a new colour has to set that too.
void SetupDialog::setSwatch(int row, int color) {
    m_swatch[row] = color;
    QPalette p = m_swatches[row]->palette();
    p.setColor(QPalette::Window, toQColor(color));
    m_swatches[row]->setPalette(p);
}

// Only locks the two edits. Their text stays, and saveAndClose still stores it while the box is
// ticked.
void SetupDialog::anonymousToggled(bool anonymous) {
    m_userEdit->setEnabled(!anonymous);
    m_passwordEdit->setEnabled(!anonymous);
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored; loading then would overwrite what the user has typed. Shows made by the program load
// the file afresh.
void SetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) loadSettings();
}

// Sets asked even when the store holds nothing, so that loadSettings can tell an empty answer from
// a question not yet put.
SetupDialog::KeyringAnswer SetupDialog::askKeyring() {
    KeyringAnswer k;
    k.asked = true;
    k.known = passwordStore().read(k.password);
    k.available = passwordStore().available();
    return k;
}

// Showing a widget passes through here before showEvent is sent, so the answer is ready in
// m_keyring when loadSettings wants it. A call on a dialog already visible does not ask again.
void SetupDialog::setVisible(bool visible) {
    // The keyring answers through a nested event loop. Run inside the show, that loop hands
    // the window system's news of the bare, not yet sized window to the dialog, which then
    // stays 100 x 30 pixels on screen; so it is asked before the show begins.
    if (visible && !isVisible()) m_keyring = askKeyring();
    QDialog::setVisible(visible);
}

// Plain F1 is consumed even when no help handler is set. Other keys, Escape and Enter among them,
// keep their usual dialog meaning.
void SetupDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (helpRequested) helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Reads the lines by the positions settingsLines writes. A blank line mostly leaves the widget as
// it was, so presets survive; line numbering, login kind, charset and own site fall back to a
// fixed value instead. The swatches and the FTP client default come late because they depend on
// the edits already filled.
void SetupDialog::loadSettings() {
    // Takes the prepared answer and clears the member in one step, so the password is not kept
    // there and the next show asks anew. The keyring is asked here only when setVisible did not do
    // it.
    const KeyringAnswer keyring = m_keyring.asked ? std::exchange(m_keyring, KeyringAnswer{}) : askKeyring();
    setCaptions();
    m_ftpClient = findProgram("filezilla");

    const QStringList lines = readSettingsLines(m_settingsFile);
    // Line numbers count from 0, as do the entries in settingsLines.
    auto line = [&](int n) { return settingsLine(lines, n); };
    auto blank = [&](int n) { return isBlankSetting(line(n)); };

    if (!blank(0)) m_fontNameEdit->setText(line(0));
    if (!blank(1)) m_fontSizeBox->setCurrentText(line(1));
    // Only the exact text "false" turns numbering off; a blank or unknown value leaves it on.
    m_lineNumbers = line(2) != QLatin1String("false");
    (m_lineNumbers ? m_lineNumbersOnRadio : m_lineNumbersOffRadio)->setChecked(true);
    if (!blank(3)) m_userEdit->setText(line(3));
    // A password found in the file wins over the keyring's. With neither, the edit keeps the text
    // it has.
    if (!blank(4)) {
        m_passwordEdit->setText(line(4)); // an older file; the next OK moves it to the keyring
    } else if (keyring.known) {
        m_passwordEdit->setText(keyring.password);
    }
    if (!blank(5)) m_serverEdit->setText(line(5));
    // Anything but the exact text "UserLogin" counts as anonymous, a blank line included.
    const bool anonymous = line(6) != QLatin1String("UserLogin");
    m_anonymousCheck->setChecked(anonymous);
    // The toggled signal comes only when the check mark changes, so the direct call settles the
    // edits in the other case as well.
    anonymousToggled(anonymous);
    m_charsetBox->setCurrentIndex(0);
    if (const int i = m_charsetBox->findText(line(7), Qt::MatchExactly); i >= 0)
        m_charsetBox->setCurrentIndex(i);
    if (!blank(8)) m_browserEdit->setText(line(8));
    if (!blank(9)) m_colorEdits[TagNames]->setText(line(9));
    if (!blank(10)) m_colorEdits[AttributeNames]->setText(line(10));
    // One line carries three colours joined by semicolons: 255;32768;16711680 sets values to 255,
    // comments to 32768 and entities to 16711680. The three edits are replaced together.
    if (!blank(11)) {
        m_colorEdits[AttributeValues]->setText(fieldOfList(line(11), 0));
        m_colorEdits[Comments]->setText(fieldOfList(line(11), 1));
        m_colorEdits[Entities]->setText(fieldOfList(line(11), 2));
    }
    // These lines have no widget; they are held only so that OK writes them back, which also keeps
    // the later lines in position.
    m_reserved12 = line(12).trimmed();
    m_reserved13 = line(13).trimmed();
    m_reserved14 = line(14).trimmed();
    // The file's language wins; a file without one (a first start) keeps the caller's, so
    // that OK does not switch an English user to German.
    if (bool ok = false; !blank(15)) {
        const int language = line(15).trimmed().toInt(&ok);
        // A line that is not a whole number leaves the language alone, just as a blank one does.
        if (ok) m_language = language;
    }
    if (!blank(17)) m_ftpClientEdit->setText(localProgram(line(17).trimmed()));
    // Unlike most edits, this one is emptied by a blank line, so no text from an earlier show
    // remains.
    m_ownSiteEdit->setText(blank(19) ? QString() : line(19));
    m_reserved20 = blank(20) ? QString() : line(20);

    // Looked up at each load, so a browser installed since the last show is found. An empty path
    // hides its menu entry in chooseBrowser.
    m_browsers.firefox = findProgram("firefox");
    m_browsers.chrome = findProgram("google-chrome");
    if (m_browsers.chrome.isEmpty()) m_browsers.chrome = findProgram("chromium");
    m_browsers.edge = findProgram("microsoft-edge");
    // The menu names the browser it would put in: Chromium is not Chrome.
    m_chromeAction->setText(chromeEntryCaption(m_browsers));

    const int buttonFace = fromQColor(palette().color(QPalette::Button));
    for (int row = 0; row < 3; ++row)
        setSwatch(row, buttonFace);
    // Colours come from the edits, whether the file or a preset filled them. With the texts 255,
    // blank, abc and 0, row 0 turns red, row 1 is passed over, row 2 ends the loop and row 3 is
    // not reached.
    for (int row = 0; row < ColorRowCount; ++row) {
        const QString v = m_colorEdits[row]->text();
        if (isBlankSetting(v)) continue;
        bool ok = false;
        const int color = v.trimmed().toInt(&ok);
        if (!ok) break; // as before: the rows after an unreadable value keep their swatch
        setSwatch(row, color);
    }

    if (isBlankSetting(m_ftpClientEdit->text()))
        m_ftpClientEdit->setText(!m_ftpClient.isEmpty() && QFileInfo::exists(m_ftpClient)
                                     ? m_ftpClient
                                     : QStringLiteral("xdg-open"));

    // Depends on whether a keyring can be used, not on whether it held a password.
    m_keyringNote->setVisible(!keyring.available);
}

// Returns an empty string when the user cancels, which both callers take as nothing chosen.
QString SetupDialog::chooseProgram() {
    FileRequest r;
    r.folder = m_programFolder;
    // Programs here carry no extension, so the chooser shows every file.
    r.filter = tx("All (*)");
    QString path;
    return prompts().openFileName(r, path) ? path : QString();
}

// Offers a menu of the browsers found by loadSettings and goes straight to the file chooser when
// there are none. The path is put in the edit only; it reaches the file with OK.
void SetupDialog::chooseBrowser() {
    m_browserChosenFromMenu = true;
    m_otherBrowserAction->setText(tx("Select new browser..."));
    m_firefoxAction->setVisible(!m_browsers.firefox.isEmpty());
    m_chromeAction->setVisible(!m_browsers.chrome.isEmpty());
    m_edgeAction->setVisible(!m_browsers.edge.isEmpty());
    if (m_browsers.any()) {
        // The menu needs screen coordinates; it opens 40 pixels below the top left corner of the
        // button.
        const QPoint at = m_browserButton->mapToGlobal(QPoint(0, 40));
        // A popupMenu function, when set, answers in place of the real menu, whose exec blocks in
        // an event loop of its own.
        QAction* chosen = popupMenu ? popupMenu(*m_browserMenu, at) : m_browserMenu->exec(at);
        QCoreApplication::processEvents();
        if (chosen == m_firefoxAction) m_browserEdit->setText(m_browsers.firefox);
        if (chosen == m_chromeAction) m_browserEdit->setText(m_browsers.chrome);
        if (chosen == m_edgeAction) m_browserEdit->setText(m_browsers.edge);
        // A dismissed menu gives a null action, which also ends here with the edit unchanged; only
        // the entry for another browser goes on to the chooser.
        if (chosen != m_otherBrowserAction) return;
    }
    // Nothing installed to offer, or the user wants another one.
    m_browserChosenFromMenu = false;
    const QString path = chooseProgram();
    if (!path.isEmpty()) m_browserEdit->setText(path);
}

// The old entry is cleared before the chooser opens, so a cancel leaves the edit empty. If that is
// saved, the next load fills in the default client.
void SetupDialog::chooseFtpClient() {
    m_ftpClientEdit->clear();
    const QString path = chooseProgram();
    if (!path.isEmpty()) m_ftpClientEdit->setText(path);
}

// The chooser takes the current colour and hands back the new one through the same variable; on
// cancel neither swatch nor text changes. Afterwards both are set: the swatch for the next choice,
// the text because settingsLines reads it.
void SetupDialog::chooseColor(int row) {
    int color = m_swatch.at(row);
    if (!prompts().chooseColor(color)) return;
    setSwatch(row, color);
    m_colorEdits[row]->setText(QString::number(color));
}

// The position in this list is the line number in the file, 0 to 20. Inserting or removing an
// entry shifts the lines after it, so loadSettings has to change along with it.
QStringList SetupDialog::settingsLines() const {
    // Entry 16 names the charset only when it is UTF-8 and is empty otherwise. The last entry
    // becomes a single space when there is nothing to carry over, so the list never ends in an
    // empty string.
    return {m_fontNameEdit->text(),
            m_fontSizeBox->currentText(),
            m_lineNumbersOffRadio->isChecked() ? QStringLiteral("false") : QStringLiteral("true"),
            m_userEdit->text(),
            QString(), // the password goes to the keyring, never into the file
            m_serverEdit->text(),
            m_anonymousCheck->isChecked() ? QStringLiteral("Anonymous") : QStringLiteral("UserLogin"),
            m_charsetBox->currentText(),
            m_browserEdit->text(),
            m_colorEdits[TagNames]->text(),
            m_colorEdits[AttributeNames]->text(),
            m_colorEdits[AttributeValues]->text().trimmed() + u';' +
                m_colorEdits[Comments]->text().trimmed() + u';' + m_colorEdits[Entities]->text().trimmed(),
            m_reserved12,
            m_reserved13,
            m_reserved14,
            QString::number(m_language),
            m_charsetBox->currentText() == QLatin1String("UTF-8") ? QStringLiteral("UTF-8") : QString(),
            m_ftpClientEdit->text().trimmed(),
            QStringLiteral("false"),
            m_ownSiteEdit->text().trimmed(),
            m_reserved20.isEmpty() ? QStringLiteral(" ") : m_reserved20};
}

// The steps run from the one that can stop the save to the ones that follow from it: file,
// password store, m_lineNumbers, close.
void SetupDialog::saveAndClose() {
    QString error;
    if (!writeSettingsLines(m_settingsFile, settingsLines(), &error)) {
        // Uses the language of the captions on screen, as m_language may have been changed by the
        // file since they were set.
        const QString text = uiMessageIn(m_captionLanguage, 24);
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          withReason(text + m_settingsFile, error));
        // Leaves the dialog open with its entries intact, so the user can try again or cancel.
        return;
    }
    passwordStore().write(m_passwordEdit->text());
    // Updated only after the file is written, so a failed or cancelled dialog keeps the value that
    // was loaded.
    m_lineNumbers = m_lineNumbersOnRadio->isChecked();
    accept();
}
