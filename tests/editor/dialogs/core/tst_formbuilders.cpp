// The markup of the form and input-control builders, byte for byte.
#include "dialogs/core/FormBuilder.h"
#include "dialogs/core/InputBuilder.h"

#include <QTest>

namespace {

// Fills just four members. The rows also lean on what a fresh FormFields holds: the "defaults" row
// expects the text input, submit and reset samples to be on, upload off and onSubmit blank.
FormFields defaultForm(const QString& action) {
    FormFields f;
    f.name = QStringLiteral("MyForm");
    f.action = action;
    f.method = QStringLiteral("get");
    f.encType = QStringLiteral("application/x-www-form-urlencoded");
    return f;
}

// Gives each type the same filled fields, so a row also shows which of them the markup drops. The
// text rows, for instance, expect neither a value nor an onclick, though both are set here.
InputFields defaultInput(const QString& type, const QString& name) {
    InputFields f;
    f.type = type;
    f.name = name;
    f.size = QStringLiteral("50");
    f.maxLength = QStringLiteral("50");
    f.value = QStringLiteral("Default text");
    f.onClick = QStringLiteral("alert('Use JavaScript');");
    return f;
}

} // namespace

// Lets addColumn and QFETCH carry the struct. The macro has to stand at global scope and ahead of
// the first use of the type in a test column.
Q_DECLARE_METATYPE(FormFields)
Q_DECLARE_METATYPE(InputFields)

