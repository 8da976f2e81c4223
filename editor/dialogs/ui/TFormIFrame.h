/*
 * Keeps the widgets of a small entry dialog private and hands them out through accessors. The
 * entered values travel in both directions as one IFrameFields, out through fields() and in
 * through setFields(), while the finished element is left in a public string for the caller.
 */
#pragma once
// The inline frame dialog: name, size and source of one iframe. OK leaves the element in
// iFrameSource (empty: nothing to insert).

#include "dialogs/core/FrameMarkup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormIFrame : public QDialog {
    Q_OBJECT
public:
    explicit TFormIFrame(QWidget* parent = nullptr);

    int Sprache = 1;
    QString iFrameSource;

    // The accessors return the dialog's own live widgets, so a change made through one shows in
    // the dialog at once.
    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* widthLabel() const { return m_widthLabel; }
    QLineEdit* widthEdit() const { return m_widthEdit; }
    QLabel* heightLabel() const { return m_heightLabel; }
    QLineEdit* heightEdit() const { return m_heightEdit; }
    QLabel* sourceLabel() const { return m_sourceLabel; }
    QLineEdit* sourceEdit() const { return m_sourceEdit; }
    QPushButton* browseButton() const { return m_browseButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    void chooseSourceFile();
    void acceptFields();
    void MakeFrame();

    IFrameFields fields() const;
    void setFields(const IFrameFields& f);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepareForShow();
    void ApplyLanguage();

    // These pointers have no initialisers here, so the constructor has to set them before an
    // accessor is used.
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_widthLabel;
    QLineEdit* m_widthEdit;
    QLabel* m_heightLabel;
    QLineEdit* m_heightEdit;
    QLabel* m_sourceLabel;
    QLineEdit* m_sourceEdit;
    QPushButton* m_browseButton; // file dialog for the source
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
