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

    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QLineEdit* sizeEdit() const { return m_sizeEdit; }
    QLabel* maxLengthLabel() const { return m_maxLengthLabel; }
    QLineEdit* maxLengthEdit() const { return m_maxLengthEdit; }
    QLabel* typeLabel() const { return m_typeLabel; }
    QComboBox* typeBox() const { return m_typeBox; }
    QLabel* valueLabel() const { return m_valueLabel; }
    QLineEdit* valueEdit() const { return m_valueEdit; }
    QLabel* onClickLabel() const { return m_onClickLabel; }
    QLineEdit* onClickEdit() const { return m_onClickEdit; }
    QLabel* imageLabel() const { return m_imageLabel; }
    QLineEdit* imageEdit() const { return m_imageEdit; }
    QPushButton* chooseImageButton() const { return m_chooseImageButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    void typeChanged();
    void chooseImage();
    void acceptFields();
    void cancel();
    void reject() override;

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepareForShow();

    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_sizeLabel;
    QLineEdit* m_sizeEdit;
    QLabel* m_maxLengthLabel;
    QLineEdit* m_maxLengthEdit;
    QLabel* m_typeLabel;
    QComboBox* m_typeBox;
    QLabel* m_valueLabel;
    QLineEdit* m_valueEdit;
    QLabel* m_onClickLabel;
    QLineEdit* m_onClickEdit;
    QLabel* m_imageLabel; // button graphics
    QLineEdit* m_imageEdit;
    QPushButton* m_chooseImageButton; // picks the image
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
