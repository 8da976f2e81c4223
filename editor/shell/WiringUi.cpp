/*
 * Connects the main window's command names to the functions and dialogs that carry them out. One
 * call creates the shared state, the dialogs and the match counter first, then registers the
 * handlers that use them. A handler receives the name of its sender, so several buttons can share
 * one handler and still ask for different variants. The handlers hold references to the window and
 * its buffer and a bare pointer to the shared state, so none of them may run after those objects
 * are gone.
 */
#include "shell/WiringUi.h"

#include "commands/MarkupCommands.h"
#include "commands/SearchCommands.h"
#include "commands/TFindDialog.h"
#include "commands/TFormDocType.h"
#include "commands/TFormSpecial.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"
#include "sitetools/TFormText.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {

// Everything the bound commands keep between uses, owned by the main window.
struct CommandState : QObject {
    // As a QObject child of the window, the state is deleted together with it; no handler may
    // delete it.
    explicit CommandState(TMainForm* w) : QObject(w) {}
    // Shared by the find dialog and Findnext1Click. It sits inside the heap object, so the address
    // handed to the dialog stays valid as long as the state lives.
    SearchState search;
    TFindDialog* find = nullptr;
    TReplaceDialog* replace = nullptr;
    TFormSpecial* special = nullptr;
    TFormText* text = nullptr;
};

// Clears the pressed look of a checkable button. A name for which the window has no action is
// passed over.
void release(TMainForm& w, const char* button) {
    if (QAction* a = w.action(QString::fromLatin1(button))) a->setChecked(false);
}

} // namespace

