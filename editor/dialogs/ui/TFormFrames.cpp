/*
 * Lets the user pick a page layout of two, three or four frames and set the attributes of each,
 * then builds the whole frameset page. The radio buttons hold the chosen layout, and the small
 * pictures only draw that state and pass clicks on to them. Values travel between the widgets and
 * a FramesetFields through setFields() and fields(), which mirror each other. Showing the dialog
 * clears FrameSeite and applies the language; OK fills FrameSeite through framesetPage and then
 * closes.
 */
#include "dialogs/ui/TFormFrames.h"

#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 210;

// The layouts as fractions of the page: each frame's rectangle and the number of its group.
struct Pane {
    // All four values run from 0 to 1, measured from the top left corner of the page. The group
    // number is not stored: it is the position in the list plus one.
    qreal x, y, w, h;
};

// The panes of a layout must tile the page without gaps. With three frames, a strip 0.2 high lies
// on top, and below it columns 0.3 and 0.7 wide share the remaining 0.8.
QList<Pane> panesOf(int count) {
    switch (count) {
    case 3:
        return {{0, 0, 1, 0.2}, {0, 0.2, 0.3, 0.8}, {0.3, 0.2, 0.7, 0.8}};
    case 4:
        return {{0, 0, 1, 0.2}, {0, 0.2, 0.4, 0.6}, {0.4, 0.2, 0.6, 0.6}, {0, 0.8, 1, 0.2}};
    // Serves two frames and also any count without a case of its own.
    default:
        return {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}};
    }
}

} // namespace

// A small drawing of one layout with the frames numbered as their groups; clicking it
// chooses the layout, and the chosen one is drawn highlighted.
class FrameLayoutPicture : public QWidget {
public:
    // The button is borrowed, not owned, and painting reads it, so it has to live as long as the
    // picture. Here both are children of the same group box.
    FrameLayoutPicture(int count, QRadioButton* button, QWidget* parent)
        : QWidget(parent), m_count(count), m_button(button) {
        setFixedSize(120, 86);
        setCursor(Qt::PointingHandCursor);
        // A change of layout toggles two radio buttons, the old and the new, so both pictures
        // repaint and the highlight moves. Passing this as context ends the connection with the
        // picture.
        QObject::connect(button, &QRadioButton::toggled, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        const bool chosen = m_button->isChecked();
        const QPalette& pal = palette();
        // Leaves a rim of 2 pixels at the left and top and 3 at the right and bottom. From the
        // fixed 120 by 86 that makes a page of 115 by 81 starting at (2, 2).
        const QRectF page = QRectF(rect()).adjusted(2, 2, -3, -3);
        // Painted first over the whole widget; the panes then cover the page, so the highlight
        // colour remains visible only as a rim.
        p.fillRect(rect(), chosen ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window));
        const QList<Pane> panes = panesOf(m_count);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        for (int i = 0; i < panes.size(); ++i) {
            const Pane& pn = panes.at(i);
            // Scales the fractions to the page. Pane 3 of the three-frame layout starts at x = 2 +
            // 0.3 * 115 = 36.5 and y = 2 + 0.2 * 81 = 18.2, and is 80.5 wide and 64.8 high.
            const QRectF r(page.x() + pn.x * page.width(), page.y() + pn.y * page.height(),
                           pn.w * page.width(), pn.h * page.height());
            p.fillRect(r, pal.color(QPalette::Base));
            p.setPen(QPen(pal.color(QPalette::Mid), 1));
            // Moving the outline in by half a pixel keeps the one-pixel pen inside the pane's own
            // rectangle.
            p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            p.setPen(pal.color(QPalette::Text));
            p.drawText(r, Qt::AlignCenter, QString::number(i + 1));
        }
    }

    void mousePressEvent(QMouseEvent*) override {
        // click() acts like a press on the radio button itself, so its signals fire and its
        // neighbours are unchecked. Any mouse button will do, and clicking the chosen layout again
        // changes nothing.
        if (m_button->isEnabled()) m_button->click();
    }

private:
    int m_count;
    QRadioButton* m_button;
};

