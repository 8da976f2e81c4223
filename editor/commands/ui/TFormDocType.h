#pragma once
// The document-type dialog: HTML 4, XHTML or HTML 5, and for the first two a variant (Transitional, Strict, Frameset).
// After OK, TypNr is 0/1/2 and DType the declaration code for DoctypeText; any other way of
// closing leaves TypNr at -1 and DType at 0.

#include <QDialog>

class EditorBuffer;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormDocType : public QDialog {
    Q_OBJECT
public:
    explicit TFormDocType(QWidget* parent = nullptr);

    int Language = 1;
    int TypNr = -1;
    int DType = 0;

    QLabel* Label1;
    QGroupBox* RadioGroup1;
    QButtonGroup* RadioGroup1Items;
    QGroupBox* RadioGroup2;
    QButtonGroup* RadioGroup2Items;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void BitBtn1Click();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

// The Doctype command: shows the dialog in the user-interface language and, unless it was
// cancelled, gives the document the chosen type. Returns whether it did.
bool ChangeDocumentType(EditorBuffer& buf, TFormDocType& dialog);
