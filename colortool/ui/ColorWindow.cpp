/*
 * Keeps one colour in step across RGB fields, sliders, an HTML code, a TColor value and a swatch.
 * Slider moves, including those caused by typing, lead to convertChannels, which writes the codes.
 * Codes, palette choices and picked pixels go through convertHtml, which writes the channels.
 * Unchanged values send no signals, which ends the loops between fields and sliders, and
 * m_writingChannels holds back conversion while the fields are half written. The first show
 * settles folder and language, then queues the start screen and the update check, whose thread
 * posts its reply back to the window.
 */
#include "ColorWindow.h"

#include "AboutBox.h"
#include "Artwork.h"
#include "ChromaPrompts.h"
#include "ColorTrackBar.h"
#include "HelpWindow.h"
#include "ScreenFit.h"
#include "StartScreen.h"
#include "SystemColors.h"
#include "WebAddresses.h"
#include "core/ColorSettings.h"
#include "core/VersionCheck.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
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
#include <QTranslator>
#include <QVBoxLayout>

#include <filesystem>

using namespace chroma;

namespace {

// Reads the single pixel under a global position, or gives nothing when there is no screen or the
// grab comes back empty. A point that lies on no screen is tried against the primary one.
std::optional<QColor> grabScreenPixel(const QPoint& global) {
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    // The grab counts from the screen's own corner: on a screen that starts at x = 1920, global x
    // 2000 becomes 80.
    const QPoint local = global - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1) return std::nullopt;
    // On a scaled screen the grabbed spot may hold several device pixels; the first one is taken.
    return pixel.pixelColor(0, 0);
}

QLineEdit* channelEdit(QWidget* parent) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator limits typing to three digits but lets 999 and an empty field through, so
    // convertChannels still has to check for both. It does not apply to setText.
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
    // The button is reachable by Tab, but a click on it does not pull the focus out of the field
    // being copied.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