TFormFrames::TFormFrames(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFrames"));
    setWindowTitle(QStringLiteral("Frameset"));
    // Only a starting value: the texts are read from Sprache at each show, so a caller can still
    // change it before then.
    Sprache = uiLanguage();

    m_layoutBox = new QGroupBox(QStringLiteral("Typ"), this);
    // Sharing one parent makes the three radio buttons exclusive, which fields() and setFields()
    // rely on.
    m_twoFramesRadio = new QRadioButton(QStringLiteral("&2 Frames"), m_layoutBox);
    m_threeFramesRadio = new QRadioButton(QStringLiteral("&3 Frames"), m_layoutBox);
    m_fourFramesRadio = new QRadioButton(QStringLiteral("&4 Frames"), m_layoutBox);
    m_twoFramesRadio->setChecked(true);
    m_twoFramesPicture = new FrameLayoutPicture(2, m_twoFramesRadio, m_layoutBox);
    m_threeFramesPicture = new FrameLayoutPicture(3, m_threeFramesRadio, m_layoutBox);
    m_fourFramesPicture = new FrameLayoutPicture(4, m_fourFramesRadio, m_layoutBox);
    m_twoFramesPicture->setObjectName(QStringLiteral("twoFramesPicture"));
    m_threeFramesPicture->setObjectName(QStringLiteral("threeFramesPicture"));
    m_fourFramesPicture->setObjectName(QStringLiteral("fourFramesPicture"));
    auto* typLayout = new QGridLayout(m_layoutBox);
    typLayout->setHorizontalSpacing(24);
    // The two arrays run in parallel: entry i of each goes into column i, the picture above its
    // button.
    QWidget* pictures[] = {m_twoFramesPicture, m_threeFramesPicture, m_fourFramesPicture};
    QRadioButton* radios[] = {m_twoFramesRadio, m_threeFramesRadio, m_fourFramesRadio};
    for (int i = 0; i < 3; ++i) {
        typLayout->addWidget(pictures[i], 0, i, Qt::AlignHCenter);
        typLayout->addWidget(radios[i], 1, i, Qt::AlignHCenter);
    }

    const FramesetFields defaults;
    auto* frames = new QHBoxLayout;
    // All four groups are built whatever layout is chosen, and the index is the same in every
    // widget array. Names shown or set here count from one, so index 0 belongs to Frame1 and
    // heightEdit1.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        auto* g = new QGroupBox(QStringLiteral("Frame") + n, this);
        g->setObjectName(QStringLiteral("frameBox") + n);
        m_frameBox[i] = g;
        m_noResizeCheck[i] = new QCheckBox(QStringLiteral("Noresize"), g);
        m_noResizeCheck[i]->setObjectName(QStringLiteral("noResizeCheck") + n);
        m_heightLabel[i] = new QLabel(QStringLiteral("MarginHeight"), g);
        m_heightEdit[i] = new QLineEdit(g);
        m_heightEdit[i]->setObjectName(QStringLiteral("heightEdit") + n);
        m_heightLabel[i]->setBuddy(m_heightEdit[i]);
        m_widthLabel[i] = new QLabel(QStringLiteral("MarginWidth"), g);
        m_widthEdit[i] = new QLineEdit(g);
        m_widthEdit[i]->setObjectName(QStringLiteral("widthEdit") + n);
        m_widthLabel[i]->setBuddy(m_widthEdit[i]);
        m_scrollingLabel[i] = new QLabel(QStringLiteral("Scrolling"), g);
        m_scrollingBox[i] = new QComboBox(g);
        m_scrollingBox[i]->setObjectName(QStringLiteral("scrollingBox") + n);
        // Editable, so a value outside the three entries can be typed or set by setFields().
        // NoInsert keeps typed text from being added to the list.
        m_scrollingBox[i]->setEditable(true);
        m_scrollingBox[i]->setInsertPolicy(QComboBox::NoInsert);
        m_scrollingBox[i]->addItems({QStringLiteral("auto"), QStringLiteral("yes"), QStringLiteral("no")});
        m_scrollingLabel[i]->setBuddy(m_scrollingBox[i]);
        m_sourceButton[i] = new QPushButton(g);
        m_sourceButton[i]->setObjectName(QStringLiteral("sourceButton") + n);
        // Keeps a focused file button from taking over Enter, which belongs to OK.
        m_sourceButton[i]->setAutoDefault(false);
        m_sourceEdit[i] = new QLineEdit(g);
        m_sourceEdit[i]->setObjectName(QStringLiteral("sourceEdit") + n);
        m_sourceEdit[i]->setMinimumWidth(
            m_sourceEdit[i]->fontMetrics().horizontalAdvance(QStringLiteral("Frame1.htm")) + 24);
        for (QLineEdit* e : {m_heightEdit[i], m_widthEdit[i]})
            e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);

        auto* grid = new QGridLayout(g);
        grid->setColumnStretch(1, 1);
        grid->addWidget(m_noResizeCheck[i], 0, 0, 1, 2);
        grid->addWidget(m_heightLabel[i], 1, 0);
        grid->addWidget(m_heightEdit[i], 1, 1, Qt::AlignLeft);
        grid->addWidget(m_widthLabel[i], 2, 0);
        grid->addWidget(m_widthEdit[i], 2, 1, Qt::AlignLeft);
        grid->addWidget(m_scrollingLabel[i], 3, 0);
        grid->addWidget(m_scrollingBox[i], 3, 1);
        // Row 4 holds no widget; it only sets the source line apart from the options above.
        grid->setRowMinimumHeight(4, 6);
        grid->addWidget(m_sourceButton[i], 5, 0);
        grid->addWidget(m_sourceEdit[i], 5, 1);
        frames->addWidget(g);

        // i is captured by value because the loop variable is gone by the time of a click; each
        // connection keeps its own frame index.
        connect(m_sourceButton[i], &QPushButton::clicked, this,
                [this, i] { OpenSourceFile(m_sourceButton[i]); });
    }

    m_bordersCheck = new QCheckBox(this);
    m_bordersCheck->setChecked(true);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_bordersCheck);
    bottom->addStretch();
    bottom->addWidget(m_okButton);
    bottom->addWidget(m_cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_layoutBox);
    main->addSpacing(4);
    main->addLayout(frames);
    main->addSpacing(6);
    main->addLayout(bottom);

    // Has to follow the creation of the radio buttons, the frame groups and the border box, since
    // it writes to all of them. It also replaces the layout and border state checked above with
    // the defaults.
    setFields(defaults);

    connect(m_okButton, &QPushButton::clicked, this, &TFormFrames::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormFrames::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Skipping it keeps the focus and the texts as they are while the dialog is in use.
    if (!event->spontaneous()) prepareForShow();
    QDialog::showEvent(event);
}

