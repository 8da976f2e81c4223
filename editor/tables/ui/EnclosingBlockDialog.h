#pragma once
// The choice between the enclosing division and the enclosing span for the select command.
// Created once, so the item chosen last stays chosen; the caller reads the modal result and
// chosenItem().

#include "Translations.h"

#include <QDialog>

class EditorBuffer;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class EnclosingBlockDialog : public QDialog {
    Q_OBJECT
public:
    explicit EnclosingBlockDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QGroupBox* kindBox() const { return m_kindBox; }
    // 0 "<div>", 1 "<span>"
    QButtonGroup* kindButtons() const { return m_kindButtons; }
    int chosenItem() const;
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();

    int m_language = GermanLanguage;

    QGroupBox* m_kindBox;
    QButtonGroup* m_kindButtons;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

// The DIV/SPAN select command: asks in the user-interface language and, unless cancelled,
// selects the enclosing element of the chosen kind.
void selectEnclosingBlock(EditorBuffer& buf, EnclosingBlockDialog& dialog);
