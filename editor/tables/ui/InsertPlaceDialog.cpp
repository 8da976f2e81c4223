/*
 * Asks where a new table row or cell should go and answers with an InsertPlace value.
 * chooseInsertPlace() sets language and element kind first, because the show builds captions, tool
 * tips and pictures from them. The place starts as cancelled on every show and changes only when
 * one of the three place buttons is clicked, so closing the dialog by other means counts as a
 * cancel. The answer is read from place(), not from the modal result.
 */
#include "tables/ui/InsertPlaceDialog.h"

#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum class Picture { Before, AtCaret, Behind };

// A small table with the current element in grey and the new one in green: above or below for
// a row, left or right for a cell; for the caret a text cursor inside the current element.
QIcon placePicture(Picture where, bool cell) {
    // Same size as the icon size of the buttons, so the picture needs no scaling.
    const int w = 40, h = 28;
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor current(0xb8, 0xb8, 0xb8), fresh(0x5c, 0xb8, 0x5c), frame(0x50, 0x50, 0x50);
    p.setPen(frame);
    QRect a, b; // a first, b second in reading order
    // The one-pixel outline makes each drawn rectangle a pixel wider and higher than its QRect.
    // For a cell, a is drawn over x 1 to 19 and b over 20 to 38: they touch without overlapping
    // and stay inside the 40 pixels.
    if (cell) {
        a = QRect(1, 5, w / 2 - 2, h - 11);
        b = QRect(w / 2, 5, w / 2 - 2, h - 11);
    } else {
        a = QRect(3, 1, w - 7, h / 2 - 2);
        b = QRect(3, h / 2, w - 7, h / 2 - 2);
    }
    if (where == Picture::AtCaret) {
        // Both halves merge into one element with the cursor in its middle. For a cell the union
        // runs from x 1 to 37, so the bar stands at 19 and its end strokes reach from 16 to 22.
        const QRect whole = a.united(b);
        p.setBrush(current);
        p.drawRect(whole);
        p.setPen(QPen(fresh.darker(140), 2));
        const int x = whole.center().x();
        p.drawLine(x, whole.top() + 3, x, whole.bottom() - 2);
        p.drawLine(x - 3, whole.top() + 3, x + 3, whole.top() + 3);
        p.drawLine(x - 3, whole.bottom() - 2, x + 3, whole.bottom() - 2);
        return QIcon(pm);
    }
    // Inserting before puts the new element first and the current one second; inserting behind
    // swaps them.
    const QRect newOne = where == Picture::Before ? a : b;
    const QRect old = where == Picture::Before ? b : a;
    p.setBrush(current);
    p.drawRect(old);
    p.setBrush(fresh);
    p.drawRect(newOne);
    // A white plus sign marks the new element, so the picture does not rely on colour alone.
    p.setPen(QPen(Qt::white, 2));
    const QPoint c = newOne.center();
    p.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    p.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
    return QIcon(pm);
}

// Tool tips guess rich text from tags such as "<TR>"; these are plain.
QString plainTip(const QString& text) {
    // The paragraph makes the tip rich text for certain, so the escaped brackets appear as
    // characters; the pre style keeps it from wrapping.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

InsertPlaceDialog::InsertPlaceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InsertPlaceDialog"));

    // These buttons stay auto-default: the one with the focus becomes the default, so Enter picks
    // the place tabbed to.
    auto makeButton = [this] {
        auto* b = new QPushButton(this);
        b->setIconSize(QSize(40, 28));
        b->setMinimumHeight(40);
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px; padding-right: 12px;"));
        return b;
    };
    m_beforeButton = makeButton();
    m_atCaretButton = makeButton();
    m_behindButton = makeButton();
    m_behindButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_beforeButton);
    main->addWidget(m_atCaretButton);
    main->addWidget(m_behindButton);
    main->addSpacing(6);
    main->addLayout(buttons);
    setMinimumWidth(300);

    setTabOrder(m_beforeButton, m_atCaretButton);
    setTabOrder(m_atCaretButton, m_behindButton);
    setTabOrder(m_behindButton, m_cancelButton);
    connect(m_beforeButton, &QPushButton::clicked, this, [this] { choose(InsertBefore); });
    connect(m_behindButton, &QPushButton::clicked, this, [this] { choose(InsertBehind); });
    connect(m_atCaretButton, &QPushButton::clicked, this, [this] { choose(InsertAtCaret); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_place = InsertCancelled;
        m_cancelled = true;
        reject();
    });
}

// Only F1 without modifiers asks for help. Other keys must reach QDialog, which handles Escape and
// Enter.
void InsertPlaceDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(150);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The place is stored before accept() ends the modal call, after which the caller reads it.
void InsertPlaceDialog::choose(int place) {
    m_place = place;
    accept();
}

void InsertPlaceDialog::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

// Puts the dialog back to its cancelled state and rebuilds what depends on language and element. A
// cell, for instance, gets the TD title and captions and side-by-side pictures, a row the TR ones
// with stacked pictures.
void InsertPlaceDialog::prepareForShow() {
    m_place = InsertCancelled;
    m_cancelled = false;
    const bool cell = m_element == TableElement::Cell;
    const QString tag = cell ? QStringLiteral("<TD>") : QStringLiteral("<TR>");
    setWindowTitle(cell ? tx("Insert TD") : tx("Insert TR"));
    // The tag goes in through a placeholder, so one translated sentence serves rows and cells
    // alike.
    const QString before = tx("Before current %1").arg(tag);
    const QString atCaret = tx("At current cursor position");
    const QString behind = tx("Behind current %1").arg(tag);
    const struct {
        QPushButton* button;
        QString hint;
        Picture picture;
    } rows[] = {{m_beforeButton, before, Picture::Before},
                {m_atCaretButton, atCaret, Picture::AtCaret},
                {m_behindButton, behind, Picture::Behind}};
    for (const auto& r : rows) {
        r.button->setText(r.hint);
        r.button->setToolTip(plainTip(r.hint));
        r.button->setIcon(placePicture(r.picture, cell));
    }
    m_cancelButton->setText(tx("Cancel"));
    // Puts the focus back on the default answer, whichever button was used last time.
    m_behindButton->setFocus();
}

// The int result and the kind parameter fit PlaceChooser, so a callable that binds a dialog can
// pass this to the insert commands.
int chooseInsertPlace(InsertPlaceDialog& dialog, TableElement kind) {
    dialog.setLanguage(uiLanguage());
    dialog.setElement(kind);
    dialog.m_place = InsertCancelled; // a show that never happens answers "cancelled", not the last place
    windowPrompts().execDialog(dialog);
    return dialog.place();
}