void TFormFrames::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Only the result, the texts and the focus are reset. The frame settings stay, so reopening the
// same dialog object offers the previous entries again.
void TFormFrames::prepareForShow() {
    FrameSeite.clear();
    ApplyLanguage();
    m_okButton->setFocus();
}

void TFormFrames::ApplyLanguage() {
    const bool de = Sprache == 0;
    auto t = [de](const char* german, const char* english) {
        // The literals hold umlauts as UTF-8 bytes, so they need decoding as such.
        return de ? QString::fromUtf8(german) : QString::fromUtf8(english);
    };
    const QString sourceHint = t("Datei angeben, die im aktuellen Frame angezeigt werden soll",
                                 "Url/File to be loaded into the frame");
    for (int i = 0; i < 4; ++i) {
        m_noResizeCheck[i]->setToolTip(t("Grösse kann nicht verändert werden", "Not resizeable"));
        const QString heightHint = t("Randhöhe", "Margin height");
        const QString widthHint = t("Randbreite", "Margin width");
        const QString scrollHint = t("Scrollbalken ein/aus", "Scrollbars on/off");
        m_heightLabel[i]->setToolTip(heightHint);
        m_heightEdit[i]->setToolTip(heightHint);
        m_widthLabel[i]->setToolTip(widthHint);
        m_widthEdit[i]->setToolTip(widthHint);
        m_scrollingLabel[i]->setToolTip(scrollHint);
        m_scrollingBox[i]->setToolTip(scrollHint);
        // The first button is merely labelled differently; all four open the same file prompt.
        m_sourceButton[i]->setText(i == 0 ? t("Quelle", "Source") : t("Datei", "File"));
        m_sourceButton[i]->setToolTip(sourceHint);
        m_sourceEdit[i]->setToolTip(sourceHint);
    }
    m_layoutBox->setTitle(t("Typ", "Type"));
    m_bordersCheck->setText(t("Rahmen anzeigen", "Show border"));
    m_bordersCheck->setToolTip(t("Rahmen anzeigen/ausblenden", "Show/Hide border"));
    m_cancelButton->setText(t("Abbrechen", "Cancel"));
}

