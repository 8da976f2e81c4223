#pragma once
// The document-type dialog: HTML 4, XHTML or HTML 5, and for the first two a variant
// (Transitional, Strict, Frameset).

#include "Translations.h"

#include <QDialog>

class EditorBuffer;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

class DocumentTypeDialog : public QDialog {
    Q_OBJECT
public:
    explicit DocumentTypeDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    // After OK: 0 HTML 4, 1 XHTML, 2 HTML 5; -1 after any other way of closing.
    int documentKind() const { return m_documentKind; }
    // After OK: the declaration's code for doctypeText; 0 after any other way of closing.
    int doctypeCode() const { return m_doctypeCode; }

    QLabel* adviceLabel() const { return m_adviceLabel; }
    QGroupBox* documentGroup() const { return m_documentGroup; }
    QButtonGroup* documentButtons() const { return m_documentButtons; } // ids 0..2 as documentKind
    QGroupBox* variantGroup() const { return m_variantGroup; }
    QButtonGroup* variantButtons() const { return m_variantButtons; } // 0 Transitional, 1 Strict, 2 Frameset
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // OK: takes the choice and closes the dialog.
    void acceptChoice();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();

    int m_language = EnglishLanguage;
    int m_documentKind = -1;
    int m_doctypeCode = 0;
    QLabel* m_adviceLabel;
    QGroupBox* m_documentGroup;
    QButtonGroup* m_documentButtons;
    QGroupBox* m_variantGroup;
    QButtonGroup* m_variantButtons;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

// The Doctype command: shows the dialog in the user-interface language and, unless it was
// cancelled, gives the document the chosen type. Returns whether it did.
bool changeDocumentType(EditorBuffer& buf, DocumentTypeDialog& dialog);
