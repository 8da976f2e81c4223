/*
 * Runs the form and input-control commands against the editor buffer. A command handler fetches
 * the window's FormsPart, which keeps both dialogs between uses, and passes the right one to a
 * function that sets the language, runs it and inserts its markup. For input controls, the
 * command's argument first selects a row of kInputCommands that says how the dialog is to open.
 */
#include "dialogs/ui/FormsWiringUi.h"

#include "dialogs/core/InputBuilder.h"
#include "dialogs/ui/FormDialog.h"
#include "dialogs/ui/InputControlDialog.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "text/SearchRoutines.h"

bool insertFormFromDialog(EditorBuffer& buf, FormDialog& dialog) {
    // Comes before selText() is read below, so the text kept behind the form is the selection as
    // this call leaves it.
    trimBlankSelection(buf);
    dialog.setLanguage(uiLanguage());
    if (windowPrompts().execDialog(dialog) == QDialog::Rejected) return false;
    // The selected text is written back behind the markup: with "abc" selected, the result is the
    // form followed by "abc".
    buf.replaceSelection(dialog.markup() + buf.selText());
    return true;
}

bool insertInputControlFromDialog(EditorBuffer& buf, InputControlDialog& dialog, std::optional<int> type,
                                  std::optional<bool> asButtonElement, bool warnHtml5) {
    dialog.setLanguage(uiLanguage());
    // An unset optional skips its setter, which is how the dialog keeps the value of its last use.
    if (type) dialog.setInitialType(*type);
    if (asButtonElement) dialog.setButtonElement(*asButtonElement);
    if (windowPrompts().execDialog(dialog) == QDialog::Rejected) return false;
    // With the selection collapsed, replaceSelection() inserts at its start instead of overwriting
    // the selected text.
    buf.setSelLength(0);
    if (!dialog.markup().isEmpty()) buf.replaceSelection(dialog.markup());
    // Said after the control is in place, so the user sees what the warning is about.
    if (warnHtml5 && inputTypeNeedsHtml5(dialog.chosenType()))
        prompts().message(MsgKind::Warning, QStringLiteral("Penwick"), dialog.html5Notice());
    return true;
}

namespace {

struct FormsPart : QObject {
    explicit FormsPart(MainWindow* w) : QObject(w) {
        form = new FormDialog(w);
        input = new InputControlDialog(w);
        // One handler serves both dialogs, since the topic number comes with the signal.
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(form, &ElementDialog::helpRequested, w, help);
        QObject::connect(input, &ElementDialog::helpRequested, w, help);
    }
    FormDialog* form = nullptr;
    InputControlDialog* input = nullptr;
};

FormsPart& partOf(const CommandContext& c) {
    return c.window.part<FormsPart>();
}

struct InputCommand {
    const char* type; // nullptr: the type of the last use
    std::optional<bool> asButtonElement;
    bool warnHtml5;
};
// In the order of insertInputControl's argument.
const InputCommand kInputCommands[] = {
    {"text", false, true},
    {"password", false, true},
    {"file", false, true},
    {"hidden", false, true},
    {nullptr, false, true},
    {"radio", std::nullopt, false},
    {"checkbox", std::nullopt, false},
    {"button", true, false},
    {"textarea", std::nullopt, false},
};

} // namespace

void attachForms(MainWindow& w) {
    w.part<FormsPart>();
}

void insertForm(const CommandContext& c) {
    insertFormFromDialog(c.buffer, *partOf(c).form);
}

void insertInputControl(const CommandContext& c) {
    // The argument is used directly as an index and must be 0 to 8. For example, 7 gives "button"
    // as a button element without the HTML 5 warning, while 4 has no type name, so type stays
    // unset below.
    const InputCommand& command = kInputCommands[c.argument];
    std::optional<int> type;
    if (command.type) type = inputTypeIndex(QString::fromLatin1(command.type));
    insertInputControlFromDialog(c.buffer, *partOf(c).input, type, command.asButtonElement,
                                 command.warnHtml5);
}
