/*
 * Takes a picture from file choice to finished markup. BitBtn1Click decodes the file into BMP, the
 * slider, the mouse or the keyboard fills the coordinate fields, and ButtonOnlyClick passes
 * fields() to ComposeImage. BMP stays unmarked: outlines are inverted onto the preview, so a
 * redraw starts from BMP and a band drawn a second time disappears. The slider, mouse and drawing
 * methods share UseText, m_points and the band state; BitBtn2Click resets the points and the band.
 * FormShow prepares the state for a showing, and FormClose empties the path fields when the dialog
 * hides.
 */
#include "dialogs/ui/TFormImage.h"

#include "dialogs/ui/ImagePreviewWidget.h"
#include "dialogs/ui/JpegReaderUi.h"
#include "shell/EditorBuffer.h"
#include "shell/Prompts.h"
#include "shell/UiMessages.h"
#include "shell/UnitCheckEnc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

namespace {
constexpr int HelpTopic = 200;
constexpr int LeftColumnWidth = 320;
const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);

// The field starts with a number because toInt fails on an empty text, and an outline drawn from
// the fields needs all four values.
QLineEdit* coordEdit(QWidget* parent) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setMaximumWidth(56);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Blanks around the number are accepted: " 12 " gives 12 and true. An empty text, "12.5" or "abc"
// gives false and leaves 0 in out, so callers have to test the result, 0 being a valid coordinate
// too.
bool toInt(const QLineEdit* e, int& out) {
    bool ok = false;
    out = e->text().trimmed().toInt(&ok);
    return ok;
}

// Sets both text roles, so the caption takes the colour whichever of the two the style paints it
// with. The rest of the widget's palette is kept.
void setTextColor(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}
} // namespace

