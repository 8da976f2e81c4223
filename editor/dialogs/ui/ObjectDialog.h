#pragma once
// The object builder: an object element for Flash, data, Java or ActiveX content. Choosing a
// kind fills in a ready example; OK leaves the markup in markup() (empty: nothing to insert).

#include "dialogs/core/ObjectMarkup.h"
#include "dialogs/ui/ElementDialog.h"

class EditorBuffer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ObjectDialog : public ElementDialog {
    Q_OBJECT
public:
    explicit ObjectDialog(QWidget* parent = nullptr);

    QLabel* kindLabel() const { return m_kindLabel; }
    QComboBox* kindBox() const { return m_kindBox; }
    QLabel* mimeTypeLabel() const { return m_mimeTypeLabel; }
    QComboBox* mimeTypeBox() const { return m_mimeTypeBox; }
    QLabel* classLabel() const { return m_classLabel; }
    QLineEdit* classEdit() const { return m_classEdit; }
    QLabel* codeLabel() const { return m_codeLabel; }
    QLineEdit* codeEdit() const { return m_codeEdit; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* borderLabel() const { return m_borderLabel; }
    QLineEdit* borderEdit() const { return m_borderEdit; }
    QLabel* widthLabel() const { return m_widthLabel; }
    QLineEdit* widthEdit() const { return m_widthEdit; }
    QLabel* heightLabel() const { return m_heightLabel; }
    QLineEdit* heightEdit() const { return m_heightEdit; }
    QLabel* mapLabel() const { return m_mapLabel; }
    QLineEdit* mapEdit() const { return m_mapEdit; }
    QLabel* paramNameLabel() const { return m_paramNameLabel; }
    QLineEdit* paramNameEdit() const { return m_paramNameEdit; }
    QLabel* paramValueLabel() const { return m_paramValueLabel; }
    QLineEdit* paramValueEdit() const { return m_paramValueEdit; }
    QPushButton* addParamButton() const { return m_addParamButton; }
    QLabel* paramsLabel() const { return m_paramsLabel; }
    QPlainTextEdit* paramsEdit() const { return m_paramsEdit; }
    QPushButton* clearParamsButton() const { return m_clearParamsButton; }

    void kindChosen();
    void mimeTypeChosen();
    void addParam();
    void clearParams();

    // The dialog's fields as the markup builder takes them, and back.
    ObjectFields fields() const;
    void setFields(const ObjectFields& f);
    QString composeMarkup() const override;

protected:
    void prepareForShow() override;

private:
    // Empties every field but the sizes, the parameter line with them.
    void clearFields();

    QLabel* m_kindLabel;
    QComboBox* m_kindBox;
    QLabel* m_mimeTypeLabel;
    QComboBox* m_mimeTypeBox;
    QLabel* m_classLabel;
    QLineEdit* m_classEdit;
    QLabel* m_codeLabel;
    QLineEdit* m_codeEdit;
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_borderLabel;
    QLineEdit* m_borderEdit;
    QLabel* m_widthLabel;
    QLineEdit* m_widthEdit;
    QLabel* m_heightLabel;
    QLineEdit* m_heightEdit;
    QLabel* m_mapLabel;
    QLineEdit* m_mapEdit;
    QLabel* m_paramNameLabel;
    QLineEdit* m_paramNameEdit;
    QLabel* m_paramValueLabel;
    QLineEdit* m_paramValueEdit;
    QPushButton* m_addParamButton;
    QLabel* m_paramsLabel;
    QPlainTextEdit* m_paramsEdit;
    QPushButton* m_clearParamsButton; // empties the parameters
};

// The Object command: shows the dialog and puts the object in front of the selected text.
void insertObjectFromDialog(EditorBuffer& buf, ObjectDialog& dialog);
