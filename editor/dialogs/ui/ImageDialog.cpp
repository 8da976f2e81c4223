/*
 * Runs the dialog that composes the markup for a picture, optionally with a clickable map area,
 * and puts the result into an editor buffer. Showing the dialog resets it; opening a file fills
 * the source fields and hands the picture to the preview. The size slider and mouse presses on the
 * preview write into the same coordinate fields, while m_points collects the pressed positions. OK
 * composes m_markup from the fields before the dialog hides, because hiding clears the source
 * fields. Rejecting the dialog empties m_markup, so the caller decides by that string alone
 * whether to insert anything.
 */
#include "dialogs/ui/ImageDialog.h"

#include "dialogs/ui/ImagePreviewWidget.h"
#include "dialogs/ui/JpegReader.h"
#include "shell/core/EditorBuffer.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/TextFileHelpers.h"
#include "shell/core/UiMessages.h"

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

// The starting "0" keeps an untouched coordinate readable as a number, which the outline drawing
// needs.
QLineEdit* coordEdit(QWidget* parent) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setMaximumWidth(56);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Blanks around the number are ignored, so " 12 " gives 12. Empty text or "1.5" returns false and
// leaves 0 in out, so callers have to test the result rather than the number.
bool toInt(const QLineEdit* e, int& out) {
    bool ok = false;
    out = e->text().trimmed().toInt(&ok);
    return ok;
}

// Sets both text roles, since a style may paint a caption with either one. The palette is copied,
// changed and put back, so the widget's other colours stay as they were.
void setTextColor(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}
} // namespace

