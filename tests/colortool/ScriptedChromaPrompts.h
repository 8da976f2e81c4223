/*
 * Stands in for the user while a test runs. Constructing the object registers it through
 * setChromaPrompts, and calls arriving through the interface then append to one shared log before
 * any answer is chosen, so unanswered questions show up there too. A test fills the answer queues
 * beforehand and reads the log afterwards.
 */
#pragma once
// Prompts for the colour tool's tests: every question is recorded and answered from a queue;
// with nothing queued a box answers Cancel, a dialog is rejected and an address fails to open.

#include "ui/ChromaPrompts.h"

#include <QDialog>
#include <QQueue>
#include <functional>
#include <optional>

struct ScriptedChromaPrompts : chroma::ChromaPrompts {
    struct Asked {
        QString what; // "message", "color", "dialog", "url"
        chroma::MsgKind kind = chroma::MsgKind::Information;
        chroma::MsgButtons buttons = chroma::MsgButtons::Ok;
        QString caption;
        QString text; // message text, dialog class name, address
    };
    QList<Asked> asked;
    QQueue<chroma::MsgAnswer> messageAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    QQueue<std::function<int(QDialog&)>> dialogAnswers;
    // One flag answers every openUrl call; it is not used up like the queues.
    bool urlsOpen = true;

    ScriptedChromaPrompts() { chroma::setChromaPrompts(this); }
    // Registers null rather than an earlier object, so lifetimes of two instances must not
    // overlap.
    ~ScriptedChromaPrompts() override { chroma::setChromaPrompts(nullptr); }

    QStringList texts(const QString& what) const {
        QStringList out;
        for (const Asked& a : asked)
            if (a.what == what) out << a.text;
        return out;
    }
    QStringList messages() const { return texts(QStringLiteral("message")); }

    chroma::MsgAnswer message(chroma::MsgKind kind, const QString& caption, const QString& text,
                              chroma::MsgButtons buttons) override {
        asked.append({QStringLiteral("message"), kind, buttons, caption, text});
        return messageAnswers.isEmpty() ? chroma::MsgAnswer::Cancel : messageAnswers.dequeue();
    }
    bool chooseColor(QColor& color) override {
        // Logs the incoming colour, before any answer replaces it, as #rrggbb without alpha.
        asked.append({QStringLiteral("color"), {}, {}, {}, color.name()});
        if (colorAnswers.isEmpty()) return false;
        const auto answer = colorAnswers.dequeue();
        // A queued nullopt plays a cancelled picker and leaves the caller's colour untouched.
        if (!answer) return false;
        color = *answer;
        return true;
    }
    int execDialog(QDialog& dialog) override {
        asked.append({QStringLiteral("dialog"),
                      {},
                      {},
                      dialog.windowTitle(),
                      QString::fromLatin1(dialog.metaObject()->className())});
        if (dialogAnswers.isEmpty()) return QDialog::Rejected;
        // The dialog is never executed here: the queued function works on it directly and its
        // return value becomes the result.
        return dialogAnswers.dequeue()(dialog);
    }
    bool openUrl(const QUrl& url) override {
        asked.append({QStringLiteral("url"), {}, {}, {}, url.toString()});
        return urlsOpen;
    }
};
