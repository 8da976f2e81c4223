#pragma once
// Everything by which the colour tool asks its user something or hands something to the desktop
// goes through here: message boxes, the colour dialog, the modal show of its own windows and
// opening web pages. The program installs the real one; tests install a scripted one.

#include <QColor>
#include <QString>
#include <QUrl>

class QDialog;

namespace chroma {

enum class MsgKind { Error, Information, Warning };
enum class MsgButtons { Ok, OkCancel };
enum class MsgAnswer { Ok, Cancel };

class ChromaPrompts {
public:
    virtual ~ChromaPrompts() = default;
    virtual MsgAnswer message(MsgKind kind, const QString& caption, const QString& text,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // The colour dialog with its custom colours shown; color is preset on entry.
    virtual bool chooseColor(QColor& color) = 0;
    // Shows one of our own windows modally and returns its result code.
    virtual int execDialog(QDialog& dialog) = 0;
    // Hands an address to the desktop; false when nothing could open it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The prompts in force: the ones installed, else the real ones.
ChromaPrompts& chromaPrompts();
void setChromaPrompts(ChromaPrompts* p);

class QtChromaPrompts : public ChromaPrompts {
public:
    MsgAnswer message(MsgKind kind, const QString& caption, const QString& text, MsgButtons buttons) override;
    bool chooseColor(QColor& color) override;
    int execDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;
};

} // namespace chroma
