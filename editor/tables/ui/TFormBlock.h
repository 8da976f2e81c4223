#pragma once
// The choice between the enclosing division and the enclosing span for the select command.
// Created once, so the item chosen last stays chosen; the caller reads the modal result and
// chosenItem().

#include <QDialog>

class EditorBuffer;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class TFormBlock : public QDialog {
    Q_OBJECT
public:
    explicit TFormBlock(QWidget* parent = nullptr);

    int Sprache = 0;

    QGroupBox* kindBox() const { return m_kindBox; }
    // 0 "<div>", 1 "<span>"
    QButtonGroup* kindButtons() const { return m_kindButtons; }
    int chosenItem() const;
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepareForShow();

    QGroupBox* m_kindBox;
    QButtonGroup* m_kindButtons;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

// The DIV/SPAN select command: asks in the user-interface language and, unless cancelled,
// selects the enclosing element of the chosen kind.
void selectEnclosingBlock(EditorBuffer& buf, TFormBlock& dialog);
