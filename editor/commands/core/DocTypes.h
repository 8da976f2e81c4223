#pragma once
// Document type declarations and the page a new document starts from.

#include <QString>

// The declaration for a document-type code: 1-3 HTML 4.01 Transitional/Strict/Frameset,
// 11-13 XHTML 1.0 Transitional/Strict/Frameset, anything else HTML 5.
QString doctypeText(int code);

inline const char* XhtmlNamespace = "http://www.w3.org/1999/xhtml";

// The text of a new page of the given type, lines joined with CR LF, no line break at the end.
QString newDocumentTemplate(int type, const QString& docCharset);
