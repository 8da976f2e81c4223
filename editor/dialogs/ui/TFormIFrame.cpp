#include "dialogs/ui/TFormIFrame.h"

#include "shell/Prompts.h"
#include "shell/UiMessages.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int HelpTopic = 210;
}

TFormIFrame::TFormIFrame(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormIFrame"));
    setWindowTitle(QStringLiteral("iFrame"));
    Sprache = uiLanguage();

    auto field = [this](QLabel* label) {
        auto* e = new QLineEdit(this);
        label->setBuddy(e);
        return e;
    };
    Label1 = new QLabel(QStringLiteral("&Name"), this);
    EditName = field(Label1);
    Label2 = new QLabel(QStringLiteral("&Width"), this);
    EditBreite = field(Label2);
    Label3 = new QLabel(QStringLiteral("&Height"), this);
    EditHohe = field(Label3);
    Label4 = new QLabel(this);
    EditSource = field(Label4);
    BitBtn3 = new QPushButton(QStringLiteral("..."), this);
    BitBtn3->setAutoDefault(false);
    BitBtn3->setFixedWidth(BitBtn3->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    for (QLineEdit* e : {EditBreite, EditHohe})
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    EditSource->setMinimumWidth(EditSource->fontMetrics().horizontalAdvance(QString(36, u'x')));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(EditName, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(EditBreite, 1, 1, Qt::AlignLeft);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(EditHohe, 2, 1, Qt::AlignLeft);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(EditSource, 3, 1);
    grid->addWidget(BitBtn3, 3, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(10);
    main->addStretch();
    main->addLayout(buttons);

    setTabOrder(EditName, EditBreite);
    setTabOrder(EditBreite, EditHohe);
    setTabOrder(EditHohe, EditSource);
    setTabOrder(EditSource, BitBtn3);
    setTabOrder(BitBtn3, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    setFields(IFrameFields{});

    connect(BitBtn3, &QPushButton::clicked, this, &TFormIFrame::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormIFrame::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormIFrame::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFormIFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormIFrame::FormShow() {
    iFrameSource.clear();
    ApplyLanguage();
    EditName->setFocus();
    EditName->selectAll();
}

void TFormIFrame::ApplyLanguage() {
    const bool de = Sprache == 0;
    auto t = [de](const char* german, const char* english) {
        return de ? QString::fromUtf8(german) : QString::fromUtf8(english);
    };
    EditName->setToolTip(t("Name des iFrames", "Name of the iframe"));
    EditBreite->setToolTip(t("Breite angeben", "Width"));
    EditHohe->setToolTip(t("Höhe angeben", "Height"));
    Label4->setText(t("&Quelle/URL", "&Resource/Url"));
    const QString sourceHint = t("Datei/Url angeben, die im iFrame angezeigt werden soll", "Resource/Url");
    EditSource->setToolTip(sourceHint);
    BitBtn3->setToolTip(sourceHint);
    BitBtn2->setText(t("Abbrechen", "Cancel"));
    Label2->setText(t("&Breite", "&Width"));
    Label3->setText(t("&Höhe", "&Height"));
}

IFrameFields TFormIFrame::fields() const {
    IFrameFields f;
    f.name = EditName->text();
    f.width = EditBreite->text();
    f.height = EditHohe->text();
    f.source = EditSource->text();
    return f;
}

void TFormIFrame::setFields(const IFrameFields& f) {
    EditName->setText(f.name);
    EditBreite->setText(f.width);
    EditHohe->setText(f.height);
    EditSource->setText(f.source);
}

void TFormIFrame::BitBtn3Click() {
    FileRequest r;
    r.caption = Sprache == 0 ? QStringLiteral("Datei öffnen") : QStringLiteral("Open file");
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php);;") + allFilesFilter(Sprache);
    QString path;
    if (!prompts().openFileName(r, path) || path.isEmpty()) return;
    // The page is looked for beside the document, so only the name goes in.
    EditSource->setText(QFileInfo(path).fileName());
}

void TFormIFrame::MakeFrame() {
    iFrameSource = ::MakeFrame(fields());
}

void TFormIFrame::BitBtn1Click() {
    MakeFrame();
    accept();
}
