#include "ScreenFit.h"

#include <QBoxLayout>
#include <QDialog>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace {

const char kScrollAreaName[] = "screenFitScrollArea";

// As large as its content would like, scroll bars included, so that the dialog keeps its
// designed size wherever the screen allows it; any smaller, it scrolls.
class ContentScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width() + frame,
                                            horizontalScrollBar()->sizeHint().height() + frame);
    }
};

// The smallest size the dialog's layout lets it have.
QSize leastSize(const QDialog& dialog) {
    QLayout* top = dialog.layout();
    QSize least = dialog.minimumSize();
    if (top) {
        top->activate();
        least = least.expandedTo(top->sizeConstraint() == QLayout::SetFixedSize ? top->totalSizeHint()
                                                                                : top->totalMinimumSize());
    }
    return least;
}

// Moves everything of the dialog's column but its last row, the buttons, into a scroll area.
void scrollContent(QDialog& dialog, const QSize& room) {
    auto* column = qobject_cast<QBoxLayout*>(dialog.layout());
    if (!column || dialog.findChild<QScrollArea*>(QLatin1String(kScrollAreaName), Qt::FindDirectChildrenOnly))
        return;
    const QSize least = leastSize(dialog);
    if (least.width() <= room.width() && least.height() <= room.height()) return;

    const int keep = column->direction() == QBoxLayout::TopToBottom && column->count() > 1 ? 1 : 0;
    auto* body = new QWidget;
    auto* bodyColumn = new QBoxLayout(column->direction(), body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(column->spacing());
    // A layout of fixed size keeps it inside the scroll area, and scrolls rather than squeezes.
    if (column->sizeConstraint() == QLayout::SetFixedSize)
        bodyColumn->setSizeConstraint(QLayout::SetFixedSize);
    while (column->count() > keep) {
        const int stretch = column->stretch(0);
        QLayoutItem* item = column->takeAt(0);
        if (QLayout* l = item->layout()) {
            // Adding the layout moves its widgets into the scroll area's content.
            bodyColumn->addLayout(l);
        } else if (QWidget* w = item->widget()) {
            const Qt::Alignment align = item->alignment();
            delete item;
            bodyColumn->addWidget(w, 0, align);
        } else {
            bodyColumn->addItem(item);
        }
        bodyColumn->setStretch(bodyColumn->count() - 1, stretch);
    }

    auto* scroll = new ContentScrollArea(&dialog);
    scroll->setObjectName(QLatin1String(kScrollAreaName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    column->insertWidget(0, scroll, 1);
    scroll->show();

    // The dialog may now be smaller than its content; it opens at its designed size where it
    // fits and at the screen's size where not.
    column->setSizeConstraint(QLayout::SetDefaultConstraint);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    column->activate();
    dialog.resize(column->totalSizeHint().boundedTo(room));
}

} // namespace

void fitIntoAvailableArea(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Before the window manager has framed a window its frame is not known; a title bar and
    // borders of the style's size are reserved for it then.
    const QRect inner = window.geometry();
    const QRect outerNow = window.frameGeometry();
    const bool framed = outerNow != inner;
    QMargins frame(inner.left() - outerNow.left(), inner.top() - outerNow.top(),
                   outerNow.right() - inner.right(), outerNow.bottom() - inner.bottom());
    if (!framed) {
        const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
        const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
        frame = QMargins(border, title + border, border, border);
    }
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = area.size() - frameSize;
    if (auto* dialog = qobject_cast<QDialog*>(&window)) scrollContent(*dialog, room);
    const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize());
    if (size != window.size()) window.resize(size);
    const QSize outer = size + frameSize;
    const int x = qBound(area.left(), outerNow.left(), qMax(area.left(), area.right() + 1 - outer.width()));
    const int y = qBound(area.top(), outerNow.top(), qMax(area.top(), area.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != outerNow.topLeft()) window.move(x, y);
}

void fitShownWindow(QWidget& window) {
    fitIntoAvailableArea(window);
    // Once more when the texts the show handler sets are laid out; and as the window manager
    // frames the window a moment after it is shown, and the frame was a guess until then,
    // once more when its real frame is known.
    auto* watch = new QTimer(&window);
    QWidget* shown = &window;
    QObject::connect(watch, &QTimer::timeout, watch, [shown, watch, tries = 0]() mutable {
        const bool framed = shown->frameGeometry() != shown->geometry();
        if (shown->isVisible() && (framed || tries == 0)) fitIntoAvailableArea(*shown);
        watch->setInterval(50);
        if (framed || !shown->isVisible() || ++tries > 20) watch->deleteLater();
    });
    watch->start(0);
}
