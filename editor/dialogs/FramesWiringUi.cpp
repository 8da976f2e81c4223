#include "dialogs/FramesWiringUi.h"

#include "dialogs/TFormFrames.h"
#include "dialogs/TFormIFrame.h"
#include "shell/EditorBuffer.h"
#include "shell/Prompts.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"

bool Frameset1Click(TMainForm& w, TFormFrames& dialog) {
    dialog.Sprache = uiLanguage();
    if (prompts().execDialog(dialog) == QDialog::Rejected || dialog.FrameSeite.isEmpty()) return false;
    // Named after this command, New leaves out the document-type question and the template.
    w.FileNew(QStringLiteral("Frameset1"));
    // Cancelled at the save question, New keeps the old document; the page must not then be
    // written over it under its file name.
    if (w.SaveCancelled) return false;
    EditorBuffer& buf = w.buffer();
    buf.setText(dialog.FrameSeite);
    buf.setModified(true);
    buf.setSelStart(0);
    return true;
}

bool iFrame1Click(EditorBuffer& buf, TFormIFrame& dialog) {
    dialog.Sprache = uiLanguage();
    if (prompts().execDialog(dialog) == QDialog::Rejected || dialog.iFrameSource.isEmpty()) return false;
    buf.replaceSelection(dialog.iFrameSource + buf.selText());
    return true;
}

void wireFrames(TMainForm& w) {
    auto* frames = new TFormFrames(&w);
    auto* iframe = new TFormIFrame(&w);
    auto help = [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    };
    QObject::connect(frames, &TFormFrames::helpRequested, &w, help);
    QObject::connect(iframe, &TFormIFrame::helpRequested, &w, help);
    w.bindHandler(QStringLiteral("Frameset1Click"),
                  [&w, frames](const QString&) { Frameset1Click(w, *frames); });
    w.bindHandler(QStringLiteral("iFrame1Click"),
                  [&w, iframe](const QString&) { iFrame1Click(w.buffer(), *iframe); });
}
