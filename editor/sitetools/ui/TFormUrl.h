#pragma once
// The address picker of the sitemap generator: the lines of a list of site addresses, one of
// which the user takes.

#include <QDialog>

class QListWidget;
class QPushButton;

class TFormUrl : public QDialog {
    Q_OBJECT
public:
    explicit TFormUrl(QWidget* parent = nullptr);

    int PLanguage = 1;
    QString UrlDatei; // the address list; missing or empty gives an empty list
    QString SelPage;  // result: the chosen line, trimmed; empty after Cancel

    QListWidget* ListBox1;
    QPushButton* Button1; // Ok
    QPushButton* Button2; // cancel

    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
};