// Builds the widgets first, then the layouts, then the tab order, and connects the signals only
// after that, so the starting values set along the way do not run the handlers. Captions that
// depend on the language are left empty here and filled by showTexts at the end.
ImageDialog::ImageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ImageDialog"));
    setSizeGripEnabled(true);
    m_language = uiLanguage();

    // The two ways of writing the source, kept opposite.
    m_fullPathCheck = new QCheckBox(this);
    m_fullPathLabel = new QLabel(this);
    m_fullPathEdit = new QLineEdit(this);
    m_fileNameCheck = new QCheckBox(this);
    // Ticked by hand because the connections that keep the two boxes opposite do not exist yet;
    // exactly one must be on from the start.
    m_fileNameCheck->setChecked(true);
    m_fileNameLabel = new QLabel(this);
    m_fileNameEdit = new QLineEdit(this);
    m_openButton = new QPushButton(this);
    // Buttons in a QDialog are auto-default unless told otherwise, and would then take over Enter
    // when focused. Turning that off here and on the other buttons leaves Enter to OK.
    m_openButton->setAutoDefault(false);
    for (QLabel* l : {m_fullPathLabel, m_fileNameLabel}) {
        // The captions are separate labels, so a click on them reaches the check boxes only
        // through eventFilter.
        l->installEventFilter(this);
        l->setMinimumWidth(130);
    }
    m_fullPathLabel->setBuddy(m_fullPathCheck);
    m_fileNameLabel->setBuddy(m_fileNameCheck);

    auto* files = new QGridLayout;
    files->setHorizontalSpacing(6);
    files->addWidget(m_fullPathCheck, 0, 0);
    files->addWidget(m_fullPathLabel, 0, 1);
    files->addWidget(m_fullPathEdit, 0, 2);
    files->addWidget(m_openButton, 0, 3, 2, 1, Qt::AlignVCenter);
    files->addWidget(m_fileNameCheck, 1, 0);
    files->addWidget(m_fileNameLabel, 1, 1);
    files->addWidget(m_fileNameEdit, 1, 2);
    files->setColumnStretch(2, 1);
    // The button spans both source rows, so it is made nearly as tall as two edit fields: a field
    // hint of 24 gives 44.
    m_openButton->setMinimumHeight(m_fullPathEdit->sizeHint().height() * 2 - 4);
    m_openButton->setMinimumWidth(96);

    // The map group.
    m_mapBox = new QGroupBox(QStringLiteral("Image Map"), this);
    m_mapCheck = new QCheckBox(m_mapBox);
    m_mapNameLabel = new QLabel(QStringLiteral("Name"), m_mapBox);
    m_mapNameEdit = new QLineEdit(QStringLiteral("MapName"), m_mapBox);
    m_shapeLabel = new QLabel(m_mapBox);
    m_shapeBox = new QComboBox(m_mapBox);
    m_shapeBox->setEditable(true);
    // The user may type a shape that is not in the list. It is then used as it stands through
    // shape(), but Enter does not add it to the list.
    m_shapeBox->setInsertPolicy(QComboBox::NoInsert);
    m_shapeBox->addItems({QStringLiteral("rect"), QStringLiteral("circle"), QStringLiteral("poly")});
    m_shapeBox->setCurrentIndex(0);
    m_coordsLabel = new QLabel(m_mapBox);
    m_leftLabel = new QLabel(m_mapBox);
    m_topLabel = new QLabel(m_mapBox);
    m_rightOrRadiusLabel = new QLabel(m_mapBox);
    m_bottomLabel = new QLabel(m_mapBox);
    m_leftEdit = coordEdit(m_mapBox);
    m_topEdit = coordEdit(m_mapBox);
    m_rightEdit = coordEdit(m_mapBox);
    m_bottomEdit = coordEdit(m_mapBox);
    m_altLabel = new QLabel(QStringLiteral("Alt"), m_mapBox);
    m_altEdit = new QLineEdit(QStringLiteral("Comment"), m_mapBox);
    m_titleLabel = new QLabel(m_mapBox);
    m_titleEdit = new QLineEdit(QStringLiteral("Title"), m_mapBox);
    m_hrefLabel = new QLabel(QStringLiteral("Href"), m_mapBox);
    m_hrefEdit = new QLineEdit(QStringLiteral("http://www.example.com/"), m_mapBox);
    m_mapNameLabel->setBuddy(m_mapNameEdit);
    m_shapeLabel->setBuddy(m_shapeBox);
    m_altLabel->setBuddy(m_altEdit);
    m_titleLabel->setBuddy(m_titleEdit);
    m_hrefLabel->setBuddy(m_hrefEdit);

    auto* coords = new QGridLayout;
    coords->setHorizontalSpacing(4);
    coords->setVerticalSpacing(2);
    int col = 0;
    for (QLabel* l : {m_leftLabel, m_topLabel, m_rightOrRadiusLabel, m_bottomLabel})
        coords->addWidget(l, 0, col++);
    col = 0;
    for (QLineEdit* e : {m_leftEdit, m_topEdit, m_rightEdit, m_bottomEdit})
        coords->addWidget(e, 1, col++);
    // Column 4 holds nothing; it takes the spare width so that the four coordinate fields stay
    // together at the left.
    coords->setColumnStretch(4, 1);

    auto* map = new QFormLayout;
    map->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    map->setLabelAlignment(Qt::AlignLeft);
    map->addRow(m_mapCheck);
    map->addRow(m_mapNameLabel, m_mapNameEdit);
    map->addRow(m_shapeLabel, m_shapeBox);
    map->addRow(m_coordsLabel, coords);
    map->addRow(m_altLabel, m_altEdit);
    map->addRow(m_titleLabel, m_titleEdit);
    map->addRow(m_hrefLabel, m_hrefEdit);
    m_mapBox->setLayout(map);

    // What the loaded picture is.
    m_infoHeading = new QLabel(this);
    QFont bold = m_infoHeading->font();
    bold.setBold(true);
    m_infoHeading->setFont(bold);
    m_pixelsCaption = new QLabel(QStringLiteral("Pixel:"), this);
    m_pictureWidthLabel = new QLabel(QStringLiteral("000"), this);
    m_pictureHeightLabel = new QLabel(QStringLiteral("0000"), this);
    m_fileSizeCaption = new QLabel(this);
    m_fileSizeLabel = new QLabel(QStringLiteral("000"), this);
    auto* size = new QHBoxLayout;
    size->addWidget(m_pictureWidthLabel);
    size->addWidget(new QLabel(QStringLiteral("×"), this));
    size->addWidget(m_pictureHeightLabel);
    size->addStretch();
    auto* info = new QFormLayout;
    info->addRow(m_infoHeading);
    info->addRow(m_pixelsCaption, size);
    info->addRow(m_fileSizeCaption, m_fileSizeLabel);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(m_mapBox);
    leftColumn->addSpacing(6);
    leftColumn->addLayout(info);
    leftColumn->addStretch();
    m_mapBox->setFixedWidth(LeftColumnWidth);

    // The preview and its map controls.
    m_previewScroll = new QScrollArea(this);
    m_previewScroll->setObjectName(QStringLiteral("previewScroll"));
    // The preview keeps its own size and the area scrolls when the picture is larger, instead of
    // the picture being squeezed into the view.
    m_previewScroll->setWidgetResizable(false);
    m_previewScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_previewScroll->setMinimumSize(240, 180);
    // Created without a parent because setWidget hands ownership to the scroll area.
    m_preview = new ImagePreviewWidget;
    m_previewScroll->setWidget(m_preview);
    // Without this the viewport would not be filled with the palette colour that setPreviewColor
    // changes.
    m_previewScroll->viewport()->setAutoFillBackground(true);

    m_stretchCheck = new QCheckBox(this);
    m_outlineBox = new QGroupBox(this);
    // Lets eventFilter see mouse presses on the group itself, which write the slider's coordinates
    // again.
    m_outlineBox->installEventFilter(this);
    m_opticalRadio = new QRadioButton(m_outlineBox);
    m_opticalRadio->setChecked(true);
    m_manualRadio = new QRadioButton(m_outlineBox);
    m_sizeSlider = new QSlider(Qt::Horizontal, m_outlineBox);
    // A provisional range; openPicture replaces the maximum with one worked out from the picture's
    // size and the shape.
    m_sizeSlider->setRange(0, 20);
    m_sizeSlider->setTickPosition(QSlider::TicksBelow);
    m_sizeSlider->setMinimumWidth(160);
    m_posXLabel = new QLabel(QStringLiteral("Pos X:"), m_outlineBox);
    m_posXEdit = new QLineEdit(QStringLiteral("0"), m_outlineBox);
    m_posYLabel = new QLabel(QStringLiteral("Pos Y:"), m_outlineBox);
    m_posYEdit = new QLineEdit(QStringLiteral("0"), m_outlineBox);
    for (QLineEdit* e : {m_posXEdit, m_posYEdit}) {
        // These two only report where the preview was last pressed, so they take neither typing
        // nor focus.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(56);
        e->setAlignment(Qt::AlignRight);
    }
    auto* modes = new QVBoxLayout;
    modes->addWidget(m_opticalRadio);
    modes->addWidget(m_manualRadio);
    auto* pos = new QHBoxLayout;
    pos->addWidget(m_posXLabel);
    pos->addWidget(m_posXEdit);
    pos->addSpacing(8);
    pos->addWidget(m_posYLabel);
    pos->addWidget(m_posYEdit);
    pos->addStretch();
    auto* sliderAndPos = new QVBoxLayout;
    sliderAndPos->addWidget(m_sizeSlider);
    sliderAndPos->addLayout(pos);
    auto* preview = new QHBoxLayout(m_outlineBox);
    preview->addLayout(modes);
    preview->addSpacing(12);
    preview->addLayout(sliderAndPos, 1);

    m_clearAreaButton = new QPushButton(this);
    m_clearAreaButton->setAutoDefault(false);

    auto* belowPreview = new QHBoxLayout;
    belowPreview->addWidget(m_outlineBox, 1);
    auto* sideButtons = new QVBoxLayout;
    sideButtons->addWidget(m_stretchCheck);
    sideButtons->addStretch();
    sideButtons->addWidget(m_clearAreaButton);
    belowPreview->addLayout(sideButtons);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(m_previewScroll, 1);
    rightColumn->addLayout(belowPreview);

    auto* middle = new QHBoxLayout;
    middle->addLayout(leftColumn);
    middle->addSpacing(6);
    middle->addLayout(rightColumn, 1);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);
    for (QPushButton* b : {m_okButton, m_cancelButton, m_clearAreaButton})
        b->setMinimumWidth(96);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(files);
    main->addSpacing(4);
    main->addLayout(middle, 1);
    main->addSpacing(4);
    main->addLayout(buttons);

    // Each call places its second widget after its first, so the pairs form one chain and must
    // stay in this order. A new control has to be linked in by changing the pairs on both sides of
    // it.
    setTabOrder(m_fullPathEdit, m_fileNameEdit);
    setTabOrder(m_fileNameEdit, m_openButton);
    setTabOrder(m_openButton, m_fullPathCheck);
    setTabOrder(m_fullPathCheck, m_fileNameCheck);
    setTabOrder(m_fileNameCheck, m_mapCheck);
    setTabOrder(m_mapCheck, m_mapNameEdit);
    setTabOrder(m_mapNameEdit, m_shapeBox);
    setTabOrder(m_shapeBox, m_leftEdit);
    setTabOrder(m_leftEdit, m_topEdit);
    setTabOrder(m_topEdit, m_rightEdit);
    setTabOrder(m_rightEdit, m_bottomEdit);
    setTabOrder(m_bottomEdit, m_altEdit);
    setTabOrder(m_altEdit, m_titleEdit);
    setTabOrder(m_titleEdit, m_hrefEdit);
    setTabOrder(m_hrefEdit, m_stretchCheck);
    setTabOrder(m_stretchCheck, m_opticalRadio);
    setTabOrder(m_opticalRadio, m_manualRadio);
    setTabOrder(m_manualRadio, m_sizeSlider);
    setTabOrder(m_sizeSlider, m_clearAreaButton);
    setTabOrder(m_clearAreaButton, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    // Each box sets the other to its opposite. The exchange ends by itself because toggled is
    // emitted only on a real change: ticking the first unticks the second, whose handler then asks
    // the first to be ticked, which it already is.
    connect(m_fullPathCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_fileNameCheck->setChecked(!on); });
    connect(m_fileNameCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_fullPathCheck->setChecked(!on); });
    connect(m_openButton, &QPushButton::clicked, this, &ImageDialog::openPicture);
    connect(m_okButton, &QPushButton::clicked, this, &ImageDialog::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &ImageDialog::cancel);
    connect(m_clearAreaButton, &QPushButton::clicked, this, &ImageDialog::clearArea);
    // Connected to clicked, not toggled, so setChecked from code does not run mapToggled.
    // prepareForShow relies on this and sets the colour and the controls itself.
    connect(m_mapCheck, &QCheckBox::clicked, this, &ImageDialog::mapToggled);
    connect(m_stretchCheck, &QCheckBox::toggled, this, &ImageDialog::stretchToggled);
    // The text signal also fires while the user types in the editable box, so each typed character
    // runs shapeChanged and clears the area.
    connect(m_shapeBox, &QComboBox::currentTextChanged, this, &ImageDialog::shapeChanged);
    connect(m_sizeSlider, &QSlider::valueChanged, this, &ImageDialog::sizeSliderMoved);
    // As with the map check, only a user's click runs the mode handlers. Code that checks a mode
    // button itself must also set m_outlineFromFields, as applyShapeRules does.
    connect(m_opticalRadio, &QRadioButton::clicked, this, &ImageDialog::chooseOptical);
    connect(m_manualRadio, &QRadioButton::clicked, this, &ImageDialog::chooseManual);
    connect(m_preview, &ImagePreviewWidget::pressed, this, &ImageDialog::previewPressed);
    connect(m_preview, &ImagePreviewWidget::moved, this, &ImageDialog::previewDragged);
    connect(m_preview, &ImagePreviewWidget::released, this, &ImageDialog::previewReleased);

    showTexts();
    resize(780, 580);
}

