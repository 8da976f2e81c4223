/*
 * Declares the WindowPrompts that ask the user through real dialogs, with one parent widget shared
 * by those built here. Where a method returns bool, true means the user accepted, and the answer
 * is then in the reference argument.
 */
#pragma once
// The prompts of the running program: Qt's message boxes and common dialogs.

#include "shell/ui/WindowPrompts.h"

class QWidget;

class QtPrompts : public WindowPrompts {
public:
    explicit QtPrompts(QWidget* parent) : m_parent(parent) {}

    MsgAnswer message(MsgKind kind, const QString& caption, const QString& text, MsgButtons buttons) override;
    bool inputText(const QString& caption, const QString& prompt, QString& value) override;
    bool openFileName(const FileRequest& request, QString& path) override;
    bool openFileNames(const FileRequest& request, QStringList& paths) override;
    bool saveFileName(const FileRequest& request, QString& path) override;
    bool chooseFolder(const QString& caption, const QString& start, QString& folder) override;
    bool chooseColor(int& color, const QList<int>& customColors) override;
    bool chooseFont(FontChoice& font) override;
    bool choosePrinter(QPrinter& printer) override;
    int execDialog(QDialog& dialog) override;

private:
    // Not owned: it has to outlive the calls. Null gives dialogs without a parent.
    QWidget* m_parent;
};
