#pragma once
// The character references offered by the special-character dialog.

#include <QList>
#include <QString>

class EditorBuffer;

struct SpecialCharacter {
    QString caption;   // what the button shows
    QString reference; // what it puts into the reference field
};

// The 24 buttons in toolbar order.
const QList<SpecialCharacter>& specialCharacters();

// "&#" + the decimal code of the first character of selected + ";", empty for an empty text.
// A character outside the BMP gives its code point, not half of a surrogate pair.
QString keyCodeReference(const QString& selected);

// Collapses the selection to its start and inserts reference there; the selected text stays
// after it. An empty reference inserts nothing.
void insertReferenceAtSelection(EditorBuffer& buf, const QString& reference);
