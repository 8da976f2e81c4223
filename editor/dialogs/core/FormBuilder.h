#pragma once
// The markup of a new form element, composed from the form dialog's fields as they stand.

#include <QString>

struct FormFields {
    QString name;
    QString action;
    QString method;
    QString encType;
    QString onSubmit;
    bool input = true;   // a sample text line
    bool upload = false; // a sample file upload
    bool submit = true;
    bool reset = true;
};

// The whole form with its sample controls, framed by line breaks so that it stands on lines of
// its own in front of whatever follows it.
QString formMarkup(const FormFields& f);
