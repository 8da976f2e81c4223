#pragma once
// The frameset dialog: a whole page of two, three or four frames, each with its own source,
// margins, scrolling and resize choice. OK leaves the page in FrameSeite (empty: nothing).

#include "dialogs/core/FrameMarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormFrames : public QDialog {
    Q_OBJECT
public:
    explicit TFormFrames(QWidget* parent = nullptr);

    int Sprache = 1;
    QString FrameSeite;

    QGroupBox* Typ;
    QWidget* Image1; // the pictures of the three layouts; a click chooses one
    QWidget* Image2;
    QWidget* Image3;
    QRadioButton* Frames2;
    QRadioButton* Frames3;
    QRadioButton* Frames4;

    // One group per frame; index 0 is Frame1.
    QGroupBox* GroupFrame[4];
    QCheckBox* Noresize[4];
    QLabel* LabelHeight[4];
    QLineEdit* EditHeight[4];
    QLabel* LabelWidth[4];
    QLineEdit* EditWidth[4];
    QLabel* LabelScrolling[4];
    QComboBox* Scrolling[4];
    QPushButton* BtnSource[4];
    QLineEdit* Source[4];

    QCheckBox* Borders;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    void OpenSourceFile(QPushButton* button);
    void BitBtn1Click();
    void BasicFrameset();

    // The dialog's fields as the page builder takes them, and back.
    FramesetFields fields() const;
    void setFields(const FramesetFields& f);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void ApplyLanguage();
    void layoutChosen();
};
