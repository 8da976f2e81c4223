/*
 * Builds the settings dialog and moves its values between the widgets, the settings file IniDatei
 * and the password store. The constructor only creates and arranges widgets; each real show runs
 * FormShow, which reads the file by line number and fills the fields. OK turns the fields back
 * into the same line order with settingsLines, writes the file, then hands the password to the
 * store. The keyring is asked before the window appears, and its answer waits in m_keyring until
 * FormShow takes it. The five colour rows share one index across labels, edits, swatches and
 * buttons, so their arrays must keep the same order.
 */
#include "shell/ui/TFormSetup.h"

#include "shell/core/EditorSettings.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/FileAccess.h"
#include "shell/core/PasswordStore.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "shell/core/TextFileHelpers.h"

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

const char* const Charsets[] = {"ISO-8859-1",   "ISO-8859-13",  "ISO-8859-7",   "ISO-8859-2",
                                "ISO-8859-5",   "UTF-8",        "Windows-1252", "Windows-1251",
                                "Windows-1253", "Windows-1250", "Windows-1256"};
// Suggestions only: the box is editable, so a size such as 11 can be typed and is saved as typed.
const char* const FontSizes[] = {"8", "9", "10", "12", "14", "16", "18", "20", "24", "26", "28"};

// Colours are whole numbers with red in the lowest byte, then green, then blue. 33023 is 0x0080FF,
// which gives red 255, green 128 and blue 0. QColor's own rgb() has red and blue the other way
// round, so it cannot be used in place of these two functions.
QColor toQColor(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
// The inverse of toQColor: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Transparency
// is dropped.
int fromQColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Searches the PATH and returns the full path, or an empty string when the program is not found.
// FormShow and the browser menu take empty to mean not installed.
QString findProgram(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Settings written on the other platform name its file manager; here xdg-open does that job.
QString localProgram(const QString& path) {
    // The whole text is compared, in any case: "Explorer.EXE" becomes xdg-open, while anything
    // else comes back unchanged.
    return path.compare(QLatin1String("explorer.exe"), Qt::CaseInsensitive) == 0 ? QStringLiteral("xdg-open")
                                                                                 : path;
}

} // namespace

TFormSetup::TFormSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSetup"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setVisible(false);

    // General: font size, line numbers, charset.
    m_labelFontSize = new QLabel(this);
    Edit2 = new QComboBox(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEditable(true);
    for (const char* s : FontSizes)
        Edit2->addItem(QString::fromLatin1(s));
    // Pressing Enter on a typed size must not add it to the list of suggestions.
    Edit2->setInsertPolicy(QComboBox::NoInsert);
    m_labelFontSize->setBuddy(Edit2);

    m_groupLineNumbers = new QGroupBox(this);
    RadioOn = new QRadioButton(m_groupLineNumbers);
    RadioOn->setObjectName(QStringLiteral("RadioOn"));
    RadioOff = new QRadioButton(m_groupLineNumbers);
    RadioOff->setObjectName(QStringLiteral("RadioOff"));
    RadioOn->setChecked(true);
    auto* lineBox = new QHBoxLayout(m_groupLineNumbers);
    lineBox->addWidget(RadioOn);
    lineBox->addWidget(RadioOff);
    lineBox->addStretch();

    m_labelCharset = new QLabel(this);
    ComboISO = new QComboBox(this);
    ComboISO->setObjectName(QStringLiteral("ComboISO"));
    for (const char* s : Charsets)
        ComboISO->addItem(QString::fromLatin1(s));
    m_labelCharset->setBuddy(ComboISO);

    auto* general = new QGridLayout;
    general->addWidget(m_labelFontSize, 0, 0);
    general->addWidget(Edit2, 0, 1);
    general->addWidget(m_labelCharset, 1, 0);
    general->addWidget(ComboISO, 1, 1);
    general->setColumnStretch(1, 1);

    // Colours of the HTML highlighter.
    m_groupColors = new QGroupBox(this);
    auto* colors = new QGridLayout(m_groupColors);
    // Pointers to the members, so that the loop can create each edit and store it in its named
    // field. The row number made here is the one ColorButtonClick, setCaptions and FormShow use.
    QLineEdit** colorEdits[5] = {&EditIdentifier, &EditParameter, &EditValue, &EditComment, &EditAnd};
    const char* const colorNames[5] = {"EditIdentifier", "EditParameter", "EditValue", "EditComment",
                                       "EditAnd"};
    for (int row = 0; row < 5; ++row) {
        m_colorLabels[row] = new QLabel(m_groupColors);
        auto* edit = new QLineEdit(m_groupColors);
        edit->setObjectName(QString::fromLatin1(colorNames[row]));
        // The number comes from the file or the colour chooser only, which keeps the text and the
        // swatch from drifting apart through typing.
        edit->setReadOnly(true);
        edit->setMaximumWidth(110);
        *colorEdits[row] = edit;
        m_swatches[row] = new QLabel(m_groupColors);
        m_swatches[row]->setFixedSize(36, 22);
        m_swatches[row]->setFrameShape(QFrame::Box);
        // A label does not paint its own background by default; without this the palette colour
        // from setSwatch would not show.
        m_swatches[row]->setAutoFillBackground(true);
        m_colorButtons[row] = new QToolButton(m_groupColors);
        m_colorButtons[row]->setText(QStringLiteral("..."));
        m_colorButtons[row]->setObjectName(QStringLiteral("ButtonColor%1").arg(row + 1));
        connect(m_colorButtons[row], &QToolButton::clicked, this, [this, row] { ColorButtonClick(row); });
        colors->addWidget(m_colorLabels[row], row, 0);
        colors->addWidget(edit, row, 1);
        colors->addWidget(m_swatches[row], row, 2);
        colors->addWidget(m_colorButtons[row], row, 3);
        // Gives m_swatch a defined value from the start, so the colour chooser has a colour to
        // begin with even for a row that has no setting.
        setSwatch(row, fromQColor(palette().color(QPalette::Button)));
    }
    colors->setColumnStretch(1, 1);

    // FTP.
    m_groupFtp = new QGroupBox(this);
    m_labelUser = new QLabel(m_groupFtp);
    EditUser = new QLineEdit(m_groupFtp);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    m_labelPassword = new QLabel(m_groupFtp);
    MaskEditPass = new QLineEdit(m_groupFtp);
    MaskEditPass->setObjectName(QStringLiteral("MaskEditPass"));
    MaskEditPass->setEchoMode(QLineEdit::Password);
    m_labelServer = new QLabel(m_groupFtp);
    EditServer = new QLineEdit(m_groupFtp);
    EditServer->setObjectName(QStringLiteral("EditServer"));
    CheckAnonym = new QCheckBox(m_groupFtp);
    CheckAnonym->setObjectName(QStringLiteral("CheckAnonym"));
    connect(CheckAnonym, &QCheckBox::toggled, this, &TFormSetup::anonymousToggled);
    ButtonClient = new QPushButton(m_groupFtp);
    ButtonClient->setObjectName(QStringLiteral("ButtonClient"));
    // Push buttons in a dialog take over Enter when they have the focus; switched off here, Enter
    // goes to OK, the default button.
    ButtonClient->setAutoDefault(false);
    connect(ButtonClient, &QPushButton::clicked, this, &TFormSetup::ButtonClientClick);
    EditClient = new QLineEdit(m_groupFtp);
    EditClient->setObjectName(QStringLiteral("EditClient"));
    LabelKeyring = new QLabel(m_groupFtp);
    LabelKeyring->setObjectName(QStringLiteral("LabelKeyring"));
    LabelKeyring->setWordWrap(true);
    // FormShow decides on each show whether this notice is needed.
    LabelKeyring->setVisible(false);
    m_labelUser->setBuddy(EditUser);
    m_labelPassword->setBuddy(MaskEditPass);
    m_labelServer->setBuddy(EditServer);
    auto* ftp = new QGridLayout(m_groupFtp);
    ftp->addWidget(m_labelUser, 0, 0);
    ftp->addWidget(EditUser, 0, 1);
    ftp->addWidget(m_labelPassword, 1, 0);
    ftp->addWidget(MaskEditPass, 1, 1);
    ftp->addWidget(m_labelServer, 2, 0);
    ftp->addWidget(EditServer, 2, 1);
    ftp->addWidget(CheckAnonym, 3, 1);
    ftp->addWidget(LabelKeyring, 4, 0, 1, 2);
    ftp->addWidget(ButtonClient, 5, 0);
    ftp->addWidget(EditClient, 5, 1);
    ftp->setColumnStretch(1, 1);

    // Browser and own web site.
    m_labelBrowser = new QLabel(this);
    EditBrowser = new QLineEdit(this);
    EditBrowser->setObjectName(QStringLiteral("EditBrowser"));
    ButtonBrowser = new QToolButton(this);
    ButtonBrowser->setObjectName(QStringLiteral("ButtonBrowser"));
    ButtonBrowser->setText(QStringLiteral("..."));
    connect(ButtonBrowser, &QToolButton::clicked, this, &TFormSetup::ButtonBrowserClick);
    m_labelBrowser->setBuddy(EditBrowser);
    m_labelMyUrl = new QLabel(this);
    EditMyUrl = new QLineEdit(this);
    EditMyUrl->setObjectName(QStringLiteral("EditMyUrl"));
    EditMyUrl->setPlaceholderText(QStringLiteral("http://www.example.com/"));
    EditMyUrl->setToolTip(QStringLiteral("http://www.example.com/"));
    m_labelMyUrl->setBuddy(EditMyUrl);
    auto* places = new QGridLayout;
    places->addWidget(m_labelBrowser, 0, 0);
    places->addWidget(EditBrowser, 0, 1);
    places->addWidget(ButtonBrowser, 0, 2);
    places->addWidget(m_labelMyUrl, 1, 0);
    places->addWidget(EditMyUrl, 1, 1, 1, 2);
    places->setColumnStretch(1, 1);

    PopupBrowser = new QMenu(this);
    PopupBrowser->setObjectName(QStringLiteral("PopupBrowser"));
    SelectBrowser = PopupBrowser->addAction(QString());
    PopupBrowser->addSeparator();
    BrowserFirefox = PopupBrowser->addAction(QStringLiteral("Firefox"));
    BrowserChrome = PopupBrowser->addAction(QStringLiteral("Chrome"));
    BrowserEdge = PopupBrowser->addAction(QStringLiteral("Edge"));

    auto* buttons = new QDialogButtonBox(this);
    ButtonOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Connected to the handler and not to accept(), because a failed save has to keep the dialog
    // open.
    connect(ButtonOK, &QPushButton::clicked, this, &TFormSetup::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(general);
    left->addWidget(m_groupLineNumbers);
    left->addWidget(m_groupColors);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_groupFtp);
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

    // The tab order follows this array: each neighbouring pair is linked from front to back, so a
    // new widget belongs at its place in the list.
    QWidget* order[] = {Edit2,
                        ComboISO,
                        RadioOn,
                        RadioOff,
                        m_colorButtons[0],
                        m_colorButtons[1],
                        m_colorButtons[2],
                        m_colorButtons[3],
                        m_colorButtons[4],
                        EditUser,
                        MaskEditPass,
                        EditServer,
                        CheckAnonym,
                        ButtonClient,
                        EditClient,
                        EditBrowser,
                        ButtonBrowser,
                        EditMyUrl,
                        ButtonOK,
                        ButtonCancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The read-only colour edits are shown, not typed into.
    for (QLineEdit* e : {EditIdentifier, EditParameter, EditValue, EditComment, EditAnd})
        e->setFocusPolicy(Qt::ClickFocus);

    // The widgets have no captions until this runs. FormShow calls it again, since PLanguage can
    // change between two shows.
    setCaptions();
}

void TFormSetup::setCaptions() {
    // Remembers the language the visible captions are in. FormShow may read another PLanguage from
    // the file afterwards, and the prompts of this dialog should still match what is on screen.
    m_captionLanguage = PLanguage;
    const int l = PLanguage;
    // Picks one of two texts for the language. The literals are UTF-8, so fromUtf8 is needed for
    // the umlauts.
    auto t = [l](const char* german, const char* english) {
        return byLanguage(l, QString::fromUtf8(german), QString::fromUtf8(english));
    };
    setWindowTitle(t("Einstellungen", "Settings"));
    m_labelFontSize->setText(t("Schrift&grösse", "Font &size"));
    m_groupLineNumbers->setTitle(t("Zeilennummerierung", "Line numbering"));
    RadioOn->setText(t("A&n", "O&n"));
    RadioOff->setText(t("Au&s", "O&ff"));
    m_labelCharset->setText(QStringLiteral("&HTML Charset"));
    m_groupColors->setTitle(t("Farben", "Colors"));
    const char* const names[5][2] = {{"Schlüsselwort", "Keyword"},
                                     {"Parameter", "Parameter"},
                                     {"Werte", "Values"},
                                     {"Kommentar", "Comments"},
                                     {"Entities", "Entities"}};
    for (int row = 0; row < 5; ++row) {
        m_colorLabels[row]->setText(t(names[row][0], names[row][1]));
        m_colorButtons[row]->setToolTip(t("Farbe auswählen", "Choose color"));
    }
    m_groupFtp->setTitle(QStringLiteral("FTP"));
    m_labelUser->setText(t("&Benutzer", "&User"));
    m_labelPassword->setText(t("&Passwort", "&Password"));
    m_labelServer->setText(QStringLiteral("Se&rver"));
    CheckAnonym->setText(t("An&onym", "An&onymous"));
    ButtonClient->setText(QStringLiteral("Ftp-&Client"));
    LabelKeyring->setText(t("Kein Schlüsselbund erreichbar: das Passwort gilt nur bis zum Programmende.",
                            "No keyring available: the password is kept for this session only."));
    m_labelBrowser->setText(t("E&xterner Browser", "E&xternal browser"));
    ButtonBrowser->setToolTip(t("Durchsuchen", "Open path"));
    m_labelMyUrl->setText(t("Eigene &Webseite (Url)", "Own &website (Url)"));
    ButtonCancel->setText(t("Abbrechen", "Cancel"));
    SelectBrowser->setText(t("Anderen Browser auswählen...", "Select new browser..."));
}

// Keeps the number and the painted colour together; the text of the edit is not touched, so a
// caller that changes the setting must also set that.
void TFormSetup::setSwatch(int row, int color) {
    m_swatch[row] = color;
    QPalette p = m_swatches[row]->palette();
    p.setColor(QPalette::Window, toQColor(color));
    m_swatches[row]->setPalette(p);
}

// Only greys the two fields out. Their text stays and is still saved, so unticking the box brings
// the old login back.
void TFormSetup::anonymousToggled(bool anonymous) {
    EditUser->setEnabled(!anonymous);
    MaskEditPass->setEnabled(!anonymous);
}

void TFormSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window returns.
    // Loading the file then would overwrite what the user has typed.
    if (!event->spontaneous()) FormShow();
}

// Puts the password, whether one was read, and whether the store is available into one value, so
// that FormShow can work without a second query.
TFormSetup::KeyringAnswer TFormSetup::askKeyring() {
    KeyringAnswer k;
    k.asked = true;
    k.known = passwordStore().read(k.password);
    k.available = passwordStore().available();
    return k;
}

void TFormSetup::setVisible(bool visible) {
    // The keyring answers through a nested event loop. Run inside the show, that loop hands
    // the window system's news of the bare, not yet sized window to the dialog, which then
    // stays 100 x 30 pixels on screen; so it is asked before the show begins.
    if (visible && !isVisible()) m_keyring = askKeyring();
    QDialog::setVisible(visible);
}

void TFormSetup::keyPressEvent(QKeyEvent* event) {
    // Only plain F1 is taken, and it is consumed even without a helpRequested callback. The rest
    // goes to QDialog, which handles Escape and Enter.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (helpRequested) helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Loads the dialog from the settings file, the keyring and the programs found on this machine.
// Most blank lines leave their field as it stands. The line numbers here must match the order in
// settingsLines.
void TFormSetup::FormShow() {
    // Takes the stored answer and resets it, so that the next show asks afresh. Without a stored
    // answer the keyring is asked here.
    const KeyringAnswer keyring = m_keyring.asked ? std::exchange(m_keyring, KeyringAnswer{}) : askKeyring();
    setCaptions();
    WinScp = findProgram("filezilla");

    const QStringList lines = readSettingsLines(IniDatei);
    auto line = [&](int n) { return settingsLine(lines, n); };
    auto blank = [&](int n) { return isBlankSetting(line(n)); };

    if (!blank(0)) Edit1->setText(line(0));
    if (!blank(1)) Edit2->setCurrentText(line(1));
    // Only the exact word "false" turns numbering off; any other content counts as on.
    ZeilenNummern = line(2) != QLatin1String("false");
    (ZeilenNummern ? RadioOn : RadioOff)->setChecked(true);
    if (!blank(3)) EditUser->setText(line(3));
    if (!blank(4)) {
        MaskEditPass->setText(line(4)); // an older file; the next OK moves it to the keyring
    } else if (keyring.known) {
        MaskEditPass->setText(keyring.password);
    }
    if (!blank(5)) EditServer->setText(line(5));
    // Anonymous is the default: only "UserLogin" selects a named login.
    const bool anonymous = line(6) != QLatin1String("UserLogin");
    CheckAnonym->setChecked(anonymous);
    // Called directly because toggled is sent only when the box changes; if it already had this
    // state, the fields would not be brought in line.
    anonymousToggled(anonymous);
    // Starts from the first charset, so an unknown or missing name ends there and does not keep
    // the choice of the previous show.
    ComboISO->setCurrentIndex(0);
    if (const int i = ComboISO->findText(line(7), Qt::MatchExactly); i >= 0) ComboISO->setCurrentIndex(i);
    if (!blank(8)) EditBrowser->setText(line(8));
    if (!blank(9)) EditIdentifier->setText(line(9));
    if (!blank(10)) EditParameter->setText(line(10));
    // One line holds three colours joined by semicolons: "255;32768;0" gives 255 for values, 32768
    // for comments and 0 for entities.
    if (!blank(11)) {
        EditValue->setText(FieldOfList(line(11), 0));
        EditComment->setText(FieldOfList(line(11), 1));
        EditAnd->setText(FieldOfList(line(11), 2));
    }
    // These lines have no widget. They are kept, trimmed, only so that settingsLines can write
    // them back and OK does not lose them.
    Reserved12 = line(12).trimmed();
    Reserved13 = line(13).trimmed();
    Reserved14 = line(14).trimmed();
    // The file's language wins; a file without one (a first start) keeps the caller's, so
    // that OK does not switch an English user to German.
    if (bool ok = false; !blank(15)) {
        // A number replaces PLanguage; text that is not a number leaves ok false and the language
        // as it was.
        const int language = line(15).trimmed().toInt(&ok);
        if (ok) PLanguage = language;
    }
    Utf8Marker = line(16).trimmed();
    if (!blank(17)) EditClient->setText(localProgram(line(17).trimmed()));
    EditMyUrl->setText(blank(19) ? QString() : line(19));
    Reserved20 = blank(20) ? QString() : line(20);

    Firefox = findProgram("firefox");
    Chrome = findProgram("google-chrome");
    // Chromium is only the second choice, tried when no google-chrome is found.
    if (Chrome.isEmpty()) Chrome = findProgram("chromium");
    Edge = findProgram("microsoft-edge");
    // The menu names the browser it would put in: Chromium is not Chrome.
    BrowserChrome->setText(chromeEntryCaption(BrowserPaths{QString(), Chrome, QString()}));

    const int buttonFace = fromQColor(palette().color(QPalette::Button));
    for (int row = 0; row < 3; ++row)
        setSwatch(row, buttonFace);
    const QLineEdit* edits[5] = {EditIdentifier, EditParameter, EditValue, EditComment, EditAnd};
    for (int row = 0; row < 5; ++row) {
        const QString v = edits[row]->text();
        // A blank row is skipped and the loop goes on, unlike an unreadable number, which ends it.
        if (isBlankSetting(v)) continue;
        bool ok = false;
        const int color = v.trimmed().toInt(&ok);
        if (!ok) break; // as before: the rows after an unreadable value keep their swatch
        setSwatch(row, color);
    }

    // Applies only when neither the file nor the field names a client: the program found above is
    // put in if it exists, otherwise xdg-open.
    if (isBlankSetting(EditClient->text()))
        EditClient->setText(!WinScp.isEmpty() && QFileInfo::exists(WinScp) ? WinScp
                                                                           : QStringLiteral("xdg-open"));

    LabelKeyring->setVisible(!keyring.available);
}

// Returns the chosen path, or an empty string when the chooser gives none; the callers test for
// empty before they fill a field.
QString TFormSetup::chooseProgram() {
    FileRequest r;
    r.folder = AllProgDir;
    // Programs here carry no extension, so the chooser shows every file.
    r.filter = byLanguage(m_captionLanguage, QStringLiteral("Alle (*)"), QStringLiteral("All (*)"));
    QString path;
    return prompts().openFileName(r, path) ? path : QString();
}

void TFormSetup::ButtonBrowserClick() {
    Abbruch = true;
    SelectBrowser->setText(byLanguage(m_captionLanguage, QString::fromUtf8("Anderen Browser auswählen..."),
                                      QStringLiteral("Select new browser...")));
    // Entries for browsers that were not found are hidden, so the menu offers only paths that
    // FormShow filled in. With none at all, the menu is skipped and the file chooser opens
    // directly.
    BrowserFirefox->setVisible(!Firefox.isEmpty());
    BrowserChrome->setVisible(!Chrome.isEmpty());
    BrowserEdge->setVisible(!Edge.isEmpty());
    if (!Firefox.isEmpty() || !Chrome.isEmpty() || !Edge.isEmpty()) {
        const QPoint at = ButtonBrowser->mapToGlobal(QPoint(0, 40));
        // A popupMenu callback, if set, stands in for the real menu and returns the chosen action,
        // so the menu can be answered without blocking in exec().
        QAction* chosen = popupMenu ? popupMenu(*PopupBrowser, at) : PopupBrowser->exec(at);
        QCoreApplication::processEvents();
        if (chosen == BrowserFirefox) EditBrowser->setText(Firefox);
        if (chosen == BrowserChrome) EditBrowser->setText(Chrome);
        if (chosen == BrowserEdge) EditBrowser->setText(Edge);
        // Closing the menu without a choice gives null, which also ends here with the field
        // unchanged. Only the "select new browser" entry goes on to the file chooser.
        if (chosen != SelectBrowser) return;
    }
    // Nothing installed to offer, or the user wants another one.
    Abbruch = false;
    const QString path = chooseProgram();
    if (!path.isEmpty()) EditBrowser->setText(path);
}

void TFormSetup::ButtonClientClick() {
    EditClient->clear();
    const QString path = chooseProgram();
    if (!path.isEmpty()) EditClient->setText(path);
}

void TFormSetup::ColorButtonClick(int row) {
    int color = m_swatch.at(row);
    // The colour goes in as the starting value and comes back as the choice. When the chooser
    // returns false, both swatch and text keep the old colour.
    if (!prompts().chooseColor(color)) return;
    setSwatch(row, color);
    QLineEdit* edits[5] = {EditIdentifier, EditParameter, EditValue, EditComment, EditAnd};
    // Written as a decimal number because FormShow reads it back with toInt: pure green is stored
    // as 65280, that is 255 * 256.
    edits[row]->setText(QString::number(color));
}

QStringList TFormSetup::settingsLines() const {
    return {Edit1->text(),
            Edit2->currentText(),
            RadioOff->isChecked() ? QStringLiteral("false") : QStringLiteral("true"),
            EditUser->text(),
            QString(), // the password goes to the keyring, never into the file
            EditServer->text(),
            CheckAnonym->isChecked() ? QStringLiteral("Anonymous") : QStringLiteral("UserLogin"),
            ComboISO->currentText(),
            EditBrowser->text(),
            EditIdentifier->text(),
            EditParameter->text(),
            EditValue->text().trimmed() + u';' + EditComment->text().trimmed() + u';' +
                EditAnd->text().trimmed(),
            Reserved12,
            Reserved13,
            Reserved14,
            QString::number(PLanguage),
            ComboISO->currentText() == QLatin1String("UTF-8") ? QStringLiteral("UTF-8") : QString(),
            EditClient->text().trimmed(),
            QStringLiteral("false"),
            EditMyUrl->text().trimmed(),
            Reserved20.isEmpty() ? QStringLiteral(" ") : Reserved20};
}

void TFormSetup::ButtonOKClick() {
    QString error;
    // The file comes first: if it cannot be written, the user sees the reason, the password store
    // stays untouched and the dialog remains open with the entries intact.
    if (!writeSettingsLines(IniDatei, settingsLines(), &error)) {
        const QString text =
            byLanguage(m_captionLanguage, germanMessages().value(24), englishMessages().value(24));
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(text + IniDatei, error));
        return;
    }
    passwordStore().write(MaskEditPass->text());
    // Updated only after a successful save, so a cancelled dialog leaves the value that FormShow
    // read from the file.
    ZeilenNummern = RadioOn->isChecked();
    accept();
}
