#pragma once
// The about box: product, version, the maker's address.

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    int ALanguage = 1;  // 0 German, otherwise English
    bool Mini = false;  // the box was closed because a web page was opened

    QWidget* Image2;
    QLabel* Label1;
    QLabel* LabelRelease;
    QLabel* LabelVersion;
    QLabel* Label6;
    QLabel* Label5;
    QPushButton* ButtonClose;

    // Opens the address through the desktop and closes the box.
    void OpenUrl(const QString& address);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormShow();
};
