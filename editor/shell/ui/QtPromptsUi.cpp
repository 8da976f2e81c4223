/*
 * Asks the user through Qt's message boxes and common dialogs, and turns Qt's results into the
 * editor's own types. Each call blocks until the dialog is closed. Text, path, colour and font
 * arguments are written only after the user accepts, so a cancelled dialog leaves the caller's
 * values alone. Colours travel as integers with red in the lowest byte, and fromValue() and
 * toValue() convert them at the border to Qt. The font dialog is Qt's own widget version, extended
 * by a colour list.
 */
#include "shell/ui/QtPromptsUi.h"

#include "Translations.h"
#include "shell/core/UiMessages.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Red is the lowest byte and blue the third: 0x000080 becomes QColor(128, 0, 0), the Maroon of the
// list below. Higher bits are ignored.
QColor fromValue(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
// The reverse of fromValue(), without the alpha channel: QColor(255, 255, 0) gives 0x00FFFF.
int toValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The sixteen colours a font dialog has always offered beside its effects, as colour values.
struct FontColour {
    int value;
    const char* name; // English, marked for the translation tools
};
// The names are only marked here; addColourChoice() translates them each time a dialog is built,
// so they follow the current language.
const FontColour FontColours[] = {
    {0x000000, QT_TRANSLATE_NOOP("FontDialog", "Black")},
    {0x000080, QT_TRANSLATE_NOOP("FontDialog", "Maroon")},
    {0x008000, QT_TRANSLATE_NOOP("FontDialog", "Green")},
    {0x008080, QT_TRANSLATE_NOOP("FontDialog", "Olive")},
    {0x800000, QT_TRANSLATE_NOOP("FontDialog", "Navy")},
    {0x800080, QT_TRANSLATE_NOOP("FontDialog", "Purple")},
    {0x808000, QT_TRANSLATE_NOOP("FontDialog", "Teal")},
    {0x808080, QT_TRANSLATE_NOOP("FontDialog", "Gray")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("FontDialog", "Silver")},
    {0x0000FF, QT_TRANSLATE_NOOP("FontDialog", "Red")},
    {0x00FF00, QT_TRANSLATE_NOOP("FontDialog", "Lime")},
    {0x00FFFF, QT_TRANSLATE_NOOP("FontDialog", "Yellow")},
    {0xFF0000, QT_TRANSLATE_NOOP("FontDialog", "Blue")},
    {0xFF00FF, QT_TRANSLATE_NOOP("FontDialog", "Fuchsia")},
    {0xFFFF00, QT_TRANSLATE_NOOP("FontDialog", "Aqua")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("FontDialog", "White")},
};

// The font span writes the font's colour, and Qt's font dialog has no colour of its own: a
// colour list joins its effects, preset with the colour chosen last time, and the sample shows
// the text in it.
QComboBox* addColourChoice(QFontDialog& dlg, int preset) {
    auto shown = [](const char* source) { return translated(uiLanguage(), "FontDialog", source); };
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("fontColorBox"));
    auto swatch = [](int v) {
        QPixmap pm(16, 12);
        pm.fill(fromValue(v));
        return QIcon(pm);
    };
    // The value is stored as item data; the preset lookup, the sample and the result in
    // chooseFont() rely on it, not on the index or the translated name.
    for (const FontColour& c : FontColours)
        combo->addItem(swatch(c.value), shown(c.name), c.value);
    // The mask makes the preset comparable with the table: -1 becomes 0xFFFFFF and finds White.
    int at = combo->findData(preset & 0xFFFFFF);
    // A colour outside the table gets an entry of its own, so that accepting the dialog unchanged
    // returns the same colour. For 0x123456 the sixteen entries hold no match, and Custom is added
    // at index 16.
    if (at < 0) {
        combo->addItem(swatch(preset), shown(QT_TRANSLATE_NOOP("FontDialog", "Custom")),
                       preset & 0xFFFFFF);
        at = combo->count() - 1;
    }
    combo->setCurrentIndex(at);
    auto* label = new QLabel(shown(QT_TRANSLATE_NOOP("FontDialog", "&Color:")));
    label->setBuddy(combo);

    // QFontDialog does not hand out its inner widgets, so they are recognised by content: a group
    // with a check box is the effects group, and one with a line edit but no check box is the
    // sample.
    QGroupBox* effects = nullptr;
    QLineEdit* sample = nullptr;
    for (QGroupBox* g : dlg.findChildren<QGroupBox*>()) {
        if (g->findChild<QCheckBox*>())
            effects = g;
        else if (QLineEdit* e = g->findChild<QLineEdit*>())
            sample = e;
    }
    // Without an effects group in a box layout, the list goes into a row of its own at the end of
    // the dialog. Either way the widgets end up owned by the dialog.
    if (auto* box = effects ? qobject_cast<QBoxLayout*>(effects->layout()) : nullptr) {
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(combo, 1);
        box->addLayout(row);
    } else {
        auto* row = new QWidget(&dlg);
        auto* lay = new QHBoxLayout(row);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(label);
        lay->addWidget(combo, 1);
        if (dlg.layout()) dlg.layout()->addWidget(row);
    }
    if (sample) {
        auto paint = [sample, combo] {
            QPalette pal = sample->palette();
            pal.setColor(QPalette::Text, fromValue(combo->currentData().toInt()));
            sample->setPalette(pal);
        };
        // The preset was selected before the connection below exists, so the first painting has to
        // be called directly.
        paint();
        QObject::connect(combo, &QComboBox::currentIndexChanged, sample, paint);
    }
    return combo;
}

