#include "checks/ui/SeoCheckWindow.h"

#include "checks/ui/SeoRulesWindow.h"
#include "checks/ui/TFormInfoE.h"
#include "shell/core/Prompts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 220;
constexpr int MarkSize = 18;

// The rows' pictures, drawn once: a green tick and a red cross on a round badge.
QPixmap markPixmap(bool tick) {
    const qreal dpr = 2.0;
    QPixmap pm(int(MarkSize * dpr), int(MarkSize * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = tick ? QColor(0x2e, 0x9e, 0x3a) : QColor(0xd0, 0x2b, 0x2b);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, MarkSize - 2, MarkSize - 2));
    QPen pen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (tick) {
        const QPointF pts[] = {{5, 9.5}, {8, 12.5}, {13, 6}};
        p.drawPolyline(pts, 3);
    } else {
        p.drawLine(QPointF(6, 6), QPointF(12, 12));
        p.drawLine(QPointF(12, 6), QPointF(6, 12));
    }
    return pm;
}

QLabel* mark(QWidget* parent, bool tick, const char* name) {
    static const QPixmap tickPm = markPixmap(true);
    static const QPixmap crossPm = markPixmap(false);
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(tick ? tickPm : crossPm);
    l->setFixedSize(MarkSize, MarkSize);
    l->hide();
    return l;
}