TFormImage::TFormImage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormImage"));
    setWindowTitle(QStringLiteral("Image"));
    setSizeGripEnabled(true);
    // Read before ApplyLanguage runs at the end of the constructor. Many captions set until then
    // are placeholders that it replaces.
    Sprache = uiLanguage();

    // The two ways of writing the source, kept opposite.
    CheckComplete = new QCheckBox(this);
    Label1 = new QLabel(QStringLiteral("Pfad einschliessen"), this);
    EditComplete = new QLineEdit(this);
    CheckFileOnly = new QCheckBox(this);
    // Ticked before the two boxes are connected, so the pair starts with exactly one box on and no
    // signal is involved.
    CheckFileOnly->setChecked(true);
    Label2 = new QLabel(QStringLiteral("Nur Dateiname"), this);
    EditFileonly = new QLineEdit(this);
    BitBtn1 = new QPushButton(QStringLiteral("Öffnen"), this);
    // Without this a focused push button in a QDialog becomes the default, and Enter would open
    // the file dialog instead of pressing OK.
    BitBtn1->setAutoDefault(false);
    for (QLabel* l : {Label1, Label2}) {
        // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
        l->installEventFilter(this);
        l->setMinimumWidth(130);
    }
    Label1->setBuddy(CheckComplete);
    Label2->setBuddy(CheckFileOnly);

    auto* files = new QGridLayout;
    files->setHorizontalSpacing(6);
    files->addWidget(CheckComplete, 0, 0);
    files->addWidget(Label1, 0, 1);
    files->addWidget(EditComplete, 0, 2);
    files->addWidget(BitBtn1, 0, 3, 2, 1, Qt::AlignVCenter);
    files->addWidget(CheckFileOnly, 1, 0);
    files->addWidget(Label2, 1, 1);
    files->addWidget(EditFileonly, 1, 2);
    files->setColumnStretch(2, 1);
    BitBtn1->setMinimumHeight(EditComplete->sizeHint().height() * 2 - 4);
    BitBtn1->setMinimumWidth(96);

    // The map group.
    GroupBox1 = new QGroupBox(QStringLiteral("Image Map"), this);
    CheckMap = new QCheckBox(QStringLiteral("Image Map erstellen"), GroupBox1);
    Label3 = new QLabel(QStringLiteral("Name"), GroupBox1);
    MapName = new QLineEdit(QStringLiteral("MapName"), GroupBox1);
    Label4 = new QLabel(QStringLiteral("Shape"), GroupBox1);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setEditable(true);
    // Typed text is not added to the list, yet shape() returns it as it stands, so code that tests
    // the shape must cope with other words than the three offered.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("rect"), QStringLiteral("circle"), QStringLiteral("poly")});
    ComboBox1->setCurrentIndex(0);
    Label5 = new QLabel(QStringLiteral("Koord."), GroupBox1);
    Label6 = new QLabel(QStringLiteral("Links"), GroupBox1);
    Label7 = new QLabel(QStringLiteral("Oben"), GroupBox1);
    LabelRadius = new QLabel(QStringLiteral("Rechts"), GroupBox1);
    Label9 = new QLabel(QStringLiteral("Unten"), GroupBox1);
    Left = coordEdit(GroupBox1);
    Top = coordEdit(GroupBox1);
    Right = coordEdit(GroupBox1);
    Bottom = coordEdit(GroupBox1);
    Label8 = new QLabel(QStringLiteral("Alt"), GroupBox1);
    Alt = new QLineEdit(QStringLiteral("Comment"), GroupBox1);
    Label10 = new QLabel(QStringLiteral("Title"), GroupBox1);
    Title = new QLineEdit(QStringLiteral("Title"), GroupBox1);
    Label11 = new QLabel(QStringLiteral("Href"), GroupBox1);
    Href = new QLineEdit(QStringLiteral("http://www.example.com/"), GroupBox1);
    Label3->setBuddy(MapName);
    Label4->setBuddy(ComboBox1);
    Label8->setBuddy(Alt);
    Label10->setBuddy(Title);
    Label11->setBuddy(Href);

    auto* coords = new QGridLayout;
    coords->setHorizontalSpacing(4);
    coords->setVerticalSpacing(2);
    int col = 0;
    for (QLabel* l : {Label6, Label7, LabelRadius, Label9})
        coords->addWidget(l, 0, col++);
    col = 0;
    for (QLineEdit* e : {Left, Top, Right, Bottom})
        coords->addWidget(e, 1, col++);
    // The empty fifth column takes the spare width and keeps the four narrow fields together on
    // the left.
    coords->setColumnStretch(4, 1);

    auto* map = new QFormLayout;
    map->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    map->setLabelAlignment(Qt::AlignLeft);
    map->addRow(CheckMap);
    map->addRow(Label3, MapName);
    map->addRow(Label4, ComboBox1);
    map->addRow(Label5, coords);
    map->addRow(Label8, Alt);
    map->addRow(Label10, Title);
    map->addRow(Label11, Href);
    GroupBox1->setLayout(map);

    // What the loaded picture is.
    Label14 = new QLabel(QStringLiteral("Grafikinfo"), this);
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);
    Label15 = new QLabel(QStringLiteral("Pixel:"), this);
    LabelWidth = new QLabel(QStringLiteral("000"), this);
    LabelHeight = new QLabel(QStringLiteral("0000"), this);
    Label17 = new QLabel(QStringLiteral("Dateigrösse"), this);
    LabelFSize = new QLabel(QStringLiteral("000"), this);
    auto* size = new QHBoxLayout;
    size->addWidget(LabelWidth);
    size->addWidget(new QLabel(QStringLiteral("×"), this));
    size->addWidget(LabelHeight);
    size->addStretch();
    auto* info = new QFormLayout;
    info->addRow(Label14);
    info->addRow(Label15, size);
    info->addRow(Label17, LabelFSize);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(GroupBox1);
    leftColumn->addSpacing(6);
    leftColumn->addLayout(info);
    leftColumn->addStretch();
    GroupBox1->setFixedWidth(LeftColumnWidth);

    // The preview and its map controls.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The preview keeps its own size and the area scrolls over it; a resizable widget would be
    // fitted to the viewport instead.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setMinimumSize(240, 180);
    // Created without a parent because setWidget below hands ownership to the scroll area.
    Image = new ImagePreviewWidget;
    ScrollBox1->setWidget(Image);
    // The viewport has to fill its own background for the colour from setPreviewColor to show.
    ScrollBox1->viewport()->setAutoFillBackground(true);

    CheckBox1 = new QCheckBox(QStringLiteral("Grafik strecken"), this);
    GroupBox2 = new QGroupBox(QStringLiteral("Vorschau Image Map"), this);
    GroupBox2->installEventFilter(this);
    CheckBoxShow = new QRadioButton(QStringLiteral("Optisch"), GroupBox2);
    CheckBoxShow->setChecked(true);
    RadioButton1 = new QRadioButton(QStringLiteral("Manuell"), GroupBox2);
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox2);
    // This range serves until a picture is loaded; BitBtn1Click then derives the maximum from the
    // picture's size.
    TrackBar1->setRange(0, 20);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setMinimumWidth(160);
    LabelPosX = new QLabel(QStringLiteral("Pos X:"), GroupBox2);
    EditX = new QLineEdit(QStringLiteral("0"), GroupBox2);
    LabelPosY = new QLabel(QStringLiteral("Pos Y:"), GroupBox2);
    EditY = new QLineEdit(QStringLiteral("0"), GroupBox2);
    // These two show the position of the last press on the preview, written by ImageMouseDown.
    // They take no focus, so Tab passes them by.
    for (QLineEdit* e : {EditX, EditY}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(56);
        e->setAlignment(Qt::AlignRight);
    }
    auto* modes = new QVBoxLayout;
    modes->addWidget(CheckBoxShow);
    modes->addWidget(RadioButton1);
    auto* pos = new QHBoxLayout;
    pos->addWidget(LabelPosX);
    pos->addWidget(EditX);
    pos->addSpacing(8);
    pos->addWidget(LabelPosY);
    pos->addWidget(EditY);
    pos->addStretch();
    auto* sliderAndPos = new QVBoxLayout;
    sliderAndPos->addWidget(TrackBar1);
    sliderAndPos->addLayout(pos);
    auto* preview = new QHBoxLayout(GroupBox2);
    preview->addLayout(modes);
    preview->addSpacing(12);
    preview->addLayout(sliderAndPos, 1);

    BitBtn2 = new QPushButton(QStringLiteral("Clear"), this);
    BitBtn2->setAutoDefault(false);

    auto* belowPreview = new QHBoxLayout;
    belowPreview->addWidget(GroupBox2, 1);
    auto* sideButtons = new QVBoxLayout;
    sideButtons->addWidget(CheckBox1);
    sideButtons->addStretch();
    sideButtons->addWidget(BitBtn2);
    belowPreview->addLayout(sideButtons);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(ScrollBox1, 1);
    rightColumn->addLayout(belowPreview);

    auto* middle = new QHBoxLayout;
    middle->addLayout(leftColumn);
    middle->addSpacing(6);
    middle->addLayout(rightColumn, 1);

    ButtonOnly = new QPushButton(QStringLiteral("OK"), this);
    ButtonOnly->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn3->setAutoDefault(false);
    for (QPushButton* b : {ButtonOnly, BitBtn3, BitBtn2})
        b->setMinimumWidth(96);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOnly);
    buttons->addWidget(BitBtn3);

    auto* main = new QVBoxLayout(this);
    main->addLayout(files);
    main->addSpacing(4);
    main->addLayout(middle, 1);
    main->addSpacing(4);
    main->addLayout(buttons);

    // setTabOrder puts its second widget right after its first, so the calls have to form one
    // chain in this order. A new control needs its two neighbours joined through it.
    setTabOrder(EditComplete, EditFileonly);
    setTabOrder(EditFileonly, BitBtn1);
    setTabOrder(BitBtn1, CheckComplete);
    setTabOrder(CheckComplete, CheckFileOnly);
    setTabOrder(CheckFileOnly, CheckMap);
    setTabOrder(CheckMap, MapName);
    setTabOrder(MapName, ComboBox1);
    setTabOrder(ComboBox1, Left);
    setTabOrder(Left, Top);
    setTabOrder(Top, Right);
    setTabOrder(Right, Bottom);
    setTabOrder(Bottom, Alt);
    setTabOrder(Alt, Title);
    setTabOrder(Title, Href);
    setTabOrder(Href, CheckBox1);
    setTabOrder(CheckBox1, CheckBoxShow);
    setTabOrder(CheckBoxShow, RadioButton1);
    setTabOrder(RadioButton1, TrackBar1);
    setTabOrder(TrackBar1, BitBtn2);
    setTabOrder(BitBtn2, ButtonOnly);
    setTabOrder(ButtonOnly, BitBtn3);

    // Each box sets the other to the opposite state. The exchange ends by itself, because
    // setChecked with the present state emits no toggled: ticking CheckComplete unticks
    // CheckFileOnly, whose signal asks for a tick that is already there.
    connect(CheckComplete, &QCheckBox::toggled, this, [this](bool on) { CheckFileOnly->setChecked(!on); });
    connect(CheckFileOnly, &QCheckBox::toggled, this, [this](bool on) { CheckComplete->setChecked(!on); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFormImage::BitBtn1Click);
    connect(ButtonOnly, &QPushButton::clicked, this, &TFormImage::ButtonOnlyClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormImage::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormImage::BitBtn2Click);
    // clicked comes from the user alone, so code that calls setChecked on CheckMap must do the
    // follow-up work itself. CheckBox1 uses toggled, and its slot runs for changes made in code as
    // well.
    connect(CheckMap, &QCheckBox::clicked, this, &TFormImage::CheckMapClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &TFormImage::CheckBox1Click);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TFormImage::ComboBox1Change);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFormImage::TrackBar1Change);
    connect(CheckBoxShow, &QRadioButton::clicked, this, &TFormImage::CheckBoxShowClick);
    connect(RadioButton1, &QRadioButton::clicked, this, &TFormImage::RadioButton1Click);
    connect(Image, &ImagePreviewWidget::pressed, this, &TFormImage::ImageMouseDown);
    connect(Image, &ImagePreviewWidget::moved, this, &TFormImage::ImageMouseMove);
    connect(Image, &ImagePreviewWidget::released, this, &TFormImage::ImageMouseUp);

    // Has to come after the widgets exist, since it sets their texts and reads the shape from
    // ComboBox1.
    ApplyLanguage();
    resize(780, 580);
}

