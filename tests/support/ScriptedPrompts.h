#pragma once
// Prompts for tests: every question is recorded, and answered from what the test queued.
// A question with no queued answer is answered "cancel" (false / MsgAnswer::Cancel) and is
// still recorded, so a test sees that it was asked. Qt Core only, for the logic tests; window
// tests take ScriptedWindowPrompts, which answers our dialogs and the printer dialog as well.

#include "shell/core/Prompts.h"

#include <QQueue>
#include <QStringList>
#include <optional>

class ScriptedPrompts : public virtual Prompts {
public:
    struct Asked {
        QString what;      // "message", "input", "open", "openMany", "save", "folder", "color", "font", "print", "dialog"
        MsgKind kind = MsgKind::Information;
        MsgButtons buttons = MsgButtons::Ok;
        QString caption;
        QString text;      // message text, input prompt, dialog class name
        FileRequest request;
    };

    ScriptedPrompts() { setPrompts(this); }
    ~ScriptedPrompts() override { setPrompts(nullptr); }

    QList<Asked> asked;

    QQueue<MsgAnswer> messageAnswers;
    QQueue<std::optional<QString>> inputAnswers;   // nullopt = cancel
    QQueue<std::optional<QString>> fileAnswers;    // open/save/folder; nullopt = cancel
    QQueue<std::optional<QStringList>> filesAnswers;
    QQueue<std::optional<int>> colorAnswers;
    QQueue<std::optional<FontChoice>> fontAnswers;

    QStringList messages() const;  // texts of all message boxes, in order
    void clear() { asked.clear(); }

    MsgAnswer message(MsgKind kind, const QString& caption, const QString& text, MsgButtons buttons) override;
    bool inputText(const QString& caption, const QString& prompt, QString& value) override;
    bool openFileName(const FileRequest& request, QString& path) override;
    bool openFileNames(const FileRequest& request, QStringList& paths) override;
    bool saveFileName(const FileRequest& request, QString& path) override;
    bool chooseFolder(const QString& caption, const QString& start, QString& folder) override;
    bool chooseColor(int& color, const QList<int>& customColors) override;
    bool chooseFont(FontChoice& font) override;
};