ColorWindow::ColorWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Chromaset free"));
    // With CustomizeWindowHint the title bar gets just the parts listed here. There is no maximise
    // button, which suits the fixed size set at the end.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The pixel reader is a replaceable member; pickAt calls whatever stands here and does nothing
    // when it is empty.
    screenPixel = grabScreenPixel;

    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Channels: label, field and slider per row, the copy button beside all three, the swatch.
    auto* redLabel = new QLabel(QStringLiteral("R"), central);
    auto* greenLabel = new QLabel(QStringLiteral("G"), central);
    auto* blueLabel = new QLabel(QStringLiteral("B"), central);
    m_redEdit = channelEdit(central);
    m_greenEdit = channelEdit(central);
    m_blueEdit = channelEdit(central);
    redLabel->setBuddy(m_redEdit);
    greenLabel->setBuddy(m_greenEdit);
    blueLabel->setBuddy(m_blueEdit);
    m_redSlider = new ColorTrackBar(central);
    m_greenSlider = new ColorTrackBar(central);
    m_blueSlider = new ColorTrackBar(central);
    m_redSlider->setGradient(Qt::white, QColor(139, 0, 0));
    m_greenSlider->setGradient(Qt::white, QColor(0, 100, 0));
    m_blueSlider->setGradient(Qt::white, QColor(0, 0, 255));
    m_copyRgbButton = copyButton(central);
    m_copyRgbButton->setFixedSize(30, 86);
    m_swatchFrame = new QFrame(central);
    m_swatchFrame->setFrameShape(QFrame::Box);
    m_swatchFrame->setFrameShadow(QFrame::Plain);
    m_swatchFrame->setLineWidth(1);
    {
        // A plain dark edge, so that white and light colours still show where the swatch ends.
        QPalette edge = m_swatchFrame->palette();
        edge.setColor(QPalette::WindowText, QColor(110, 110, 110));
        m_swatchFrame->setPalette(edge);
    }
    // paintSwatch colours the frame through its palette's Window role, which is painted only with
    // the background fill switched on.
    m_swatchFrame->setAutoFillBackground(true);
    m_swatchFrame->setFixedSize(96, 86);

    auto* channels = new QGridLayout;
    channels->setHorizontalSpacing(8);
    channels->setVerticalSpacing(6);
    QLabel* labels[] = {redLabel, greenLabel, blueLabel};
    QLineEdit* edits[] = {m_redEdit, m_greenEdit, m_blueEdit};
    ColorTrackBar* bars[] = {m_redSlider, m_greenSlider, m_blueSlider};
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
    top->addWidget(m_copyRgbButton);
    top->addWidget(m_swatchFrame);

    m_brightnessSlider = new ColorTrackBar(central);
    m_brightnessSlider->setGradient(Qt::black, Qt::white);

    // The two codes: label above the field, the copy button and the conversion beside it.
    auto* htmlLabel = new QLabel(QStringLiteral("HTML"), central);
    auto* tcolorLabel = new QLabel(QStringLiteral("TColor"), central);
    m_htmlEdit = new QLineEdit(central);
    m_tcolorEdit = new QLineEdit(central);
    htmlLabel->setBuddy(m_htmlEdit);
    tcolorLabel->setBuddy(m_tcolorEdit);
    m_htmlEdit->setFixedWidth(104);
    m_tcolorEdit->setFixedWidth(104);
    m_copyHtmlButton = copyButton(central);
    m_copyTColorButton = copyButton(central);
    m_copyHtmlButton->setFixedSize(28, 26);
    m_copyTColorButton->setFixedSize(28, 26);
    m_htmlToRgbButton = new QPushButton(QStringLiteral("Html->RGB/TColor"), central);
    m_tcolorToRgbButton = new QPushButton(QStringLiteral("TColor->RGB/Html"), central);
    // The layout may not squeeze the two buttons below the width of their captions.
    m_htmlToRgbButton->setMinimumWidth(m_htmlToRgbButton->sizeHint().width());
    m_tcolorToRgbButton->setMinimumWidth(m_tcolorToRgbButton->sizeHint().width());
    m_htmlToRgbButton->setAutoDefault(false);
    m_tcolorToRgbButton->setAutoDefault(false);

    m_pipetteButton = new QToolButton(central);
    m_pipetteButton->setIcon(pipetteIcon());
    m_pipetteButton->setIconSize(QSize(32, 32));
    m_pipetteButton->setFixedSize(46, 46);
    m_pipetteButton->setFocusPolicy(Qt::NoFocus); // it works by dragging only
    m_paletteButton = new QToolButton(central);
    m_paletteButton->setIcon(paletteIcon());
    m_paletteButton->setIconSize(QSize(32, 32));
    m_paletteButton->setFixedSize(46, 46);
    m_paletteButton->setFocusPolicy(Qt::TabFocus);

    auto* codes = new QGridLayout;
    codes->setHorizontalSpacing(5);
    codes->setVerticalSpacing(2);
    codes->addWidget(htmlLabel, 0, 0);
    codes->addWidget(m_htmlEdit, 1, 0);
    codes->addWidget(m_copyHtmlButton, 1, 1);
    codes->addWidget(m_htmlToRgbButton, 1, 2);
    codes->setRowMinimumHeight(2, 8);
    codes->addWidget(tcolorLabel, 3, 0);
    codes->addWidget(m_tcolorEdit, 4, 0);
    codes->addWidget(m_copyTColorButton, 4, 1);
    codes->addWidget(m_tcolorToRgbButton, 4, 2);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(8);
    tools->addWidget(m_pipetteButton);
    tools->addWidget(m_paletteButton);
    auto* middle = new QHBoxLayout;
    middle->addLayout(codes);
    middle->addStretch();
    middle->addLayout(tools);

    m_newButton = new QPushButton(central);
    m_quitButton = new QPushButton(central);
    m_newButton->setFlat(true);
    m_quitButton->setFlat(true);
    m_newButton->setAutoDefault(false);
    m_quitButton->setAutoDefault(false);
    m_newButton->setMinimumWidth(84);
    m_quitButton->setMinimumWidth(84);
    m_newButton->setCursor(Qt::PointingHandCursor);
    m_quitButton->setCursor(Qt::PointingHandCursor);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_newButton);
    bottom->addWidget(m_quitButton);

    m_statusLine = new QLabel(central);
    m_statusLine->setFrameShape(QFrame::Panel);
    m_statusLine->setFrameShadow(QFrame::Sunken);
    m_statusLine->setFixedHeight(22);
    m_statusLine->setIndent(12);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 12, 16, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addWidget(m_brightnessSlider);
    layout->addStretch(1);
    layout->addLayout(middle);
    layout->addStretch(2);
    layout->addLayout(bottom);
    layout->addWidget(m_statusLine);

    // The menu.
    m_optionsMenu = menuBar()->addMenu(QString());
    m_languageMenu = m_optionsMenu->addMenu(QString());
    m_englishAction = m_languageMenu->addAction(QString());
    m_germanAction = m_languageMenu->addAction(QString());
    // The group is exclusive, so checking one language unchecks the other and applyLanguage need
    // set just one.
    auto* languages = new QActionGroup(this);
    for (QAction* a : {m_englishAction, m_germanAction}) {
        a->setCheckable(true);
        languages->addAction(a);
    }
    m_optionsMenu->addSeparator();
    m_resetAction = m_optionsMenu->addAction(QString());
    m_optionsMenu->addSeparator();
    m_paletteAction = m_optionsMenu->addAction(QString());
    m_paletteAction->setVisible(false);
    m_paletteSeparator = m_optionsMenu->addSeparator();
    m_paletteSeparator->setVisible(false);
    m_updatesAction = m_optionsMenu->addAction(QString());
    m_optionsMenu->addSeparator();
    m_aboutAction = m_optionsMenu->addAction(QString());
    m_optionsMenu->addSeparator();
    m_quitAction = m_optionsMenu->addAction(QString());
    m_quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m_aboutBox = new AboutBox(this);
    m_englishHelp = new HelpWindow(EnglishLanguage, this);
    m_germanHelp = new HelpWindow(GermanLanguage, this);
    m_startScreen = new StartScreen(this);

    connect(m_redEdit, &QLineEdit::textChanged, this, [this] { channelChange(m_redEdit, m_redSlider); });
    connect(m_greenEdit, &QLineEdit::textChanged, this,
            [this] { channelChange(m_greenEdit, m_greenSlider); });
    connect(m_blueEdit, &QLineEdit::textChanged, this, [this] { channelChange(m_blueEdit, m_blueSlider); });
    connect(m_redSlider, &ColorTrackBar::posChanged, this, [this] { barPosChange(m_redSlider, m_redEdit); });
    connect(m_greenSlider, &ColorTrackBar::posChanged, this,
            [this] { barPosChange(m_greenSlider, m_greenEdit); });
    connect(m_blueSlider, &ColorTrackBar::posChanged, this,
            [this] { barPosChange(m_blueSlider, m_blueEdit); });
    connect(m_brightnessSlider, &ColorTrackBar::posChanged, this, &ColorWindow::brightnessMoved);
    connect(m_htmlToRgbButton, &QPushButton::clicked, this, &ColorWindow::convertHtml);
    connect(m_tcolorToRgbButton, &QPushButton::clicked, this, &ColorWindow::convertTColor);
    connect(m_htmlEdit, &QLineEdit::returnPressed, this, &ColorWindow::convertHtml);
    connect(m_tcolorEdit, &QLineEdit::returnPressed, this, &ColorWindow::convertTColor);
    connect(m_copyHtmlButton, &QToolButton::clicked, this, &ColorWindow::copyHtml);
    connect(m_copyTColorButton, &QToolButton::clicked, this, &ColorWindow::copyTColor);
    connect(m_copyRgbButton, &QToolButton::clicked, this, &ColorWindow::copyRgb);
    connect(m_paletteButton, &QToolButton::clicked, this, &ColorWindow::choosePaletteColor);
    connect(m_newButton, &QPushButton::clicked, this, &ColorWindow::clearAll);
    connect(m_quitButton, &QPushButton::clicked, this, &ColorWindow::close);
    connect(m_englishAction, &QAction::triggered, this, &ColorWindow::chooseEnglish);
    connect(m_germanAction, &QAction::triggered, this, &ColorWindow::chooseGerman);
    connect(m_resetAction, &QAction::triggered, this, &ColorWindow::resetToPaletteColor);
    connect(m_paletteAction, &QAction::triggered, this, &ColorWindow::choosePaletteColor);
    connect(m_updatesAction, &QAction::triggered, this, &ColorWindow::openUpdatePage);
    connect(m_aboutAction, &QAction::triggered, this, &ColorWindow::showAbout);
    connect(m_quitAction, &QAction::triggered, this, &ColorWindow::close);
    // One application-wide filter sees every key of the window first and the picker's mouse.
    qApp->installEventFilter(this);

    // Each call places its second widget right after its first, so the calls must follow the chain
    // from start to end. The pipette is left out because it takes no focus.
    setTabOrder(m_redEdit, m_redSlider);
    setTabOrder(m_redSlider, m_greenEdit);
    setTabOrder(m_greenEdit, m_greenSlider);
    setTabOrder(m_greenSlider, m_blueEdit);
    setTabOrder(m_blueEdit, m_blueSlider);
    setTabOrder(m_blueSlider, m_copyRgbButton);
    setTabOrder(m_copyRgbButton, m_brightnessSlider);
    setTabOrder(m_brightnessSlider, m_htmlEdit);
    setTabOrder(m_htmlEdit, m_copyHtmlButton);
    setTabOrder(m_copyHtmlButton, m_htmlToRgbButton);
    setTabOrder(m_htmlToRgbButton, m_tcolorEdit);
    setTabOrder(m_tcolorEdit, m_copyTColorButton);
    setTabOrder(m_copyTColorButton, m_tcolorToRgbButton);
    setTabOrder(m_tcolorToRgbButton, m_paletteButton);
    setTabOrder(m_paletteButton, m_newButton);
    setTabOrder(m_newButton, m_quitButton);

    paintSwatch(0xFFFFFF);
    // This writes to nearly all the widgets and actions created above, so it has to come after
    // them.
    applyLanguage();
    setFixedSize(421, 344 + menuBar()->sizeHint().height());
}

