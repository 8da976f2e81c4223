#pragma once
// The inline frame dialog: name, size and source of one iframe. OK leaves the element in
// iFrameSource (empty: nothing to insert).

#include "dialogs/core/FrameMarkup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormIFrame : public QDialog {
    Q_OBJECT
public:
    explicit TFormIFrame(QWidget* parent = nullptr);

    int Sprache = 1;
    QString iFrameSource;

    QLabel* Label1;
    QLineEdit* EditName;
    QLabel* Label2;
    QLineEdit* EditBreite;
    QLabel* Label3;
    QLineEdit* EditHohe;
    QLabel* Label4;
    QLineEdit* EditSource;
    QPushButton* BitBtn3; // file dialog for the source
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void BitBtn3Click();
    void BitBtn1Click();
    void MakeFrame();

    IFrameFields fields() const;
    void setFields(const IFrameFields& f);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void ApplyLanguage();
};
