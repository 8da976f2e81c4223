/*
 * Ties the element dialogs to the main window. registerDialogsCommands hands the registry one
 * setup function per group of dialogs and maps command ids to handlers, some with a number that
 * the handler finds in its context. The style builder hangs on the window as a part, so the Style
 * command and styleBuilder() reach the same dialog, along with whatever was last set in it.
 */
#include "dialogs/ui/DialogsWiringUi.h"

#include "dialogs/core/CssBuilder.h"
#include "dialogs/ui/FormsWiringUi.h"
#include "dialogs/ui/FramesWiringUi.h"
#include "dialogs/ui/ImageWiringUi.h"
#include "dialogs/ui/LinkObjectWiringUi.h"
#include "dialogs/ui/StyleBuilderDialog.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"

namespace {

struct BuilderPart : QObject {
    explicit BuilderPart(MainWindow* w) : QObject(w) {
        css = new StyleBuilderDialog(w);
        // showHelp is looked at when the signal arrives, not when the connection is made, so it
        // may be set after the builder exists; a request with none set does nothing. With w as the
        // context, the connection ends with the window.
        QObject::connect(css, &StyleBuilderDialog::helpRequested, w, [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        });
    }
    StyleBuilderDialog* css = nullptr;
};

BuilderPart& partOf(const CommandContext& c) {
    return c.window.part<BuilderPart>();
}

} // namespace

void attachBuilderDialogs(MainWindow& w) {
    w.part<BuilderPart>();
}

StyleBuilderDialog* styleBuilder(MainWindow& w) {
    return w.part<BuilderPart>().css;
}

void insertStyle(const CommandContext& c) {
    StyleBuilderDialog* css = partOf(c).css;
    // The dialog outlives the command and styleBuilder() hands it to other callers, so language
    // and line mode are set on each run instead of being taken as the last use left them.
    css->setLanguage(uiLanguage());
    css->setOneLine(false);
    c.prompts.execDialog(*css);
    insertStyleBlock(c.buffer, css->style());
}

void registerDialogsCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachBuilderDialogs);
    r.registerWindowSetup(attachForms);
    r.registerWindowSetup(attachLinkAndObject);
    r.registerWindowSetup(attachFrames);
    r.registerWindowSetup(attachImage);
    r.registerCommand(CommandId::InsertLink, insertLink);
    r.registerCommand(CommandId::InsertImage, insertImage);
    r.registerCommand(CommandId::InsertStyle, insertStyle);
    r.registerCommand(CommandId::InsertObject, insertObject);
    r.registerCommand(CommandId::InsertForm, insertForm);
    // The number arrives as c.argument and picks a row of kInputCommands in the forms wiring: 7 is
    // the button, 4 the type last used. Reordering that table means changing the numbers here too.
    r.registerCommand(CommandId::InsertPushButton, insertInputControl, 7);
    r.registerCommand(CommandId::InsertInputBox, insertInputControl, 4);
    r.registerCommand(CommandId::InsertTextArea, insertInputControl, 8);
    r.registerCommand(CommandId::InsertRadioButton, insertInputControl, 5);
    r.registerCommand(CommandId::InsertCheckBox, insertInputControl, 6);
    r.registerCommand(CommandId::InsertInlineFrame, insertInlineFrame);
    r.registerCommand(CommandId::NewFrameset, newFrameset);
    r.registerCommand(CommandId::InsertStyleButton, insertStyle);
    r.registerCommand(CommandId::InsertLinkButton, insertLink);
    r.registerCommand(CommandId::InsertImageButton, insertImage);
    r.registerCommand(CommandId::InsertFormButton, insertForm);
    r.registerCommand(CommandId::InsertInputBoxButton, insertInputControl);
    r.registerCommand(CommandId::InsertPasswordInputButton, insertInputControl, 1);
    r.registerCommand(CommandId::InsertFileUploadButton, insertInputControl, 2);
    r.registerCommand(CommandId::InsertHiddenInputButton, insertInputControl, 3);
    r.registerCommand(CommandId::InsertTextAreaButton, insertInputControl, 8);
    r.registerCommand(CommandId::InsertPushButtonButton, insertInputControl, 7);
    r.registerCommand(CommandId::InsertRadioButtonButton, insertInputControl, 5);
    r.registerCommand(CommandId::InsertCheckBoxButton, insertInputControl, 6);
}
