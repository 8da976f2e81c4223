#pragma once
// The link dialog: a web link, a mail link, an in-page anchor pair or a link to an address
// taken as typed. The caller sets LinkTyp and DLanguage (and may prefill the address and the
// link text); after the show LinkStart holds the markup, empty when nothing is to be inserted.

#include "dialogs/core/LinkMarkup.h"

#include <QDialog>

class EditorBuffer;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSettings : public QDialog {
    Q_OBJECT
public:
    explicit TFormSettings(QWidget* parent = nullptr);

    int DLanguage = 1;
    QString LinkStart;
    int LinkTyp = 0;

    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1; // http
    QRadioButton* RadioButton2; // mailto
    QRadioButton* RadioButton3; // anchor
    QRadioButton* RadioButton4; // none
    QLabel* Label1;
    QLineEdit* EditName;
    QLabel* LabelDescription;
    QLineEdit* EditColor;
    QLabel* LabelTitle;
    QLineEdit* EditMyTitle;
    QLabel* LabelTarget;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void BitBtn1Click();
    void BitBtn2Click();

    LinkKind kind() const;
    // The dialog's fields as the markup builder takes them.
    LinkFields fields() const;

    // Escape and the close box cancel as the Cancel button does.
    void reject() override;

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void ApplyLanguage();
};

// The Link command: classifies the selection, prefills and shows the dialog, and puts the link
// in place of the selection.
void Link1Click(EditorBuffer& buf, TFormSettings& dialog);