void TFormImage::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the user's entries in an open dialog.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFormImage::hideEvent(QHideEvent* event) {
    // Minimising must not empty the path fields, so here too the window system's own events are
    // passed over.
    if (!event->spontaneous()) FormClose();
    QDialog::hideEvent(event);
}

void TFormImage::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A stretched picture keeps filling the box as the window grows or shrinks.
    if (CheckBox1->isChecked()) CheckBox1Click();
}

void TFormImage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Observes events without swallowing them. A caption calls click(), so it behaves like its box
// even when that is already ticked: a click on Label2 then unticks CheckFileOnly, which ticks
// CheckComplete. A press that reaches the preview group while a map is on recomputes the
// coordinates from the slider and redraws the outline in optical mode.
bool TFormImage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The captions beside the two source boxes tick them, as a check box's own text would.
        if (watched == Label1 && CheckComplete->isEnabled()) CheckComplete->click();
        if (watched == Label2 && CheckFileOnly->isEnabled()) CheckFileOnly->click();
    }
    if (watched == GroupBox2 && event->type() == QEvent::MouseButtonPress && CheckMap->isChecked())
        TrackBar1Change();
    return QDialog::eventFilter(watched, event);
}

// Resets the dialog for a new showing. The caller's Sprache, PagePath and TestPfad are left alone,
// and the map name, the shape, the link and the choice between full path and file name carry over
// from the last time.
void TFormImage::FormShow() {
    m_points.clear();
    ApplyLanguage();
    ImageSrc.clear();
    // Emptied before EnableMapControls, which calls BitBtn2Click; with a path still set, that
    // would put the previous picture back on the preview.
    Dateilong.clear();
    UseText = false;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    resize(780, 580);
    // setChecked emits no clicked, so CheckMapClick does not run and its two steps follow here by
    // hand.
    CheckMap->setChecked(false);
    setTextColor(CheckMap, Navy);
    EnableMapControls(false);
    ResetPreview();
    EditComplete->setFocus();
}

