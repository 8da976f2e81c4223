#pragma once
// Where a new row or cell goes: before or behind the current one, or at the caret. Reset on
// every show: place() is InsertCancelled until a place button closes the dialog, and
// cancelled() tells a Cancel from any other way of closing.

#include "Translations.h"
#include "tables/core/TableRoutines.h"

#include <QDialog>

class QPushButton;

class InsertPlaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit InsertPlaceDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }
    // What is inserted: a row or a cell.
    void setElement(TableElement element) { m_element = element; }
    TableElement element() const { return m_element; }

    // The answer: an InsertPlace.
    int place() const { return m_place; }
    bool cancelled() const { return m_cancelled; }

    friend int chooseInsertPlace(InsertPlaceDialog& dialog, TableElement kind);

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
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();
    void choose(int place);

    int m_language = GermanLanguage;
    TableElement m_element = TableElement::Row;
    int m_place = InsertCancelled;
    bool m_cancelled = false;

    QPushButton* m_beforeButton;
    QPushButton* m_atCaretButton;
    QPushButton* m_behindButton;
    QPushButton* m_cancelButton;
};

// Asks the place for a new row or cell in the user-interface language; returns an InsertPlace.
int chooseInsertPlace(InsertPlaceDialog& dialog, TableElement kind);