ColorWindow::~ColorWindow() {
    // The filter goes first: child widgets are destroyed after this body and must not send their
    // events into a window that is half gone.
    qApp->removeEventFilter(this);
    // The thread reads this flag and calls back into this object, so it is told to stop and then
    // waited for before the members disappear. Deleting a QThread that still runs would abort the
    // program. A reply already queued is dropped together with its receiver.
    m_cancelUpdate = true;
    if (m_updateThread) {
        m_updateThread->wait();
        delete m_updateThread;
    }
}

QString ColorWindow::updatePageAddress() const {
    return updatePage(m_language);
}

// ---- the channel rule -----------------------------------------------------------------------

QString ColorWindow::errorTitle() const {
    return tx("Error");
}

void ColorWindow::showError(const QString& text) {
    chromaPrompts().message(MsgKind::Error, errorTitle(), text, MsgButtons::Ok);
}

void ColorWindow::channelChange(QLineEdit* edit, ColorTrackBar* bar) {
    // Runs at each change of a channel field. Typing that turns the text into 200 moves the slider
    // to 200, the slider's signal reaches barPosChange, and the conversion starts from there. An
    // empty text is let pass, since a user often clears a field before typing the next number.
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

void ColorWindow::barPosChange(ColorTrackBar* bar, QLineEdit* edit) {
    // When the slider is dragged from 0 to 40, this sets the text to "40", and channelChange finds
    // the slider already at 40 and stops. When the change came from the field, the same text is
    // written again and sends no signal. Either way the conversion follows once.
    edit->setText(QString::number(bar->position()));
    if (!m_writingChannels) convertChannels();
}

void ColorWindow::writeChannels(int r, int g, int b) {
    // The three fields are written one after another; converting after each would read a set
    // that is only half new, and report a field the user left empty or out of range that the
    // next write replaces anyway. The colour is converted once, when all three stand.
    const int before[] = {m_redSlider->position(), m_greenSlider->position(), m_blueSlider->position()};
    m_writingChannels = true;
    // Each setText runs channelChange, which moves the matching slider at once, so the sliders
    // hold the new values when they are compared below.
    m_redEdit->setText(QString::number(r));
    m_greenEdit->setText(QString::number(g));
    m_blueEdit->setText(QString::number(b));
    m_writingChannels = false;
    if (m_redSlider->position() != before[0] || m_greenSlider->position() != before[1] ||
        m_blueSlider->position() != before[2])
        convertChannels();
}

void ColorWindow::paintSwatch(ColorValue value) {
    // m_swatch keeps the value as it was given. The paint uses the red, green and blue that
    // colorToRgb finds for it with the help of systemColorValue.
    m_swatch = value;
    const ColorValue rgb = colorToRgb(value, systemColorValue);
    QPalette pal = m_swatchFrame->palette();
    pal.setColor(QPalette::Window, QColor(redOf(rgb), greenOf(rgb), blueOf(rgb)));
    m_swatchFrame->setPalette(pal);
    m_swatchFrame->update();
}

// ---- conversions ----------------------------------------------------------------------------

void ColorWindow::convertChannels() {
    const QString noValues = tx("Please enter RGB values!");
    const QString outOfRange = tx("Invalid RGB values! 0 to 255 only!");
    const QString failed = tx("Converting color failed!", "channels");

    // All three fields are read and checked before anything is written. An empty field is reported
    // ahead of an unreadable one, and that ahead of one out of range, with a single message for
    // each call.
    const QString texts[] = {m_redEdit->text().trimmed(), m_greenEdit->text().trimmed(),
                             m_blueEdit->text().trimmed()};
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
    // The range is tested on the 64-bit numbers, before the narrowing to int below. Narrowed
    // first, 4294967296 would pass as 0.
    for (qint64 c : v)
        if (c < 0 || c > 255) {
            showError(outOfRange);
            return;
        }
    const QString html = channelsToHtml(int(v[0]), int(v[1]), int(v[2]));
    m_htmlEdit->setText(html);
    // The result is used without a test, so this relies on channelsToHtml giving a code that
    // htmlToColorValue can read. The range check above has to stay in front of it.
    const ColorValue value = *htmlToColorValue(html);
    paintSwatch(value);
    // Setting the two code fields starts no conversion: they convert on Return or by their
    // buttons, not on a change of text.
    m_tcolorEdit->setText(colorToText(value));
}

void ColorWindow::convertHtml() {
    const QString noValue = tx("Please enter html value!");
    const QString failed = tx("Converting color failed!", "HTML code");

    QString html = m_htmlEdit->text().trimmed();
    if (html.isEmpty()) {
        showError(noValue);
        return;
    }
    // A code typed without its sign is completed in the field right away, so "FF8000" turns into
    // "#FF8000" before it is checked.
    if (!html.startsWith(QLatin1Char('#'))) {
        html.prepend(QLatin1Char('#'));
        m_htmlEdit->setText(html);
    }
    // Everything is read before anything is written, so a bad code changes no field.
    const auto full = normalizeHtml(html);
    const auto value = full ? htmlToColorValue(*full) : std::nullopt;
    if (!value) {
        showError(failed);
        return;
    }
    // The field is rewritten just when the normalised code differs, since setText would move the
    // text cursor.
    if (*full != html) m_htmlEdit->setText(*full);
    paintSwatch(*value);
    m_tcolorEdit->setText(colorToText(*value));
    // This may run convertChannels, which derives both codes again from the same channels. The
    // brightness ratios come afterwards because they are read back from the channel fields.
    writeChannels(redOf(*value), greenOf(*value), blueOf(*value));
    takeBrightnessRatios();
}

void ColorWindow::convertTColor() {
    const QString text = m_tcolorEdit->text().trimmed();
    // Unlike the HTML field, an empty TColor field is passed over without a message.
    if (text.isEmpty()) return;
    const auto value = textToColor(text);
    if (!value) {
        showError(m_invalidValueText);
        return;
    }
    // The value takes the way through the HTML code, so convertHtml fills all the other controls
    // and writes the TColor field anew. systemColorValue supplies the colour for values that stand
    // for a system colour.
    m_htmlEdit->setText(colorToHtml(*value, systemColorValue));
    convertHtml();
}

void ColorWindow::takeBrightnessRatios() {
    const auto r = parseInteger(m_redEdit->text().trimmed());
    const auto g = parseInteger(m_greenEdit->text().trimmed());
    const auto b = parseInteger(m_blueEdit->text().trimmed());
    if (!r || !g || !b) return;
    // When ratiosOf has no answer for these channels, the ratios of the earlier colour stay in
    // force.
    if (const auto taken = ratiosOf(int(*r), int(*g), int(*b))) m_ratios = *taken;
    // The slider follows red without rescaling: the colour just converted must stay as it is,
    // and only a move by the user applies the ratios.
    const QSignalBlocker quiet(m_brightnessSlider);
    m_brightnessSlider->setPosition(int(*r));
}

void ColorWindow::brightnessMoved() {
    const int p = m_brightnessSlider->position();
    // Red takes the slider's position itself, while green and blue follow from the stored ratios.
    // The ratios are not renewed here, so moving the slider down and up again works from the same
    // ones and gathers no rounding errors.
    const Channels c = applyBrightness(p, m_ratios);
    writeChannels(p, c.g, c.b);
}

// ---- clipboard, New, Quit -------------------------------------------------------------------

void ColorWindow::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    // This is the single place that puts a new message on the status line, and applyLanguage
    // counts on that when it translates the text already showing.
    m_statusLine->setText(m_clipboardText);
}

