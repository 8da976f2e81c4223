#pragma once
// Small pieces that several windows share: the colour swatch and its chooser button, icons
// drawn from SVG text, and the flat buttons of a window's own tool bar.

#include <QByteArray>
#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>

// An icon rendered from a whole SVG document, sharp at the sizes tool bars use.
inline QIcon iconFromSvg(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        renderer.render(&p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// A flat 24-pixel icon button added to the bar, named so that tests can find it.
inline QToolButton* addToolBarButton(QToolBar* bar, const char* name, const QIcon& icon) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
}

inline QFrame* makeSwatch(QWidget* parent) {
    auto* p = new QFrame(parent);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setFixedSize(22, 22);
    p->setAutoFillBackground(true);
    return p;
}

inline QToolButton* makeColourButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(QStringLiteral(":/icons/color.svg")));
    b->setText(QStringLiteral("..."));
    b->setFixedSize(24, 24);
    return b;
}
