#pragma once
// The markup of one form control (input, textarea or button), composed from the input
// dialog's fields as they stand.

#include <QString>
#include <QStringList>

struct InputFields {
    QString type; // as typed; compared in lower case, written as typed
    QString name;
    QString size;      // also the columns of a text area
    QString maxLength; // also the rows of a text area
    QString value;
    QString onClick;
    QString image;         // picture of an image button
    bool asButtonElement = false; // a "button" becomes a button element holding the picture
};

// The 24 control types of the dialog's type list, in list order.
const QStringList& inputTypeNames();
// Index of the type list's item matching text (letter case ignored), or -1.
int inputTypeIndex(const QString& text);
// Whether the type at this list index needs an HTML 5 document.
bool inputTypeNeedsHtml5(int index);

// The control's markup; empty for a type the list does not know.
QString inputControlMarkup(const InputFields& f);
