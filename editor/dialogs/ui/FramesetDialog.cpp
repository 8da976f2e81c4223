/*
 * Lets the user choose a layout of two, three or four frames and set the attributes of each frame,
 * then has framesetPage() write the page. The state lives in the widgets: setFields() writes a
 * FramesetFields into them and fields() reads it back, which composeMarkup() relies on. Each
 * layout is a radio button with a clickable picture that repaints when the button changes. Four
 * frame groups exist whatever the layout, and the number drawn in a picture names the group that
 * describes that frame.
 */
#include "dialogs/ui/FramesetDialog.h"

#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 210;

// The layouts as fractions of the page: each frame's rectangle and the number of its group.
struct Pane {
    // Offsets and sizes run from 0 to 1, so the same numbers fit any drawing area.
    qreal x, y, w, h;
};

// The position in the list is the frame's number less one. The panes of a layout fill the page
// without gaps: with three, a strip 0.2 high lies on top and two panes, 0.3 and 0.7 wide, share
// the remaining 0.8. A count other than 3 or 4 gives two equal columns.
QList<Pane> panesOf(int count) {
    switch (count) {
    case 3:
        return {{0, 0, 1, 0.2}, {0, 0.2, 0.3, 0.8}, {0.3, 0.2, 0.7, 0.8}};
    case 4:
        return {{0, 0, 1, 0.2}, {0, 0.2, 0.4, 0.6}, {0.4, 0.2, 0.6, 0.6}, {0, 0.8, 1, 0.2}};
    default:
        return {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}};
    }
}

} // namespace

// A small drawing of one layout with the frames numbered as their groups; clicking it
// chooses the layout, and the chosen one is drawn highlighted.
class FrameLayoutPicture : public QWidget {
public:
    FrameLayoutPicture(int count, QRadioButton* button, QWidget* parent)
        : QWidget(parent), m_count(count), m_button(button) {
        setFixedSize(120, 86);
        setCursor(Qt::PointingHandCursor);
        // toggled fires on unchecking as well, so the picture that loses the choice drops its
        // highlight at the same moment.
        QObject::connect(button, &QRadioButton::toggled, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        const bool chosen = m_button->isChecked();
        const QPalette& pal = palette();
        // Leaves a rim around the page: of the 120 by 86 widget, 115 by 81 remain, starting at 2,
        // 2. The panes cover that area, so the highlight filled in below shows as a frame around
        // the chosen layout.
        const QRectF page = QRectF(rect()).adjusted(2, 2, -3, -3);
        p.fillRect(rect(), chosen ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window));
        const QList<Pane> panes = panesOf(m_count);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        for (int i = 0; i < panes.size(); ++i) {
            const Pane& pn = panes.at(i);
            // Scales the fractions to the page. The second pane of three starts at x = 2 and y = 2
            // + 0.2 * 81 = 18.2, and is 0.3 * 115 = 34.5 wide and 0.8 * 81 = 64.8 high.
            const QRectF r(page.x() + pn.x * page.width(), page.y() + pn.y * page.height(),
                           pn.w * page.width(), pn.h * page.height());
            p.fillRect(r, pal.color(QPalette::Base));
            p.setPen(QPen(pal.color(QPalette::Mid), 1));
            // Half a pixel inwards, so the one-pixel pen, centred on the line, stays within the
            // pane.
            p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            p.setPen(pal.color(QPalette::Text));
            p.drawText(r, Qt::AlignCenter, QString::number(i + 1));
        }
    }

    void mousePressEvent(QMouseEvent*) override {
        // Goes through the radio button as a user's click would, so the other layouts are
        // unchecked and the pictures repaint by way of toggled.
        if (m_button->isEnabled()) m_button->click();
    }

private:
    int m_count;
    QRadioButton* m_button;
};