class TestFormBuilders : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before form() and then calls form() once per row. The column names must
    // match the variables that form() fetches.
    void form_data() {
        QTest::addColumn<FormFields>("fields");
        QTest::addColumn<QString>("markup");

        // Ends after the heading lines, so a row can append its controls and the closing tag. It
        // fits only forms with this action, method and encoding, and without submit code.
        const QString head = QStringLiteral(
            "\r\n<form name=\"MyForm\" action=\"mailto:a@b.example\" method=\"get\" "
            "enctype=\"application/x-www-form-urlencoded\" >\r\n<br />My New Form \r\n<br />\r\n");
        FormFields f = defaultForm(QStringLiteral("mailto:a@b.example"));
        // The row stores a copy of f, so switching the samples off further down does not alter it.
        QTest::newRow("defaults") << f
                                  << head +
                                         "<input name=\"MyInput\" type=\"text\" size=\"50\" maxlength=\"50\" "
                                         "value=\"Enter text\" />\r\n"
                                         "<br /><input type=\"submit\" value=\" Submit \" />\r\n"
                                         "<input type=\"reset\" value=\" Reset \" />\r\n"
                                         "</form>\r\n";

        f.input = f.submit = f.reset = false;
        QTest::newRow("all samples off") << f << head + "</form>\r\n";

        FormFields up = defaultForm(QStringLiteral("/cgi/up"));
        up.method = QStringLiteral("post");
        up.encType = QStringLiteral("multipart/form-data");
        up.input = up.submit = up.reset = false;
        up.upload = true;
        QTest::newRow("upload only")
            << up
            << QStringLiteral("\r\n<form name=\"MyForm\" action=\"/cgi/up\" method=\"post\" "
                              "enctype=\"multipart/form-data\" >\r\n<br />My New Form \r\n<br />\r\n"
                              "<input name=\"Upload\" type=\"file\" size=\"50\" maxlength=\"100000\" "
                              "accept=\"text/*\" />\r\n</form>\r\n");

        FormFields sub = defaultForm(QStringLiteral("x"));
        sub.input = sub.submit = sub.reset = false;
        // With submit code the encoding is followed by three blanks and the attribute, and ">"
        // comes straight after its closing quote. Without it, one blank stands before ">".
        sub.onSubmit = QStringLiteral("return check(this)");
        QTest::newRow("onsubmit: three blanks before it")
            << sub
            << QStringLiteral(
                   "\r\n<form name=\"MyForm\" action=\"x\" method=\"get\" "
                   "enctype=\"application/x-www-form-urlencoded\"   onsubmit=\"return check(this)\">"
                   "\r\n<br />My New Form \r\n<br />\r\n</form>\r\n");

        // Blanks and a tab count as no code, so the tag goes back to the short ending with one
        // blank before ">".
        sub.onSubmit = QStringLiteral(" \t ");
        QTest::newRow("blank onsubmit is left out")
            << sub
            << QStringLiteral("\r\n<form name=\"MyForm\" action=\"x\" method=\"get\" "
                              "enctype=\"application/x-www-form-urlencoded\" >"
                              "\r\n<br />My New Form \r\n<br />\r\n</form>\r\n");

        FormFields raw = defaultForm(QStringLiteral("a\"b"));
        // A null name or method still yields an attribute, name="" or method="", whereas blank
        // submit code drops its attribute altogether.
        raw.name = QString();
        raw.method = QString();
        // reset stays on, so this row also covers a form whose single control is the reset button.
        raw.input = raw.submit = false;
        QTest::newRow("empty method and name, quote as typed")
            << raw
            << QStringLiteral("\r\n<form name=\"\" action=\"a\"b\" method=\"\" "
                              "enctype=\"application/x-www-form-urlencoded\" >"
                              "\r\n<br />My New Form \r\n<br />\r\n"
                              "<input type=\"reset\" value=\" Reset \" />\r\n</form>\r\n");
    }
    // The comparison is exact: a change of one blank, or of "\r\n" to "\n", in the builder fails
    // the row.
    void form() {
        QFETCH(FormFields, fields);
        QFETCH(QString, markup);
        QCOMPARE(formMarkup(fields), markup);
    }

    void input_data() {
        QTest::addColumn<InputFields>("fields");
        QTest::addColumn<QString>("markup");
        // %1 serves both the visible label and the type attribute. Type "email" with name "n"
        // gives "Enter email:" and then name="n" type="email". The default value has no place in
        // it.
        const QString line =
            QStringLiteral("<br>Enter %1:<br><input name=\"%2\" type=\"%1\" size=\"50\" maxlength=\"50\" />");

        QTest::newRow("text") << defaultInput("text", "text") << line.arg("text", "text");
        // The type is recognised whatever its case, but label and attribute keep the typed
        // spelling: "Enter Text:" and type="Text".
        QTest::newRow("capital Text written as typed")
            << defaultInput("Text", "text") << line.arg("Text", "text");
        for (const char* t : {"email", "number", "date", "url", "search", "color", "month", "week",
                              "datetime", "datetime-local", "tel", "time"})
            QTest::newRow(t) << defaultInput(t, "n") << line.arg(QLatin1String(t), "n");
        // The text equals line.arg("password", "pw"), so a password field has the same shape as
        // the plain text types.
        QTest::newRow("password") << defaultInput("password", "pw")
                                  << QStringLiteral(
                                         "<br>Enter password:<br><input name=\"pw\" type=\"password\" "
                                         "size=\"50\" maxlength=\"50\" />");
        // Size is used, but maxLength is dropped and value is written empty although the fields
        // hold "Default text".
        QTest::newRow("file")
            << defaultInput("file", "f")
            << QStringLiteral("<br>File:<br><input name=\"f\" type=\"file\" size=\"50\" value=\"\" />");
        // A hidden field gets no label and no size, only its name, type and value.
        InputFields hidden = defaultInput("hidden", "h");
        hidden.value = QStringLiteral("say \"hi\"");
        QTest::newRow("hidden, value as typed")
            << hidden << QStringLiteral("<br><input name=\"h\" type=\"hidden\" value=\"say \"hi\"\" />");
        // The caption is the fixed word "Submit"; the "Default text" held in value is not used.
        // Reset below works the same way with "Reset".
        QTest::newRow("submit") << defaultInput("submit", "s")
                                << QStringLiteral(
                                       "<br><input name=\"s\" type=\"submit\" value=\"Submit\" />");
        QTest::newRow("reset") << defaultInput("RESET", "r")
                               << QStringLiteral("<br><input name=\"r\" type=\"RESET\" value=\"Reset\" />");
        // The value appears twice, in the attribute and as the visible text after the control.
        // Checkbox follows the same pattern.
        QTest::newRow("radio") << defaultInput("radio", "radio")
                               << QStringLiteral(
                                      "<br><input name=\"radio\" type=\"radio\" value=\"Default text\" />"
                                      "Default text<br>");
        QTest::newRow("checkbox") << defaultInput("checkbox", "c")
                                  << QStringLiteral(
                                         "<br><input name=\"c\" type=\"checkbox\" value=\"Default text\" />"
                                         "Default text<br>");
        // The flag turns the button into a <button> element with the picture inside it. The value
        // then also becomes the picture's alt text.
        InputFields pic = defaultInput("button", "b");
        pic.asButtonElement = true;
        pic.image = QStringLiteral("go.png");
        QTest::newRow("button element with picture")
            << pic
            << QStringLiteral(
                   "<br><button name=\"b\" type=\"button\" value=\"Default text\" "
                   "onclick=\"alert('Use JavaScript');\">\r\n<img src=\"go.png\"  alt=\"Default text\">"
                   "<br>\r\n</button><br>");
        QTest::newRow("button input")
            << defaultInput("button", "b")
            << QStringLiteral("<br><input name=\"b\" type=\"button\" value=\"Default text\" "
                              "onclick=\"alert('Use JavaScript');\" />");
        // Here size means columns, maxLength means rows and value becomes the content. The button
        // flag is set to show that it has no effect on a textarea.
        InputFields area = defaultInput("textarea", "t");
        area.size = QStringLiteral("40");
        area.maxLength = QStringLiteral("5");
        area.asButtonElement = true;
        QTest::newRow("textarea: 40 columns, 5 rows")
            << area
            << QStringLiteral("<br><textarea name=\"t\" cols=\"40\" rows=\"5\" wrap=\"hard\">Default "
                              "text</textarea><br>");
        // Only the picture's source comes from the fields; the alt text is the fixed word
        // "Submit", not the value.
        InputFields image = defaultInput("image", "ignored");
        image.image = QStringLiteral("send.gif");
        QTest::newRow("image has no name")
            << image << QStringLiteral("<br><input type=\"image\" src=\"send.gif\" alt=\"Submit\" />");
        // The value is expected as 25, the middle of 0 to 50, and not as the "Default text" in the
        // fields. Size and maxLength are both "50", so this row cannot tell whether the maximum
        // comes from one of them.
        QTest::newRow("range") << defaultInput("range", "r")
                               << QStringLiteral(
                                      "<br><input name=\"r\" type=\"range\" min=\"0\" max=\"50\" step=\"1\" "
                                      "value=\"25\" />");
        // An unrecognised type yields no markup at all. QCOMPARE treats a null and an empty string
        // as equal, so either result passes.
        QTest::newRow("unknown type") << defaultInput("foo", "foo") << QString();
        QTest::newRow("empty type") << defaultInput("", "") << QString();
        // The type is not trimmed before the lookup, so one trailing blank is enough to miss
        // "text".
        QTest::newRow("type with a blank is unknown") << defaultInput("text ", "text") << QString();
    }
    void input() {
        QFETCH(InputFields, fields);
        QFETCH(QString, markup);
        QCOMPARE(inputControlMarkup(fields), markup);
    }

    void typeListOrderAndHtml5Types() {
        const QStringList& names = inputTypeNames();
        // QCOMPARE leaves the function on failure, so a shorter list stops here and the fixed
        // positions below are not read past its end.
        QCOMPARE(names.size(), 24);
        QCOMPARE(names.first(), QStringLiteral("button"));
        QCOMPARE(names.at(7), QStringLiteral("file"));
        QCOMPARE(names.at(8), QStringLiteral("hidden"));
        QCOMPARE(names.at(12), QStringLiteral("password"));
        QCOMPARE(names.at(19), QStringLiteral("text"));
        QCOMPARE(names.at(20), QStringLiteral("textarea"));
        QCOMPARE(names.last(), QStringLiteral("week"));
        // The lookup ignores case and answers with a position in the same list: 6, just before
        // "file" at 7. A name not found gives -1.
        QCOMPARE(inputTypeIndex(QStringLiteral("Email")), 6);
        QCOMPARE(inputTypeIndex(QStringLiteral("foo")), -1);

        QStringList html5;
        // Runs from -1 to one past the end on purpose. Both outer indices must answer false, or
        // names.at(i) would be called out of range. The result keeps the list's order, so the
        // comparison below checks order as well as membership.
        for (int i = -1; i <= names.size(); ++i)
            if (inputTypeNeedsHtml5(i)) html5 << names.at(i);
        QCOMPARE(html5, QStringList({"color", "date", "datetime", "datetime-local", "email", "month",
                                     "number", "range", "search", "tel", "time", "url", "week"}));
    }
};

QTEST_GUILESS_MAIN(TestFormBuilders)
#include "tst_formbuilders.moc"
