#pragma once
// The answers of the command line to what the editor's routines ask: nothing is asked of
// anyone; information is kept for the report, confirmations are declined.

#include "shell/core/Prompts.h"

#include <QStringList>

class CliPrompts : public Prompts {
public:
    CliPrompts() { setPrompts(this); }
    ~CliPrompts() override { setPrompts(nullptr); }

    void clear() {
        m_told.clear();
        m_errors.clear();
    }
    // The information messages of the last run, in order.
    const QStringList& told() const { return m_told; }
    // The first error message, or empty.
    QString refusal() const { return m_errors.isEmpty() ? QString() : m_errors.first(); }

    MsgAnswer message(MsgKind kind, const QString&, const QString& text, MsgButtons buttons) override {
        (kind == MsgKind::Error ? m_errors : m_told) << text;
        // A question is never answered yes on the user's behalf.
        switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::OkCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Cancel;
        }
        return MsgAnswer::Cancel;
    }
    bool inputText(const QString&, const QString&, QString&) override { return false; }
    bool openFileName(const FileRequest&, QString&) override { return false; }
    bool openFileNames(const FileRequest&, QStringList&) override { return false; }
    bool saveFileName(const FileRequest&, QString&) override { return false; }
    bool chooseFolder(const QString&, const QString&, QString&) override { return false; }
    bool chooseColor(int&, const QList<int>&) override { return false; }
    bool chooseFont(FontChoice&) override { return false; }

private:
    QStringList m_told;
    QStringList m_errors;
};
