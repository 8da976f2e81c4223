#pragma once
// The sitemap generator: the local folders of a site, their page files, the XML sitemap and
// the HTML site map built from them, saved together with a gzip copy; the upload through the
// FTP client and the sitemap ping through the browser.

#include "sitetools/core/SitemapBuilder.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class TFormSelMap;
class TFormUrl;

class TFormMap : public QDialog {
    Q_OBJECT
public:
    explicit TFormMap(QWidget* parent = nullptr);

    int Language = 1;
    QString CurFile;   // the current document; its folder is listed first when set
    QString FtpServer; // the FTP values of the settings, trimmed by the caller
    QString FtpUser;
    QString FtpPass;
    QString FtpClient;
    QString uLogin;
    QString UrlFile;    // the address list of the address picker
    QString SearchHost; // the search engine asked in the ping address
    // The time of a run; tests fix it.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };

    QString CurrentSiteFolder;
    // The listed folders, in the order of ListBox1.
    const QList<SitemapFolder>& folders() const { return m_folders; }

    QToolBar* ToolBar1;
    QToolButton* ButtonCreate;
    QToolButton* ButtonSave;
    QToolButton* ToolButton1; // upload
    QToolButton* ButtonGoogle;
    QToolButton* ButtonClear;
    QToolButton* ButtonQuit;
    QLabel* LabelUrl;
    QLineEdit* EditUrl;
    QToolButton* SpeedButtonUrl;
    QLabel* Label1;
    QListWidget* ListBox1;
    QToolButton* SpeedButton1; // add folder
    QToolButton* SpeedButton2; // remove folder
    QLabel* Label4;
    QListWidget* FileList;
    QToolButton* SpeedButton4; // remove file
    QLabel* Label2;
    QPlainTextEdit* Memo1;
    QLabel* Label3;
    QPlainTextEdit* MemoHtml;
    QLabel* LabelInfo;
    QLineEdit* EditInfo;

    TFormSelMap* FormSelMap;
    TFormUrl* FormUrl;

    void SpeedButtonUrlClick();
    void ButtonFolderClick();
    void ButtonDelClick();
    void ButtonDelFileClick();
    void ListBox1Click(int row);
    void ButtonCreateClick();
    void ButtonSaveClick();
    void ToolButton1Click();
    void ButtonGoogleClick();
    void ButtonClearClick();
    void ButtonQuitClick();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void addFolder(const QString& folder);
    void showFolder(int index);
    bool writeMemo(const QString& path, const QPlainTextEdit* memo);

    QList<SitemapFolder> m_folders;
    int m_shownFolder = -1;
};
