#include "ColorWindow.h"

#include "Artwork.h"
#include "ChromaPrompts.h"
#include "ColorTrackBar.h"
#include "ScreenFit.h"
#include "SystemColors.h"
#include "AboutBox.h"
#include "HelpWindow.h"
#include "StartScreen.h"
#include "WebAddresses.h"
#include "core/ColorSettings.h"
#include "core/VersionCheck.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <filesystem>

using namespace chroma;

namespace {

std::optional<QColor> grabScreenPixel(const QPoint& global) {
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    const QPoint local = global - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1) return std::nullopt;
    return pixel.pixelColor(0, 0);
}

QLineEdit* channelEdit(QWidget* parent) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e));
    e->setFixedWidth(48);
    e->setToolTip(QStringLiteral("0 - 255"));
    return e;
}

QToolButton* copyButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setIcon(copyIcon());
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

TFormColor::TFormColor(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Chromaset free"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    screenPixel = grabScreenPixel;

    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Channels: label, field and slider per row, the copy button beside all three, the swatch.
    LabelRed = new QLabel(QStringLiteral("R"), central);
    LabelGreen = new QLabel(QStringLiteral("G"), central);
    LabelBlue = new QLabel(QStringLiteral("B"), central);
    EditRed = channelEdit(central);
    EditGreen = channelEdit(central);
    EditBlue = channelEdit(central);
    LabelRed->setBuddy(EditRed);
    LabelGreen->setBuddy(EditGreen);
    LabelBlue->setBuddy(EditBlue);
    ColorBarRed = new ColorTrackBar(central);
    ColorBarGreen = new ColorTrackBar(central);
    ColorBarBlue = new ColorTrackBar(central);
    ColorBarRed->setGradient(Qt::white, QColor(139, 0, 0));
    ColorBarGreen->setGradient(Qt::white, QColor(0, 100, 0));
    ColorBarBlue->setGradient(Qt::white, QColor(0, 0, 255));
    SpeedButton3 = copyButton(central);
    SpeedButton3->setFixedSize(30, 86);
    Panel1 = new QFrame(central);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setFrameShadow(QFrame::Plain);
    Panel1->setLineWidth(1);
    {
        // A plain dark edge, so that white and light colours still show where the swatch ends.
        QPalette edge = Panel1->palette();
        edge.setColor(QPalette::WindowText, QColor(110, 110, 110));
        Panel1->setPalette(edge);
    }
    Panel1->setAutoFillBackground(true);
    Panel1->setFixedSize(96, 86);

    auto* channels = new QGridLayout;
    channels->setHorizontalSpacing(8);
    channels->setVerticalSpacing(6);
    QLabel* labels[] = {LabelRed, LabelGreen, LabelBlue};
    QLineEdit* edits[] = {EditRed, EditGreen, EditBlue};
    ColorTrackBar* bars[] = {ColorBarRed, ColorBarGreen, ColorBarBlue};
    for (int i = 0; i < 3; ++i) {
        QFont bold = labels[i]->font();
        bold.setBold(true);
        labels[i]->setFont(bold);
        channels->addWidget(labels[i], i, 0);
        channels->addWidget(edits[i], i, 1);
        channels->addWidget(bars[i], i, 2);
    }
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addLayout(channels, 1);
    top->addWidget(SpeedButton3);
    top->addWidget(Panel1);

    Slider4 = new ColorTrackBar(central);
    Slider4->setGradient(Qt::black, Qt::white);

    // The two codes: label above the field, the copy button and the conversion beside it.
    LabelHtml = new QLabel(QStringLiteral("HTML"), central);
    LabelTColor = new QLabel(QStringLiteral("TColor"), central);
    EditHtml = new QLineEdit(central);
    EditTColor = new QLineEdit(central);
    LabelHtml->setBuddy(EditHtml);
    LabelTColor->setBuddy(EditTColor);
    EditHtml->setFixedWidth(104);
    EditTColor->setFixedWidth(104);
    SpeedButton1 = copyButton(central);
    SpeedButton2 = copyButton(central);
    SpeedButton1->setFixedSize(28, 26);
    SpeedButton2->setFixedSize(28, 26);
    Button2 = new QPushButton(QStringLiteral("Html->RGB/TColor"), central);
    Button2->setToolTip(QStringLiteral("Convert Html code to RGB/TColor"));
    Button3 = new QPushButton(QStringLiteral("TColor->RGB/Html"), central);
    Button3->setToolTip(QStringLiteral("Convert TColor code to RGB/Html "));
    Button2->setMinimumWidth(Button2->sizeHint().width());
    Button3->setMinimumWidth(Button3->sizeHint().width());
    Button2->setAutoDefault(false);
    Button3->setAutoDefault(false);

    Button1 = new QToolButton(central);
    Button1->setIcon(pipetteIcon());
    Button1->setIconSize(QSize(32, 32));
    Button1->setFixedSize(46, 46);
    Button1->setFocusPolicy(Qt::NoFocus); // it works by dragging only
    ButtonPalette = new QToolButton(central);
    ButtonPalette->setIcon(paletteIcon());
    ButtonPalette->setIconSize(QSize(32, 32));
    ButtonPalette->setFixedSize(46, 46);
    ButtonPalette->setFocusPolicy(Qt::TabFocus);

    auto* codes = new QGridLayout;
    codes->setHorizontalSpacing(5);
    codes->setVerticalSpacing(2);
    codes->addWidget(LabelHtml, 0, 0);
    codes->addWidget(EditHtml, 1, 0);
    codes->addWidget(SpeedButton1, 1, 1);
    codes->addWidget(Button2, 1, 2);
    codes->setRowMinimumHeight(2, 8);
    codes->addWidget(LabelTColor, 3, 0);
    codes->addWidget(EditTColor, 4, 0);
    codes->addWidget(SpeedButton2, 4, 1);
    codes->addWidget(Button3, 4, 2);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(8);
    tools->addWidget(Button1);
    tools->addWidget(ButtonPalette);
    auto* middle = new QHBoxLayout;
    middle->addLayout(codes);
    middle->addStretch();
    middle->addLayout(tools);

    ButtonNew = new QPushButton(central);
    ButtonQuit = new QPushButton(central);
    ButtonNew->setFlat(true);
    ButtonQuit->setFlat(true);
    ButtonNew->setAutoDefault(false);
    ButtonQuit->setAutoDefault(false);
    ButtonNew->setMinimumWidth(84);
    ButtonQuit->setMinimumWidth(84);
    ButtonNew->setCursor(Qt::PointingHandCursor);
    ButtonQuit->setCursor(Qt::PointingHandCursor);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ButtonNew);
    bottom->addWidget(ButtonQuit);

    PanelInfo = new QLabel(central);
    PanelInfo->setFrameShape(QFrame::Panel);
    PanelInfo->setFrameShadow(QFrame::Sunken);
    PanelInfo->setFixedHeight(22);
    PanelInfo->setIndent(12);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 12, 16, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addWidget(Slider4);
    layout->addStretch(1);
    layout->addLayout(middle);
    layout->addStretch(2);
    layout->addLayout(bottom);
    layout->addWidget(PanelInfo);

    // The menu.
    Men1 = menuBar()->addMenu(QString());
    Neu1 = Men1->addMenu(QString());
    English1 = Neu1->addAction(QStringLiteral("English"));
    German1 = Neu1->addAction(QStringLiteral("German"));
    auto* languages = new QActionGroup(this);
    for (QAction* a : {English1, German1}) {
        a->setCheckable(true);
        languages->addAction(a);
    }
    Men1->addSeparator();
    Reset1 = Men1->addAction(QStringLiteral("Reset"));
    Men1->addSeparator();
    Palette1 = Men1->addAction(QStringLiteral("Palette"));
    Palette1->setVisible(false);
    PaletteSeparator = Men1->addSeparator();
    PaletteSeparator->setVisible(false);
    Updates1 = Men1->addAction(QStringLiteral("Updates"));
    Men1->addSeparator();
    About1 = Men1->addAction(QString());
    Men1->addSeparator();
    Beenden1 = Men1->addAction(QString());
    Beenden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    AboutBox = new TAboutBox(this);
    FormHelp = new TFormHelp(this);
    FormHilfe = new TFormHilfe(this);
    FormShareInfo = new TFormShareInfo(this);

    connect(EditRed, &QLineEdit::textChanged, this, &TFormColor::EditRedChange);
    connect(EditGreen, &QLineEdit::textChanged, this, &TFormColor::EditGreenChange);
    connect(EditBlue, &QLineEdit::textChanged, this, &TFormColor::EditBlueChange);
    connect(ColorBarRed, &ColorTrackBar::posChanged, this, &TFormColor::ColorBarRedPosChange);
    connect(ColorBarGreen, &ColorTrackBar::posChanged, this, &TFormColor::ColorBarGreenPosChange);
    connect(ColorBarBlue, &ColorTrackBar::posChanged, this, &TFormColor::ColorBarBluePosChange);
    connect(Slider4, &ColorTrackBar::posChanged, this, &TFormColor::Slider4Change);
    connect(Button2, &QPushButton::clicked, this, &TFormColor::BitBtn3Click);
    connect(Button3, &QPushButton::clicked, this, &TFormColor::ButtonColClick);
    connect(EditHtml, &QLineEdit::returnPressed, this, &TFormColor::BitBtn3Click);
    connect(EditTColor, &QLineEdit::returnPressed, this, &TFormColor::ButtonColClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormColor::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormColor::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormColor::SpeedButton3Click);
    connect(ButtonPalette, &QToolButton::clicked, this, &TFormColor::ButtonPaletteClick);
    connect(ButtonNew, &QPushButton::clicked, this, &TFormColor::ButtonNewClick);
    connect(ButtonQuit, &QPushButton::clicked, this, &TFormColor::ButtonQuitClick);
    connect(English1, &QAction::triggered, this, &TFormColor::English1Click);
    connect(German1, &QAction::triggered, this, &TFormColor::German1Click);
    connect(Reset1, &QAction::triggered, this, &TFormColor::Reset1Click);
    connect(Palette1, &QAction::triggered, this, &TFormColor::ButtonPaletteClick);
    connect(Updates1, &QAction::triggered, this, &TFormColor::ButtonUpdateClick);
    connect(About1, &QAction::triggered, this, &TFormColor::About1Click);
    connect(Beenden1, &QAction::triggered, this, &TFormColor::ButtonQuitClick);
    // One application-wide filter sees every key of the window first and the picker's mouse.
    qApp->installEventFilter(this);

    setTabOrder(EditRed, ColorBarRed);
    setTabOrder(ColorBarRed, EditGreen);
    setTabOrder(EditGreen, ColorBarGreen);
    setTabOrder(ColorBarGreen, EditBlue);
    setTabOrder(EditBlue, ColorBarBlue);
    setTabOrder(ColorBarBlue, SpeedButton3);
    setTabOrder(SpeedButton3, Slider4);
    setTabOrder(Slider4, EditHtml);
    setTabOrder(EditHtml, SpeedButton1);
    setTabOrder(SpeedButton1, Button2);
    setTabOrder(Button2, EditTColor);
    setTabOrder(EditTColor, SpeedButton2);
    setTabOrder(SpeedButton2, Button3);
    setTabOrder(Button3, ButtonPalette);
    setTabOrder(ButtonPalette, ButtonNew);
    setTabOrder(ButtonNew, ButtonQuit);

    paintSwatch(0xFFFFFF);
    ApplyLanguage();
    setFixedSize(421, 344 + menuBar()->sizeHint().height());
}

