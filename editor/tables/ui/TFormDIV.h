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
class TFormCss;
class TFormText;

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
    TFormCss* FormCss = nullptr;
    TFormText* FormText = nullptr;

    QLabel* TagName;
    QLineEdit* Edit1; // class
    QToolButton* SpeedButton2;
    QLineEdit* Edit2; // id
    QToolButton* SpeedButton1;
    QComboBox* ComboBox1; // text-align
    QLineEdit* Edit3;     // style
    QPushButton* Button1; // "Style="
    QToolButton* BitBtn3; // clears the style
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel
    QToolButton* SpeedButtonHelp;

    DivFields fields() const;
    void BitBtn1Click();
    void Button1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow();
    void clearFields();
    void lookUp(const QString& name, bool isId);

    QString m_notFound;
};