// ImageSrc is left out on purpose of the caller, who reads it after the dialog has closed.
// TestPfad is dropped, so a value set for one showing does not reach the next.
void TFormImage::FormClose() {
    EditComplete->clear();
    EditFileonly->clear();
    TestPfad.clear();
}

QString TFormImage::shape() const {
    return ComboBox1->currentText();
}

// Sprache 0 picks the German texts and any other value the English ones. The literals hold
// umlauts, hence fromUtf8. FormShow calls this again because the caller may have changed Sprache
// since construction.
void TFormImage::ApplyLanguage() {
    const bool de = Sprache == 0;
    auto t = [de](const char* g, const char* e) { return QString::fromUtf8(de ? g : e); };
    Label1->setText(t("Pfad einschliessen", "Include path"));
    Label1->setToolTip(t("Komplette Pfadangabe im Dateinamen angeben", "Include path in filename"));
    Label2->setText(t("Nur Dateiname", "Filename only"));
    Label2->setToolTip(t("Dateiname ohne Pfadangaben einfügen", "Filename only, no path included"));
    CheckComplete->setToolTip(Label1->toolTip());
    CheckFileOnly->setToolTip(Label2->toolTip());
    Label5->setText(t("Koord.", "Coords"));
    Label5->setToolTip(t("Koordinaten des Auswahlrahmens", "Coords of the active link borders"));
    Label6->setText(t("Links", "Left"));
    Label7->setText(t("Oben", "Top"));
    // The shape outlasts a showing, so this caption must follow it here as it does in
    // applyShapeRules, or a circle would get the caption for the right edge.
    LabelRadius->setText(shape() == QLatin1String("circle") ? QStringLiteral("Radius")
                                                            : t("Rechts", "Right"));
    Label9->setText(t("Unten", "Bottom"));
    Label8->setToolTip(t("Alternativtext", "Alt text"));
    Label10->setToolTip(t("Hinweistext", "title text"));
    Label11->setToolTip(t("Url für den Link", "Enter Url"));
    Label14->setText(t("Grafikinfo", "Image info"));
    Label17->setText(t("Dateigrösse", "File size"));
    CheckMap->setText(t("Image Map erstellen", "Create image map"));
    CheckBox1->setText(t("Grafik strecken", "Stretch graphics"));
    GroupBox2->setTitle(t("Vorschau Image Map", "Preview image map"));
    CheckBoxShow->setText(t("Optisch", "Optical"));
    CheckBoxShow->setToolTip(
        t("Mit Schieberegler Koordinaten optisch einstellen", "Use slider to set coords"));
    RadioButton1->setText(t("Manuell", "Manual"));
    RadioButton1->setToolTip(t("Koordinaten manuell eingeben", "Enter coords manual"));
    BitBtn1->setText(t("Öffnen", "Open"));
    // The caption carries no mnemonic; setText has just dropped any shortcut, so set it again.
    BitBtn1->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    BitBtn3->setText(t("Abbrechen", "Cancel"));
    BitBtn2->setToolTip(t("Image Map entfernen", "Clear image map"));
    setWindowTitle(t("Bild", "Image"));
    Label3->setToolTip(t("Name der Imagemap", "Name of the image map"));
    Label4->setText(t("Form", "Shape"));
    Label4->setToolTip(t("Form des Auswahlrahmens", "Shape of the area outline"));
    Label10->setText(t("Titel", "Title"));
    BitBtn2->setText(t("Löschen", "Clear"));
}

