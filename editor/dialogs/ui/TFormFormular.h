#pragma once
// The form dialog: a complete form element with optional sample controls. After OK, FormCode
// holds the markup; every show empties it, and Cancel leaves it empty.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormFormular : public QDialog {
    Q_OBJECT
public:
    explicit TFormFormular(QWidget* parent = nullptr);

    int Sprache = 1;
    QString FormCode;

    QLabel* Label1;
    QLineEdit* EditName;
    QLabel* Label2;
    QLineEdit* EditAction;
    QLabel* Label3;
    QComboBox* Method;
    QLabel* Label4;
    QComboBox* EncType;
    QLabel* Label5;
    QLineEdit* EditSubmit;
    QCheckBox* CheckInput;
    QCheckBox* CheckUpload;
    QCheckBox* CheckSubmit;
    QCheckBox* CheckReset;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void CheckUploadClick();
    void BitBtn1Click();
    void MakeForm();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
};
