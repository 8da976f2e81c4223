#pragma once
// Files as the sub-commands meet them: arguments byte for byte, the checks every input passes
// before the editor's own routines read it, writing back in the file's encoding, folder trees
// with names of any kind, and what the user is told on stdout and stderr.

#include "shell/core/TextCodec.h"
#include "text/TextRewrite.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class EditorBuffer;
class Progress;
struct InputFile;

// Texts on stdout; errors on stderr, each line starting with "tagwright: ".
void writeOut(const QString& text);
void printError(const QString& text);
void printFileError(const QString& shownName, const QString& reason);

// "the file name is not valid UTF-8: <name>" in the interface language.
QString fileNameNotUtf8Text(const QString& shownName);

// A file or folder named on the command line or found in a tree.
struct InputFile {
    QString path;  // empty when the name is not valid UTF-8
    QString shown; // as the user typed it, invalid bytes as \xNN
    bool validName = true;

    // True when it is a regular file that can be opened; else the reason.
    bool ok(QString& reason) const;
    bool folderOk(QString& reason) const;
    bool isFolder() const;
};
InputFile inputFile(const QByteArray& argument);
InputFile inputFile(const QString& path, const QString& shown);

// Reads the file as the window opens it (encoding and line ends remembered in buf). Refuses
// files above the size limit and files that are not text (NUL characters after decoding).
bool readDocument(const QString& path, EditorBuffer& buf, QString& reason);
// Writes the buffer in its file's encoding, whole or not at all; refuses when the encoding
// cannot hold every character, so that nothing becomes "?".
bool writeDocument(const EditorBuffer& buf, const QString& path, QString& reason);

// The text of the file as readDocument reads it, without a document around it, and the same
// refusals.
bool readDocumentText(const QString& path, DecodedText& text, QString& reason);
bool readInputText(const InputFile& in, DecodedText& text, Progress* progress = nullptr);
// The text a rewrite makes of a file read cleanly, whose lines all end in one style, written
// in its format as the rewrite hands it out, whole or not at all: the same bytes and the same
// refusals as writeDocument of a document holding that text.
using TextRewriteInPieces = std::function<bool(const TextPieces& put)>; // of read.text
bool writeRewrittenText(const DecodedText& read, const TextRewriteInPieces& rewrite, const QString& path,
                        QString& reason);

// A folder of a tree: its regular files (sorted by name) and the names to leave out.
struct TreeFolder {
    QString path;      // absolute
    QString shownPath; // as below the folder the user named
    QStringList files;
    QSet<QString> excludedNames;
};
struct TreeWalk {
    QList<TreeFolder> folders; // the root first, then depth first in name order
    QStringList unreadable;    // one message per folder or name that could not be taken
};
// Folders reached through symbolic links are not entered, so that a tree never loops.
// excludes: wildcard patterns matched against a name and against its path below the root.
TreeWalk walkTree(const QString& root, const QStringList& excludes, const QString& shownRoot = {});

// Empty masks match every name; letter case is ignored.
bool matchesMask(const QString& name, const QStringList& masks);

// Progress of a run over several files on stderr: a bar when stderr is a terminal.
class Progress {
public:
    Progress(int total, bool quiet);
    ~Progress() { clear(); }
    void step(int done);
    // Takes the bar off the line before other output.
    void clear();

private:
    int m_total = 0;
    bool m_on = false;
    bool m_drawn = false;
};

// Checks and reads one input as the window opens it. When it cannot, the file and the reason
// go to stderr (the progress bar taken off the line first) and the answer is false.
bool readInputDocument(const InputFile& in, EditorBuffer& buf, Progress* progress = nullptr);