// Switches between a plain picture and one with a map, and discards the outline either way. A map
// and stretching exclude each other: turning the map on unticks and locks CheckBox1, turning it
// off unlocks the box but does not tick it again.
void TFormImage::EnableMapControls(bool on) {
    if (on) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
        Image->setStretch(false);
    } else {
        CheckBox1->setEnabled(true);
    }
    m_points.clear();
    BitBtn2Click();
    const QList<QWidget*> controls{BitBtn2, Label3,      Label4,       Label5,       Label6,   Label7, Label9,
                                   Label11, LabelRadius, MapName,      ComboBox1,    Left,     Top,    Right,
                                   Bottom,  Href,        CheckBoxShow, RadioButton1, TrackBar1};
    for (QWidget* c : controls)
        c->setEnabled(on);
    // A polygon has no slider and no optical mode, whatever was enabled above.
    if (on) applyShapeRules();
    TrackBar1->setValue(0);
    // Alt and Title are missing from the list above because a plain picture uses them too. They
    // return to their default texts at every switch.
    Alt->setText(QStringLiteral("Comment"));
    Title->setText(QStringLiteral("Title"));
}

void TFormImage::setPreviewColor(const QColor& color) {
    QPalette pal = ScrollBox1->viewport()->palette();
    pal.setColor(QPalette::Window, color);
    ScrollBox1->viewport()->setPalette(pal);
}

void TFormImage::ResetPreview() {
    LabelWidth->setText(QStringLiteral("000"));
    LabelHeight->setText(QStringLiteral("000"));
    LabelFSize->setText(QStringLiteral("000"));
    // White marks the empty preview; BitBtn1Click changes to the button colour once a file has
    // been chosen.
    setPreviewColor(Qt::white);
    // A null BMP is the sign for no picture: fields() then reports 0 by 0, and the slider and
    // outline methods stop early.
    BMP = QImage();
    Image->setStretch(false);
    Image->setEmptySize(QSize(200, 200));
    Image->showPicture(QImage());
    CheckBox1->setChecked(false);
}

// The target is 5 pixels smaller than the viewport in both directions, so a viewport of 500 by 300
// gives 495 by 295. The size is fixed at the time of the call, which is why a resize and a newly
// loaded picture call this again.
void TFormImage::CheckBox1Click() {
    if (CheckBox1->isChecked())
        Image->setStretch(true, ScrollBox1->viewport()->size() - QSize(5, 5));
    else
        Image->setStretch(false);
}

