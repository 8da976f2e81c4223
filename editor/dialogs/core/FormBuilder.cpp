/*
 * Composes the text of a new form from the dialog's fields: an opening tag, the sample controls
 * that are switched on, and the closing tag. With all four controls off, the heading line and the
 * closing tag still follow the opening tag.
 */
#include "dialogs/core/FormBuilder.h"

#include "text/SearchRoutines.h"

namespace {
const QString NL = QStringLiteral("\r\n");
}

QString formMarkup(const FormFields& f) {
    QString onSubmit;
    // Blanks alone count as no handler, but a real one goes in as typed: check() gives
    // onsubmit="check()".
    if (!trimBlanks(f.onSubmit).isEmpty()) onSubmit = QStringLiteral("  onsubmit=\"") + f.onSubmit + u'"';

    // The opening tag always keeps a blank after the encoding, with or without onsubmit.
    const QString head = QStringLiteral("<form name=\"") + f.name + QStringLiteral("\" action=\"") +
                         f.action + QStringLiteral("\" method=\"") + f.method +
                         QStringLiteral("\" enctype=\"") + f.encType + QStringLiteral("\" ") + onSubmit +
                         u'>' + NL + QStringLiteral("<br />My New Form ") + NL + QStringLiteral("<br />");

    QString body;
    if (f.input)
        body += QStringLiteral("<input name=\"MyInput\" type=\"text\" size=\"50\" maxlength=\"50\" "
                               "value=\"Enter text\" />") +
                NL;
    if (f.upload)
        body += QStringLiteral("<input name=\"Upload\" type=\"file\" size=\"50\" maxlength=\"100000\" "
                               "accept=\"text/*\" />") +
                NL;
    // The submit button brings its own line break, so the reset button after it stands beside it.
    if (f.submit) body += QStringLiteral("<br /><input type=\"submit\" value=\" Submit \" />") + NL;
    if (f.reset) body += QStringLiteral("<input type=\"reset\" value=\" Reset \" />") + NL;

    return NL + head + NL + body + QStringLiteral("</form>") + NL;
}
