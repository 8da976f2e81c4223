#pragma once
// Reading, removing and replacing the document type declaration of the page in the editor.

#include <QString>

class EditorBuffer;

// The compatibility meta tag that HTML 5 pages get and the others lose, and the XHTML root tag.
QString compatibilityMetaTag();
QString xhtmlRootTag();

// Deletes the document's declaration and trims blanks and line breaks from both ends of the
// document. A document without a (closed) declaration is left exactly as it is.
void removeDoctype(EditorBuffer& buf);

// After the document-type dialog was confirmed: the old declaration goes, the one for doctypeCode
// (doctypeText) comes first, and the root tag and the X-UA-Compatible meta tag are made to fit
// documentKind (0 HTML 4, 1 XHTML, 2 HTML 5). For XHTML the user is asked to run the code check.
void applyDocumentType(EditorBuffer& buf, int documentKind, int doctypeCode);
