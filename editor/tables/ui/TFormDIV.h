#pragma once
// The division/span dialog: class, id, text alignment and inline style of a div or span;
// after OK, HtmlCode holds the opening tag and HTMClose its closing tag.

#include "tables/core/TableBuilder.h"

#include <QDialog>

class EditorBuffer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class StyleBuilderDialog;
class TextWindow;

class TFormDIV : public QDialog {
    Q_OBJECT
public:
    explicit TFormDIV(QWidget* parent = nullptr);

    int Sprache = 1;
    int Typ = 0; // 0 division, 1 span
    bool InfoOnly = false;
    QString HtmlCode;
    QString HTMClose;

    // Where the rule lookup reads, the style builder behind "Style=", and the window that
    // shows a found rule. The caller sets them; missing ones are made on first use.
    const EditorBuffer* Document = nullptr;
    StyleBuilderDialog* FormCss = nullptr;
    TextWindow* FormText = nullptr;

    QLabel* tagName() const { return m_tagName; }
    QLineEdit* classEdit() const { return m_classEdit; }
    QToolButton* findClassButton() const { return m_findClassButton; }
    QLineEdit* idEdit() const { return m_idEdit; }
    QToolButton* findIdButton() const { return m_findIdButton; }
    QComboBox* alignBox() const { return m_alignBox; }
    QLineEdit* styleEdit() const { return m_styleEdit; }
    QPushButton* styleBuilderButton() const { return m_styleBuilderButton; }
    QToolButton* clearStyleButton() const { return m_clearStyleButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QToolButton* helpButton() const { return m_helpButton; }

    DivFields fields() const;

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void prepareForShow();
    void clearFields();
    void acceptFields();
    void editStyle();
    void lookUpIdRule();
    void lookUpClassRule();
    void lookUp(const QString& name, bool isId);

    QLabel* m_tagName;
    QLineEdit* m_classEdit;
    QToolButton* m_findClassButton; // copies the class's rule of the page
    QLineEdit* m_idEdit;
    QToolButton* m_findIdButton; // copies the id's rule of the page
    QComboBox* m_alignBox;       // text-align
    QLineEdit* m_styleEdit;
    QPushButton* m_styleBuilderButton; // "Style="
    QToolButton* m_clearStyleButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QToolButton* m_helpButton;

    QString m_notFound;
};
