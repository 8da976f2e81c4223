#include "dialogs/ui/LinkObjectWiringUi.h"

#include "dialogs/ui/ObjectDialog.h"
#include "dialogs/ui/TFormSettings.h"
#include "shell/ui/CommandTable.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/TMainForm.h"

namespace {

struct LinkObjectPart : QObject {
    explicit LinkObjectPart(TMainForm* w) : QObject(w) {
        link = new TFormSettings(w);
        object = new ObjectDialog(w);
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(link, &TFormSettings::helpRequested, w, help);
        QObject::connect(object, &ElementDialog::helpRequested, w, help);
    }
    TFormSettings* link = nullptr;
    ObjectDialog* object = nullptr;
};

LinkObjectPart& partOf(const CommandContext& c) {
    return c.window.part<LinkObjectPart>();
}

} // namespace

void attachLinkAndObject(TMainForm& w) {
    w.part<LinkObjectPart>();
}

void insertLink(const CommandContext& c) {
    insertLinkFromDialog(c.buffer, *partOf(c).link);
}

void insertObject(const CommandContext& c) {
    insertObjectFromDialog(c.buffer, *partOf(c).object);
}
