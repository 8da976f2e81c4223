#pragma once
// The inline frame dialog: name, size and source of one iframe. OK leaves the element in
// markup() (empty: nothing to insert).

#include "dialogs/core/FrameMarkup.h"
#include "dialogs/ui/ElementDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class InlineFrameDialog : public ElementDialog {
    Q_OBJECT
public:
    explicit InlineFrameDialog(QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* widthLabel() const { return m_widthLabel; }
    QLineEdit* widthEdit() const { return m_widthEdit; }
    QLabel* heightLabel() const { return m_heightLabel; }
    QLineEdit* heightEdit() const { return m_heightEdit; }
    QLabel* sourceLabel() const { return m_sourceLabel; }
    QLineEdit* sourceEdit() const { return m_sourceEdit; }
    QPushButton* browseButton() const { return m_browseButton; }

    void chooseSourceFile();

    IFrameFields fields() const;
    void setFields(const IFrameFields& f);
    QString composeMarkup() const override;

protected:
    void prepareForShow() override;

private:
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_widthLabel;
    QLineEdit* m_widthEdit;
    QLabel* m_heightLabel;
    QLineEdit* m_heightEdit;
    QLabel* m_sourceLabel;
    QLineEdit* m_sourceEdit;
    QPushButton* m_browseButton; // file dialog for the source
};
