/*
 * Creates the link and object dialogs once, owned by the main window, and binds a command to each.
 * The buffer is fetched when a command runs, and help requests are dropped while showHelp is
 * unset.
 */
#include "dialogs/LinkObjectWiringUi.h"

#include "dialogs/TFormObject.h"
#include "dialogs/TFormSettings.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"

void wireLinkAndObject(TMainForm& w) {
    auto* link = new TFormSettings(&w);
    auto* object = new TFormObject(&w);
    auto help = [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    };
    QObject::connect(link, &TFormSettings::helpRequested, &w, help);
    QObject::connect(object, &TFormObject::helpRequested, &w, help);
    w.bindHandler(QStringLiteral("Link1Click"), [&w, link](const QString&) { Link1Click(w.buffer(), *link); });
    w.bindHandler(QStringLiteral("Object1Click"), [&w, object](const QString&) { Object1Click(w.buffer(), *object); });
}
