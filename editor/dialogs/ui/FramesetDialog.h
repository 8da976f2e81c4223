#pragma once
// The frameset dialog: a whole page of two, three or four frames, each with its own source,
// margins, scrolling and resize choice. OK leaves the page in markup() (empty: nothing).

#include "dialogs/core/FrameMarkup.h"
#include "dialogs/ui/ElementDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FramesetDialog : public ElementDialog {
    Q_OBJECT
public:
    explicit FramesetDialog(QWidget* parent = nullptr);

    QGroupBox* layoutBox() const { return m_layoutBox; }
    QWidget* twoFramesPicture() const { return m_twoFramesPicture; }
    QWidget* threeFramesPicture() const { return m_threeFramesPicture; }
    QWidget* fourFramesPicture() const { return m_fourFramesPicture; }
    QRadioButton* twoFramesRadio() const { return m_twoFramesRadio; }
    QRadioButton* threeFramesRadio() const { return m_threeFramesRadio; }
    QRadioButton* fourFramesRadio() const { return m_fourFramesRadio; }

    // One group per frame; frame 0 is the first.
    QGroupBox* frameBox(int frame) const { return m_frameBox[frame]; }
    QCheckBox* noResizeCheck(int frame) const { return m_noResizeCheck[frame]; }
    QLabel* heightLabel(int frame) const { return m_heightLabel[frame]; }
    QLineEdit* heightEdit(int frame) const { return m_heightEdit[frame]; }
    QLabel* widthLabel(int frame) const { return m_widthLabel[frame]; }
    QLineEdit* widthEdit(int frame) const { return m_widthEdit[frame]; }
    QLabel* scrollingLabel(int frame) const { return m_scrollingLabel[frame]; }
    QComboBox* scrollingBox(int frame) const { return m_scrollingBox[frame]; }
    QPushButton* sourceButton(int frame) const { return m_sourceButton[frame]; }
    QLineEdit* sourceEdit(int frame) const { return m_sourceEdit[frame]; }

    QCheckBox* bordersCheck() const { return m_bordersCheck; }

    // Asks for the page that frame (0 the first) shows.
    void chooseSourceFile(int frame);

    // The dialog's fields as the page builder takes them, and back.
    FramesetFields fields() const;
    void setFields(const FramesetFields& f);
    QString composeMarkup() const override;

protected:
    void prepareForShow() override;

private:
    QGroupBox* m_layoutBox;
    QWidget* m_twoFramesPicture; // the pictures of the three layouts; a click chooses one
    QWidget* m_threeFramesPicture;
    QWidget* m_fourFramesPicture;
    QRadioButton* m_twoFramesRadio;
    QRadioButton* m_threeFramesRadio;
    QRadioButton* m_fourFramesRadio;
    QCheckBox* m_bordersCheck;
    // Per frame, the first at 0.
    QGroupBox* m_frameBox[4];
    QCheckBox* m_noResizeCheck[4];
    QLabel* m_heightLabel[4];
    QLineEdit* m_heightEdit[4];
    QLabel* m_widthLabel[4];
    QLineEdit* m_widthEdit[4];
    QLabel* m_scrollingLabel[4];
    QComboBox* m_scrollingBox[4];
    QPushButton* m_sourceButton[4];
    QLineEdit* m_sourceEdit[4];
};
