#include "shell/PasswordStoreUi.h"
#include "shell/TMainForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tagwright"));
    app.setApplicationDisplayName(QStringLiteral("Tagwright"));

    installKeyringPasswordStore();

    TMainForm::Options options;
    options.arguments = app.arguments().mid(1);
    TMainForm w(options);
    w.show();
    return app.exec();
}
