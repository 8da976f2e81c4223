#pragma once
// The input dialog: one form control of a type from its list. The caller sets the type to
// preselect and whether a "button" becomes a button element; after OK, markup() holds the
// control (empty for a type the list does not know) and chosenType() the type chosen at the
// last type change (-1: none).

#include "dialogs/ui/ElementDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class InputControlDialog : public ElementDialog {
    Q_OBJECT
public:
    explicit InputControlDialog(QWidget* parent = nullptr);

    // The index in the type list shown at the next show; one outside the list shows no type.
    int initialType() const { return m_initialType; }
    void setInitialType(int type) { m_initialType = type; }
    // The list index of the type at the last type change; -1 for a type the list does not know.
    int chosenType() const { return m_chosenType; }
    // Whether the type "button" makes a button element holding the picture.
    bool buttonElement() const { return m_buttonElement; }
    void setButtonElement(bool on) { m_buttonElement = on; }

    // Said after a control whose type needs an HTML 5 document has gone in.
    QString html5Notice() const;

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

    void typeChanged();
    void chooseImage();
    QString composeMarkup() const override;

protected:
    void prepareForShow() override;

private:
    int m_initialType = 19; // "text"
    int m_chosenType = -1;
    bool m_buttonElement = false;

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
};
