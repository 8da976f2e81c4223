#pragma once
// The division/span dialog: class, id, text alignment and inline style of a div or span;
// after OK, openingTag() holds the opening tag and closingTag() its closing tag.

#include "Translations.h"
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

class DivisionDialog : public QDialog {
    Q_OBJECT
public:
    explicit DivisionDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }
    // The element asked for: 0 a division, 1 a span.
    void setKind(int kind) { m_kind = kind; }
    int kind() const { return m_kind; }

    // The tags OK built; the opening tag is emptied on every show.
    QString openingTag() const { return m_openingTag; }
    QString closingTag() const { return m_closingTag; }

    // Where the rule lookup reads, the style builder behind "Style=", and the window that
    // shows a found rule. The caller sets them; missing ones are made on first use.
    void setDocument(const EditorBuffer* document) { m_document = document; }
    void setStyleBuilder(StyleBuilderDialog* builder) { m_styleBuilder = builder; }
    void setTextWindow(TextWindow* window) { m_textWindow = window; }
    TextWindow* textWindow() const { return m_textWindow; }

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
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts();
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

    int m_language = EnglishLanguage;
    int m_kind = 0;
    QString m_openingTag;
    QString m_closingTag;
    const EditorBuffer* m_document = nullptr;
    StyleBuilderDialog* m_styleBuilder = nullptr;
    TextWindow* m_textWindow = nullptr;
};
