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
    r.registerCommand(CommandId::Link1, insertLink);
    r.registerCommand(CommandId::Image1, insertImage);
    r.registerCommand(CommandId::Font2, insertStyle);
    r.registerCommand(CommandId::Object1, insertObject);
    r.registerCommand(CommandId::Form1, insertForm);
    r.registerCommand(CommandId::Button1, insertInputControl, 7);
    r.registerCommand(CommandId::Inputbox1, insertInputControl, 4);
    r.registerCommand(CommandId::Textarea1, insertInputControl, 8);
    r.registerCommand(CommandId::Radiobutton1, insertInputControl, 5);
    r.registerCommand(CommandId::CheckBox1, insertInputControl, 6);
    r.registerCommand(CommandId::iFrame1, insertInlineFrame);
    r.registerCommand(CommandId::Frameset1, newFrameset);
    r.registerCommand(CommandId::ToolButtonStyle, insertStyle);
    r.registerCommand(CommandId::ToolButtonLink, insertLink);
    r.registerCommand(CommandId::ToolButtonImage, insertImage);
    r.registerCommand(CommandId::ToolButtonForm, insertForm);
    r.registerCommand(CommandId::ToolButtonInput, insertInputControl);
    r.registerCommand(CommandId::ToolButtonPassword, insertInputControl, 1);
    r.registerCommand(CommandId::ToolButtonUpload, insertInputControl, 2);
    r.registerCommand(CommandId::ToolButtonHidden, insertInputControl, 3);
    r.registerCommand(CommandId::ToolButtonArea, insertInputControl, 8);
    r.registerCommand(CommandId::ToolButtonButton, insertInputControl, 7);
    r.registerCommand(CommandId::ToolButtonRadio, insertInputControl, 5);
    r.registerCommand(CommandId::ToolButtonCheck, insertInputControl, 6);
}
