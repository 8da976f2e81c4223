#pragma once
// The new-table dialog: rows, cells and their attributes; after OK, tableMarkup() holds the
// whole table, and stays empty after Cancel.

#include "Translations.h"
#include "tables/core/TableBuilder.h"

#include <QHash>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TableDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    // The markup OK built: the whole table, its rows and the cells of one row.
    QString tableMarkup() const { return m_tableMarkup; }
    QString rowsMarkup() const { return m_rowsMarkup; }
    QString cellsMarkup() const { return m_cellsMarkup; }

    QGroupBox* tableBox() const { return m_tableBox; }
    QGroupBox* cellBox() const { return m_cellBox; }
    QLineEdit* rowCountEdit() const { return m_rowCountEdit; }
    QLineEdit* columnCountEdit() const { return m_columnCountEdit; }
    QLineEdit* tableWidthEdit() const { return m_tableWidthEdit; }
    QLineEdit* tableHeightEdit() const { return m_tableHeightEdit; }
    QLineEdit* borderEdit() const { return m_borderEdit; }
    QLineEdit* paddingEdit() const { return m_paddingEdit; }
    QLineEdit* spacingEdit() const { return m_spacingEdit; }
    QComboBox* tableAlignBox() const { return m_tableAlignBox; }
    QLineEdit* tableColorEdit() const { return m_tableColorEdit; }
    QToolButton* tableColorButton() const { return m_tableColorButton; }
    QFrame* tableColorSwatch() const { return m_tableColorSwatch; }
    QLineEdit* cellWidthEdit() const { return m_cellWidthEdit; }
    QLineEdit* cellHeightEdit() const { return m_cellHeightEdit; }
    QComboBox* cellAlignBox() const { return m_cellAlignBox; }
    QComboBox* cellVAlignBox() const { return m_cellVAlignBox; }
    QLineEdit* cellColorEdit() const { return m_cellColorEdit; }
    QToolButton* cellColorButton() const { return m_cellColorButton; }
    QFrame* cellColorSwatch() const { return m_cellColorSwatch; }
    QLineEdit* colspanEdit() const { return m_colspanEdit; }
    QLineEdit* rowspanEdit() const { return m_rowspanEdit; }
    QLabel* colspanLabel() const { return m_colspanLabel; }
    QLabel* rowspanLabel() const { return m_rowspanLabel; }
    QCheckBox* behindCheck() const { return m_behindCheck; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QToolButton* helpButton() const { return m_helpButton; }

    TableFields fields() const;

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source, const char* disambiguation = nullptr) const {
        return translated(m_language, staticMetaObject.className(), source, disambiguation);
    }
    void showTexts();
    void prepareForShow();
    void acceptFields();
    void pickCellColor();
    void pickTableColor();
    void setFields(const TableFields& f);
    void paintSwatch(QFrame* swatch, int colourValue);
    void pickColor(QLineEdit* field, QFrame* swatch);

    // The caption of a field, and the hint it shares with its field.
    void showLabel(QWidget* field, const QString& caption, const QString& hint);

    int m_language = EnglishLanguage;
    QString m_tableMarkup;
    QString m_rowsMarkup;
    QString m_cellsMarkup;
    QHash<QWidget*, QLabel*> m_labelOf; // field -> its caption

    QGroupBox* m_tableBox;
    QGroupBox* m_cellBox;
    QLineEdit* m_rowCountEdit;
    QLineEdit* m_columnCountEdit;
    QLineEdit* m_tableWidthEdit;
    QLineEdit* m_tableHeightEdit;
    QLineEdit* m_borderEdit;
    QLineEdit* m_paddingEdit;
    QLineEdit* m_spacingEdit;
    QComboBox* m_tableAlignBox; // align of the table
    QLineEdit* m_tableColorEdit;
    QToolButton* m_tableColorButton;
    QFrame* m_tableColorSwatch;
    QLineEdit* m_cellWidthEdit;
    QLineEdit* m_cellHeightEdit;
    QComboBox* m_cellAlignBox;  // align of the cells
    QComboBox* m_cellVAlignBox; // valign of the cells
    QLineEdit* m_cellColorEdit;
    QToolButton* m_cellColorButton;
    QFrame* m_cellColorSwatch;
    QLineEdit* m_colspanEdit;
    QLineEdit* m_rowspanEdit;
    QLabel* m_colspanLabel;
    QLabel* m_rowspanLabel;
    QCheckBox* m_behindCheck; // the new table goes behind the selection
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QToolButton* m_helpButton;
    int m_lastColor = 0;
};
