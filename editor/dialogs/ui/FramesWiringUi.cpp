#include "dialogs/ui/FramesWiringUi.h"

#include "dialogs/ui/TFormFrames.h"
#include "dialogs/ui/TFormIFrame.h"
#include "shell/ui/CommandTable.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/TMainForm.h"
#include "shell/core/UiMessages.h"

bool Frameset1Click(TMainForm& w, TFormFrames& dialog) {
    dialog.Sprache = uiLanguage();
    if (prompts().execDialog(dialog) == QDialog::Rejected || dialog.FrameSeite.isEmpty()) return false;
    // New without the document-type question and the template.
    w.FileNew(false);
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

namespace {

struct FramesPart : QObject {
    explicit FramesPart(TMainForm* w) : QObject(w) {
        frames = new TFormFrames(w);
        iframe = new TFormIFrame(w);
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(frames, &TFormFrames::helpRequested, w, help);
        QObject::connect(iframe, &TFormIFrame::helpRequested, w, help);
    }
    TFormFrames* frames = nullptr;
    TFormIFrame* iframe = nullptr;
};

} // namespace

void attachFrames(TMainForm& w) {
    w.part<FramesPart>();
}

void newFrameset(const CommandContext& c) {
    Frameset1Click(c.window, *c.window.part<FramesPart>().frames);
}

void insertInlineFrame(const CommandContext& c) {
    iFrame1Click(c.buffer, *c.window.part<FramesPart>().iframe);
}