// Spontaneous show events come from the window system, such as restoring a minimised window.
// Skipping them keeps what the user has entered; only a show made by the program resets the
// dialog.
void ImageDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) prepareForShow();
    QDialog::showEvent(event);
}

// Runs after OK as well as Cancel, so anything read from the source fields must be taken before
// the dialog hides. Minimising is a spontaneous hide and keeps the paths.
void ImageDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) forgetPaths();
    QDialog::hideEvent(event);
}

void ImageDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A stretched picture keeps filling the box as the window grows or shrinks.
    if (m_stretchCheck->isChecked()) stretchToggled();
}

// Only plain F1 is taken. Other keys must go on to QDialog, which handles Enter and Escape.
void ImageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ImageDialog::eventFilter(QObject* watched, QEvent* event) {
    // The filter only adds actions and does not swallow the event, so the watched widgets still
    // get their usual handling.
    if (event->type() == QEvent::MouseButtonRelease) {
        // The captions beside the two source boxes tick them, as a check box's own text would.
        if (watched == m_fullPathLabel && m_fullPathCheck->isEnabled()) m_fullPathCheck->click();
        // Uses click(), which toggles: a click on the caption of a ticked box unticks it, and the
        // connection then ticks the other one.
        if (watched == m_fileNameLabel && m_fileNameCheck->isEnabled()) m_fileNameCheck->click();
    }
    if (watched == m_outlineBox && event->type() == QEvent::MouseButtonPress && m_mapCheck->isChecked())
        sizeSliderMoved();
    return QDialog::eventFilter(watched, event);
}