// Joins folder and name, either of which may be empty: "/site" and "a.html" give "/site/a.html",
// and without a folder the name stands alone. QDir::filePath() returns an absolute name unchanged.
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
    // These defaults already describe the box with a single Ok button, so that case below changes
    // nothing.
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
    // Closing the box with Esc counts as pressing Qt's escape button: Cancel where there is one,
    // No in a Yes/No box, and Ok when it stands alone.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    default: return MsgAnswer::Cancel;
    }
}

bool QtPrompts::inputText(const QString& caption, const QString& prompt, QString& value) {
    bool ok = false;
    const QString v = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, value, &ok);
    // The flag decides, not the text: an empty text confirmed with OK is a valid answer and
    // replaces the value.
    if (ok) value = v;
    return ok;
}

bool QtPrompts::openFileName(const FileRequest& r, QString& path) {
    const QString p = QFileDialog::getOpenFileName(m_parent, r.caption, startPath(r), r.filter);
    // Qt reports a cancelled dialog as an empty name.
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
    // Built by hand because the static getSaveFileName() takes no default suffix.
    QFileDialog dlg(m_parent, r.caption, r.folder, r.filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question is the editor's own where it asks one.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Added to a name typed without a suffix: "page" with the suffix "html" is returned as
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
    // Stops at the shorter of the list and Qt's custom slots. The slots are shared by the
    // program's colour dialogs, so they are filled before getColor() opens one; changes made to
    // them there are not returned to the caller.
    for (int i = 0; i < customColors.size() && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, fromValue(customColors.at(i)));
    const QColor c = QColorDialog::getColor(fromValue(color), m_parent);
    // An invalid colour means cancelled. Black is valid, so the value 0 cannot serve as that sign.
    if (!c.isValid()) return false;
    color = toValue(c);
    return true;
}

bool QtPrompts::chooseFont(FontChoice& font) {
    QFont f(font.family);
    // QFont needs a size above zero; a choice without one starts at 10 points.
    f.setPointSize(font.pointSize > 0 ? font.pointSize : 10);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    QFontDialog dlg(f, m_parent);
    // Must come before addColourChoice(), which searches for widgets that only Qt's own dialog
    // has.
    dlg.setOption(QFontDialog::DontUseNativeDialog, true);
    QComboBox* colour = addColourChoice(dlg, font.color);
    if (dlg.exec() != QDialog::Accepted) return false;
    const QFont chosen = dlg.selectedFont();
    // The list belongs to the dialog, so its value is read while dlg still exists.
    font.color = colour->currentData().toInt();
    font.family = chosen.family();
    font.pointSize = chosen.pointSize();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    font.strikeOut = chosen.strikeOut();
    return true;
}

// The dialog works on the caller's printer directly, so the settings need no copying back.
bool QtPrompts::choosePrinter(QPrinter& printer) {
    QPrintDialog dlg(&printer, m_parent);
    return dlg.exec() == QDialog::Accepted;
}

int QtPrompts::execDialog(QDialog& dialog) { return dialog.exec(); }