QLabel* label(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

TFormSEO::TFormSEO(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSEO"));
    setWindowTitle(QStringLiteral("SEO Check"));

    Label5 = label(this, "Label5");
    QFont headFont = Label5->font();
    headFont.setPointSizeF(headFont.pointSizeF() * 1.4);
    headFont.setBold(true);
    Label5->setFont(headFont);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    SpeedButton1->setIconSize(QSize(22, 22));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolTip(QStringLiteral("SEO Info"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(26);
    Panel1->setMinimumWidth(300);
    Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: #e6e6e6; }"));
    Balken = new QWidget(Panel1);
    Balken->setObjectName(QStringLiteral("Balken"));
    Balken->setAttribute(Qt::WA_StyledBackground);
    Balken->setGeometry(0, 0, 0, Panel1->height());

    LabelProzent = label(this, "LabelProzent", QStringLiteral("0%"));
    QFont scoreFont = LabelProzent->font();
    scoreFont.setBold(true);
    scoreFont.setPointSizeF(scoreFont.pointSizeF() * 1.2);
    LabelProzent->setFont(scoreFont);
    LabelProzent->setMinimumWidth(LabelProzent->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    LabelProzent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    LabelResult = label(this, "LabelResult");
    EditResult = new QLineEdit(this);
    EditResult->setObjectName(QStringLiteral("EditResult"));
    EditResult->setReadOnly(true);
    EditResult->setFocusPolicy(Qt::ClickFocus);

    LabelSeite = label(this, "LabelSeite");
    LabelAccess = label(this, "LabelAccess");
    Label1 = label(this, "Label1");
    LabelTitleL = label(this, "LabelTitleL", QStringLiteral("0"));
    Label6 = label(this, "Label6");
    Label2 = label(this, "Label2");
    LabelTextL = label(this, "LabelTextL", QStringLiteral("0"));
    Label7 = label(this, "Label7");
    Label3 = label(this, "Label3");
    Label11 = label(this, "Label11");
    Label10 = label(this, "Label10");
    LabelDescL = label(this, "LabelDescL", QStringLiteral("0"));
    Label8 = label(this, "Label8");
    Label4 = label(this, "Label4");
    Label9 = label(this, "Label9");
    LabelH1 = label(this, "LabelH1");
    LabelTitle2 = label(this, "LabelTitle2");
    LabelDesc2 = label(this, "LabelDesc2");
    LabelKey1 = label(this, "LabelKey1");
    LabelKey2 = label(this, "LabelKey2");
    LabelKey3 = label(this, "LabelKey3");
    LabelHttp = label(this, "LabelHttp");
    LabelLinks = label(this, "LabelLinks", QStringLiteral("0"));
    LabelImg = label(this, "LabelImg");
    LabelImgCount = label(this, "LabelImgCount", QStringLiteral("0"));
    Label12 = label(this, "Label12");
    Label13 = label(this, "Label13");
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));

    ImageAcc = mark(this, true, "ImageAcc");
    ImageNoAcc = mark(this, false, "ImageNoAcc");
    ImageTitle1 = mark(this, true, "ImageTitle1");
    ImageTitle2 = mark(this, false, "ImageTitle2");
    ImageText1 = mark(this, true, "ImageText1");
    ImageText2 = mark(this, false, "ImageText2");
    ImageDesc1 = mark(this, true, "ImageDesc1");
    ImageDesc2 = mark(this, false, "ImageDesc2");
    ImageContent1 = mark(this, true, "ImageContent1");
    ImageContent2 = mark(this, false, "ImageContent2");
    ImageKey1 = mark(this, true, "ImageKey1");
    ImageKey2 = mark(this, false, "ImageKey2");
    ImageH2 = mark(this, true, "ImageH2");
    ImageH1 = mark(this, false, "ImageH1");
    ImageT2 = mark(this, true, "ImageT2");
    ImageT1 = mark(this, false, "ImageT1");
    ImageD2 = mark(this, true, "ImageD2");
    ImageD1 = mark(this, false, "ImageD1");
    ImageLinks = mark(this, true, "ImageLinks");
    ImageNoLinks = mark(this, false, "ImageNoLinks");
    ImageImg = mark(this, true, "ImageImg");
    ImageNoImg = mark(this, false, "ImageNoImg");

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    // Layout: heading, score, then one row per rule: picture, rule, measured value, advice.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(16, 14, 16, 14);
    top->setSpacing(10);

    auto* head = new QHBoxLayout;
    head->addWidget(Label5);
    head->addStretch(1);
    head->addWidget(SpeedButton1);
    top->addLayout(head);

    auto* bar = new QHBoxLayout;
    bar->addWidget(Panel1, 1);
    bar->addWidget(LabelProzent);
    top->addLayout(bar);

    auto* result = new QHBoxLayout;
    result->addWidget(LabelResult);
    result->addWidget(EditResult, 1);
    top->addLayout(result);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    top->addWidget(line);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(7);
    int row = 0;
    auto addRow = [&](QLabel* tick, QLabel* cross, QLabel* name, QLabel* value, QWidget* advice) {
        if (tick) grid->addWidget(tick, row, 0, Qt::AlignCenter);
        if (cross) grid->addWidget(cross, row, 0, Qt::AlignCenter);
        grid->addWidget(name, row, 1);
        if (value) {
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(value, row, 2);
        }
        if (advice) grid->addWidget(advice, row, 3);
        ++row;
    };
    addRow(ImageAcc, ImageNoAcc, LabelSeite, nullptr, LabelAccess);
    addRow(ImageTitle1, ImageTitle2, Label1, LabelTitleL, Label6);
    addRow(ImageText1, ImageText2, Label2, LabelTextL, Label7);
    addRow(ImageDesc1, ImageDesc2, Label3, nullptr, Label11);
    addRow(ImageContent1, ImageContent2, Label10, LabelDescL, Label8);
    addRow(ImageKey1, ImageKey2, Label4, nullptr, Label9);
    addRow(ImageH2, ImageH1, LabelH1, nullptr, LabelKey1);
    addRow(ImageT2, ImageT1, LabelTitle2, nullptr, LabelKey2);
    addRow(ImageD2, ImageD1, LabelDesc2, nullptr, LabelKey3);
    addRow(ImageLinks, ImageNoLinks, LabelHttp, LabelLinks, nullptr);
    addRow(ImageImg, ImageNoImg, LabelImg, LabelImgCount, nullptr);
    grid->addWidget(Label12, row, 1);
    grid->addWidget(CheckBox1, row++, 2, 1, 2);
    grid->addWidget(Label13, row, 1);
    grid->addWidget(CheckBox2, row++, 2, 1, 2);
    grid->setColumnMinimumWidth(0, MarkSize);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    grid->setColumnStretch(3, 1);
    top->addLayout(grid);

    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    top->addLayout(buttons);

    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    setTabOrder(BitBtn1, SpeedButton1);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(ResultCreateMeta); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TFormSEO::setInfoWindows(TFormInfo* german, TFormInfoE* english) {
    m_info = german;
    m_infoE = english;
}

void TFormSEO::showPair(QLabel* tick, QLabel* cross, bool ok) {
    tick->setVisible(ok);
    cross->setVisible(!ok);
}

void TFormSEO::setMeasures(const SeoMeasures& m) {
    m_measures = m;
    isOnline = m.isOnline;
    UrlHasKey = m.urlHasKey;
    DescKey = m.descKey;
    LabelTitleL->setText(QString::number(m.titleMeasure));
    LabelTextL->setText(QString::number(m.wordCount));
    LabelDescL->setText(QString::number(m.descLength));
    LabelLinks->setText(QString::number(m.linkCount));
    LabelImgCount->setText(QString::number(m.imageCount));
    showPair(ImageTitle1, ImageTitle2, m.titleOk);
    showPair(ImageText1, ImageText2, m.wordsOk);
    showPair(ImageDesc1, ImageDesc2, m.descPresent);
    showPair(ImageContent1, ImageContent2, m.descLengthOk);
    showPair(ImageKey1, ImageKey2, m.keywordsPresent);
    showPair(ImageH2, ImageH1, m.headingHasKey);
    showPair(ImageT2, ImageT1, m.titleHasKey);
    showPair(ImageLinks, ImageNoLinks, m.linkCount > 0);
    showPair(ImageImg, ImageNoImg, m.imageCount > 0);
}

int TFormSEO::barWidth() const {
    return Balken->width();
}

void TFormSEO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TFormSEO::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) FormClose();
}

void TFormSEO::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormSEO::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(Panel1->rect()), 10, 10);
    Panel1->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    ShowScoreBar(m_score, m_barClass);
}