// Resets the dialog for a new picture. The map name, the link address, the shape and the choice of
// source style are not touched, so they carry over from the previous use.
void ImageDialog::prepareForShow() {
    m_points.clear();
    showTexts();
    m_markup.clear();
    // Must be emptied before enableMapControls, which calls clearArea: with a path still set, that
    // would show the previous picture again.
    m_picturePath.clear();
    m_outlineFromFields = false;
    // The size set next is meant for a normal window, so a maximised, minimised or full-screen
    // state left from last time is removed first.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    resize(780, 580);
    // Unticking from code does not run mapToggled, so the colour and the controls are set right
    // here by the next two calls.
    m_mapCheck->setChecked(false);
    setTextColor(m_mapCheck, Navy);
    enableMapControls(false);
    resetPreview();
    m_fullPathEdit->setFocus();
}

// The start folder goes too, so a folder given for one use does not steer the file prompt of the
// next.
void ImageDialog::forgetPaths() {
    m_fullPathEdit->clear();
    m_fileNameEdit->clear();
    m_startFolder.clear();
}

QString ImageDialog::shape() const {
    return m_shapeBox->currentText();
}

// Writes the captions and tips that tx supplies. It runs on each show as well as at construction,
// so a language chosen in between takes effect. The third coordinate's caption depends on the
// shape, by the same rule as in applyShapeRules, and the two must agree.
void ImageDialog::showTexts() {
    m_fullPathLabel->setText(tx("Include path"));
    m_fullPathLabel->setToolTip(tx("Include path in filename"));
    m_fileNameLabel->setText(tx("Filename only"));
    m_fileNameLabel->setToolTip(tx("Filename only, no path included"));
    m_fullPathCheck->setToolTip(m_fullPathLabel->toolTip());
    m_fileNameCheck->setToolTip(m_fileNameLabel->toolTip());
    m_coordsLabel->setText(tx("Coords"));
    m_coordsLabel->setToolTip(tx("Coords of the active link borders"));
    m_leftLabel->setText(tx("Left"));
    m_topLabel->setText(tx("Top"));
    m_rightOrRadiusLabel->setText(shape() == QLatin1String("circle") ? QStringLiteral("Radius")
                                                                     : tx("Right"));
    m_bottomLabel->setText(tx("Bottom"));
    m_altLabel->setToolTip(tx("Alt text"));
    m_titleLabel->setToolTip(tx("title text"));
    m_hrefLabel->setToolTip(tx("Enter Url"));
    m_infoHeading->setText(tx("Image info"));
    m_fileSizeCaption->setText(tx("File size"));
    m_mapCheck->setText(tx("Create image map"));
    m_stretchCheck->setText(tx("Stretch graphics"));
    m_outlineBox->setTitle(tx("Preview image map"));
    m_opticalRadio->setText(tx("Optical"));
    m_opticalRadio->setToolTip(tx("Use slider to set coords"));
    m_manualRadio->setText(tx("Manual"));
    m_manualRadio->setToolTip(tx("Enter coords manual"));
    m_openButton->setText(tx("Open"));
    // The caption carries no mnemonic; setText has just dropped any shortcut, so set it again.
    m_openButton->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    m_cancelButton->setText(tx("Cancel"));
    m_clearAreaButton->setToolTip(tx("Clear image map"));
    setWindowTitle(tx("Image"));
    m_mapNameLabel->setToolTip(tx("Name of the image map"));
    m_shapeLabel->setText(tx("Shape"));
    m_shapeLabel->setToolTip(tx("Shape of the area outline"));
    m_titleLabel->setText(tx("Title"));
    m_clearAreaButton->setText(tx("Clear"));
}

