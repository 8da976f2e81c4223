/*
 * Connects the form and input commands to two dialogs that live as long as the main window. A
 * command presets its dialog, runs it, and changes the text only after it was accepted. Nine
 * commands share the one input dialog and differ just in the presets listed in a table.
 */
#include "dialogs/FormsWiringUi.h"

#include "commands/SearchRoutines.h"
#include "dialogs/InputBuilder.h"
#include "dialogs/TFormFormular.h"
#include "dialogs/TFormInput.h"
#include "shell/EditorBuffer.h"
#include "shell/Prompts.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"

bool InsertFormElement(EditorBuffer& buf, TFormFormular& dialog) {
    TrimBlankSelection(buf);
    dialog.Sprache = uiLanguage();
    if (prompts().execDialog(dialog) == QDialog::Rejected) return false;
    // Replacing the selection with the form followed by the selected text puts the form in front
    // and keeps the text.
    buf.replaceSelection(dialog.FormCode + buf.selText());
    return true;
}

bool InsertInputControl(EditorBuffer& buf, TFormInput& dialog, std::optional<int> type,
                        std::optional<bool> notInput, bool warnHtml5) {
    dialog.Sprache = uiLanguage();
    // An empty optional leaves the dialog's field as it stands, so a value from an earlier command
    // on the shared dialog remains in force.
    if (type) dialog.InpTyp = *type;
    if (notInput) dialog.NotInput = *notInput;
    if (prompts().execDialog(dialog) == QDialog::Rejected) return false;
    // The selection is collapsed first so that the new control does not replace the selected text.
    // Cancelling returns before this and leaves the selection alone.
    buf.setSelLength(0);
    if (!dialog.HTMCode.isEmpty()) buf.replaceSelection(dialog.HTMCode);
    // Said after the control is in place, so the user sees what the warning is about.
    if (warnHtml5 && InputTypeNeedsHtml5(dialog.SelType))
        prompts().message(
            MsgKind::Warning, QStringLiteral("Penwick"),
            uiLanguage() == 0
                ? QStringLiteral("Dieser input type erfordert HTML 5 und IE ab Version 10. Ändern "
                                 "Sie ggf. den Doctype")
                : QStringLiteral("This input type requires HTML 5 and IE as of version 10. Change "
                                 "doctype if necessary."));
    return true;
}

void wireForms(TMainForm& w) {
    auto* formular = new TFormFormular(&w);
    auto* input = new TFormInput(&w);
    auto help = [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    };
    QObject::connect(formular, &TFormFormular::helpRequested, &w, help);
    QObject::connect(input, &TFormInput::helpRequested, &w, help);

    // The handlers hold on to the buffer fetched here, so the window must keep using this same
    // object.
    EditorBuffer& buf = w.buffer();
    w.bindHandler(QStringLiteral("Form1Click"),
                  [&buf, formular](const QString&) { InsertFormElement(buf, *formular); });

    struct InputCommand {
        const char* handler;
        std::optional<int> type;
        std::optional<bool> notInput;
        bool warnHtml5;
    };
    auto typeOf = [](const char* name) { return InputTypeIndex(QString::fromLatin1(name)); };
    // The type names are looked up once, while wiring. For example, Button1Click presets the index
    // of "button" and NotInput true and gives no warning, while Inputbox1Click presets no type.
    const InputCommand commands[] = {
        {"ToolButtonInputClick", typeOf("text"), false, true},
        {"ToolButtonPasswordClick", typeOf("password"), false, true},
        {"ToolButtonUploadClick", typeOf("file"), false, true},
        {"ToolButtonHiddenClick", typeOf("hidden"), false, true},
        {"Inputbox1Click", std::nullopt, false, true},
        {"Radiobutton1Click", typeOf("radio"), std::nullopt, false},
        {"CheckBox1Click", typeOf("checkbox"), std::nullopt, false},
        {"Button1Click", typeOf("button"), true, false},
        {"Textarea1Click", typeOf("textarea"), std::nullopt, false},
    };
    // Each handler copies its table row, since the table is gone when wireForms returns.
    for (const InputCommand& c : commands)
        w.bindHandler(QString::fromLatin1(c.handler), [&buf, input, c](const QString&) {
            InsertInputControl(buf, *input, c.type, c.notInput, c.warnHtml5);
        });
}