void ColorWindow::copyHtml() {
    if (m_htmlEdit->text().trimmed().isEmpty()) return;
    // The selection shows the user what was taken; the clipboard gets the whole field either way.
    m_htmlEdit->selectAll();
    copyToClipboard(m_htmlEdit->text());
}

void ColorWindow::copyTColor() {
    if (m_tcolorEdit->text().trimmed().isEmpty()) return;
    m_tcolorEdit->selectAll();
    copyToClipboard(m_tcolorEdit->text());
}

void ColorWindow::copyRgb() {
    copyToClipboard(
        QStringLiteral("rgb(%1,%2,%3)").arg(m_redEdit->text(), m_greenEdit->text(), m_blueEdit->text()));
}

void ColorWindow::clearAll() {
    // New sets every control itself; letting the channel rule run on the way would only
    // convert half-cleared fields.
    for (QLineEdit* e : {m_redEdit, m_greenEdit, m_blueEdit}) {
        const QSignalBlocker quiet(e);
        e->setText(QStringLiteral("0"));
    }
    for (ColorTrackBar* bar : {m_redSlider, m_greenSlider, m_blueSlider, m_brightnessSlider}) {
        // With its signals blocked a slider still stores the position and repaints itself, but
        // barPosChange and brightnessMoved are not called.
        const QSignalBlocker quiet(bar);
        bar->setPosition(0);
    }
    // This restores the look of a fresh window: channels at 0, a white swatch and empty codes. The
    // last palette colour is not touched, so Reset can still bring it back.
    paintSwatch(0xFFFFFF);
    m_htmlEdit->clear();
    m_tcolorEdit->clear();
}