void TFormImage::CheckMapClick() {
    setTextColor(CheckMap, CheckMap->isChecked() ? Maroon : Navy);
    EnableMapControls(CheckMap->isChecked());
}

// Cancelling the file dialog returns before anything is touched, so the present picture stays.
// Once a file is chosen the old picture goes first, and a file that cannot be read or decoded
// leaves an empty preview and empty path fields.
void TFormImage::BitBtn1Click() {
    // For a page "/site/docs/page.html" this is "/site/docs"; a page without a path gives an empty
    // folder.
    const QString pageFolder = PagePath.isEmpty() ? QString() : QFileInfo(PagePath).absolutePath();
    const FileRequest request =
        pictureFileRequest(EditComplete->text(), EditFileonly->text(), TestPfad, pageFolder, Sprache);
    QString path;
    if (!prompts().openFileName(request, path)) return;

    BMP = QImage();
    Image->showPicture(QImage());
    setPreviewColor(palette().color(QPalette::Button));
    Dateilong = path;
    bool readable = false;
    const qint64 bytes = FileSizeOf(path, &readable);
    QImage picture;
    if (readable) {
        LabelFSize->setText(QString::number(bytes) + QStringLiteral(" Bytes"));
        EditComplete->setText(path);
        // A bare name would only find a picture beside the page.
        EditFileonly->setText(pictureReference(path, PagePath));
        picture = readPreviewPicture(path);
    }
    if (picture.isNull()) {
        // Nothing was loaded, so nothing of the failed file stays behind to be measured or
        // reloaded by Clear.
        Dateilong.clear();
        LabelWidth->setText(QStringLiteral("000"));
        LabelHeight->setText(QStringLiteral("000"));
        LabelFSize->setText(QStringLiteral("000"));
        prompts().message(MsgKind::Error, windowTitle(),
                          Sprache == 0 ? QStringLiteral("Ungültiges Grafikformat")
                                       : QStringLiteral("Invalid image format"));
        EditComplete->clear();
        EditFileonly->clear();
        return;
    }
    BMP = picture;
    Image->showPicture(BMP);
    if (CheckBox1->isChecked()) CheckBox1Click();
    LabelWidth->setText(QString::number(BMP.width()));
    LabelHeight->setText(QString::number(BMP.height()));
    // BMP has to be set by now. Lowering the maximum below the slider's value moves the slider,
    // and TrackBar1Change then computes with the new picture's size.
    TrackBar1->setMaximum(sliderMaximum(shape(), BMP.width(), BMP.height()));
}

// Coordinates go over as the text in the fields, without a number check here. Map values are
// filled in even when no map is wanted; the map flag tells the two cases apart.
ImageFields TFormImage::fields() const {
    ImageFields f;
    f.fullPath = CheckComplete->isChecked();
    f.complete = EditComplete->text();
    f.fileOnly = EditFileonly->text();
    f.width = BMP.isNull() ? 0 : BMP.width();
    f.height = BMP.isNull() ? 0 : BMP.height();
    f.alt = Alt->text();
    f.title = Title->text();
    f.map = CheckMap->isChecked();
    f.mapName = MapName->text();
    f.shape = shape();
    f.left = Left->text();
    f.top = Top->text();
    f.right = Right->text();
    f.bottom = Bottom->text();
    f.href = Href->text();
    f.points = m_points;
    return f;
}

void TFormImage::ButtonOnlyClick() {
    // Must come before accept(): that hides the dialog, and FormClose then empties the path fields
    // that fields() reads.
    ImageSrc = ComposeImage(fields());
    accept();
}

void TFormImage::BitBtn3Click() {
    reject();
}

// Escape and the window's close button end up here as well as the Cancel button, so whichever way
// the user backs out, the caller finds ImageSrc empty.
void TFormImage::reject() {
    ImageSrc.clear();
    QDialog::reject();
}

// Drops the outline but keeps the picture, BMP and Dateilong. Besides serving the Clear button it
// is the common first step when the map, the shape or the mode changes.
void TFormImage::BitBtn2Click() {
    m_points.clear();
    m_dragging = false;
    m_bandDrawn = false;
    // Comes before the fields are zeroed and the picture is shown again: moving the slider runs
    // TrackBar1Change, which may write coordinates and draw an outline.
    TrackBar1->setValue(0);
    if (!Dateilong.isEmpty() && QFileInfo::exists(Dateilong)) Image->showPicture(BMP);
    for (QLineEdit* e : {Left, Top, Right, Bottom})
        e->setText(QStringLiteral("0"));
    EditX->clear();
    EditY->clear();
}

