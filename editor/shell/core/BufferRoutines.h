#pragma once
// The text routines where they work on a document in the editor: the guarded searches take
// the length of the whole document from it, the others change its selection or its view.

#include <QString>

class EditorBuffer;

// The search of text/SearchRoutines.h, guarded by the length of the document in buf.
int findIgnoreCase(const EditorBuffer& buf, const QString& subStr, const QString& text, int offset);

// The declaration of text/MarkupRoutines.h, guarded by the length of the document in buf.
QString doctypeDeclaration(const EditorBuffer& buf, const QString& text);

// Collapses a selection that holds nothing but characters 0..32.
void trimBlankSelection(EditorBuffer& buf);

// After a whole-text rewrite: goes to the line three below the one holding offset, centred.
void centerNearOffset(EditorBuffer& buf, int offset);