// ---- start-up, language, settings ---------------------------------------------------------

void ColorWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // A window is shown again after being hidden or restored; centring and start-up belong to the
    // first time alone.
    if (m_shown) return;
    m_shown = true;
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    startUp();
}

void ColorWindow::startUp() {
    m_paletteHtml.clear();
    m_language = EnglishLanguage;
    // A name set by the caller before the first show is kept. It is later sent with the update
    // request.
    if (programFileName.isEmpty())
        programFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    const QString folder = dataFolderPath();
    std::error_code ec;
    // With an error code passed in, a failure does not throw. It is reported and the start goes
    // on; an existing folder is no error.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), ec);
    if (ec)
        chromaPrompts().message(
            MsgKind::Error, errorTitle(),
            QStringLiteral("%1\n%2").arg(folder, QString::fromLocal8Bit(ec.message().c_str())));
    m_settingsPath = settingsFilePath(folder);

    // The search goes through all levels, so it also reaches the fields inside the central widget
    // and the dialogs that belong to this window.
    for (QWidget* w : findChildren<QWidget*>())
        w->setToolTipDuration(6000);
    clearAll();
    // The language is settled in three steps, each overruling the one before: English, then German
    // if the system's language name says so, then the saved setting. The texts are applied after
    // the last step.
    const QString languageName =
        systemLanguageName.isEmpty() ? QLocale::system().nativeLanguageName() : systemLanguageName;
    if (isGermanLanguageName(languageName)) m_language = GermanLanguage;
    if (QFile::exists(m_settingsPath)) loadSettings();
    applyLanguage();
    // The start screen and the update check wait until the window is on the screen.
    QTimer::singleShot(0, this, &ColorWindow::startUpSequence);
}

