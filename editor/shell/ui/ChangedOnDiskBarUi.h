#pragma once
// The bar above the editor that says the document's file was changed or removed by another
// program, and offers to reload it or to keep the editor's text.

#include "shell/core/DiskIdentity.h"

#include <QFrame>
#include <QLabel>

class QPushButton;

class ChangedOnDiskBar : public QFrame {
    Q_OBJECT
public:
    explicit ChangedOnDiskBar(QWidget* parent = nullptr);

    // Shows the bar for that change of the named file (Reload only where there is a file to read).
    void showChange(DiskChange change, const QString& fileName);
    DiskChange change() const { return m_change; }
    QString message() const;
    // Captions in the interface language.
    void retranslate();

    QPushButton* reloadButton() const { return m_reload; }
    QPushButton* keepButton() const { return m_keep; }

signals:
    void reloadClicked();
    void keepClicked();

private:
    QLabel* m_text;
    QPushButton* m_reload;
    QPushButton* m_keep;
    DiskChange m_change = DiskChange::None;
    QString m_fileName;
};

// The status bar's note that the document in front has lost its file.
class DeletedOnDiskNote : public QLabel {
    Q_OBJECT
public:
    explicit DeletedOnDiskNote(QWidget* parent = nullptr);
    void retranslate();
};

class MainWindow;

// The Extra menu's switch for reloading a changed file without asking (when the document has no
// unsaved edits), kept in the workspace settings; the bars and notes of every tab follow the
// interface language.
void wireDiskWatchEntries(MainWindow& w);
