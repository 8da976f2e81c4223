#pragma once
// The document-file routines behind New, Open, Save and the encoding commands: what the main
// window's handlers call once they know the path.

#include "shell/core/EditorBuffer.h"

#include <QString>

// The generator tag that Save writes.
inline constexpr const char* GeneratorTag = "<meta name=\"GENERATOR\" content=\"Tagwright\">";

// True when the text declares UTF-8: charset=utf-8, encoding="utf-8" or encoding=utf-8, in any
// letter case.
bool declaresUtf8(const QString& text);

// Puts GeneratorTag in place of the document's generator tag, or before the first "</head>"
// when it has none. Only the forms <meta name=generator ...> and <meta name="generator" ...>
// are recognised.
void updateGeneratorMeta(EditorBuffer& buf);
// The same with the document's text as the caller read it: the edit goes into the document and
// into text alike, so that text still is what the document holds.
void updateGeneratorMeta(EditorBuffer& buf, QString& text);

// The same on a text held outside the editor, changed in place so that a large page is not
// copied for it: the offset right after the tag when one was replaced, else -1.
qsizetype putGeneratorMeta(QString& text);

// Removes contenteditable="true" (letters in any case): every occurrence, or only the first.
QString removeContentEditable(const QString& text, bool firstOnly);

// The highlighter for a file, chosen by its extension in lower case.
Highlighter highlighterForPath(const QString& path);

// The path with the extension of its file name replaced by ".BAK" (appended when it has none),
// so that index.html and index.htm in one folder share index.BAK.
QString backupPathFor(const QString& path);

enum class BackupResult { Created, AlreadyThere, Skipped, Failed };

// Copies the opened file to its backup path unless a file is already there: an existing
// backup is never overwritten. Skipped for an empty path and for "untitled".
BackupResult makeBackupCopy(const QString& openedPath);

// The document's lines as a new ANSI text file without byte-order mark, a CR LF after every
// line. The document itself is not changed.
bool saveAsPlainText(const EditorBuffer& buf, const QString& path, QString* error = nullptr);

// Writes the document to the path as "UTF-8" (with byte-order mark) or "ASCII" (the ANSI code
// page, no mark), keeping the document's line-end style. Returns whether the file was written:
// a blank document writes nothing and asks nothing; a failed write shows message 24 and the
// path and leaves the document modified; success clears the modified flag. Characters the
// encoding cannot hold are written as "?" only after the user said yes.
bool saveWithEncoding(EditorBuffer& buf, const QString& path, const QString& encodingName);
// The same with the document's text as the caller read it and left unchanged since.
bool saveWithEncoding(EditorBuffer& buf, const QString& text, const QString& path,
                      const QString& encodingName);

// True when the text holds nothing but blanks and control characters.
bool documentIsBlank(const QString& text);