void ColorWindow::startUpSequence() {
    // value(0) gives an empty text when there are no arguments, so a plain start shows the start
    // screen. execDialog returns once that screen is closed, and the update check begins after it.
    if (arguments.value(0) != QLatin1String("html")) {
        m_startScreen->setLanguage(m_language);
        chromaPrompts().execDialog(*m_startScreen);
    }
    startUpdateCheck();
}

void ColorWindow::loadSettings() {
    QString problem;
    // The current language is passed in as the fallback, which is why the system's language has to
    // be worked out before this call.
    m_language = loadLanguage(m_settingsPath, m_language, &problem);
    if (!problem.isEmpty()) chromaPrompts().message(MsgKind::Error, errorTitle(), problem);
}

void ColorWindow::saveSettings() {
    // The path is set in startUp, so a window that was never shown writes nothing.
    if (m_settingsPath.isEmpty()) return;
    if (!saveLanguage(m_settingsPath, m_language))
        chromaPrompts().message(MsgKind::Error, errorTitle(), tx("Saving INI file failed!"));
}

void ColorWindow::closeEvent(QCloseEvent* e) {
    // A pick in progress is ended first, because it holds the mouse and the application-wide
    // cursor. A failed save shows its message, but the window closes all the same.
    if (m_picking) finishPicking();
    saveSettings();
    e->accept();
}

void ColorWindow::setLanguage(int language) {
    m_language = language;
    applyLanguage();
}

void ColorWindow::chooseEnglish() {
    setLanguage(EnglishLanguage);
}

void ColorWindow::chooseGerman() {
    setLanguage(GermanLanguage);
}

