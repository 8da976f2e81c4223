// The font span through the real font dialog: the colour the user picks there is the colour
// the span is written with.
#include "commands/core/MarkupCommands.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/ui/QtPromptsUi.h"
#include "shell/core/UiMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Works the font dialog once it is up, then closes it with OK or Cancel.
void whenFontDialogShows(std::function<void(QFontDialog&)> work) {
    // A zero timer fires as soon as an event loop runs, which here is the one inside the modal
    // font dialog. This function must therefore be called before the command that opens the
    // dialog. The callback is captured by copy because this function has returned by then; what
    // the callers capture by reference is still alive, as the command blocks in their scope.
    QTimer::singleShot(0, [work] {
        auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        work(*dlg);
    });
}

// Finds the colour list by its object name; the result is null when the dialog has no such child.
QComboBox* colourList(QFontDialog& dlg) {
    return dlg.findChild<QComboBox*>(QStringLiteral("fontColorBox"));
}

} // namespace

// These tests go through QtPrompts and a real QFontDialog instead of scripted answers. The last
// choice is shared state that carries over from one call of wrapInChosenFont to the next.
class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUiLanguage(1);
        // Without this reset a colour picked in one test would be offered first in the next, and
        // the expected "Black" would depend on the test order.
        lastFontChoice() = FontChoice();
        setPrompts(&m_prompts);
    }
    // Undoes the installation in init(), so that the address of m_prompts does not stay installed
    // after this object is gone.
    void cleanup() { setPrompts(nullptr); }

    void pickedColourIsWrittenAndOfferedNextTime() {
        QString shownFirst;
        whenFontDialogShows([&shownFirst](QFontDialog& dlg) {
            QComboBox* list = colourList(dlg);
            QVERIFY(list);
            shownFirst = list->currentText();
            list->setCurrentIndex(list->findText(QStringLiteral("Red")));
            dlg.accept();
        });
        MemoryBuffer buf("x");
        buf.selectAll();
        wrapInChosenFont(buf);
        QCOMPARE(shownFirst, QStringLiteral("Black"));
        // The list's value for red is 0x0000FF, with red in the lowest byte, while the markup
        // needs red first: #FF0000.
        QVERIFY2(buf.text().contains(QStringLiteral(" color:#FF0000;\">x </span>")), qPrintable(buf.text()));

        int shownNext = -1;
        whenFontDialogShows([&shownNext](QFontDialog& dlg) {
            shownNext = colourList(dlg)->currentData().toInt();
            dlg.reject();
        });
        // The second call shows the remembered colour and is then cancelled, which must leave this
        // text alone.
        MemoryBuffer other("y");
        wrapInChosenFont(other);
        QCOMPARE(shownNext, 0x0000FF);
        QCOMPARE(other.text(), QStringLiteral("y"));
    }

    // A colour that is not in the list gets an entry of its own, so that accepting the dialog
    // keeps it instead of falling back to a listed one.
    void colourOutsideTheListStaysAndSpeaksTheLanguage() {
        setUiLanguage(0);
        // Read from the lowest byte up this is red 56, green 34, blue 12, hence #563412 in the
        // span.
        lastFontChoice().color = 0x123456;
        QString entry, label;
        whenFontDialogShows([&entry, &label](QFontDialog& dlg) {
            QComboBox* list = colourList(dlg);
            QVERIFY(list);
            entry = list->currentText();
            for (QLabel* l : dlg.findChildren<QLabel*>())
                if (l->buddy() == list) label = l->text();
            dlg.accept();
        });
        // Even an empty buffer without a selection receives the span.
        MemoryBuffer buf("");
        wrapInChosenFont(buf);
        QCOMPARE(entry, QStringLiteral("Benutzerdefiniert"));
        QCOMPARE(label, QStringLiteral("&Farbe:"));
        QVERIFY2(buf.text().contains(QStringLiteral(" color:#563412;\">")), qPrintable(buf.text()));
    }

private:
    QtPrompts m_prompts{nullptr};
};

QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
