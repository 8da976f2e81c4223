/*
 * Declares the dialog that gathers a form's attributes and its choice of sample controls. It fills
 * in the two steps ElementDialog leaves open: preparing the texts before a show and composing the
 * markup on OK. The accessors hand out the live widgets, so a change made through them goes into
 * the next composeMarkup().
 */
#pragma once
// The form dialog: a complete form element with optional sample controls. After OK, markup()
// holds it; every show empties it, and Cancel leaves it empty.

#include "dialogs/ui/ElementDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class FormDialog : public ElementDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* actionLabel() const { return m_actionLabel; }
    QLineEdit* actionEdit() const { return m_actionEdit; }
    QLabel* methodLabel() const { return m_methodLabel; }
    QComboBox* methodBox() const { return m_methodBox; }
    QLabel* encodingLabel() const { return m_encodingLabel; }
    QComboBox* encodingBox() const { return m_encodingBox; }
    QLabel* onSubmitLabel() const { return m_onSubmitLabel; }
    QLineEdit* onSubmitEdit() const { return m_onSubmitEdit; }
    QCheckBox* inputCheck() const { return m_inputCheck; }
    QCheckBox* uploadCheck() const { return m_uploadCheck; }
    QCheckBox* submitCheck() const { return m_submitCheck; }
    QCheckBox* resetCheck() const { return m_resetCheck; }

    // Takes the state from the upload check box instead of an argument, so the box must be set
    // before the call.
    void uploadToggled();
    QString composeMarkup() const override;

protected:
    void prepareForShow() override;

private:
    // The widgets belong to their Qt parents, the dialog or the group box in it, and are deleted
    // with them.
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_actionLabel;
    QLineEdit* m_actionEdit;
    QLabel* m_methodLabel;
    QComboBox* m_methodBox;
    QLabel* m_encodingLabel;
    QComboBox* m_encodingBox;
    QLabel* m_onSubmitLabel;
    QLineEdit* m_onSubmitEdit;
    QCheckBox* m_inputCheck;
    QCheckBox* m_uploadCheck;
    QCheckBox* m_submitCheck;
    QCheckBox* m_resetCheck;
};