// Qt's own buttons and the colour dialog speak the window's language.
static void applyQtTranslation(bool german) {
    // Holds the translator in force, or null. The old one is taken out and deleted first, so
    // repeated changes of language do not pile up translators.
    static QTranslator* translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    // Qt's built-in texts are English already, so English needs no translator. If the German file
    // cannot be loaded, Qt's texts stay English and the window's own are not affected.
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

void ColorWindow::applyLanguage() {
    // Called by the constructor, by startUp once the language is known, and at each later change.
    // It renews the texts in place; the about box and start screen are handed their language when
    // they are opened.
    const bool german = m_language == GermanLanguage;
    applyQtTranslation(german);
    (german ? m_germanAction : m_englishAction)->setChecked(true);
    m_optionsMenu->setTitle(tx("Options"));
    m_languageMenu->setTitle(tx("Language"));
    m_englishAction->setText(tx("English"));
    m_germanAction->setText(tx("German"));
    m_resetAction->setText(tx("Reset"));
    m_paletteAction->setText(tx("Palette"));
    m_updatesAction->setText(tx("Updates"));
    m_htmlToRgbButton->setToolTip(tx("Convert Html code to RGB/TColor"));
    m_tcolorToRgbButton->setToolTip(tx("Convert TColor code to RGB/Html "));
    m_newButton->setText(tx("New"));
    m_quitButton->setText(tx("Quit"));
    m_aboutAction->setText(tx("About..."));
    m_quitAction->setText(tx("Quit"));
    // These three are stored because they are shown later, from other methods. m_clipboardText
    // must be renewed before the status line below takes it over.
    m_invalidValueText = tx("Invalid color value!");
    m_updateNotice = tx("Update available");
    m_clipboardText = tx("Value(s) copied to clipboard");
    m_pipetteButton->setToolTip(
        tx("Hold down left mouse button and drag cursor over the desired desktop area"));
    m_paletteButton->setToolTip(tx("Color palette"));
    m_copyHtmlButton->setToolTip(tx("Copy Html color to clipboard"));
    m_copyTColorButton->setToolTip(tx("Copy TColor to clipboard"));
    m_copyRgbButton->setToolTip(tx("Copy RGB values to clipboard"));
    // The message already showing follows the language too.
    if (!m_statusLine->text().isEmpty()) m_statusLine->setText(m_clipboardText);
    m_pipetteButton->setAccessibleName(m_pipetteButton->toolTip());
    m_paletteButton->setAccessibleName(m_paletteButton->toolTip());
    // Setting a button's text clears its shortcut, so Ctrl+N has to be given again after each
    // setText.
    m_newButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
}

// ---- menu, help, palette ---------------------------------------------------------------------

void ColorWindow::resetToPaletteColor() {
    // Until a colour has been taken from the palette dialog there is nothing to go back to.
    if (m_paletteHtml.isEmpty()) return;
    m_htmlEdit->setText(m_paletteHtml);
    convertHtml();
}

void ColorWindow::choosePaletteColor() {
    // The window is cleared before the dialog opens, so a cancel leaves it cleared, while
    // m_paletteHtml still holds the earlier choice for Reset.
    clearAll();
    // The dialog opens where the user left it last time, as a dialog kept between uses does.
    QColor chosen = m_paletteHtml.isEmpty() ? QColor(Qt::white) : QColor(m_paletteHtml);
    if (!chromaPrompts().chooseColor(chosen)) return;
    const QString html = colorToHtml(rgbValue(chosen.red(), chosen.green(), chosen.blue()), systemColorValue);
    m_htmlEdit->setText(html);
    // Stored before the conversion, so Reset and the next opening of the dialog start from this
    // colour.
    m_paletteHtml = html;
    convertHtml();
}

void ColorWindow::showAbout() {
    // The box writes its texts as it is shown, so the language must be set before it opens.
    m_aboutBox->setLanguage(m_language);
    chromaPrompts().execDialog(*m_aboutBox);
}

void ColorWindow::showHelp() {
    if (m_language != GermanLanguage)
        chromaPrompts().execDialog(*m_englishHelp);
    else
        chromaPrompts().execDialog(*m_germanHelp);
}

void ColorWindow::handleWindowKey(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        // Accepting the event tells eventFilter that the key is used up. Other keys are left alone
        // and go on to the focused control.
        e->accept();
        showHelp();
    }
}

bool ColorWindow::eventFilter(QObject* watched, QEvent* e) {
    // Every window of the program opens on the screen, whatever the scale factor makes of
    // its designed size; menus and tips place themselves.
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        // Child widgets send show events too; the isWindow test keeps them from being placed as if
        // they were windows.
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) fitShownWindow(*widget);
    }
    if (watched == m_pipetteButton) {
        // The cast is used just in the three mouse cases, where the event really is a mouse event.
        auto* me = static_cast<QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (me->button() == Qt::LeftButton) startPicking();
            break;
        case QEvent::MouseMove:
            if (m_picking) pickAt(me->globalPosition().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            if (me->button() == Qt::LeftButton) finishPicking();
            break;
        default:
            break;
        }
        // The button still gets its own events, so it looks pressed and released as usual while
        // the picker works beside it.
        return false;
    }
    // Every key of this window passes here first, whichever control has the focus.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* ke = static_cast<QKeyEvent*>(e);
        handleWindowKey(ke);
        // Returning true stops F1 here, so the focused control does not handle it a second time
        // after the help has closed.
        if (ke->isAccepted() && ke->key() == Qt::Key_F1) return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void ColorWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Cuts the window to a rectangle with corners rounded by 20 pixels. The mask does not follow
    // the size by itself, so it is rebuilt on each resize.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 20, 20);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

