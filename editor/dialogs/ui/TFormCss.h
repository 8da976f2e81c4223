#pragma once
// The style builder: one class or id rule, optionally the five link rules, handed back in
// MyStyle as a style element or, with OneLine, as bare declarations for a style attribute.

#include "dialogs/core/CssBuilder.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TFormCss : public QDialog {
    Q_OBJECT
public:
    explicit TFormCss(QWidget* parent = nullptr);

    int Sprache = 1;
    bool OneLine = false;
    QString MyStyle; // emptied on every show, filled only by OK

    QRadioButton* RadioButton1; // class
    QRadioButton* RadioButton2; // id
    QLineEdit* EditClass;
    QComboBox* ComboBoxPosition;
    QLineEdit* EditTop;
    QLineEdit* EditLeft;
    QLineEdit* EditWidth;
    QLineEdit* EditMargin;
    QLineEdit* EditFont;
    QLineEdit* EditFontSize;
    QComboBox* ComboBoxWeight;
    QComboBox* ComboBoxStyle;
    QLineEdit* EditFColor;
    QFrame* Panel2;
    QToolButton* BitBtn4;
    QComboBox* ComboBox1; // text-decoration
    QComboBox* ComboBox2; // text-align
    QLineEdit* EditBackUrl;
    QComboBox* ComboRepeat;
    QComboBox* ComboPosition;
    QLineEdit* EditBgColor;
    QFrame* Panel1;
    QToolButton* BitBtn3;
    QComboBox* ComboAttach;
    QComboBox* EditBorder;
    QLineEdit* EditBColor;
    QFrame* Panel3;
    QToolButton* BitBtn5;
    QComboBox* ComboBStyle;
    QLineEdit* EditPadding;
    QLineEdit* Edit1; // a:link
    QLineEdit* Edit2; // a:visited
    QLineEdit* Edit3; // a:focus
    QLineEdit* Edit4; // a:hover
    QLineEdit* Edit5; // a:active
    QCheckBox* CheckBox1;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label16;
    QLabel* Label25;
    QLabel* Label28;
    QPushButton* BitBtn1;      // OK
    QPushButton* BitBtn2;      // Cancel
    QToolButton* SpeedButton1; // help

    // "#RRGGBB", red first.
    static QString ColorToHtmlCode(int colourValue);

    CssFields fields() const;
    void BitBtn1Click();
    void PickColor(QToolButton* button);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void paintSwatch(QFrame* swatch, int colourValue);

    int m_lastColor = 0; // the colour dialog opens on what it last returned
};
