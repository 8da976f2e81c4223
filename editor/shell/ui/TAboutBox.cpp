/*
 * Builds a small borderless box at fixed pixel positions and paints its bevelled background
 * itself. The texts that depend on ALanguage are filled in at each show, so the language must be
 * set before. "Ok", a left click on the box and a click on the address all end in accept(), so the
 * dialog's result does not tell them apart; Mini does, until the next show clears it.
 */
#include "shell/ui/TAboutBox.h"

#include "shell/ui/BrandArtUi.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/Launcher.h"
#include "shell/core/UpdateCheck.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

class LogoWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintProductLogo(p, QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

QLabel* label(QWidget* parent, const QString& name, const QFont& font, const QRect& geometry,
              Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(geometry);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(250, 322);
    setFont(textFont(12));

    Image2 = new LogoWidget(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(89, 26, 72, 72);

    Label1 = label(this, QStringLiteral("Label1"), titleFont(21), QRect(0, 112, 250, 32));
    Label1->setText(QStringLiteral("Tagwright Pro"));
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(colorFromValue(5177423).name()));

    // Caption and value form a pair: this one is right-aligned and ends at x = 120, the value is
    // left-aligned from 128, which leaves a gap of 8 pixels whatever the caption's length.
    LabelRelease = label(this, QStringLiteral("LabelRelease"), textFont(12), QRect(20, 156, 100, 18),
                         Qt::AlignRight | Qt::AlignVCenter);
    LabelVersion = label(this, QStringLiteral("LabelVersion"), textFont(12), QRect(128, 156, 110, 18),
                         Qt::AlignLeft | Qt::AlignVCenter);

    Label6 = label(this, QStringLiteral("Label6"), textFont(16), QRect(0, 190, 250, 24));
    Label6->setText(QStringLiteral("Freeware"));

    QFont link = textFont(12);
    link.setUnderline(true);
    Label5 = label(this, QStringLiteral("Label5"), link, QRect(10, 228, 230, 20));
    Label5->setStyleSheet(QStringLiteral("color: #0000ff;"));
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->installEventFilter(this);

    ButtonClose = new QPushButton(QStringLiteral("Ok"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setGeometry(85, 272, 80, 28);
    ButtonClose->setDefault(true);
    ButtonClose->setAutoDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::FormShow() {
    Mini = false;
    setWindowTitle(ALanguage == 0 ? QStringLiteral("Über...") : QStringLiteral("About..."));
    Label5->setText(makerWebAddressText(ALanguage));
    LabelRelease->setText(ALanguage == 0 ? QStringLiteral("Version") : QStringLiteral("Release"));
    // Filled once: later shows keep the text, as does a text put into the label before the first
    // show.
    if (LabelVersion->text().isEmpty()) LabelVersion->setText(programVersionText());
    ButtonClose->setFocus();
}

void TAboutBox::OpenUrl(const QString& address) {
    // Set before accept(), so that code reacting to the closing already finds the flag in place.
    Mini = true;
    launcher().openUrl(QUrl::fromUserInput(address));
    accept();
}

void TAboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Centres over the parent's top-level window while that is visible, otherwise on the screen;
    // with neither, the empty rectangle is invalid and the box is not moved. An owner of 1000 x
    // 800 at (100, 100) has its centre at (599, 499); less the box's own (124, 160), the box goes
    // to (475, 339).
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                                                   : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) move(area.center() - rect().center());
    FormShow();
}

void TAboutBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The panel inside: a soft bevel around a vertical gradient.
    const QRect panel = rect().adjusted(4, 4, -4, -4);
    QLinearGradient g(panel.topLeft(), panel.bottomLeft());
    g.setColorAt(0, colorFromValue(15659509));
    g.setColorAt(1, colorFromValue(11184810));
    p.fillRect(panel, g);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawLine(panel.topLeft(), panel.topRight());
    p.drawLine(panel.topLeft(), panel.bottomLeft());
    // Light edges at the top and left and dark ones at the bottom and right make the panel look
    // raised. The dark lines come second and so win the two corners they share with the light
    // ones.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(panel.bottomLeft(), panel.bottomRight());
    p.drawLine(panel.topRight(), panel.bottomRight());
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, so without the
    // -1 the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TAboutBox::mousePressEvent(QMouseEvent* e) {
    // A click anywhere outside the controls closes the box, as "Ok" does.
    if (e->button() == Qt::LeftButton) accept();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label5 && e->type() == QEvent::MouseButtonPress) {
        OpenUrl(makerWebAddress(ALanguage));
        // Stops the press here; passed on, a left click would reach mousePressEvent() and call
        // accept() a second time.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
