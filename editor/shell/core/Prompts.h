#pragma once
// The seam through which the editor's logic asks its user anything: message and input boxes
// and the common dialogs. It names no window type, so the logic and its tests need Qt Core
// alone; what only a window asks besides (our own dialogs, the printer) is WindowPrompts. The
// window installs the real prompts; tests install scripted ones that answer and record what
// was asked.

#include <QList>
#include <QString>
#include <QStringList>

enum class MsgKind { Error, Information, Warning, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileRequest {
    QString caption;
    QString folder;      // initial folder
    QString fileName;    // initial file name (without folder)
    QString filter;      // "Label (*.a *.b);;Other (*)"
    QString defaultSuffix;
};

struct FontChoice {
    QString family;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int color = 0; // colour value, red in the low byte
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual MsgAnswer message(MsgKind kind, const QString& caption, const QString& text,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // Returns false when cancelled; value holds the preset on entry and the answer on exit.
    virtual bool inputText(const QString& caption, const QString& prompt, QString& value) = 0;
    virtual bool openFileName(const FileRequest& request, QString& path) = 0;
    virtual bool openFileNames(const FileRequest& request, QStringList& paths) = 0;
    virtual bool saveFileName(const FileRequest& request, QString& path) = 0;
    virtual bool chooseFolder(const QString& caption, const QString& start, QString& folder) = 0;
    // color: a colour value (red in the low byte), preset on entry.
    virtual bool chooseColor(int& color, const QList<int>& customColors = {}) = 0;
    virtual bool chooseFont(FontChoice& font) = 0;
};

// The prompts in force; the main window installs the real ones at start-up.
Prompts& prompts();
void setPrompts(Prompts* p);
