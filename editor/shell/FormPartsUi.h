#pragma once
// Small pieces that several builder dialogs share: the colour swatch and its chooser button.

#include <QFrame>
#include <QIcon>
#include <QToolButton>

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