void wireMainWindow(TMainForm& w) {
    auto* st = new CommandState(&w);
    EditorBuffer& buf = w.buffer();
    st->find = new TFindDialog(&buf, &st->search, &w);
    st->replace = new TReplaceDialog(&buf, &w);
    // The number of matches "highlight all" marked; shown only while there are marks.
    auto* matchCount = new QLabel(w.statusBar());
    matchCount->setObjectName(QStringLiteral("StatusMatchCount"));
    matchCount->setFrameShape(QFrame::StyledPanel);
    matchCount->setFrameShadow(QFrame::Sunken);
    matchCount->hide();
    w.statusBar()->addPermanentWidget(matchCount);
    // A negative count hides the label and leaves its text alone, while 0 still shows "0 matches".
    // The German word is the same for one and many, so only English needs a singular.
    auto showCount = [matchCount](int n) {
        matchCount->setVisible(n >= 0);
        if (n < 0) return;
        if (uiGerman())
            matchCount->setText(QStringLiteral("%1 Treffer").arg(n));
        else
            matchCount->setText(n == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(n));
    };
    // Both dialogs feed the same label, so it shows the count from whichever reported last.
    QObject::connect(st->find, &TFindDialog::matchesMarked, matchCount, showCount);
    QObject::connect(st->replace, &TReplaceDialog::matchesMarked, matchCount, showCount);
    st->special = new TFormSpecial(&w);
    st->text = new TFormText(&w);
    // Tests showHelp at the time of the request, not now, so the window's help callback may be set
    // after the wiring.
    auto help = [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    };
    QObject::connect(st->special, &TFormSpecial::helpRequested, &w, help);
    QObject::connect(st->text, &TFormText::helpRequested, &w, help);

    auto bind = [&w](const char* handler, TMainForm::Handler fn) {
        w.bindHandler(QString::fromLatin1(handler), std::move(fn));
    };
    // Adapts a function that needs nothing but the buffer by dropping the sender's name. The
    // function pointer is copied into the handler because the parameter is gone once bindPlain
    // returns.
    auto bindPlain = [&w, &buf](const char* handler, void (*fn)(EditorBuffer&)) {
        w.bindHandler(QString::fromLatin1(handler), [&buf, fn](const QString&) { fn(buf); });
    };

    // Tag wrapping and snippets; the check-style buttons never stay pressed.
    bind("BoldButtonClick", [&w, &buf](const QString&) {
        BoldButtonClick(buf);
        release(w, "BoldButton");
    });
    bind("ItalicButtonClick", [&w, &buf](const QString&) {
        ItalicButtonClick(buf);
        release(w, "ItalicButton");
    });
    bind("UnderlineButtonClick", [&w, &buf](const QString& sender) {
        // One handler serves more than one button: ToolButton7 passes true, any other sender
        // false.
        UnderlineButtonClick(buf, sender == QLatin1String("ToolButton7"));
        release(w, "UnderlineButton");
    });
    bindPlain("Sup1Click", Sup1Click);
    bindPlain("Sub1Click", Sub1Click);
    bindPlain("h11Click", h11Click);
    bindPlain("h21Click", h21Click);
    bindPlain("h31Click", h31Click);
    bindPlain("h41Click", h41Click);
    bindPlain("h51Click", h51Click);
    bindPlain("h61Click", h61Click);
    bindPlain("Kommentar1Click", Kommentar1Click);
    bindPlain("ToolButtonIndentClick", ToolButtonIndentClick);
    bindPlain("Linebreak1Click", Linebreak1Click);
    bindPlain("Horizontalline1Click", Horizontalline1Click);
    bindPlain("Script1Click", Script1Click);

    // Lists, alignment, font and colour, fixed select lists.
    bind("BulletsButtonClick", [&buf](const QString& sender) {
        // Two senders ask for the same variant here; any other sender gets the other one.
        BulletsButtonClick(buf, sender == QLatin1String("ToolButton4") || sender == QLatin1String("OrderedList1"));
    });
    bind("AlignButtonClick", [&buf](const QString& sender) {
        // Turns the sender's name into the number AlignButtonClick expects: "RightAlign" gives 1,
        // and a name not listed falls through to 3.
        const int tag = sender == QLatin1String("LeftAlign")       ? 0
                        : sender == QLatin1String("RightAlign")    ? 1
                        : sender == QLatin1String("ButtonJustify") ? 2
                                                                   : 3;
        AlignButtonClick(buf, tag);
    });
    bindPlain("Font3Click", Font3Click);
    bindPlain("Color1Click", Color1Click);
    bindPlain("Selectbox1Click", Selectbox1Click);
    bindPlain("Dropdownlist1Click", Dropdownlist1Click);

    // Text transformations.
    bindPlain("RemoveFormat1Click", RemoveFormat1Click);
    bindPlain("Replace3Click", Replace3Click);
    bindPlain("MakeEntitie1Click", MakeEntitie1Click);
    bindPlain("NoLineFeed1Click", NoLineFeed1Click);
    bindPlain("InsertLineFeeds1Click", InsertLineFeeds1Click);
    bind("RemoveHyphenation1Click", [&buf](const QString&) { RemoveHyphenation1Click(buf); });
    bindPlain("UppertoLower1Click", UppertoLower1Click);
    bindPlain("LowertoUpper1Click", LowertoUpper1Click);
    bindPlain("MakeStringVariable1Click", MakeStringVariable1Click);
    bind("FilterText1Click", [st, &buf](const QString&) { st->text->showText(FilterText1Click(buf), uiLanguage()); });

    // Search, replace, go to line, bookmarks.
    bind("Find1Click", [st](const QString&) {
        // Set at each opening, so a language switched while the editor runs shows the next time
        // the dialog is used.
        st->find->Language = uiLanguage();
        st->find->Find1Click();
    });
    // Works from the stored search state and does not go through the dialog.
    bind("Findnext1Click", [st, &buf](const QString&) { FindAgain(buf, st->search); });
    bind("Replace1Click", [st](const QString&) {
        st->replace->Language = uiLanguage();
        st->replace->Replace1Click();
    });
    bind("GoToLine1Click", [&buf](const QString&) { GoToLine(buf); });
    bind("SetBookmarkClick", [&buf](const QString& sender) {
        // The bookmark number is the last character of the sender's name, so a name ending in "7"
        // means bookmark 7. This allows 0 to 9; a name without a final digit yields 0, because
        // toInt returns 0 on failure.
        SetBookmarkAtCaret(buf, sender.right(1).toInt());
    });
    bind("GotoBookmarkClick", [&buf](const QString& sender) { GotoBookmark(buf, sender.right(1).toInt()); });
    bind("ClearBookmarksClick", [&buf](const QString&) { ClearAllBookmarks(buf); });
    // Connects through w.buffer() because the signal belongs to ScintillaBuffer, while buf is
    // typed as the EditorBuffer interface.
    QObject::connect(&w.buffer(), &ScintillaBuffer::gutterClicked, &w,
                     [&buf](int line) { BookmarkGutterClick(buf, line); });

    // Special characters, document type, plain text window.
    bind("Sonderzeichen1Click", [st, &buf](const QString&) {
        st->special->Language = uiLanguage();
        InsertSpecialCharacter(buf, *st->special);
    });
    bind("Doctype1Click", [&w, &buf](const QString&) { ChangeDocumentType(buf, w.docTypeDialog()); });
    bind("Startsimpletexteditor1Click",
         [st](const QString&) { st->text->Startsimpletexteditor1Click(uiLanguage()); });
}