// Adapts the captions and fields to the shape. A circle needs three values, so its radius takes
// the third field and Bottom is hidden. Controls are restricted here but not enabled again;
// callers enable them first.
void TFormImage::applyShapeRules() {
    const QString s = shape();
    const bool circle = s == QLatin1String("circle");
    const bool known = s == QLatin1String("rect") || circle;
    LabelRadius->setText(circle ? QStringLiteral("Radius")
                                : (Sprache == 0 ? QStringLiteral("Rechts") : QStringLiteral("Right")));
    Bottom->setVisible(!circle);
    Label9->setVisible(!circle);
    // Reached for "poly" and also for a half-typed word such as "rec". setChecked does not emit
    // clicked, so UseText is set by hand to match the manual mode. Going back to "rect" makes the
    // optical mode available again but leaves the manual one selected.
    if (!known) {
        TrackBar1->setEnabled(false);
        RadioButton1->setChecked(true);
        UseText = true;
        CheckBoxShow->setEnabled(false);
    }
}

// Runs for every change of the text, typing included. The old numbers are cleared first because
// the third one means a right edge for one shape and a radius for another.
void TFormImage::ComboBox1Change() {
    BitBtn2Click();
    TrackBar1->setEnabled(CheckMap->isChecked());
    CheckBoxShow->setEnabled(CheckMap->isChecked());
    if (shape() == QLatin1String("circle"))
        TrackBar1->setMaximum(sliderMaximum(shape(), BMP.width(), BMP.height()));
    applyShapeRules();
}

// Without withBottom the last field keeps its text. Circles use this, with their centre in the
// first two fields and the radius in the third.
void TFormImage::setCoords(const MapCoords& c, bool withBottom) {
    Left->setText(QString::number(c.left));
    Top->setText(QString::number(c.top));
    Right->setText(QString::number(c.right));
    if (withBottom) Bottom->setText(QString::number(c.bottom));
}

// In manual mode the slider still fills the fields but draws nothing. Without a picture there is
// no size to measure from, so nothing happens.
void TFormImage::TrackBar1Change() {
    if (BMP.isNull()) return;
    const SliderCoords c = coordsFromSlider(shape(), TrackBar1->value(), BMP.width(), BMP.height());
    if (c.changed) setCoords(c.coords, shape() == QLatin1String("rect"));
    if (CheckBoxShow->isChecked()) DrawMapPreview();
}

// Clicking the mode that is already selected also lands here and starts over. The clear leaves the
// slider at 0, so the outline begins at the full picture box.
void TFormImage::CheckBoxShowClick() {
    BitBtn2Click();
    UseText = false;
    DrawMapPreview();
}

void TFormImage::RadioButton1Click() {
    UseText = true;
    BitBtn2Click();
    DrawMapPreview();
}

// Starts from the unmarked picture, which removes earlier outlines and any band; m_bandDrawn is
// reset to match, or the next mouse move would try to erase a band that is gone.
void TFormImage::DrawMapPreview() {
    Image->showPicture(BMP);
    m_bandDrawn = false;
    if (BMP.isNull()) return;
    const QString s = shape();
    if (s == QLatin1String("poly")) {
        Image->invertPolyline(m_points);
        return;
    }
    int x1, y1, x2, y2;
    if (UseText) {
        // One field that is not a whole number is enough to leave the picture without an outline,
        // for instance while a value is half typed.
        if (!toInt(Left, x1) || !toInt(Top, y1) || !toInt(Right, x2) || !toInt(Bottom, y2)) return;
    } else {
        // The slider insets the box equally from all four edges. A picture of 200 by 100 with the
        // slider at 10 gives the corners (10, 10) and (190, 90).
        const int p = TrackBar1->value();
        x1 = p;
        y1 = p;
        x2 = BMP.width() - p;
        y2 = BMP.height() - p;
    }
    if (s == QLatin1String("rect")) {
        Image->invertRect(x1, y1, x2, y2);
        return;
    }
    // The area is the circle inside the box, so that is what the preview shows.
    const CircleOfBox c = BoxToCircle(x1, y1, x2, y2);
    if (!c.changed) {
        Image->invertEllipse(x1, y1, x2, y2);
        return;
    }
    // The fields now hold centre and radius in place of the box. The closing 0 only fills the
    // structure, as Bottom is not written.
    setCoords({c.x, c.y, c.radius, 0}, false);
    Image->invertCircle(c.x, c.y, c.radius);
}

