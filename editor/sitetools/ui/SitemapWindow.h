#pragma once
// The sitemap generator: the local folders of a site, their page files, the XML sitemap and
// the HTML site map built from them, saved together with a gzip copy; the upload through the
// FTP client and the sitemap ping through the browser.

#include "Translations.h"
#include "sitetools/core/SitemapBuilder.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class AddressPickerDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class SitemapChoiceDialog;

class SitemapWindow : public QDialog {
    Q_OBJECT
public:
    explicit SitemapWindow(QWidget* parent = nullptr);

    // The language the window speaks from its next show: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QString documentPath; // the current document; its folder is listed first when set
    QString ftpServer;    // the FTP values of the settings, trimmed by the caller
    QString ftpUser;
    QString ftpPassword;
    QString ftpClient;
    QString ftpLoginMode;
    QString addressListPath; // the address list of the address picker
    QString searchHost;      // the search engine asked in the ping address
    // The time of a run; tests fix it.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // The folder last shown or added.
    QString currentSiteFolder() const { return m_currentSiteFolder; }
    // The listed folders, in the order of the folder list.
    const QList<SitemapFolder>& folders() const { return m_folders; }

    QToolButton* createButton() const { return m_createButton; }
    QToolButton* saveButton() const { return m_saveButton; }
    QToolButton* uploadButton() const { return m_uploadButton; }
    QToolButton* pingButton() const { return m_pingButton; }
    QToolButton* clearButton() const { return m_clearButton; }
    QToolButton* quitButton() const { return m_quitButton; }
    QLabel* addressLabel() const { return m_addressLabel; }
    QLineEdit* addressEdit() const { return m_addressEdit; }
    QToolButton* pickAddressButton() const { return m_pickAddressButton; }
    QLabel* foldersLabel() const { return m_foldersLabel; }
    QListWidget* folderList() const { return m_folderList; }
    QToolButton* addFolderButton() const { return m_addFolderButton; }
    QToolButton* removeFolderButton() const { return m_removeFolderButton; }
    QLabel* filesLabel() const { return m_filesLabel; }
    QListWidget* fileList() const { return m_fileList; }
    QToolButton* removeFileButton() const { return m_removeFileButton; }
    QPlainTextEdit* xmlEdit() const { return m_xmlEdit; }
    QPlainTextEdit* htmlEdit() const { return m_htmlEdit; }
    QLabel* savedLabel() const { return m_savedLabel; }
    QLineEdit* savedEdit() const { return m_savedEdit; }
    SitemapChoiceDialog* sitemapChoice() const { return m_sitemapChoice; }
    AddressPickerDialog* addressPicker() const { return m_addressPicker; }

    void pickAddress();
    void addChosenFolder();
    void removeSelectedFolder();
    void removeSelectedFile();
    void createSitemaps();
    void saveSitemaps();
    void uploadSitemaps();
    void pingSearchEngine();
    void clearAll();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();
    void addFolder(const QString& folder);
    // Lists the page files of the folder in that row; a row of -1 (no current row) is ignored.
    void showFolderOfRow(int row);
    void showFolder(int index);
    bool writeSitemapFile(const QString& path, const QPlainTextEdit* edit);

    int m_language = EnglishLanguage;
    QString m_currentSiteFolder;
    QList<SitemapFolder> m_folders;
    int m_shownFolder = -1;

    QToolBar* m_toolBar = nullptr;
    QToolButton* m_createButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    QToolButton* m_uploadButton = nullptr;
    QToolButton* m_pingButton = nullptr;
    QToolButton* m_clearButton = nullptr;
    QToolButton* m_quitButton = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLineEdit* m_addressEdit = nullptr;
    QToolButton* m_pickAddressButton = nullptr;
    QLabel* m_foldersLabel = nullptr;
    QListWidget* m_folderList = nullptr;
    QToolButton* m_addFolderButton = nullptr;
    QToolButton* m_removeFolderButton = nullptr;
    QLabel* m_filesLabel = nullptr;
    QListWidget* m_fileList = nullptr;
    QToolButton* m_removeFileButton = nullptr;
    QLabel* m_xmlLabel = nullptr;
    QPlainTextEdit* m_xmlEdit = nullptr;
    QLabel* m_htmlLabel = nullptr;
    QPlainTextEdit* m_htmlEdit = nullptr;
    QLabel* m_savedLabel = nullptr;
    QLineEdit* m_savedEdit = nullptr;
    SitemapChoiceDialog* m_sitemapChoice = nullptr;
    AddressPickerDialog* m_addressPicker = nullptr;
};
