/*
 * Asks the user through Qt's modal dialogs and translates between the program's own request and
 * answer types and Qt's. The text, file, folder, colour and font choosers return false on Cancel
 * and leave the caller's variable as it was, so a caller can pass its live value.
 */
#include "shell/QtPromptsUi.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// A colour is an int with red in the lowest byte: 0x0000FF is red, 0xFF0000 is blue. toValue is
// the reverse and drops any alpha.
QColor fromValue(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
int toValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Joins folder and name when both are given ("/a" and "b.htm" give "/a/b.htm"); otherwise the one
// that is set stands alone.
QString startPath(const FileRequest& r) {
    if (r.folder.isEmpty()) return r.fileName;
    return r.fileName.isEmpty() ? r.folder : QDir(r.folder).filePath(r.fileName);
}

} // namespace

MsgAnswer QtPrompts::message(MsgKind kind, const QString& caption, const QString& text, MsgButtons buttons) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case MsgKind::Error: icon = QMessageBox::Critical; break;
    case MsgKind::Information: icon = QMessageBox::Information; break;
    case MsgKind::Warning: icon = QMessageBox::Warning; break;
    case MsgKind::Confirmation: icon = QMessageBox::Question; break;
    }
    // These defaults also serve OkCancel, where Ok stays the button that Enter presses.
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    QMessageBox::StandardButton def = QMessageBox::Ok;
    switch (buttons) {
    case MsgButtons::Ok: break;
    case MsgButtons::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::YesNo: b = QMessageBox::Yes | QMessageBox::No; def = QMessageBox::Yes; break;
    case MsgButtons::YesNoCancel:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        def = QMessageBox::Yes;
        break;
    }
    QMessageBox box(icon, caption, text, b, m_parent);
    box.setDefaultButton(def);
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    // Whatever is not Yes, No or Ok counts as Cancel, so callers that go on only for Yes or Ok
    // stop here.
    default: return MsgAnswer::Cancel;
    }
}

bool QtPrompts::inputText(const QString& caption, const QString& prompt, QString& value) {
    bool ok = false;
    const QString v = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, value, &ok);
    // Success depends on the button, not on the text: an empty line confirmed with OK is stored
    // and returns true.
    if (ok) value = v;
    return ok;
}

bool QtPrompts::openFileName(const FileRequest& r, QString& path) {
    const QString p = QFileDialog::getOpenFileName(m_parent, r.caption, startPath(r), r.filter);
    if (p.isEmpty()) return false;
    path = p;
    return true;
}

bool QtPrompts::openFileNames(const FileRequest& r, QStringList& paths) {
    const QStringList p = QFileDialog::getOpenFileNames(m_parent, r.caption, startPath(r), r.filter);
    if (p.isEmpty()) return false;
    paths = p;
    return true;
}

bool QtPrompts::saveFileName(const FileRequest& r, QString& path) {
    QFileDialog dlg(m_parent, r.caption, r.folder, r.filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question is the editor's own where it asks one.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The dialog adds the suffix to a name typed without one: "page" with "html" becomes
    // "page.html".
    if (!r.defaultSuffix.isEmpty()) dlg.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = dlg.selectedFiles().constFirst();
    return true;
}

bool QtPrompts::chooseFolder(const QString& caption, const QString& start, QString& folder) {
    const QString f = QFileDialog::getExistingDirectory(m_parent, caption, start);
    if (f.isEmpty()) return false;
    folder = f;
    return true;
}

bool QtPrompts::chooseColor(int& color, const QList<int>& customColors) {
    // Qt has a fixed number of custom colour slots; colours beyond it are ignored.
    for (int i = 0; i < customColors.size() && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, fromValue(customColors.at(i)));
    const QColor c = QColorDialog::getColor(fromValue(color), m_parent);
    // An invalid colour is how Qt reports Cancel.
    if (!c.isValid()) return false;
    color = toValue(c);
    return true;
}

bool QtPrompts::chooseFont(FontChoice& font) {
    QFont f(font.family);
    // Qt needs a point size above 0, so an unset or negative size starts the dialog at 10.
    f.setPointSize(font.pointSize > 0 ? font.pointSize : 10);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, f, m_parent);
    if (!ok) return false;
    font.family = chosen.family();
    font.pointSize = chosen.pointSize();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    font.strikeOut = chosen.strikeOut();
    return true;
}

bool QtPrompts::choosePrinter(QPrinter& printer) {
    // The dialog works on the caller's printer directly, so there is nothing to copy back.
    QPrintDialog dlg(&printer, m_parent);
    return dlg.exec() == QDialog::Accepted;
}

int QtPrompts::execDialog(QDialog& dialog) { return dialog.exec(); }
