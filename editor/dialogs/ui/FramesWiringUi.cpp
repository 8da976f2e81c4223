/*
 * Runs the two frame commands, which differ in where their markup goes: a frameset replaces the
 * text of a new document, an inline frame is inserted into the current one. Both dialogs live in
 * the window's FramesPart and are given the current language before each run.
 */
#include "dialogs/ui/FramesWiringUi.h"

#include "dialogs/ui/FramesetDialog.h"
#include "dialogs/ui/InlineFrameDialog.h"
#include "shell/core/EditorBuffer.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"

bool newFramesetFromDialog(MainWindow& w, FramesetDialog& dialog) {
    dialog.setLanguage(uiLanguage());
    // An empty page counts as a cancel too, and is caught before New touches the open document.
    if (windowPrompts().execDialog(dialog) == QDialog::Rejected || dialog.markup().isEmpty()) return false;
    // New without the document-type question and the template.
    w.newDocument(false);
    // Cancelled at the save question, New keeps the old document; the page must not then be
    // written over it under its file name.
    if (w.saveCancelled) return false;
    // Fetched after newDocument() so that the page goes into the buffer the window has once New is
    // done.
    EditorBuffer& buf = w.buffer();
    buf.setText(dialog.markup());
    // The page is in no file yet, so it has to count as unsaved.
    buf.setModified(true);
    buf.setSelStart(0);
    return true;
}

bool insertInlineFrameFromDialog(EditorBuffer& buf, InlineFrameDialog& dialog) {
    dialog.setLanguage(uiLanguage());
    if (windowPrompts().execDialog(dialog) == QDialog::Rejected || dialog.markup().isEmpty()) return false;
    // The old selection is appended again because replaceSelection() would otherwise remove it.
    buf.replaceSelection(dialog.markup() + buf.selText());
    return true;
}

namespace {

struct FramesPart : QObject {
    explicit FramesPart(MainWindow* w) : QObject(w) {
        frameset = new FramesetDialog(w);
        inlineFrame = new InlineFrameDialog(w);
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(frameset, &ElementDialog::helpRequested, w, help);
        QObject::connect(inlineFrame, &ElementDialog::helpRequested, w, help);
    }
    FramesetDialog* frameset = nullptr;
    InlineFrameDialog* inlineFrame = nullptr;
};

} // namespace

void attachFrames(MainWindow& w) {
    w.part<FramesPart>();
}

void newFrameset(const CommandContext& c) {
    newFramesetFromDialog(c.window, *c.window.part<FramesPart>().frameset);
}

void insertInlineFrame(const CommandContext& c) {
    insertInlineFrameFromDialog(c.buffer, *c.window.part<FramesPart>().inlineFrame);
}