// Switches between a plain picture and one with a map area, dropping any area in progress either
// way. Alt and Title are missing from the list on purpose of use: a picture without a map has them
// too, so they stay enabled.
void ImageDialog::enableMapControls(bool on) {
    if (on) {
        // Pressed positions go straight into the coordinate fields, so the preview must show the
        // picture unstretched while a map is being drawn.
        m_stretchCheck->setChecked(false);
        m_stretchCheck->setEnabled(false);
        m_preview->setStretch(false);
    } else {
        m_stretchCheck->setEnabled(true);
    }
    m_points.clear();
    clearArea();
    const QList<QWidget*> controls{
        m_clearAreaButton, m_mapNameLabel, m_shapeLabel,  m_coordsLabel,        m_leftLabel,
        m_topLabel,        m_bottomLabel,  m_hrefLabel,   m_rightOrRadiusLabel, m_mapNameEdit,
        m_shapeBox,        m_leftEdit,     m_topEdit,     m_rightEdit,          m_bottomEdit,
        m_hrefEdit,        m_opticalRadio, m_manualRadio, m_sizeSlider};
    for (QWidget* c : controls)
        c->setEnabled(on);
    // A polygon has no slider and no optical mode, whatever was enabled above.
    if (on) applyShapeRules();
    m_sizeSlider->setValue(0);
    // Both fields return to their starting words whenever the map is switched on or off, and on
    // each show.
    m_altEdit->setText(QStringLiteral("Comment"));
    m_titleEdit->setText(QStringLiteral("Title"));
}

void ImageDialog::setPreviewColor(const QColor& color) {
    QPalette pal = m_previewScroll->viewport()->palette();
    pal.setColor(QPalette::Window, color);
    m_previewScroll->viewport()->setPalette(pal);
}

// Puts the preview back to an empty white field of 200 by 200 and drops the picture. With
// m_picture null, the slider and outline code has nothing to measure and stops early.
void ImageDialog::resetPreview() {
    m_pictureWidthLabel->setText(QStringLiteral("000"));
    m_pictureHeightLabel->setText(QStringLiteral("000"));
    m_fileSizeLabel->setText(QStringLiteral("000"));
    setPreviewColor(Qt::white);
    m_picture = QImage();
    m_preview->setStretch(false);
    m_preview->setEmptySize(QSize(200, 200));
    m_preview->showPicture(QImage());
    m_stretchCheck->setChecked(false);
}