TFormColor::~TFormColor() {
    qApp->removeEventFilter(this);
    m_cancelUpdate = true;
    if (m_updateThread) {
        m_updateThread->wait();
        delete m_updateThread;
    }
}

QString TFormColor::updatePageAddress() const {
    return updatePage(Language);
}

// ---- the channel rule -----------------------------------------------------------------------

QString TFormColor::errorTitle() const {
    return Language == 0 ? QStringLiteral("Fehler") : QStringLiteral("Error");
}

void TFormColor::showError(const QString& text) {
    chromaPrompts().message(MsgKind::Error, errorTitle(), text, MsgButtons::Ok);
}

void TFormColor::channelChange(QLineEdit* edit, ColorTrackBar* bar) {
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) return;
    const auto n = parseInteger(text);
    if (!n) {
        showError(m_invalidValueText);
        return;
    }
    // A value the slider cannot take leaves it where it is; the next conversion reports it.
    if (*n >= bar->minimum() && *n <= bar->maximum()) bar->setPosition(int(*n));
}

void TFormColor::barPosChange(ColorTrackBar* bar, QLineEdit* edit) {
    edit->setText(QString::number(bar->position()));
    if (!m_writingChannels) BitBtn1Click();
}

void TFormColor::writeChannels(int r, int g, int b) {
    // The three fields are written one after another; converting after each would read a set
    // that is only half new, and report a field the user left empty or out of range that the
    // next write replaces anyway. The colour is converted once, when all three stand.
    const int before[] = {ColorBarRed->position(), ColorBarGreen->position(), ColorBarBlue->position()};
    m_writingChannels = true;
    EditRed->setText(QString::number(r));
    EditGreen->setText(QString::number(g));
    EditBlue->setText(QString::number(b));
    m_writingChannels = false;
    if (ColorBarRed->position() != before[0] || ColorBarGreen->position() != before[1] ||
        ColorBarBlue->position() != before[2])
        BitBtn1Click();
}

