/*
 * Each question is first recorded in asked and then takes one entry from the front of the queue
 * for its kind. Except for message(), an empty queue and a queued nullopt both return false and
 * leave the caller's variable as it was. openFileName, saveFileName and chooseFolder share
 * fileAnswers, so a test queues those answers in the order the questions will come.
 */
#include "support/ScriptedPrompts.h"

QStringList ScriptedPrompts::messages() const {
    QStringList r;
    for (const Asked& a : asked)
        if (a.what == QLatin1String("message")) r << a.text;
    return r;
}

MsgAnswer ScriptedPrompts::message(MsgKind kind, const QString& caption, const QString& text,
                                   MsgButtons buttons) {
    asked.append({QStringLiteral("message"), kind, buttons, caption, text, {}});
    if (!messageAnswers.isEmpty()) return messageAnswers.dequeue();
    // A box with only Ok has no cancel to give, so unanswered it returns Ok; every other button
    // set returns Cancel.
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

bool ScriptedPrompts::inputText(const QString& caption, const QString& prompt, QString& value) {
    asked.append({QStringLiteral("input"), MsgKind::Information, MsgButtons::OkCancel, caption, prompt, {}});
    if (inputAnswers.isEmpty()) return false;
    auto a = inputAnswers.dequeue();
    // The nullopt is already off the queue here, so it cancels this one question and the next gets
    // the entry after it.
    if (!a) return false;
    value = *a;
    return true;
}

static bool takeFile(QQueue<std::optional<QString>>& q, QString& out) {
    if (q.isEmpty()) return false;
    auto a = q.dequeue();
    if (!a) return false;
    out = *a;
    return true;
}

bool ScriptedPrompts::openFileName(const FileRequest& request, QString& path) {
    asked.append({QStringLiteral("open"), {}, {}, request.caption, {}, request});
    return takeFile(fileAnswers, path);
}

bool ScriptedPrompts::openFileNames(const FileRequest& request, QStringList& paths) {
    asked.append({QStringLiteral("openMany"), {}, {}, request.caption, {}, request});
    if (filesAnswers.isEmpty()) return false;
    auto a = filesAnswers.dequeue();
    if (!a) return false;
    paths = *a;
    return true;
}

bool ScriptedPrompts::saveFileName(const FileRequest& request, QString& path) {
    asked.append({QStringLiteral("save"), {}, {}, request.caption, {}, request});
    return takeFile(fileAnswers, path);
}

// The start folder is recorded as request.folder, where a test can check it.
bool ScriptedPrompts::chooseFolder(const QString& caption, const QString& start, QString& folder) {
    FileRequest r;
    r.caption = caption;
    r.folder = start;
    asked.append({QStringLiteral("folder"), {}, {}, caption, {}, r});
    return takeFile(fileAnswers, folder);
}

// Records the incoming colour as decimal text before an answer can overwrite it, so 255 is kept as
// "255".
bool ScriptedPrompts::chooseColor(int& color, const QList<int>&) {
    asked.append({QStringLiteral("color"), {}, {}, {}, QString::number(color), {}});
    if (colorAnswers.isEmpty()) return false;
    auto a = colorAnswers.dequeue();
    if (!a) return false;
    color = *a;
    return true;
}

bool ScriptedPrompts::chooseFont(FontChoice& font) {
    asked.append({QStringLiteral("font"), {}, {}, {}, font.family, {}});
    if (fontAnswers.isEmpty()) return false;
    auto a = fontAnswers.dequeue();
    if (!a) return false;
    font = *a;
    return true;
}
