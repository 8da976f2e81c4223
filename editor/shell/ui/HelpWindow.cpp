/*
 * Shows the help pages in a window of their own, with a home page and a back and forward history.
 * showTopic chooses the page by language and topic and sets the home page, so it has to run before
 * Contents has somewhere to go. Clicked links reach followLink, which keeps local pages in the
 * browser and passes others to the launcher. The browser's own signals keep the title and the
 * history buttons in step with the page.
 */
#include "shell/ui/HelpWindow.h"

#include "shell/core/HelpPages.h"
#include "shell/core/Launcher.h"
#include "shell/core/UiMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    resize(780, 600);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // The browser must not follow links by itself, so that followLink decides where each click
    // goes.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    m_contents = new QPushButton(this);
    m_back = new QPushButton(this);
    m_forward = new QPushButton(this);
    m_close = new QPushButton(this);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one while the user
    // reads.
    for (QPushButton* b : {m_contents, m_back, m_forward, m_close})
        b->setAutoDefault(false);
    // There is no history yet; the browser's signals, connected below, enable these later.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    connect(m_contents, &QPushButton::clicked, this, [this] { m_browser->setSource(m_home); });
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? m_contents->text() : title);
    });

    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, m_browser, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, m_browser, &QTextBrowser::forward);
    auto* homeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Home), this);
    connect(homeKey, &QShortcut::activated, m_contents, &QPushButton::click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    setTabOrder(m_browser, m_contents);
    setTabOrder(m_contents, m_back);
    setTabOrder(m_back, m_forward);
    setTabOrder(m_forward, m_close);
    // Comes last because it writes to buttons that must already exist.
    retranslate();
}

void HelpWindow::retranslate() {
    m_contents->setText(tx("&Contents"));
    m_back->setText(tx("◀ &Back"));
    m_forward->setText(tx("&Forward ▶"));
    m_close->setText(tx("C&lose"));
    // Key names in the window's own language, whatever Qt translation is installed.
    m_back->setToolTip(tx("Alt+Left"));
    m_forward->setToolTip(tx("Alt+Right"));
}

void HelpWindow::showTopic(const QString& programFolder, int language, int topic) {
    // The history was gathered under the previous language, so it is cleared before the new page
    // opens.
    if (language != m_language) {
        m_language = language;
        retranslate();
        m_browser->clearHistory();
    }
    // Worked out on every call, as the folder or the language may differ from last time.
    m_home = QUrl::fromLocalFile(helpPagePath(programFolder, language, 0));
    // The pages link their style sheet for any browser; this pane takes it as its default,
    // which also covers what its own reading of linked sheets leaves out.
    QFile css(QDir(programDataFolder(programFolder)).filePath(QStringLiteral("help/help.css")));
    // Must come before setSource, since a default style sheet affects only HTML loaded after it is
    // set. If the file can't be opened, the sheet already in use stays.
    if (css.open(QIODevice::ReadOnly))
        m_browser->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    m_browser->setSource(QUrl::fromLocalFile(helpPagePath(programFolder, language, topic)));
    show();
    raise();
    activateWindow();
}

void HelpWindow::followLink(const QUrl& url) {
    if (url.isRelative() || url.isLocalFile()) {
        // Resolving against the page on show turns "b.html" into its neighbour in the same folder;
        // a full local address comes through unchanged.
        m_browser->setSource(m_browser->source().resolved(url));
        return;
    }
    launcher().openUrl(url);
}
