#pragma once
// The object builder: an object element for Flash, data, Java or ActiveX content. Choosing a
// kind fills in a ready example; OK leaves the markup in ObjectTag (empty: nothing to insert).

#include "dialogs/core/ObjectMarkup.h"

#include <QDialog>

class EditorBuffer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormObject : public QDialog {
    Q_OBJECT
public:
    explicit TFormObject(QWidget* parent = nullptr);

    int Sprache = 1;
    QString ObjectTag;

    QLabel* Label7;
    QComboBox* ComboBox1; // kind
    QLabel* Label12;
    QComboBox* ComboBox2; // MIME types
    QLabel* Label1;
    QLineEdit* EditClass;
    QLabel* Label2;
    QLineEdit* EditCode;
    QLabel* Label11;
    QLineEdit* EditName;
    QLabel* Label10;
    QLineEdit* EditBorder;
    QLabel* Label3;
    QLineEdit* EditWidth;
    QLabel* Label4;
    QLineEdit* EditHeight;
    QLabel* Label8;
    QLineEdit* EditMap;
    QLabel* Label5;
    QLineEdit* EditPName;
    QLabel* Label6;
    QLineEdit* EditPValue;
    QPushButton* ButtonAdd;
    QLabel* Label9;
    QPlainTextEdit* Memo1;
    QPushButton* Button1; // empties the parameters
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void ComboBox1Select();
    void ComboBox2Select();
    void ButtonAddClick();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void MakeTag();
    void ClearAll();

    // The dialog's fields as the markup builder takes them, and back.
    ObjectFields fields() const;
    void setFields(const ObjectFields& f);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void ApplyLanguage();
};

// The Object command: shows the dialog and puts the object in front of the selected text.
void insertObjectFromDialog(EditorBuffer& buf, TFormObject& dialog);