// Stretches to five pixels less than the viewport each way, so a viewport of 400 by 300 gives 395
// by 295. The size is passed as a number, which is why resizeEvent has to call this again when the
// window changes.
void ImageDialog::stretchToggled() {
    if (m_stretchCheck->isChecked())
        m_preview->setStretch(true, m_previewScroll->viewport()->size() - QSize(5, 5));
    else
        m_preview->setStretch(false);
}

void ImageDialog::mapToggled() {
    setTextColor(m_mapCheck, m_mapCheck->isChecked() ? Maroon : Navy);
    enableMapControls(m_mapCheck->isChecked());
}

// Asks for a picture, fills both source fields and shows it. Cancelling the prompt leaves
// everything as it was; once a file is chosen the old picture is dropped before the new one is
// read, so a failed load ends with an empty preview.
void ImageDialog::openPicture() {
    // An unsaved page has no folder, and the request then gets an empty one.
    const QString pageFolder = m_pagePath.isEmpty() ? QString() : QFileInfo(m_pagePath).absolutePath();
    const FileRequest request = pictureFileRequest(m_fullPathEdit->text(), m_fileNameEdit->text(),
                                                   m_startFolder, pageFolder, m_language);
    QString path;
    if (!prompts().openFileName(request, path)) return;

    m_picture = QImage();
    m_preview->showPicture(QImage());
    // The surround changes from white to the button colour once a file has been chosen, and stays
    // so until resetPreview.
    setPreviewColor(palette().color(QPalette::Button));
    m_picturePath = path;
    bool readable = false;
    const qint64 bytes = readableFileSize(path, &readable);
    QImage picture;
    if (readable) {
        m_fileSizeLabel->setText(QString::number(bytes) + QStringLiteral(" Bytes"));
        m_fullPathEdit->setText(path);
        // A bare name would only find a picture beside the page.
        m_fileNameEdit->setText(pictureReference(path, m_pagePath));
        picture = readPreviewPicture(path);
    }
    // Catches both a file that could not be read and one that was read but gave no picture.
    if (picture.isNull()) {
        // Nothing was loaded, so nothing of the failed file stays behind to be measured or
        // reloaded by Clear.
        m_picturePath.clear();
        m_pictureWidthLabel->setText(QStringLiteral("000"));
        m_pictureHeightLabel->setText(QStringLiteral("000"));
        m_fileSizeLabel->setText(QStringLiteral("000"));
        prompts().message(MsgKind::Error, windowTitle(), tx("Invalid image format"));
        m_fullPathEdit->clear();
        m_fileNameEdit->clear();
        return;
    }
    // Stored before the slider maximum changes: a lower maximum can pull the slider's value down,
    // and sizeSliderMoved then measures m_picture at once.
    m_picture = picture;
    m_preview->showPicture(m_picture);
    if (m_stretchCheck->isChecked()) stretchToggled();
    m_pictureWidthLabel->setText(QString::number(m_picture.width()));
    m_pictureHeightLabel->setText(QString::number(m_picture.height()));
    m_sizeSlider->setMaximum(sliderMaximum(shape(), m_picture.width(), m_picture.height()));
}

// Passes the coordinates on as the text the user sees, without checking that they are numbers.
// Width and height come from the loaded picture and are 0 when there is none.
ImageFields ImageDialog::fields() const {
    ImageFields f;
    f.fullPath = m_fullPathCheck->isChecked();
    f.complete = m_fullPathEdit->text();
    f.fileOnly = m_fileNameEdit->text();
    f.width = m_picture.isNull() ? 0 : m_picture.width();
    f.height = m_picture.isNull() ? 0 : m_picture.height();
    f.alt = m_altEdit->text();
    f.title = m_titleEdit->text();
    f.map = m_mapCheck->isChecked();
    f.mapName = m_mapNameEdit->text();
    f.shape = shape();
    f.left = m_leftEdit->text();
    f.top = m_topEdit->text();
    f.right = m_rightEdit->text();
    f.bottom = m_bottomEdit->text();
    f.href = m_hrefEdit->text();
    f.points = m_points;
    return f;
}

// The markup has to be composed first, because accept() hides the dialog and hideEvent then clears
// the source fields.
void ImageDialog::acceptFields() {
    m_markup = composeImage(fields());
    accept();
}

void ImageDialog::cancel() {
    reject();
}

// Overridden so that Escape and closing the window, which QDialog also sends through reject(),
// discard the markup just as the Cancel button does.
void ImageDialog::reject() {
    m_markup.clear();
    QDialog::reject();
}

