/*
 * Shows one help page in a modal dialog with an Ok button. The constructor builds the page's file
 * name from the language code, and helpPagePath() looks for it on disk before falling back to the
 * compiled-in resources. The resulting path is kept in m_source, and the file is read as UTF-8
 * into the text browser.
 */
#include "HelpWindow.h"

#include "BuildSettings.h"
#include "Translations.h"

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
    // A ":/" path opens through QFile like a disk file, so the constructor reads both kinds the
    // same way.
    return QStringLiteral(":/chromaset/help/") + pageName;
}

QString HelpWindow::tx(const char* source) const {
    return translated(m_language, staticMetaObject.className(), source);
}

HelpWindow::HelpWindow(int language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_language(language) {
    // tx() reads m_language, so the initializer list must have set it by now.
    setWindowTitle(tx("Quick Help"));
    const QString pageName = QStringLiteral("chromaset-") + languageCode(language) + QStringLiteral(".html");
    setModal(true);
    resize(540, 520);

    m_page = new QTextBrowser(this);
    m_page->setOpenExternalLinks(true);
    m_source = helpPagePath(pageName);
    QFile f(m_source);
    // If the file does not open, the browser stays empty and source() still gives the path that
    // was tried.
    if (f.open(QIODevice::ReadOnly)) m_page->setHtml(QString::fromUtf8(f.readAll()));

    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addLayout(buttons);
    m_okButton->setFocus();
}
