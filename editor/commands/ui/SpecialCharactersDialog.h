#pragma once
// The special-character dialog: a row of character buttons, a field with the reference to
// insert, and a small editor whose selected character becomes a numeric reference.

#include "Translations.h"

#include <QDialog>
#include <QList>

class EditorBuffer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QToolButton;

class SpecialCharactersDialog : public QDialog {
    Q_OBJECT
public:
    explicit SpecialCharactersDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    // The reference to insert: set by OK and by the key-code button, emptied on every show.
    QString chosenReference() const { return m_reference; }

    QToolBar* characterBar() const { return m_characterBar; }
    // The character buttons in toolbar order.
    const QList<QToolButton*>& characterButtons() const { return m_characterButtons; }
    QLineEdit* referenceEdit() const { return m_referenceEdit; }
    QLabel* keyCodeLabel() const { return m_keyCodeLabel; }
    // Where the user types or pastes a character to get its numeric reference.
    QPlainTextEdit* characterEdit() const { return m_characterEdit; }
    QPushButton* keyCodeButton() const { return m_keyCodeButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* closeButton() const { return m_closeButton; }

    // The key-code button: the first character selected in the character editor as a numeric
    // reference; nothing happens without a selection.
    void makeKeyCodeReference();
    // OK: the reference field, trimmed, is the choice.
    void acceptReference();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();

    int m_language = EnglishLanguage;
    QString m_reference;
    QToolBar* m_characterBar;
    QList<QToolButton*> m_characterButtons;
    QLineEdit* m_referenceEdit;
    QLabel* m_keyCodeLabel;
    QPlainTextEdit* m_characterEdit;
    QPushButton* m_keyCodeButton;
    QPushButton* m_okButton;
    QPushButton* m_closeButton;
};

// The Special character command: shows the dialog in the user-interface language and inserts
// its reference at the start of the selection, whichever button closed it.
void insertSpecialCharacter(EditorBuffer& buf, SpecialCharactersDialog& dialog);
