#pragma once
// The list of unsaved documents an editor left behind when it did not end normally: restore
// one, discard them, or look at what differs from the file on disk.

#include "Translations.h"
#include "shell/core/CrashRecovery.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecoveryDialog(QWidget* parent = nullptr);

    // GermanLanguage or EnglishLanguage; the texts follow at the next show.
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }

    const QList<RecoveryCopy>& copies() const { return m_copies; }
    void setCopies(const QList<RecoveryCopy>& copies) { m_copies = copies; }
    // Filled in by the caller: removes a copy for good, and shows its difference.
    std::function<bool(const RecoveryCopy&)> discardCopy;
    std::function<void(const RecoveryCopy&)> showDifference;

    // The result: the index of the copy to restore in copies(), -1 for none. Emptied on every
    // show.
    int copyToRestore() const { return m_copyToRestore; }

    QTreeWidget* copyList() const { return m_copyList; }
    QPushButton* restoreButton() const { return m_restoreButton; }
    QPushButton* discardButton() const { return m_discardButton; }
    QPushButton* differenceButton() const { return m_differenceButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const { return translated(m_language, "RecoveryDialog", source); }
    void fillList();
    void updateButtons();
    int currentCopy() const;

    int m_language = EnglishLanguage;
    QList<RecoveryCopy> m_copies;
    int m_copyToRestore = -1;
    QLabel* m_introLabel;
    QTreeWidget* m_copyList;
    QPushButton* m_restoreButton;
    QPushButton* m_discardButton;
    QPushButton* m_differenceButton;
    QPushButton* m_laterButton;
};

// The difference of a copy from its file, in a window of its own.
class RecoveryDifferenceDialog : public QDialog {
    Q_OBJECT
public:
    RecoveryDifferenceDialog(int language, const QString& title, const QString& difference,
                             QWidget* parent = nullptr);

    QPlainTextEdit* differenceText() const { return m_differenceText; }

private:
    QString tx(const char* source) const { return translated(m_language, "RecoveryDifferenceDialog", source); }

    int m_language;
    QPlainTextEdit* m_differenceText;
};
