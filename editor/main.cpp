#include "shell/PasswordStoreUi.h"
#include "shell/TMainForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The application's name only: a display name would be appended to every window title
    // ("Tagwright Pro — Tagwright", "DocType — Tagwright").
    app.setApplicationName(QStringLiteral("Tagwright"));

    installKeyringPasswordStore();

    TMainForm::Options options;
    options.arguments = app.arguments().mid(1);
    TMainForm w(options);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    w.show();
    return app.exec();
}
