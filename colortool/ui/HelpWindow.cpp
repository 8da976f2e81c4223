#include "HelpWindow.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The pages are built into a static library; its resources must be registered by hand.
static void registerHelpResources() {
    Q_INIT_RESOURCE(chromaset);
}

static QString helpPagePath(const QString& pageName) {
    registerHelpResources();
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Installed: the data folder beside bin/; in the build tree: beside the program.
    for (const QString& folder : {programFolder + QStringLiteral("/" TW_DATA_FROM_PROGRAM "/help/"),
                                  programFolder + QStringLiteral("/help/")}) {
        const QString page = QDir::cleanPath(folder + pageName);
        if (QFile::exists(page)) return page;
    }
    return QStringLiteral(":/chromaset/help/") + pageName;
}

HelpWindow::HelpWindow(const QString& caption, const QString& pageName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setModal(true);
    resize(540, 520);

    Text = new QTextBrowser(this);
    Text->setOpenExternalLinks(true);
    m_source = helpPagePath(pageName);
    QFile f(m_source);
    if (f.open(QIODevice::ReadOnly)) Text->setHtml(QString::fromUtf8(f.readAll()));

    ButtonOk = new QPushButton(QStringLiteral("Ok"), this);
    ButtonOk->setDefault(true);
    ButtonOk->setAutoDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addLayout(buttons);
    ButtonOk->setFocus();
}

TFormHelp::TFormHelp(QWidget* parent)
    : HelpWindow(QStringLiteral("Quick Help"), QStringLiteral("chromaset-en.html"), parent) {}

TFormHilfe::TFormHilfe(QWidget* parent)
    : HelpWindow(QStringLiteral("Hilfe"), QStringLiteral("chromaset-de.html"), parent) {}