void TFormColor::EditRedChange() {
    channelChange(EditRed, ColorBarRed);
}
void TFormColor::EditGreenChange() {
    channelChange(EditGreen, ColorBarGreen);
}
void TFormColor::EditBlueChange() {
    channelChange(EditBlue, ColorBarBlue);
}
void TFormColor::ColorBarRedPosChange() {
    barPosChange(ColorBarRed, EditRed);
}
void TFormColor::ColorBarGreenPosChange() {
    barPosChange(ColorBarGreen, EditGreen);
}
void TFormColor::ColorBarBluePosChange() {
    barPosChange(ColorBarBlue, EditBlue);
}

void TFormColor::paintSwatch(ColorValue value) {
    m_swatch = value;
    const ColorValue rgb = colorToRgb(value, systemColorValue);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(redOf(rgb), greenOf(rgb), blueOf(rgb)));
    Panel1->setPalette(pal);
    Panel1->update();
}

// ---- conversions ----------------------------------------------------------------------------

void TFormColor::BitBtn1Click() {
    const bool de = Language == 0;
    const QString noValues =
        de ? QStringLiteral("Bitte RGB Werte angeben!") : QStringLiteral("Please enter RGB values!");
    const QString outOfRange = de ? QStringLiteral("Ungültige RGB Werte! Gültiger Wertebereich: 0 bis 255.")
                                  : QStringLiteral("Invalid RGB values! 0 to 255 only!");
    const QString failed =
        de ? QStringLiteral("Farbkonvertierung fehlgeschlagen!") : QStringLiteral("Converting color failed!");

    const QString texts[] = {EditRed->text().trimmed(), EditGreen->text().trimmed(),
                             EditBlue->text().trimmed()};
    for (const QString& t : texts)
        if (t.isEmpty()) {
            showError(noValues);
            return;
        }
    qint64 v[3];
    for (int i = 0; i < 3; ++i) {
        const auto n = parseInteger(texts[i]);
        if (!n) {
            showError(failed);
            return;
        }
        v[i] = *n;
    }
    for (qint64 c : v)
        if (c < 0 || c > 255) {
            showError(outOfRange);
            return;
        }
    const QString html = channelsToHtml(int(v[0]), int(v[1]), int(v[2]));
    EditHtml->setText(html);
    const ColorValue value = *HtmlToColorValue(html);
    paintSwatch(value);
    EditTColor->setText(colorToText(value));
}

