/*
 * Declares a modal-style form object that is set up before it is shown and read after it closes.
 * The caller chooses the language and the output form, shows the dialog and then takes the text
 * from style(). In between, the widgets hold the entered values, and fields() gathers them into
 * one CssFields for the CSS builder. The accessors expose the same widgets, so values can also be
 * preset or read one at a time.
 */
#pragma once
// The style builder: one class or id rule, optionally the five link rules, handed back in
// style() as a style element or, with setOneLine(true), as bare declarations for a style
// attribute.

#include "Translations.h"
#include "dialogs/core/CssBuilder.h"

#include <QDialog>

// Forward declarations are enough here because the class holds only pointers to these widgets.
// Code that calls a method on a widget from an accessor must include that widget's own Qt header.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class StyleBuilderDialog : public QDialog {
    Q_OBJECT
public:
    explicit StyleBuilderDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    // The setter only stores the value, so this can already name a new language while an open
    // dialog still shows its old texts.
    int language() const { return m_language; }
    // Bare declarations for a style attribute instead of a style element.
    void setOneLine(bool oneLine) { m_oneLine = oneLine; }
    // Changing the flag does not rebuild a string already held in m_style.
    bool oneLine() const { return m_oneLine; }
    // Emptied on every show, filled only by OK.
    QString style() const { return m_style; }

    // These accessors are const but return pointers to modifiable widgets, so a caller can change
    // the form even through a const dialog. The pointers are for use, not for deletion.
    QRadioButton* classRadio() const { return m_classRadio; }
    QRadioButton* idRadio() const { return m_idRadio; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* positionBox() const { return m_positionBox; }
    QLineEdit* topEdit() const { return m_topEdit; }
    QLineEdit* leftEdit() const { return m_leftEdit; }
    QLineEdit* widthEdit() const { return m_widthEdit; }
    QLineEdit* marginEdit() const { return m_marginEdit; }
    QLineEdit* fontEdit() const { return m_fontEdit; }
    QLineEdit* fontSizeEdit() const { return m_fontSizeEdit; }
    QComboBox* fontWeightBox() const { return m_fontWeightBox; }
    QComboBox* fontStyleBox() const { return m_fontStyleBox; }
    // Each of the three colour settings has a text field, a swatch and a button. The field carries
    // the value as text, while the swatch is only a QFrame.
    QLineEdit* colorEdit() const { return m_colorEdit; }
    QFrame* colorSwatch() const { return m_colorSwatch; }
    QToolButton* colorButton() const { return m_colorButton; }
    QComboBox* decorationBox() const { return m_decorationBox; }
    QComboBox* textAlignBox() const { return m_textAlignBox; }
    QLineEdit* backgroundUrlEdit() const { return m_backgroundUrlEdit; }
    QComboBox* backgroundRepeatBox() const { return m_backgroundRepeatBox; }
    QComboBox* backgroundPositionBox() const { return m_backgroundPositionBox; }
    QLineEdit* backgroundColorEdit() const { return m_backgroundColorEdit; }
    QFrame* backgroundColorSwatch() const { return m_backgroundColorSwatch; }
    QToolButton* backgroundColorButton() const { return m_backgroundColorButton; }
    QComboBox* backgroundAttachmentBox() const { return m_backgroundAttachmentBox; }
    QComboBox* borderWidthBox() const { return m_borderWidthBox; }
    QLineEdit* borderColorEdit() const { return m_borderColorEdit; }
    QFrame* borderColorSwatch() const { return m_borderColorSwatch; }
    QToolButton* borderColorButton() const { return m_borderColorButton; }
    QComboBox* borderStyleBox() const { return m_borderStyleBox; }
    QLineEdit* paddingEdit() const { return m_paddingEdit; }
    QLineEdit* linkEdit() const { return m_linkEdit; }
    QLineEdit* visitedEdit() const { return m_visitedEdit; }
    QLineEdit* focusEdit() const { return m_focusEdit; }
    QLineEdit* hoverEdit() const { return m_hoverEdit; }
    QLineEdit* activeEdit() const { return m_activeEdit; }
    QCheckBox* linkStylesCheck() const { return m_linkStylesCheck; }
    QLabel* miscHeading() const { return m_miscHeading; }
    QLabel* fontHeading() const { return m_fontHeading; }
    QLabel* backgroundHeading() const { return m_backgroundHeading; }
    QLabel* borderHeading() const { return m_borderHeading; }
    QLabel* linksHeading() const { return m_linksHeading; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QToolButton* helpButton() const { return m_helpButton; }

    // Returns by value, so edits made in the widgets afterwards do not reach a CssFields already
    // taken.
    CssFields fields() const;
    void acceptFields();
    // Asks for the colour of the field beside `button` and fills it in.
    void pickColor(QToolButton* button);

signals:
    // The dialog only announces the topic number. Without a connected receiver, a request for help
    // has no effect.
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        // The translation context is the class name from staticMetaObject, the same context
        // lupdate files tr() texts under. Renaming the class therefore changes the context, and
        // existing translations must move with it.
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts();
    void prepareForShow();
    void paintSwatch(QFrame* swatch, int colourValue);

    int m_language = EnglishLanguage;
    bool m_oneLine = false;
    // Holds a result only from OK until the next show, so copy it before showing the dialog again.
    QString m_style;
    // One value serves all three colour buttons, so a colour picked for the text is also the
    // starting point for the border. The initial 0 is black.
    int m_lastColor = 0; // the colour dialog opens on what it last returned

    // The widget pointers have no initialisers. The constructor must create every widget before
    // anything uses an accessor or fields().
    QRadioButton* m_classRadio;
    QRadioButton* m_idRadio;
    QLineEdit* m_nameEdit;
    QComboBox* m_positionBox;
    QLineEdit* m_topEdit;
    QLineEdit* m_leftEdit;
    QLineEdit* m_widthEdit;
    QLineEdit* m_marginEdit;
    QLineEdit* m_fontEdit;
    QLineEdit* m_fontSizeEdit;
    QComboBox* m_fontWeightBox;
    QComboBox* m_fontStyleBox;
    QLineEdit* m_colorEdit;
    QFrame* m_colorSwatch;
    QToolButton* m_colorButton;
    QComboBox* m_decorationBox; // text-decoration
    QComboBox* m_textAlignBox;  // text-align
    QLineEdit* m_backgroundUrlEdit;
    QComboBox* m_backgroundRepeatBox;
    QComboBox* m_backgroundPositionBox;
    QLineEdit* m_backgroundColorEdit;
    QFrame* m_backgroundColorSwatch;
    QToolButton* m_backgroundColorButton;
    QComboBox* m_backgroundAttachmentBox;
    QComboBox* m_borderWidthBox;
    QLineEdit* m_borderColorEdit;
    QFrame* m_borderColorSwatch;
    QToolButton* m_borderColorButton;
    QComboBox* m_borderStyleBox;
    QLineEdit* m_paddingEdit;
    QLineEdit* m_linkEdit;    // a:link
    QLineEdit* m_visitedEdit; // a:visited
    QLineEdit* m_focusEdit;   // a:focus
    QLineEdit* m_hoverEdit;   // a:hover
    QLineEdit* m_activeEdit;  // a:active
    QCheckBox* m_linkStylesCheck;
    QLabel* m_miscHeading;
    QLabel* m_fontHeading;
    QLabel* m_backgroundHeading;
    QLabel* m_borderHeading;
    QLabel* m_linksHeading;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QToolButton* m_helpButton;
};