// Inverts the band between m_dragStart and m_last. A second call with the same points and shape
// restores the pixels, so m_last may change only while no band is drawn. For a polygon the band is
// a line from the newest corner to the mouse.
void TFormImage::drawBand() {
    const QString s = shape();
    if (s == QLatin1String("rect"))
        Image->invertRect(m_dragStart.x(), m_dragStart.y(), m_last.x(), m_last.y());
    else if (s == QLatin1String("circle"))
        Image->invertEllipse(m_dragStart.x(), m_dragStart.y(), m_last.x(), m_last.y());
    else
        Image->invertLine(m_dragStart, m_last);
}

// Presses count from the last clear. For a rectangle or circle the first sets Left and Top and
// later ones set Right and Bottom: (10, 20) and then (110, 80) give 10, 20, 110, 80. Dragging
// starts in manual mode only.
void TFormImage::ImageMouseDown(QPoint at) {
    if (!CheckMap->isChecked()) return;
    EditX->setText(QString::number(at.x()));
    EditY->setText(QString::number(at.y()));
    m_points.append(at);
    m_dragStart = at;
    m_last = at;
    m_bandDrawn = false;
    if (RadioButton1->isChecked()) m_dragging = true;
    const QString s = shape();
    if (s == QLatin1String("rect") || s == QLatin1String("circle")) {
        if (m_points.size() == 1) {
            Left->setText(QString::number(at.x()));
            Top->setText(QString::number(at.y()));
        } else {
            Right->setText(QString::number(at.x()));
            Bottom->setText(QString::number(at.y()));
            if (CheckBoxShow->isChecked()) DrawMapPreview();
        }
    } else if (CheckBoxShow->isChecked() || s == QLatin1String("poly")) {
        // A polygon is only ever drawn by hand; its outline grows with every click.
        DrawMapPreview();
    }
}

void TFormImage::ImageMouseMove(QPoint at) {
    if (!m_dragging) return;
    const QString s = shape();
    if (s != QLatin1String("rect") && s != QLatin1String("circle") && s != QLatin1String("poly")) return;
    // The order matters: erase the band at its old end, move the end, draw it again. The flag is
    // false after a press, so the first move has nothing to erase.
    if (m_bandDrawn) drawBand();
    m_last = at;
    drawBand();
    m_bandDrawn = true;
    // A rectangle's fields follow the mouse while dragging. A circle's wait for the release, where
    // the box is converted.
    if (s == QLatin1String("rect")) {
        Right->setText(QString::number(at.x()));
        Bottom->setText(QString::number(at.y()));
    }
}

// Rectangles and polygons are finished when the button goes up, and their last band stays visible
// as the result. For a circle the end of the box is stored first, so that all four values can be
// read back and turned into centre and radius.
void TFormImage::ImageMouseUp(QPoint at) {
    if (!m_dragging) return;
    m_dragging = false;
    if (shape() != QLatin1String("circle")) {
        m_bandDrawn = false;
        return;
    }
    Right->setText(QString::number(at.x()));
    Bottom->setText(QString::number(at.y()));
    int x1, y1, x2, y2;
    if (!toInt(Left, x1) || !toInt(Top, y1) || !toInt(Right, x2) || !toInt(Bottom, y2)) return;
    const CircleOfBox c = BoxToCircle(x1, y1, x2, y2);
    if (!c.changed) return;
    setCoords({c.x, c.y, c.radius, 0}, false);
    // The dragged box gives way to the circle the area will have.
    if (m_bandDrawn) drawBand();
    m_bandDrawn = false;
    // Drawn after the box has been erased, because both are inverted and would cancel out where
    // they cross.
    Image->invertCircle(c.x, c.y, c.radius);
}

// The language and page are set before the dialog runs, since FormShow translates the captions and
// the file choice uses the page's folder. The result of execDialog is not needed: an empty
// ImageSrc means nothing to insert, and the selection then stays as it is.
void Image1Click(EditorBuffer& buf, TFormImage& dialog, const QString& pagePath) {
    dialog.Sprache = uiLanguage();
    dialog.PagePath = pagePath;
    prompts().execDialog(dialog);
    if (!dialog.ImageSrc.isEmpty()) buf.replaceSelection(QStringLiteral(" ") + dialog.ImageSrc);
}