void TFormSEO::FormShow() {
    // The fields may have been set after the measures; the fields win.
    m_measures.isOnline = isOnline;
    m_measures.urlHasKey = UrlHasKey;
    m_measures.descKey = DescKey;
    showPair(ImageAcc, ImageNoAcc, UrlHasKey && isOnline);
    showPair(ImageD2, ImageD1, DescKey);
    ShowScoreBar(0, 1);
    LabelProzent->setText(QStringLiteral("0%"));
    CheckBox1->setChecked(false);
    setLanguageTexts();
    UpdateScore();
}

void TFormSEO::FormClose() {
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    LabelLinks->setText(QStringLiteral("0"));
    LabelImgCount->setText(QStringLiteral("0"));
    for (QLabel* tick : {ImageTitle1, ImageText1, ImageDesc1, ImageKey1, ImageContent1})
        tick->hide();
}

void TFormSEO::setLanguageTexts() {
    const bool de = Language == 0;
    auto tr2 = [de](const char* g, const char* e) {
        return de ? QString::fromUtf8(g) : QString::fromUtf8(e);
    };
    LabelSeite->setText(QStringLiteral("Url"));
    if (isOnline && UrlHasKey)
        LabelAccess->setText(tr2("erreichbar. Enthält Suchbegriff", "accessible and contains keyword"));
    else if (isOnline)
        LabelAccess->setText(
            tr2("erreichbar, aber Suchbegriff nicht enthalten", "accessible but does not contain keyword"));
    else
        LabelAccess->setText(tr2("nicht erreichbar", "Not accessible"));
    Label1->setText(tr2("Title Länge", "Title Length"));
    Label6->setText(tr2("Sollten 30 bis 60 Zeichen sein", "Should have 30 up to 60 chars"));
    Label2->setText(tr2("Text Länge", "Text Length"));
    Label7->setText(tr2("Sollten mehr als 300 Wörter sein", "Should have more than 300 words"));
    Label3->setText(tr2("Meta-Tag description", "Meta Tag Description"));
    Label11->setText(tr2("Sollte vorhanden sein", "Should be available"));
    Label10->setText(tr2("Description Länge", "Description Length"));
    Label8->setText(tr2("Sollte 100 bis 160 Zeichen umfassen", "Should have 100 up to 160 chars"));
    Label4->setText(tr2("Meta-Tag keywords", "Meta Tag Keywords"));
    Label9->setText(
        DescKey ? tr2("Enthält Suchbegriff", "Contains keyword")
                : tr2("Vorhanden, aber enthält nicht Suchbegriff", "Exists but does not contains keyword"));
    LabelH1->setText(QStringLiteral("H1 Tag"));
    LabelTitle2->setText(tr2("Title-Tag", "Title Tag"));
    LabelDesc2->setText(tr2("Beschreibung", "Description"));
    auto keyRow = [&](bool tick) {
        return de ? (tick ? QStringLiteral("Enthält Suchbegriff")
                          : QStringLiteral("fehlt oder Suchbegriff nicht enthalten"))
                  : QStringLiteral("Contains keyword");
    };
    LabelKey1->setText(keyRow(!ImageH2->isHidden()));
    LabelKey2->setText(keyRow(!ImageT2->isHidden()));
    LabelKey3->setText(keyRow(!ImageD2->isHidden()));
    LabelHttp->setText(tr2("Externe Links", "External links"));
    LabelImg->setText(tr2("Bilder", "Images"));
    Label12->setText(tr2("Sitemap vorhanden?", "Sitemap available?"));
    Label13->setText(tr2("Mobile Version verfügbar?", "Mobile Version available?"));
    const QString blanks(16, QLatin1Char(' '));
    CheckBox1->setText(blanks + tr2("Sollte vorhanden sein", "Should be available"));
    CheckBox2->setText(blanks + tr2("Sollte vorhanden sein", "Should be available"));
    Label5->setText(tr2("Suchmaschinen-Optimierung", "Search Engine Optimization"));
    LabelResult->setText(tr2("Ergebnis:", "Result:"));
    BitBtn1->setText(QStringLiteral("OK"));
    BitBtn2->setText(tr2("META Tags erstellen", "Create META Tags"));
    SpeedButton1->setToolTip(QStringLiteral("SEO Info"));
}

