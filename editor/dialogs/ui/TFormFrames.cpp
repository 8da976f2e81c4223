#include "dialogs/ui/TFormFrames.h"

#include "shell/Prompts.h"
#include "shell/UiMessages.h"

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
    qreal x, y, w, h;
};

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
        QObject::connect(button, &QRadioButton::toggled, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        const bool chosen = m_button->isChecked();
        const QPalette& pal = palette();
        const QRectF page = QRectF(rect()).adjusted(2, 2, -3, -3);
        p.fillRect(rect(), chosen ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window));
        const QList<Pane> panes = panesOf(m_count);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        for (int i = 0; i < panes.size(); ++i) {
            const Pane& pn = panes.at(i);
            const QRectF r(page.x() + pn.x * page.width(), page.y() + pn.y * page.height(),
                           pn.w * page.width(), pn.h * page.height());
            p.fillRect(r, pal.color(QPalette::Base));
            p.setPen(QPen(pal.color(QPalette::Mid), 1));
            p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            p.setPen(pal.color(QPalette::Text));
            p.drawText(r, Qt::AlignCenter, QString::number(i + 1));
        }
    }

    void mousePressEvent(QMouseEvent*) override {
        if (m_button->isEnabled()) m_button->click();
    }

private:
    int m_count;
    QRadioButton* m_button;
};

TFormFrames::TFormFrames(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFrames"));
    setWindowTitle(QStringLiteral("Frameset"));
    Sprache = uiLanguage();

    Typ = new QGroupBox(QStringLiteral("Typ"), this);
    Frames2 = new QRadioButton(QStringLiteral("&2 Frames"), Typ);
    Frames3 = new QRadioButton(QStringLiteral("&3 Frames"), Typ);
    Frames4 = new QRadioButton(QStringLiteral("&4 Frames"), Typ);
    Frames2->setChecked(true);
    Image1 = new FrameLayoutPicture(2, Frames2, Typ);
    Image2 = new FrameLayoutPicture(3, Frames3, Typ);
    Image3 = new FrameLayoutPicture(4, Frames4, Typ);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3->setObjectName(QStringLiteral("Image3"));
    auto* typLayout = new QGridLayout(Typ);
    typLayout->setHorizontalSpacing(24);
    QWidget* pictures[] = {Image1, Image2, Image3};
    QRadioButton* radios[] = {Frames2, Frames3, Frames4};
    for (int i = 0; i < 3; ++i) {
        typLayout->addWidget(pictures[i], 0, i, Qt::AlignHCenter);
        typLayout->addWidget(radios[i], 1, i, Qt::AlignHCenter);
    }

    const FramesetFields defaults;
    auto* frames = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        auto* g = new QGroupBox(QStringLiteral("Frame") + n, this);
        g->setObjectName(QStringLiteral("GroupFrame") + n);
        GroupFrame[i] = g;
        Noresize[i] = new QCheckBox(QStringLiteral("Noresize"), g);
        Noresize[i]->setObjectName(QStringLiteral("Noresize") + n);
        LabelHeight[i] = new QLabel(QStringLiteral("MarginHeight"), g);
        EditHeight[i] = new QLineEdit(g);
        EditHeight[i]->setObjectName(QStringLiteral("EditHeight") + n);
        LabelHeight[i]->setBuddy(EditHeight[i]);
        LabelWidth[i] = new QLabel(QStringLiteral("MarginWidth"), g);
        EditWidth[i] = new QLineEdit(g);
        EditWidth[i]->setObjectName(QStringLiteral("EditWidth") + n);
        LabelWidth[i]->setBuddy(EditWidth[i]);
        LabelScrolling[i] = new QLabel(QStringLiteral("Scrolling"), g);
        Scrolling[i] = new QComboBox(g);
        Scrolling[i]->setObjectName(QStringLiteral("Scrolling") + n);
        Scrolling[i]->setEditable(true);
        Scrolling[i]->setInsertPolicy(QComboBox::NoInsert);
        Scrolling[i]->addItems({QStringLiteral("auto"), QStringLiteral("yes"), QStringLiteral("no")});
        LabelScrolling[i]->setBuddy(Scrolling[i]);
        BtnSource[i] = new QPushButton(g);
        BtnSource[i]->setObjectName(QStringLiteral("BtnSource") + n);
        BtnSource[i]->setAutoDefault(false);
        Source[i] = new QLineEdit(g);
        Source[i]->setObjectName(QStringLiteral("Source") + n);
        Source[i]->setMinimumWidth(Source[i]->fontMetrics().horizontalAdvance(QStringLiteral("Frame1.htm")) +
                                   24);
        for (QLineEdit* e : {EditHeight[i], EditWidth[i]})
            e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);

        auto* grid = new QGridLayout(g);
        grid->setColumnStretch(1, 1);
        grid->addWidget(Noresize[i], 0, 0, 1, 2);
        grid->addWidget(LabelHeight[i], 1, 0);
        grid->addWidget(EditHeight[i], 1, 1, Qt::AlignLeft);
        grid->addWidget(LabelWidth[i], 2, 0);
        grid->addWidget(EditWidth[i], 2, 1, Qt::AlignLeft);
        grid->addWidget(LabelScrolling[i], 3, 0);
        grid->addWidget(Scrolling[i], 3, 1);
        grid->setRowMinimumHeight(4, 6);
        grid->addWidget(BtnSource[i], 5, 0);
        grid->addWidget(Source[i], 5, 1);
        frames->addWidget(g);

        connect(BtnSource[i], &QPushButton::clicked, this, [this, i] { OpenSourceFile(BtnSource[i]); });
    }

    Borders = new QCheckBox(this);
    Borders->setChecked(true);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Borders);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Typ);
    main->addSpacing(4);
    main->addLayout(frames);
    main->addSpacing(6);
    main->addLayout(bottom);

    setFields(defaults);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormFrames::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormFrames::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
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

