#pragma once
// The list of unsaved documents an editor left behind when it did not end normally: restore
// one, discard them, or look at what differs from the file on disk.

#include "shell/core/CrashRecovery.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class TFormRecovery : public QDialog {
    Q_OBJECT
public:
    explicit TFormRecovery(QWidget* parent = nullptr);

    int Language = 1;
    QList<RecoveryCopy> Copies;
    // Filled in by the caller: removes a copy for good, and shows its difference.
    std::function<bool(const RecoveryCopy&)> discardCopy;
    std::function<void(const RecoveryCopy&)> showDifference;

    // The result: the copy to restore, -1 for none. Emptied on every show.
    int Restore = -1;

    QLabel* LabelIntro;
    QTreeWidget* ListCopies;
    QPushButton* ButtonRestore;
    QPushButton* ButtonDiscard;
    QPushButton* ButtonDifference;
    QPushButton* ButtonLater;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void updateButtons();
    int currentCopy() const;
};

// The difference of a copy from its file, in a window of its own.
class TFormRecoveryDifference : public QDialog {
    Q_OBJECT
public:
    TFormRecoveryDifference(int language, const QString& title, const QString& difference,
                            QWidget* parent = nullptr);
    QPlainTextEdit* TextDifference;
};
