/*
 * Gives the main window one link dialog and one object dialog, which the two commands fetch
 * through partOf() and use again on each call.
 */
#include "dialogs/ui/LinkObjectWiringUi.h"

#include "dialogs/ui/ObjectDialog.h"
#include "dialogs/ui/LinkDialog.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"

namespace {

struct LinkObjectPart : QObject {
    explicit LinkObjectPart(MainWindow* w) : QObject(w) {
        link = new LinkDialog(w);
        object = new ObjectDialog(w);
        auto help = [w](int topic) {
            // Tested at the moment of the request, so showHelp may be set after the dialogs are
            // made; while it is unset, a help request does nothing.
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(link, &LinkDialog::helpRequested, w, help);
        QObject::connect(object, &ElementDialog::helpRequested, w, help);
    }
    LinkDialog* link = nullptr;
    ObjectDialog* object = nullptr;
};

LinkObjectPart& partOf(const CommandContext& c) {
    return c.window.part<LinkObjectPart>();
}

} // namespace

void attachLinkAndObject(MainWindow& w) {
    w.part<LinkObjectPart>();
}

void insertLink(const CommandContext& c) {
    insertLinkFromDialog(c.buffer, *partOf(c).link);
}

void insertObject(const CommandContext& c) {
    insertObjectFromDialog(c.buffer, *partOf(c).object);
}