void TFormFrames::FormShow() {
    FrameSeite.clear();
    ApplyLanguage();
    BitBtn1->setFocus();
}

void TFormFrames::ApplyLanguage() {
    const bool de = Sprache == 0;
    auto t = [de](const char* german, const char* english) {
        return de ? QString::fromUtf8(german) : QString::fromUtf8(english);
    };
    const QString sourceHint = t("Datei angeben, die im aktuellen Frame angezeigt werden soll",
                                 "Url/File to be loaded into the frame");
    for (int i = 0; i < 4; ++i) {
        Noresize[i]->setToolTip(t("Grösse kann nicht verändert werden", "Not resizeable"));
        const QString heightHint = t("Randhöhe", "Margin height");
        const QString widthHint = t("Randbreite", "Margin width");
        const QString scrollHint = t("Scrollbalken ein/aus", "Scrollbars on/off");
        LabelHeight[i]->setToolTip(heightHint);
        EditHeight[i]->setToolTip(heightHint);
        LabelWidth[i]->setToolTip(widthHint);
        EditWidth[i]->setToolTip(widthHint);
        LabelScrolling[i]->setToolTip(scrollHint);
        Scrolling[i]->setToolTip(scrollHint);
        BtnSource[i]->setText(i == 0 ? t("Quelle", "Source") : t("Datei", "File"));
        BtnSource[i]->setToolTip(sourceHint);
        Source[i]->setToolTip(sourceHint);
    }
    Typ->setTitle(t("Typ", "Type"));
    Borders->setText(t("Rahmen anzeigen", "Show border"));
    Borders->setToolTip(t("Rahmen anzeigen/ausblenden", "Show/Hide border"));
    BitBtn2->setText(t("Abbrechen", "Cancel"));
}

FramesetFields TFormFrames::fields() const {
    FramesetFields f;
    f.count = Frames4->isChecked() ? 4 : Frames3->isChecked() ? 3 : 2;
    for (int i = 0; i < 4; ++i) {
        FrameFields& fr = f.frames[i];
        fr.source = Source[i]->text();
        fr.scrolling = Scrolling[i]->currentText();
        fr.marginWidth = EditWidth[i]->text();
        fr.marginHeight = EditHeight[i]->text();
        fr.noresize = Noresize[i]->isChecked();
    }
    f.borders = Borders->isChecked();
    return f;
}

void TFormFrames::setFields(const FramesetFields& f) {
    (f.count == 4 ? Frames4 : f.count == 3 ? Frames3 : Frames2)->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        const FrameFields& fr = f.frames[i];
        Source[i]->setText(fr.source);
        Scrolling[i]->setCurrentText(fr.scrolling);
        EditWidth[i]->setText(fr.marginWidth);
        EditHeight[i]->setText(fr.marginHeight);
        Noresize[i]->setChecked(fr.noresize);
    }
    Borders->setChecked(f.borders);
}

void TFormFrames::OpenSourceFile(QPushButton* button) {
    int frame = 0;
    while (frame < 4 && BtnSource[frame] != button)
        ++frame;
    if (frame == 4) return;
    FileRequest r;
    r.caption = Sprache == 0 ? QStringLiteral("Datei öffnen") : QStringLiteral("Open file");
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php);;") + allFilesFilter(Sprache);
    QString path;
    if (!prompts().openFileName(r, path) || path.isEmpty()) return;
    // The frames of the page are looked for beside it, so only the name goes in.
    Source[frame]->setText(QFileInfo(path).fileName());
}

void TFormFrames::BasicFrameset() {
    FrameSeite = ::BasicFrameset(fields(), Sprache);
}

void TFormFrames::BitBtn1Click() {
    BasicFrameset();
    accept();
}