void TFormColor::BitBtn3Click() {
    const bool de = Language == 0;
    const QString noValue =
        de ? QStringLiteral("Bitte HTML Farbwert angeben") : QStringLiteral("Please enter html value!");
    const QString failed =
        de ? QStringLiteral("Farbconvertierun fehlgeschlagen!") : QStringLiteral("Converting color failed!");

    QString html = EditHtml->text().trimmed();
    if (html.isEmpty()) {
        showError(noValue);
        return;
    }
    if (!html.startsWith(QLatin1Char('#'))) {
        html.prepend(QLatin1Char('#'));
        EditHtml->setText(html);
    }
    // Everything is read before anything is written, so a bad code changes no field.
    const auto full = normalizeHtml(html);
    const auto value = full ? HtmlToColorValue(*full) : std::nullopt;
    if (!value) {
        showError(failed);
        return;
    }
    if (*full != html) EditHtml->setText(*full);
    paintSwatch(*value);
    EditTColor->setText(colorToText(*value));
    writeChannels(redOf(*value), greenOf(*value), blueOf(*value));
    UpdateBrightnessRatios();
}

void TFormColor::ButtonColClick() {
    const QString text = EditTColor->text().trimmed();
    if (text.isEmpty()) return;
    const auto value = textToColor(text);
    if (!value) {
        showError(m_invalidValueText);
        return;
    }
    EditHtml->setText(colorToHtml(*value, systemColorValue));
    BitBtn3Click();
}

