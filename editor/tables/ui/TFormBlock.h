#pragma once
// The choice between the enclosing division and the enclosing span for the select command.
// Created once, so the item chosen last stays chosen; the caller reads the modal result and
// RadioGroup1Items->checkedId().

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

    QGroupBox* RadioGroup1;
    QButtonGroup* RadioGroup1Items; // 0 "<div>", 1 "<span>"
    QPushButton* BitBtn1;           // OK
    QPushButton* BitBtn2;           // Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

// The DIV/SPAN select command: asks in the user-interface language and, unless cancelled,
// selects the enclosing element of the chosen kind.
void selectEnclosingBlock(EditorBuffer& buf, TFormBlock& dialog);
