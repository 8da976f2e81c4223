#pragma once
// The input dialog: one form control of a type from its list. The caller sets InpTyp (the
// type to preselect) and NotInput; after OK, HTMCode holds the markup (empty for a type the
// list does not know) and SelType the type chosen at the last type change (-1: none).

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormInput : public QDialog {
    Q_OBJECT
public:
    explicit TFormInput(QWidget* parent = nullptr);

    int Sprache = 1;
    int InpTyp = 19; // "text"
    int SelType = -1;
    QString HTMCode;
    bool NotInput = false;

    QLabel* Label1; // Name
    QLineEdit* EditName;
    QLabel* Label2; // Size
    QLineEdit* EditSize;
    QLabel* Label3; // MaxLength
    QLineEdit* EditLength;
    QLabel* Label4; // Type
    QComboBox* ComboBoxType;
    QLabel* Label5; // Value/Alt
    QLineEdit* EditValue;
    QLabel* Label6; // onclick
    QLineEdit* EditClick;
    QLabel* Label7; // button graphics
    QLineEdit* EditImage;
    QPushButton* BitBtn1; // picks the image
    QPushButton* BitBtn2; // OK
    QPushButton* BitBtn3; // Cancel

    void ComboBoxTypeChange();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void reject() override;

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
};
