/*
 * Writes the markup for frameset pages and inline frames from the dialogs' fields. framesetPage
 * builds a whole document, using openingTag and frameLine for the layout and noFramesText for
 * browsers without frames. Only that last text depends on the language passed in. Lines end in a
 * carriage return and line feed.
 */
#include "dialogs/core/FrameMarkup.h"

#include "Translations.h"
#include "commands/core/DocTypes.h"
#include "text/SearchRoutines.h"

namespace {

const QString nl = QStringLiteral("\r\n");

// A blank field stands for the browser's own default rather than for an empty attribute.
QString orDefault(const QString& value, const char* fallback) {
    // The blank test ignores surrounding blanks, but a value that passes it is returned unchanged.
    return trimBlanks(value).isEmpty() ? QString::fromLatin1(fallback) : value;
}

// The border is the digit "1" or "0" chosen once by framesetPage, so the frames and the outer
// frameset agree.
QString frameLine(const FrameFields& f, const char* name, const QString& border) {
    return QStringLiteral("<frame src=\"") + f.source + QStringLiteral("\" name=\"") + QLatin1String(name) +
           QStringLiteral("\" scrolling=\"") + orDefault(f.scrolling, "auto") +
           QStringLiteral("\" marginwidth=\"") + orDefault(f.marginWidth, "0") +
           QStringLiteral("\" marginheight=\"") + orDefault(f.marginHeight, "0") +
           QStringLiteral("\" frameborder=\"") + border + QStringLiteral("\" ") +
           (f.noresize ? QStringLiteral("noresize") : QString()) + u'>' + nl;
}

QString openingTag(const char* layout, const QString& border) {
    return QStringLiteral("<frameset ") + QLatin1String(layout) + QStringLiteral(" frameborder=\"") + border +
           QStringLiteral("\" framespacing=\"") + border + QStringLiteral("\" border=\"") + border +
           QStringLiteral("\">") + nl;
}

} // namespace

QString noFramesText(int language) {
    return translated(language, "FrameMarkup",
                      QT_TRANSLATE_NOOP("FrameMarkup", "<p>Will be displayed if browser is unabled to handle "
                                                       "frames.</p>"));
}

QString framesetPage(const FramesetFields& f, int language) {
    const QString border = f.borders ? QStringLiteral("1") : QStringLiteral("0");
    const auto& fr = f.frames;
    // Code 3 is the number the document-type dialog works out for HTML 4 with Frameset: 2 + 10 * 0
    // + 1.
    QString page = doctypeText(3) + nl;
    page += QStringLiteral("<html>") + nl + QStringLiteral("<head>") + nl +
            QStringLiteral("<title>Frame page</title>") + nl + QStringLiteral("</head>") + nl;
    // Each case leaves the outer frameset open, as it is closed after the noframes part; a nested
    // one must be closed within its case.
    switch (f.count) {
    case 3:
        page += openingTag("rows=\"20%,80%\"", border) + frameLine(fr[0], "Top", border) +
                QStringLiteral("<frameset cols=\"30%,70%\">") + nl + frameLine(fr[1], "Left", border) +
                frameLine(fr[2], "Right", border) + QStringLiteral("</frameset>") + nl;
        break;
    case 4:
        // The middle row is itself a frameset, so the order is Top, then Left and Right inside it,
        // then Bottom. The frames must come in row order, because a browser fills the rows as they
        // appear.
        page += openingTag("rows=\"20%,60%,20%\"", border) + frameLine(fr[0], "Top", border) +
                QStringLiteral("<frameset cols=\"40%,60%\">") + nl + frameLine(fr[1], "Left", border) +
                frameLine(fr[2], "Right", border) + QStringLiteral("</frameset>") + nl +
                frameLine(fr[3], "Bottom", border);
        break;
    // Two frames, and also any count other than 3 or 4, give two equal columns from the first two
    // entries.
    default:
        page += openingTag("cols=\"50%,50%\"", border) + frameLine(fr[0], "Left", border) +
                frameLine(fr[1], "Right", border);
        break;
    }
    page += QStringLiteral("<noframes>") + nl + QStringLiteral("<body>") + nl + noFramesText(language) + nl +
            QStringLiteral("</body>") + nl + QStringLiteral("</noframes>") + nl +
            QStringLiteral("</frameset>");
    page += QStringLiteral("</html>");
    return page;
}

// The source is used twice, for the frame and for the fallback link, and the frame's name doubles
// as the text of that link.
QString inlineFrameMarkup(const IFrameFields& f) {
    // The fallback stays English whatever the dialog's language: it is page content.
    return QStringLiteral("<iframe src=\"") + f.source + QStringLiteral("\" width=\"") + f.width +
           QStringLiteral("\" height=\"") + f.height + QStringLiteral("\" name=\"") + f.name +
           QStringLiteral("\">") + nl +
           QStringLiteral("<p>Your browser is unable to display inline frames:") + nl +
           QStringLiteral("Use a simple link instead:<a href=\"") + f.source + QStringLiteral("\">") +
           f.name + QStringLiteral("</a></p>") + nl + QStringLiteral("</iframe>") + nl;
}
