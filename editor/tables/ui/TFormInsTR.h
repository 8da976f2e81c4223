#pragma once
// Where a new row or cell goes: before or behind the current one, or at the caret. Reset on
// every show: Vor is -1 until a place button closes the dialog, and Abbruch tells a Cancel
// from any other way of closing.

#include "tables/core/TableRoutines.h"

#include <QDialog>

class QPushButton;

class TFormInsTR : public QDialog {
    Q_OBJECT
public:
    explicit TFormInsTR(QWidget* parent = nullptr);

    int Sprache = 0;
    int Typ = 0;  // 0 row, 1 cell
    int Vor = -1; // -1 cancelled, 0 before, 1 behind, 2 at the caret
    bool Abbruch = false;

    QPushButton* beforeButton() const { return m_beforeButton; }
    QPushButton* atCaretButton() const { return m_atCaretButton; }
    QPushButton* behindButton() const { return m_behindButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepareForShow();
    void choose(int place);

    QPushButton* m_beforeButton;
    QPushButton* m_atCaretButton;
    QPushButton* m_behindButton;
    QPushButton* m_cancelButton;
};

// Asks the place for a new row or cell in the user-interface language; returns Vor.
int ChooseInsertPlace(TFormInsTR& dialog, TableElement kind);