void TFormColor::UpdateBrightnessRatios() {
    const auto r = parseInteger(EditRed->text().trimmed());
    const auto g = parseInteger(EditGreen->text().trimmed());
    const auto b = parseInteger(EditBlue->text().trimmed());
    if (!r || !g || !b) return;
    if (const auto taken = ratiosOf(int(*r), int(*g), int(*b))) m_ratios = *taken;
    // The slider follows red without rescaling: the colour just converted must stay as it is,
    // and only a move by the user applies the ratios.
    const QSignalBlocker quiet(Slider4);
    Slider4->setPosition(int(*r));
}

void TFormColor::Slider4Change() {
    const int p = Slider4->position();
    const Channels c = applyBrightness(p, m_ratios);
    writeChannels(p, c.g, c.b);
}

// ---- clipboard, New, Quit -------------------------------------------------------------------

void TFormColor::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    PanelInfo->setText(m_clipboardText);
}

void TFormColor::SpeedButton1Click() {
    if (EditHtml->text().trimmed().isEmpty()) return;
    EditHtml->selectAll();
    copyToClipboard(EditHtml->text());
}

void TFormColor::SpeedButton2Click() {
    if (EditTColor->text().trimmed().isEmpty()) return;
    EditTColor->selectAll();
    copyToClipboard(EditTColor->text());
}

void TFormColor::SpeedButton3Click() {
    copyToClipboard(
        QStringLiteral("rgb(%1,%2,%3)").arg(EditRed->text(), EditGreen->text(), EditBlue->text()));
}

void TFormColor::ButtonNewClick() {
    ClearAll();
}

void TFormColor::ButtonQuitClick() {
    close();
}

void TFormColor::ClearAll() {
    // New sets every control itself; letting the channel rule run on the way would only
    // convert half-cleared fields.
    for (QLineEdit* e : {EditRed, EditGreen, EditBlue}) {
        const QSignalBlocker quiet(e);
        e->setText(QStringLiteral("0"));
    }
    for (ColorTrackBar* bar : {ColorBarRed, ColorBarGreen, ColorBarBlue, Slider4}) {
        const QSignalBlocker quiet(bar);
        bar->setPosition(0);
    }
    paintSwatch(0xFFFFFF);
    EditHtml->clear();
    EditTColor->clear();
}

// ---- start-up, language, settings ---------------------------------------------------------

void TFormColor::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (m_shown) return;
    m_shown = true;
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TFormColor::FormShow() {
    m_paletteHtml.clear();
    Language = 1;
    if (programFileName.isEmpty())
        programFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    const QString folder = dataFolderPath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), ec);
    if (ec)
        chromaPrompts().message(
            MsgKind::Error, errorTitle(),
            QStringLiteral("%1\n%2").arg(folder, QString::fromLocal8Bit(ec.message().c_str())));
    m_settingsPath = settingsFilePath(folder);

    for (QWidget* w : findChildren<QWidget*>())
        w->setToolTipDuration(6000);
    ClearAll();
    const QString languageName =
        systemLanguageName.isEmpty() ? QLocale::system().nativeLanguageName() : systemLanguageName;
    if (isGermanLanguageName(languageName)) Language = 0;
    if (QFile::exists(m_settingsPath)) LoadSettings();
    ApplyLanguage();
    // The start screen and the update check wait until the window is on the screen.
    QTimer::singleShot(0, this, &TFormColor::startUpSequence);
}

void TFormColor::startUpSequence() {
    if (arguments.value(0) != QLatin1String("html")) {
        FormShareInfo->SLanguage = Language;
        chromaPrompts().execDialog(*FormShareInfo);
    }
    StartUpdateCheck();
}

void TFormColor::LoadSettings() {
    QString problem;
    Language = loadLanguage(m_settingsPath, Language, &problem);
    if (!problem.isEmpty()) chromaPrompts().message(MsgKind::Error, errorTitle(), problem);
}

void TFormColor::SaveSettings() {
    if (m_settingsPath.isEmpty()) return;
    if (!saveLanguage(m_settingsPath, Language))
        chromaPrompts().message(MsgKind::Error, errorTitle(),
                                Language == 0 ? QStringLiteral("Speichern der INI-Datei fehlgeschlagen!")
                                              : QStringLiteral("Saving INI file failed!"));
}