FramesetFields TFormFrames::fields() const {
    FramesetFields f;
    // Two frames is the fallback when neither of the other buttons is checked.
    f.count = m_fourFramesRadio->isChecked() ? 4 : m_threeFramesRadio->isChecked() ? 3 : 2;
    // Copies all four groups even when fewer frames are chosen, so entries past count may carry
    // values too.
    for (int i = 0; i < 4; ++i) {
        FrameFields& fr = f.frames[i];
        fr.source = m_sourceEdit[i]->text();
        fr.scrolling = m_scrollingBox[i]->currentText();
        fr.marginWidth = m_widthEdit[i]->text();
        fr.marginHeight = m_heightEdit[i]->text();
        fr.noresize = m_noResizeCheck[i]->isChecked();
    }
    f.borders = m_bordersCheck->isChecked();
    return f;
}

// Checking one radio button unchecks the others. A count other than 3 or 4 selects two frames, so
// a count of 5 would come back from fields() as 2.
void TFormFrames::setFields(const FramesetFields& f) {
    (f.count == 4   ? m_fourFramesRadio
     : f.count == 3 ? m_threeFramesRadio
                    : m_twoFramesRadio)
        ->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        const FrameFields& fr = f.frames[i];
        m_sourceEdit[i]->setText(fr.source);
        m_scrollingBox[i]->setCurrentText(fr.scrolling);
        m_widthEdit[i]->setText(fr.marginWidth);
        m_heightEdit[i]->setText(fr.marginHeight);
        m_noResizeCheck[i]->setChecked(fr.noresize);
    }
    m_bordersCheck->setChecked(f.borders);
}

// Finds the frame by comparing button pointers: the third button stops the search at index 2, and
// the file name goes into the third source field.
void TFormFrames::OpenSourceFile(QPushButton* button) {
    int frame = 0;
    // The bound is tested first, so the array is never read at index 4.
    while (frame < 4 && m_sourceButton[frame] != button)
        ++frame;
    // A button that is not one of the four, null included, ends up here and nothing happens.
    if (frame == 4) return;
    FileRequest r;
    r.caption = Sprache == 0 ? QStringLiteral("Datei öffnen") : QStringLiteral("Open file");
    // Two semicolons separate the entries of a Qt file filter, so the pages come first and the
    // general filter follows.
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php);;") + allFilesFilter(Sprache);
    QString path;
    // A cancelled prompt or an empty path leaves the current source text untouched.
    if (!prompts().openFileName(r, path) || path.isEmpty()) return;
    // The frames of the page are looked for beside it, so only the name goes in.
    m_sourceEdit[frame]->setText(QFileInfo(path).fileName());
}

// Builds the page from the widgets as they stand without closing the dialog. Sprache goes along to
// the page builder as well.
void TFormFrames::BasicFrameset() {
    FrameSeite = framesetPage(fields(), Sprache);
}

// The page must be stored before accept() ends the dialog, because the caller reads FrameSeite
// afterwards.
void TFormFrames::acceptFields() {
    BasicFrameset();
    accept();
}
