/*
 * Shows message boxes, the colour dialog and web addresses through Qt, unless another set of
 * prompts has been installed. Callers fetch the prompts through chromaPrompts() at each use, so an
 * exchange takes effect at the next call.
 */
#include "ChromaPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>

namespace chroma {

static ChromaPrompts* installed = nullptr;

ChromaPrompts& chromaPrompts() {
    static QtChromaPrompts real;
    return installed ? *installed : real;
}

void setChromaPrompts(ChromaPrompts* p) {
    // The pointer is kept, not owned: the object must outlive its use here. Null brings the Qt
    // prompts back.
    installed = p;
}

MsgAnswer QtChromaPrompts::message(MsgKind kind, const QString& caption, const QString& text,
                                   MsgButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(kind == MsgKind::Error     ? QMessageBox::Critical
                : kind == MsgKind::Warning ? QMessageBox::Warning
                                           : QMessageBox::Information);
    if (buttons == MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        // Escape or closing the box counts as Cancel, so just a deliberate Ok gives MsgAnswer::Ok.
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    return box.exec() == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

bool QtChromaPrompts::chooseColor(QColor& color) {
    // Qt's own dialog always shows its custom colours; the desktop's may not.
    QColorDialog dialog(color, QApplication::activeWindow());
    dialog.setOptions(QColorDialog::DontUseNativeDialog);
    // On a cancel the caller's colour keeps its preset value.
    if (dialog.exec() != QDialog::Accepted) return false;
    color = dialog.selectedColor();
    return true;
}

int QtChromaPrompts::execDialog(QDialog& dialog) {
    return dialog.exec();
}

bool QtChromaPrompts::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace chroma