// ---- the screen picker ------------------------------------------------------------------------

void ColorWindow::startPicking() {
    // A second press must not push another override cursor, since finishPicking takes off just
    // one.
    if (m_picking) return;
    QGuiApplication::setOverrideCursor(pipetteCursor());
    // With the mouse grabbed, moves anywhere on the desktop are meant to reach this button, where
    // eventFilter turns them into pickAt calls.
    m_pipetteButton->grabMouse();
    m_picking = true;
}

void ColorWindow::pickAt(const QPoint& globalPos) {
    if (!m_picking || !screenPixel) return;
    // Where the screen cannot be read, the swatch keeps the last colour it could.
    const auto c = screenPixel(globalPos);
    if (!c) return;
    // During the drag just the swatch follows; the fields are filled when the button is let go.
    m_lastPicked = rgbValue(c->red(), c->green(), c->blue());
    paintSwatch(m_lastPicked);
}

void ColorWindow::finishPicking() {
    // Both a release of the left button and the closing of the window lead here. The flag makes
    // sure that the cursor and the mouse grab are given back once for each start.
    if (!m_picking) return;
    m_picking = false;
    QGuiApplication::restoreOverrideCursor();
    m_pipetteButton->releaseMouse();
    paintSwatch(m_lastPicked);
    // The picked colour is entered as if typed into the TColor field, so the usual conversion
    // fills the HTML code, the channels and the brightness ratios.
    m_tcolorEdit->setText(colorToText(m_lastPicked));
    convertTColor();
}

// ---- the update check -------------------------------------------------------------------------

void ColorWindow::startUpdateCheck() {
    // One check at a time: the pointer stays set until the reply has been handled.
    if (m_updateThread) return;
    // Server and name are fetched on the window's thread and copied into the lambda, so the worker
    // does not read these members while the window may change them.
    const QString server = updateServer();
    const QString name = programFileName;
    m_cancelUpdate = false;
    // The request may take seconds; it runs beside the window and posts its reply back.
    m_updateThread = QThread::create([this, server, name] {
        RequestOptions options;
        // The worker holds a pointer to this window's own flag. That works because the destructor
        // waits for the thread before the flag goes away.
        options.cancel = &m_cancelUpdate;
        const QString reply = requestLatestVersion(server, name, options);
        // Widgets and message boxes may be used on the window's thread alone, so the reply is
        // queued to it instead of being handled here.
        QMetaObject::invokeMethod(
            this, [this, reply] { updateCheckReplied(reply); }, Qt::QueuedConnection);
    });
    m_updateThread->start();
}

void ColorWindow::updateCheckReplied(const QString& reply) {
    if (m_updateThread) {
        // The reply is posted from inside the thread's last step, so the thread may still be
        // winding down. It must have ended before it is deleted, and the null lets a later check
        // start.
        m_updateThread->wait();
        delete m_updateThread;
        m_updateThread = nullptr;
    }
    // A failed request gives an empty reply, which is no version and so offers nothing: the user
    // hears nothing of the failure. The question is asked just when an update is offered.
    const bool offered = isUpdateAvailable(localVersionText(), reply);
    if (offered && chromaPrompts().message(MsgKind::Information, tx("Updates"), m_updateNotice,
                                           MsgButtons::OkCancel) == MsgAnswer::Ok)
        openAddress(updatePageAddress());
    // Sent after the question has been answered, and also when there was no update, so a listener
    // learns that the check is over.
    emit updateCheckFinished(offered);
}

void ColorWindow::openUpdatePage() {
    openAddress(updatePageAddress());
}

void ColorWindow::openAddress(const QString& address) {
    // fromUserInput adds a scheme where the address has none, so "example.org" becomes an http
    // address the desktop can open.
    if (!chromaPrompts().openUrl(QUrl::fromUserInput(address)))
        chromaPrompts().message(MsgKind::Warning, QStringLiteral("Chromaset free"),
                                tx("Could not launch page/app!"));
}
