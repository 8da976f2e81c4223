#include "dialogs/ui/FormsWiringUi.h"

#include "dialogs/core/InputBuilder.h"
#include "dialogs/ui/TFormFormular.h"
#include "dialogs/ui/TFormInput.h"
#include "shell/core/BufferRoutines.h"
#include "shell/ui/CommandTable.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/TMainForm.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

bool InsertFormElement(EditorBuffer& buf, TFormFormular& dialog) {
    TrimBlankSelection(buf);
    dialog.Sprache = uiLanguage();
    if (prompts().execDialog(dialog) == QDialog::Rejected) return false;
    buf.replaceSelection(dialog.FormCode + buf.selText());
    return true;
}

bool InsertInputControl(EditorBuffer& buf, TFormInput& dialog, std::optional<int> type,
                        std::optional<bool> asButtonElement, bool warnHtml5) {
    dialog.Sprache = uiLanguage();
    if (type) dialog.InpTyp = *type;
    if (asButtonElement) dialog.NotInput = *asButtonElement;
    if (prompts().execDialog(dialog) == QDialog::Rejected) return false;
    buf.setSelLength(0);
    if (!dialog.HTMCode.isEmpty()) buf.replaceSelection(dialog.HTMCode);
    // Said after the control is in place, so the user sees what the warning is about.
    if (warnHtml5 && inputTypeNeedsHtml5(dialog.SelType))
        prompts().message(
            MsgKind::Warning, QStringLiteral("Penwick"),
            uiLanguage() == 0
                ? QStringLiteral("Dieser input type erfordert HTML 5 und IE ab Version 10. Ändern "
                                 "Sie ggf. den Doctype")
                : QStringLiteral("This input type requires HTML 5 and IE as of version 10. Change "
                                 "doctype if necessary."));
    return true;
}

namespace {

struct FormsPart : QObject {
    explicit FormsPart(TMainForm* w) : QObject(w) {
        formular = new TFormFormular(w);
        input = new TFormInput(w);
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(formular, &TFormFormular::helpRequested, w, help);
        QObject::connect(input, &TFormInput::helpRequested, w, help);
    }
    TFormFormular* formular = nullptr;
    TFormInput* input = nullptr;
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

void attachForms(TMainForm& w) {
    w.part<FormsPart>();
}

void insertForm(const CommandContext& c) {
    InsertFormElement(c.buffer, *partOf(c).formular);
}

void insertInputControl(const CommandContext& c) {
    const InputCommand& command = kInputCommands[c.argument];
    std::optional<int> type;
    if (command.type) type = inputTypeIndex(QString::fromLatin1(command.type));
    InsertInputControl(c.buffer, *partOf(c).input, type, command.asButtonElement, command.warnHtml5);
}
