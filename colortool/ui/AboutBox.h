#pragma once
// The about box: logo, product name, version and the maker's address.

#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    int ALanguage = 1;
    ClickLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* LabelVersion = nullptr;
    ClickLabel* LabelAddress = nullptr;
    QPushButton* OKButton = nullptr;

public slots:
    void FormShow();
    void OpenMakerPage();

protected:
    void showEvent(QShowEvent* e) override;
};
