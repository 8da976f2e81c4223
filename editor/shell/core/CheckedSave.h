#pragma once
// The questions a save asks before it would write other bytes than the user sees or read:
// characters that the file's encoding cannot hold, and bytes of the file that did not decode.

#include "shell/core/EditorBuffer.h"

#include <QString>

// The encoding as the messages name it.
QString encodingName(TextEncoding encoding);

// The question asked before characters are written as "?": it names the first such character
// and its line. Empty when the encoding holds the whole text.
QString lossyEncodingQuestion(const QString& text, TextEncoding encoding);

// True when the text can be written in the encoding as it is, or the user said yes to "?".
bool confirmLossyEncoding(const QString& text, TextEncoding encoding);

// The status-bar note for a file whose bytes did not all decode.
QString undecodedNotice(TextEncoding encoding);
// The status-bar note for a file whose lines end in more than one style: untouched lines keep
// theirs, edited ones get `style`.
QString mixedLineEndsNotice(LineEnds style);

// Asked at the first save of such a file: Yes keeps the file's bytes where the text was not
// touched, No writes the replacement characters, Cancel saves nothing. The choice is recorded
// in the buffer; false means cancel. Asks nothing for a file that decoded cleanly or once the
// user has chosen.
bool askUndecodedSave(EditorBuffer& buf, const QString& path);
