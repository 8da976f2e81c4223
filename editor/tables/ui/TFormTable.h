#pragma once
// The new-table dialog: rows, cells and their attributes; after OK, Tabelle holds the whole
// table, and stays empty after Cancel.

#include "tables/core/TableBuilder.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormTable : public QDialog {
    Q_OBJECT
public:
    explicit TFormTable(QWidget* parent = nullptr);

    int TLanguage = 1;
    bool NewTable = true;
    bool TDataOnly = false;
    QString Tabelle;
    QString TableRow;
    QString TableData;

    QGroupBox* GroupBox1; // table
    QGroupBox* GroupBox2; // rows and cells
    QLineEdit* EditZeile;
    QLineEdit* EditSpalte;
    QLineEdit* EditBreite;
    QLineEdit* EditHoehe;
    QLineEdit* EditBorder;
    QLineEdit* EditPadding;
    QLineEdit* EditSpacing;
    QComboBox* ComboBox1; // table alignment
    QLineEdit* EditFarbe;
    QToolButton* Button2;
    QFrame* Panel2;
    QLineEdit* EditWidth;
    QLineEdit* EditHeight;
    QComboBox* ComboBox2; // cell alignment
    QComboBox* ComboBox3; // cell vertical alignment
    QLineEdit* EditColor;
    QToolButton* Button1;
    QFrame* Panel1;
    QLineEdit* EditColspan;
    QLineEdit* EditRowspan;
    QLabel* LabelColspan;
    QLabel* LabelRowspan;
    QCheckBox* CheckBoxBehind;
    QPushButton* BitBtn1;      // OK
    QPushButton* BitBtn2;      // Cancel
    QToolButton* SpeedButton1; // help

    TableFields fields() const;
    void BitBtn1Click();
    void Button1Click();
    void Button2Click();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void setFields(const TableFields& f);
    void paintSwatch(QFrame* swatch, int colourValue);
    void pickColor(QLineEdit* field, QFrame* swatch);

    // A label with its caption and hint in German and English (Latin-1 texts).
    struct LabelTexts {
        QLabel* label;
        const char* captionDe;
        const char* captionEn;
        const char* hintDe;
        const char* hintEn;
    };
    QList<LabelTexts> m_labels;
    int m_lastColor = 0;
};
