#pragma once
// What the element dialogs share: the language they speak, OK and Cancel under the fields, F1
// for their help topic, and the markup that OK leaves behind.
//
// A dialog composes its markup from its fields when OK is clicked; every show the program asks
// for empties it first and sets the texts in the dialog's language, so Cancel leaves nothing.

#include "Translations.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class ElementDialog : public QDialog {
    Q_OBJECT
public:
    // GermanLanguage or EnglishLanguage; the texts follow at the next show.
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }

    // The markup of the last OK; empty after Cancel and while the dialog is shown.
    const QString& markup() const { return m_markup; }
    // The markup the fields as they stand give.
    virtual QString composeMarkup() const = 0;

    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

signals:
    void helpRequested(int topic);

protected:
    ElementDialog(int helpTopic, QWidget* parent);

    // A text of the dialog in its language, looked up under the class of the dialog; lupdate
    // reads tx() as tr(), so every dialog class carries Q_OBJECT.
    QString tx(const char* source) const { return translated(m_language, metaObject()->className(), source); }

    // OK and Cancel at the right, for the bottom of the dialog's layout.
    QHBoxLayout* buttonRow();
    // A line edit that the label names and selects with its shortcut.
    QLineEdit* lineEditFor(QLabel* label);

    // Sets the texts in the dialog's language and the focus, before each show the program asks
    // for. A show by the window system, such as after minimising, keeps what the user typed.
    virtual void prepareForShow() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void acceptFields();

    int m_language;
    int m_helpTopic;
    QString m_markup;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