void TFormColor::closeEvent(QCloseEvent* e) {
    if (m_picking) Button1MouseUp();
    SaveSettings();
    e->accept();
}

void TFormColor::English1Click() {
    Language = 1;
    ApplyLanguage();
}

void TFormColor::German1Click() {
    Language = 0;
    ApplyLanguage();
}

// Qt's own buttons and the colour dialog speak the window's language.
static void applyQtTranslation(bool german) {
    static QTranslator* translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (!german) return;
    auto* t = new QTranslator;
    if (t->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        translator = t;
    } else {
        delete t;
    }
}

void TFormColor::ApplyLanguage() {
    const bool de = Language == 0;
    applyQtTranslation(de);
    (de ? German1 : English1)->setChecked(true);
    Men1->setTitle(de ? QStringLiteral("Optionen") : QStringLiteral("Options"));
    Neu1->setTitle(de ? QStringLiteral("Sprache") : QStringLiteral("Language"));
    English1->setText(de ? QStringLiteral("Englisch") : QStringLiteral("English"));
    German1->setText(de ? QStringLiteral("Deutsch") : QStringLiteral("German"));
    Reset1->setText(de ? QStringLiteral("Zurücksetzen") : QStringLiteral("Reset"));
    Button2->setToolTip(de ? QStringLiteral("Html Code in RGB/TColor umrechnen")
                           : QStringLiteral("Convert Html code to RGB/TColor"));
    Button3->setToolTip(de ? QStringLiteral("TColor Wert in RGB/Html umrechnen")
                           : QStringLiteral("Convert TColor code to RGB/Html "));
    ButtonNew->setText(de ? QStringLiteral("Neu") : QStringLiteral("New"));
    ButtonQuit->setText(de ? QStringLiteral("Beenden") : QStringLiteral("Quit"));
    About1->setText(de ? QStringLiteral("Über..") : QStringLiteral("About..."));
    Beenden1->setText(de ? QStringLiteral("Beenden") : QStringLiteral("Quit"));
    m_invalidValueText = de ? QStringLiteral("Unültiger Farbwert!") : QStringLiteral("Invalid color value!");
    m_updateNotice = de ? QStringLiteral("Update verfügbar") : QStringLiteral("Update available");
    m_clipboardText = de ? QStringLiteral("Wert(e) in die Zwischenablage kopiert")
                         : QStringLiteral("Value(s) copied to clipboard");
    Button1->setToolTip(
        de ? QStringLiteral("Halten Sie die linke Maustaste gedrückt und ziehen sie über den "
                            "gewünschten Bildschirmbereich")
           : QStringLiteral("Hold down left mouse button and drag cursor over the desired desktop area"));
    ButtonPalette->setToolTip(de ? QStringLiteral("Farbpalette") : QStringLiteral("Color palette"));
    SpeedButton1->setToolTip(de ? QStringLiteral("Html Code in die Zwischenablage kopieren")
                                : QStringLiteral("Copy Html color to clipboard"));
    SpeedButton2->setToolTip(de ? QStringLiteral("TColor Wert in die Zwischenablage kopieren")
                                : QStringLiteral("Copy TColor to clipboard"));
    SpeedButton3->setToolTip(de ? QStringLiteral("RGB Werte in die Zwischenablage kopieren")
                                : QStringLiteral("Copy RGB values to clipboard"));
    // The message already showing follows the language too.
    if (!PanelInfo->text().isEmpty()) PanelInfo->setText(m_clipboardText);
    Button1->setAccessibleName(Button1->toolTip());
    ButtonPalette->setAccessibleName(ButtonPalette->toolTip());
    ButtonNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
}

// ---- menu, help, palette ---------------------------------------------------------------------

void TFormColor::Reset1Click() {
    if (m_paletteHtml.isEmpty()) return;
    EditHtml->setText(m_paletteHtml);
    BitBtn3Click();
}

void TFormColor::ButtonPaletteClick() {
    ClearAll();
    // The dialog opens where the user left it last time, as a dialog kept between uses does.
    QColor chosen = m_paletteHtml.isEmpty() ? QColor(Qt::white) : QColor(m_paletteHtml);
    if (!chromaPrompts().chooseColor(chosen)) return;
    const QString html = colorToHtml(rgbValue(chosen.red(), chosen.green(), chosen.blue()), systemColorValue);
    EditHtml->setText(html);
    m_paletteHtml = html;
    BitBtn3Click();
}