FramesetDialog::FramesetDialog(QWidget* parent) : ElementDialog(HelpTopic, parent) {
    setObjectName(QStringLiteral("FramesetDialog"));
    setWindowTitle(QStringLiteral("Frameset"));

    m_layoutBox = new QGroupBox(this);
    // The three buttons need the same parent: Qt makes radio buttons exclusive among siblings, and
    // fields() counts on one being checked.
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
    auto* layoutChoices = new QGridLayout(m_layoutBox);
    layoutChoices->setHorizontalSpacing(24);
    QWidget* pictures[] = {m_twoFramesPicture, m_threeFramesPicture, m_fourFramesPicture};
    QRadioButton* radios[] = {m_twoFramesRadio, m_threeFramesRadio, m_fourFramesRadio};
    for (int i = 0; i < 3; ++i) {
        layoutChoices->addWidget(pictures[i], 0, i, Qt::AlignHCenter);
        layoutChoices->addWidget(radios[i], 1, i, Qt::AlignHCenter);
    }

    // Applied by setFields() at the end of the constructor, when the widgets it writes to all
    // exist.
    const FramesetFields defaults;
    auto* frames = new QHBoxLayout;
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
        // Editable, so a value outside the list can be typed, and setFields() can show one as
        // well; NoInsert keeps typed values from joining the list.
        m_scrollingBox[i]->setEditable(true);
        m_scrollingBox[i]->setInsertPolicy(QComboBox::NoInsert);
        m_scrollingBox[i]->addItems({QStringLiteral("auto"), QStringLiteral("yes"), QStringLiteral("no")});
        m_scrollingLabel[i]->setBuddy(m_scrollingBox[i]);
        m_sourceButton[i] = new QPushButton(g);
        m_sourceButton[i]->setObjectName(QStringLiteral("sourceButton") + n);
        // Keeps Enter on OK instead of opening the file dialog when this button has the focus.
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
        // Row 4 holds no widget; it sets the source row apart from the attributes above.
        grid->setRowMinimumHeight(4, 6);
        grid->addWidget(m_sourceButton[i], 5, 0);
        grid->addWidget(m_sourceEdit[i], 5, 1);
        frames->addWidget(g);

        // i is captured by value, so each button passes on its own frame index, 0 to 3.
        connect(m_sourceButton[i], &QPushButton::clicked, this, [this, i] { chooseSourceFile(i); });
    }

    m_bordersCheck = new QCheckBox(this);
    m_bordersCheck->setChecked(true);
    QHBoxLayout* bottom = buttonRow();
    // Position 0 is ahead of the row's stretch, which puts the check box at the left while OK and
    // Cancel stay at the right.
    bottom->insertWidget(0, m_bordersCheck);

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_layoutBox);
    main->addSpacing(4);
    main->addLayout(frames);
    main->addSpacing(6);
    main->addLayout(bottom);

    setFields(defaults);
}

// Sets texts and tool tips but no field values, so the dialog reopens with the frames of its last
// use.
void FramesetDialog::prepareForShow() {
    const QString sourceHint = tx("Url/File to be loaded into the frame");
    const QString heightHint = tx("Margin height");
    const QString widthHint = tx("Margin width");
    const QString scrollHint = tx("Scrollbars on/off");
    for (int i = 0; i < 4; ++i) {
        m_noResizeCheck[i]->setToolTip(tx("Not resizeable"));
        m_heightLabel[i]->setToolTip(heightHint);
        m_heightEdit[i]->setToolTip(heightHint);
        m_widthLabel[i]->setToolTip(widthHint);
        m_widthEdit[i]->setToolTip(widthHint);
        m_scrollingLabel[i]->setToolTip(scrollHint);
        m_scrollingBox[i]->setToolTip(scrollHint);
        m_sourceButton[i]->setText(i == 0 ? tx("Source") : tx("File"));
        m_sourceButton[i]->setToolTip(sourceHint);
        m_sourceEdit[i]->setToolTip(sourceHint);
    }
    m_layoutBox->setTitle(tx("Type"));
    m_bordersCheck->setText(tx("Show border"));
    m_bordersCheck->setToolTip(tx("Show/Hide border"));
    // With the focus on OK, Enter takes the settings as they stand.
    okButton()->setFocus();
}

FramesetFields FramesetDialog::fields() const {
    FramesetFields f;
    // Two frames is what remains when neither of the other buttons is checked.
    f.count = m_fourFramesRadio->isChecked() ? 4 : m_threeFramesRadio->isChecked() ? 3 : 2;
    // All four groups are read, also those beyond count, so a round trip through setFields() loses
    // nothing that was entered for a larger layout.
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

// The counterpart of fields(): a member added to one belongs in the other. A count other than 3 or
// 4 selects two frames, and checking that button unchecks the one chosen before.
void FramesetDialog::setFields(const FramesetFields& f) {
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

void FramesetDialog::chooseSourceFile(int frame) {
    // The index is zero-based, so 0 stands for the group titled Frame1; anything outside 0 to 3 is
    // ignored.
    if (frame < 0 || frame >= 4) return;
    FileRequest r;
    r.caption = tx("Open file");
    // Two semicolons separate the entries of a Qt file filter, so the web page patterns come first
    // and the all-files entry follows.
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php);;") + allFilesFilter(language());
    QString path;
    // A cancelled or empty choice leaves the source field as it was.
    if (!prompts().openFileName(r, path) || path.isEmpty()) return;
    // The frames of the page are looked for beside it, so only the name goes in.
    m_sourceEdit[frame]->setText(QFileInfo(path).fileName());
}

QString FramesetDialog::composeMarkup() const {
    // The page is built afresh from the current widgets on each call, in the language set for the
    // dialog.
    return framesetPage(fields(), language());
}