void ImageDialog::clearArea() {
    m_points.clear();
    m_dragging = false;
    m_bandDrawn = false;
    // Comes before the picture and the fields are restored. A real change of value runs
    // sizeSliderMoved immediately, which can write coordinates and draw an outline; the lines
    // below then wipe both.
    m_sizeSlider->setValue(0);
    // Showing the picture again is what removes a drawn outline. It comes from memory; the file on
    // disk is only checked for existence, and without it the preview is left alone.
    if (!m_picturePath.isEmpty() && QFileInfo::exists(m_picturePath)) m_preview->showPicture(m_picture);
    for (QLineEdit* e : {m_leftEdit, m_topEdit, m_rightEdit, m_bottomEdit})
        e->setText(QStringLiteral("0"));
    m_posXEdit->clear();
    m_posYEdit->clear();
}

// Adapts the controls to the shape. A circle needs three numbers, so the third field becomes the
// radius and the fourth is hidden. Polygons and typed shapes have no slider form and are forced to
// manual.
void ImageDialog::applyShapeRules() {
    const QString s = shape();
    const bool circle = s == QLatin1String("circle");
    const bool known = s == QLatin1String("rect") || circle;
    m_rightOrRadiusLabel->setText(circle ? QStringLiteral("Radius") : tx("Right"));
    m_bottomEdit->setVisible(!circle);
    m_bottomLabel->setVisible(!circle);
    if (!known) {
        m_sizeSlider->setEnabled(false);
        m_manualRadio->setChecked(true);
        // Checking the button from code does not run chooseManual, so the flag that goes with
        // manual mode is set here.
        m_outlineFromFields = true;
        m_opticalRadio->setEnabled(false);
    }
}

// First enables the slider and Optical as the map check allows, then lets applyShapeRules take
// them away again; the reverse order would leave them on for a polygon. Going from poly back to
// rect enables Optical but leaves Manual chosen.
void ImageDialog::shapeChanged() {
    clearArea();
    m_sizeSlider->setEnabled(m_mapCheck->isChecked());
    m_opticalRadio->setEnabled(m_mapCheck->isChecked());
    if (shape() == QLatin1String("circle"))
        m_sizeSlider->setMaximum(sliderMaximum(shape(), m_picture.width(), m_picture.height()));
    applyShapeRules();
}

// A circle is passed with withBottom false: its centre goes into left and top, its radius into
// right, and the bottom field keeps its text.
void ImageDialog::setCoords(const MapCoords& c, bool withBottom) {
    m_leftEdit->setText(QString::number(c.left));
    m_topEdit->setText(QString::number(c.top));
    m_rightEdit->setText(QString::number(c.right));
    if (withBottom) m_bottomEdit->setText(QString::number(c.bottom));
}

// Turns the slider's value into coordinates. The fields are written in both modes when the
// conversion reports a change, but the outline is redrawn only in optical mode.
void ImageDialog::sizeSliderMoved() {
    if (m_picture.isNull()) return;
    const SliderCoords c =
        coordsFromSlider(shape(), m_sizeSlider->value(), m_picture.width(), m_picture.height());
    if (c.changed) setCoords(c.coords, shape() == QLatin1String("rect"));
    if (m_opticalRadio->isChecked()) drawMapPreview();
}

void ImageDialog::chooseOptical() {
    clearArea();
    // Must be set before drawing, as it makes drawMapPreview take the outline from the slider. The
    // slider has just gone to 0, so a rectangle starts around the whole picture.
    m_outlineFromFields = false;
    drawMapPreview();
}

void ImageDialog::chooseManual() {
    m_outlineFromFields = true;
    clearArea();
    drawMapPreview();
}

// Draws the current area on a freshly shown picture, so no earlier outline remains under it. A
// polygon comes from m_points; other shapes come from the fields or from the slider, as
// m_outlineFromFields says. A field that is not a number leaves the picture without an outline.
void ImageDialog::drawMapPreview() {
    m_preview->showPicture(m_picture);
    m_bandDrawn = false;
    if (m_picture.isNull()) return;
    const QString s = shape();
    if (s == QLatin1String("poly")) {
        m_preview->invertPolyline(m_points);
        return;
    }
    int x1, y1, x2, y2;
    if (m_outlineFromFields) {
        if (!toInt(m_leftEdit, x1) || !toInt(m_topEdit, y1) || !toInt(m_rightEdit, x2) ||
            !toInt(m_bottomEdit, y2))
            return;
    } else {
        // The slider is an inset from all four edges: at 10, a picture of 200 by 100 gives a box
        // from 10,10 to 190,90.
        const int p = m_sizeSlider->value();
        x1 = p;
        y1 = p;
        x2 = m_picture.width() - p;
        y2 = m_picture.height() - p;
    }
    if (s == QLatin1String("rect")) {
        m_preview->invertRect(x1, y1, x2, y2);
        return;
    }
    // The area is the circle inside the box, so that is what the preview shows.
    const CircleOfBox c = boxToCircle(x1, y1, x2, y2);
    if (!c.changed) {
        m_preview->invertEllipse(x1, y1, x2, y2);
        return;
    }
    // The fields held or stood for a box until here; from now on they hold the centre and the
    // radius.
    setCoords({c.x, c.y, c.radius, 0}, false);
    m_preview->invertCircle(c.x, c.y, c.radius);
}