void TFormColor::About1Click() {
    AboutBox->ALanguage = Language;
    AboutBox->LabelVersion->setText(
        (Language == 0 ? QStringLiteral("Version ") : QStringLiteral("Release ")) + localVersionText());
    chromaPrompts().execDialog(*AboutBox);
}

void TFormColor::ShowHelp() {
    if (Language != 0)
        chromaPrompts().execDialog(*FormHelp);
    else
        chromaPrompts().execDialog(*FormHilfe);
}

void TFormColor::FormKeyDown(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        e->accept();
        ShowHelp();
    }
}

bool TFormColor::eventFilter(QObject* watched, QEvent* e) {
    // Every window of the program opens on the screen, whatever the scale factor makes of
    // its designed size; menus and tips place themselves.
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) fitShownWindow(*widget);
    }
    if (watched == Button1) {
        auto* me = static_cast<QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (me->button() == Qt::LeftButton) Button1MouseDown();
            break;
        case QEvent::MouseMove:
            if (m_picking) Button1MouseMove(me->globalPosition().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            if (me->button() == Qt::LeftButton) Button1MouseUp();
            break;
        default:
            break;
        }
        return false;
    }
    // Every key of this window passes here first, whichever control has the focus.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* ke = static_cast<QKeyEvent*>(e);
        FormKeyDown(ke);
        if (ke->isAccepted() && ke->key() == Qt::Key_F1) return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void TFormColor::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 20, 20);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

// ---- the screen picker ------------------------------------------------------------------------

void TFormColor::Button1MouseDown() {
    if (m_picking) return;
    QGuiApplication::setOverrideCursor(pipetteCursor());
    Button1->grabMouse();
    m_picking = true;
}

void TFormColor::Button1MouseMove(const QPoint& globalPos) {
    if (!m_picking || !screenPixel) return;
    // Where the screen cannot be read, the swatch keeps the last colour it could.
    const auto c = screenPixel(globalPos);
    if (!c) return;
    m_lastPicked = rgbValue(c->red(), c->green(), c->blue());
    paintSwatch(m_lastPicked);
}

void TFormColor::Button1MouseUp() {
    if (!m_picking) return;
    m_picking = false;
    QGuiApplication::restoreOverrideCursor();
    Button1->releaseMouse();
    paintSwatch(m_lastPicked);
    EditTColor->setText(colorToText(m_lastPicked));
    ButtonColClick();
}

// ---- the update check -------------------------------------------------------------------------

void TFormColor::StartUpdateCheck() {
    if (m_updateThread) return;
    const QString server = updateServer();
    const QString name = programFileName;
    m_cancelUpdate = false;
    // The request may take seconds; it runs beside the window and posts its reply back.
    m_updateThread = QThread::create([this, server, name] {
        RequestOptions options;
        options.cancel = &m_cancelUpdate;
        const QString reply = RequestLatestVersion(server, name, options);
        QMetaObject::invokeMethod(
            this, [this, reply] { updateCheckReplied(reply); }, Qt::QueuedConnection);
    });
    m_updateThread->start();
}

void TFormColor::updateCheckReplied(const QString& reply) {
    if (m_updateThread) {
        m_updateThread->wait();
        delete m_updateThread;
        m_updateThread = nullptr;
    }
    const bool offered = IsUpdateAvailable(localVersionText(), reply);
    if (offered && chromaPrompts().message(MsgKind::Information, QStringLiteral("Updates"), m_updateNotice,
                                           MsgButtons::OkCancel) == MsgAnswer::Ok)
        OpenInShell(updatePageAddress());
    emit updateCheckFinished(offered);
}

void TFormColor::ButtonUpdateClick() {
    OpenInShell(updatePageAddress());
}

void TFormColor::OpenInShell(const QString& address) {
    if (!chromaPrompts().openUrl(QUrl::fromUserInput(address)))
        chromaPrompts().message(MsgKind::Warning, QStringLiteral("Chromaset free"),
                                Language == 0 ? QStringLiteral("Seite/Programm konnte nicht geöffnet werden!")
                                              : QStringLiteral("Could not launch page/app!"));
}
