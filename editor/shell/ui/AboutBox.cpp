/*
 * Builds and paints a small frameless dialog with fixed pixel positions. The constructor creates
 * the controls but leaves the language-dependent texts empty; each show centres the box and then
 * fills them through showTexts(), so a language set earlier takes effect at that point. The box
 * closes through accept() in every path handled here, and m_closedForWebPage tells a caller
 * whether the web address was the reason.
 */
#include "shell/ui/AboutBox.h"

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
        // The inset of two pixels leaves room for the smoothed edges; in the 72-pixel widget the
        // logo gets 68 by 68.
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

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(250, 322);
    setFont(textFont(12));

    m_logo = new LogoWidget(this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setGeometry(89, 26, 72, 72);

    m_productLabel = label(this, QStringLiteral("productLabel"), titleFont(21), QRect(0, 112, 250, 32));
    m_productLabel->setText(QStringLiteral("Tagwright Pro"));
    m_productLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colorFromValue(5177423).name()));

    m_releaseLabel = label(this, QStringLiteral("releaseLabel"), textFont(12), QRect(20, 156, 100, 18),
                         Qt::AlignRight | Qt::AlignVCenter);
    // Left empty on purpose: showTexts() puts in the program's version only if setVersion() has
    // not supplied a text before.
    m_versionLabel = label(this, QStringLiteral("versionLabel"), textFont(12), QRect(128, 156, 110, 18),
                         Qt::AlignLeft | Qt::AlignVCenter);

    m_freewareLabel = label(this, QStringLiteral("freewareLabel"), textFont(16), QRect(0, 190, 250, 24));
    m_freewareLabel->setText(QStringLiteral("Freeware"));

    QFont link = textFont(12);
    link.setUnderline(true);
    m_addressLabel = label(this, QStringLiteral("addressLabel"), link, QRect(10, 228, 230, 20));
    m_addressLabel->setStyleSheet(QStringLiteral("color: #0000ff;"));
    m_addressLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter() watches its mouse presses instead.
    m_addressLabel->installEventFilter(this);

    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(85, 272, 80, 28);
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::setVersion(const QString& version) { m_versionLabel->setText(version); }

// Runs at every show. Clearing the flag here keeps a reused box from reporting the web page of an
// earlier round.
void AboutBox::showTexts() {
    m_closedForWebPage = false;
    setWindowTitle(tx("About..."));
    m_addressLabel->setText(makerWebAddressText(m_language));
    m_releaseLabel->setText(tx("Release"));
    if (m_versionLabel->text().isEmpty()) m_versionLabel->setText(programVersionText());
    m_okButton->setFocus();
}

void AboutBox::openWebPage(const QString& address) {
    // Set before accept(), so that code reacting to the dialog's end already reads the right
    // value.
    m_closedForWebPage = true;
    launcher().openUrl(QUrl::fromUserInput(address));
    accept();
}

void AboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                                                   : (screen() ? screen()->availableGeometry() : QRect());
    // Puts centre on centre: an owner frame at (100, 100) of 800 by 600 has its centre at (499,
    // 399), the box has its own at (124, 160), so it moves to (375, 239). Without a visible owner
    // the screen's free area is used, and without a screen the box stays where it is.
    if (area.isValid()) move(area.center() - rect().center());
    showTexts();
}

void AboutBox::paintEvent(QPaintEvent*) {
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
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(panel.bottomLeft(), panel.bottomRight());
    p.drawLine(panel.topRight(), panel.bottomRight());
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the reduction the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AboutBox::mousePressEvent(QMouseEvent* e) {
    // A click anywhere outside the controls closes the box, as "Ok" does.
    if (e->button() == Qt::LeftButton) accept();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_addressLabel && e->type() == QEvent::MouseButtonPress) {
        openWebPage(makerWebAddress(m_language));
        // Swallows the press. Passed on, it would reach mousePressEvent() of the dialog, since a
        // plain label ignores mouse presses.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