void TFormSEO::CheckBox1Click() {
    UpdateScore();
}

void TFormSEO::UpdateScore() {
    const SeoRating r =
        RateSeoScore(SeoItemCount(m_measures, CheckBox1->isChecked(), CheckBox2->isChecked()), Language);
    EditResult->setText(r.text);
    EditResult->setCursorPosition(0);
    LabelProzent->setText(QString::number(r.score) + QStringLiteral("%"));
    ShowScoreBar(r.score, r.barClass);
}

void TFormSEO::ShowScoreBar(int score, int barClass) {
    m_score = qBound(0, score, 100);
    m_barClass = barClass;
    static const char* const colours[3][2] = {
        {"#BFFFDF", "#003F7D"}, {"#D5D5FF", "#00376F"}, {"#FFD9FF", "#5E002F"}};
    const int c = qBound(1, barClass, 3) - 1;
    Balken->setStyleSheet(
        QStringLiteral("QWidget#Balken { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 %1, stop:1 %2); }")
            .arg(QLatin1String(colours[c][0]), QLatin1String(colours[c][1])));
    Balken->setGeometry(0, 0, qRound(m_score * Panel1->width() / 100.0), Panel1->height());
}

void TFormSEO::SpeedButton1Click() {
    if (Language != 0) {
        if (m_infoE) prompts().execDialog(*m_infoE);
    } else if (m_info) {
        prompts().execDialog(*m_info);
    }
}