// Draws the outline between the drag's start and m_last by inverting, so a second call with the
// same points erases it. Neither point may change between the two calls.
void ImageDialog::drawBand() {
    const QString s = shape();
    if (s == QLatin1String("rect"))
        m_preview->invertRect(m_dragStart.x(), m_dragStart.y(), m_last.x(), m_last.y());
    else if (s == QLatin1String("circle"))
        m_preview->invertEllipse(m_dragStart.x(), m_dragStart.y(), m_last.x(), m_last.y());
    else
        m_preview->invertLine(m_dragStart, m_last);
}

// Records a pressed position when the map is on. For rect and circle the first point since the
// last clear gives left and top, and later ones give right and bottom. In manual mode the press
// also begins a drag.
void ImageDialog::previewPressed(QPoint at) {
    if (!m_mapCheck->isChecked()) return;
    m_posXEdit->setText(QString::number(at.x()));
    m_posYEdit->setText(QString::number(at.y()));
    m_points.append(at);
    m_dragStart = at;
    m_last = at;
    // A new press has no band of its own yet, so the first move must not try to erase one.
    m_bandDrawn = false;
    if (m_manualRadio->isChecked()) m_dragging = true;
    const QString s = shape();
    if (s == QLatin1String("rect") || s == QLatin1String("circle")) {
        if (m_points.size() == 1) {
            m_leftEdit->setText(QString::number(at.x()));
            m_topEdit->setText(QString::number(at.y()));
        } else {
            m_rightEdit->setText(QString::number(at.x()));
            m_bottomEdit->setText(QString::number(at.y()));
            if (m_opticalRadio->isChecked()) drawMapPreview();
        }
    } else if (m_opticalRadio->isChecked() || s == QLatin1String("poly")) {
        // A polygon is only ever drawn by hand; its outline grows with every click.
        drawMapPreview();
    }
}

// Moves the rubber band: the old one is erased while m_last still holds its end, and only then is
// the new end stored and drawn. A rectangle's fields follow the mouse, while a circle's wait for
// the release.
void ImageDialog::previewDragged(QPoint at) {
    if (!m_dragging) return;
    const QString s = shape();
    if (s != QLatin1String("rect") && s != QLatin1String("circle") && s != QLatin1String("poly")) return;
    if (m_bandDrawn) drawBand();
    m_last = at;
    drawBand();
    m_bandDrawn = true;
    if (s == QLatin1String("rect")) {
        m_rightEdit->setText(QString::number(at.x()));
        m_bottomEdit->setText(QString::number(at.y()));
    }
}

void ImageDialog::previewReleased(QPoint at) {
    if (!m_dragging) return;
    m_dragging = false;
    // A rectangle's band already matches its fields and stays on the picture as the outline. Only
    // a circle needs converting from the dragged box.
    if (shape() != QLatin1String("circle")) {
        m_bandDrawn = false;
        return;
    }
    // The box's far corner goes into the fields only so that it can be read back with the start
    // corner; setCoords then replaces left, top and right with the centre and radius.
    m_rightEdit->setText(QString::number(at.x()));
    m_bottomEdit->setText(QString::number(at.y()));
    int x1, y1, x2, y2;
    if (!toInt(m_leftEdit, x1) || !toInt(m_topEdit, y1) || !toInt(m_rightEdit, x2) ||
        !toInt(m_bottomEdit, y2))
        return;
    const CircleOfBox c = boxToCircle(x1, y1, x2, y2);
    if (!c.changed) return;
    setCoords({c.x, c.y, c.radius, 0}, false);
    // The dragged box gives way to the circle the area will have.
    if (m_bandDrawn) drawBand();
    m_bandDrawn = false;
    m_preview->invertCircle(c.x, c.y, c.radius);
}

// Runs the dialog and replaces the selection with its markup, preceded by a space. The language
// and page path are set beforehand, since showing the dialog rewrites the captions and opening a
// picture uses the page's folder. The dialog's result is not looked at: empty markup means there
// is nothing to insert, and the buffer stays unchanged.
void insertImageFromDialog(EditorBuffer& buf, ImageDialog& dialog, const QString& pagePath) {
    dialog.setLanguage(uiLanguage());
    dialog.setPagePath(pagePath);
    windowPrompts().execDialog(dialog);
    if (!dialog.markup().isEmpty()) buf.replaceSelection(QStringLiteral(" ") + dialog.markup());
}
