#pragma once
// The markup of the two frame dialogs: a whole frameset page of two, three or four frames, and
// an inline frame with a plain link for browsers that cannot show it.

#include <QString>
#include <array>

// The settings of one frame as its group of fields holds them.
struct FrameFields {
    QString source;
    QString scrolling = QStringLiteral("auto");
    QString marginWidth = QStringLiteral("5");
    QString marginHeight = QStringLiteral("5");
    bool noresize = true;
};

// The frameset dialog's fields. count is 2, 3 or 4; the frames after the chosen count are
// not written whatever they hold.
struct FramesetFields {
    int count = 2;
    std::array<FrameFields, 4> frames{{{QStringLiteral("Frame1.htm")},
                                       {QStringLiteral("Frame2.htm")},
                                       {QStringLiteral("Frame3.htm")},
                                       {QStringLiteral("Frame4.htm")}}};
    bool borders = true;
};

// The paragraph a browser without frames shows, in the dialog's language.
QString noFramesText(int language);

// The complete frameset page, CR LF between lines, ending in "</frameset></html>".
QString framesetPage(const FramesetFields& f, int language);

// The inline frame dialog's fields.
struct IFrameFields {
    QString name = QStringLiteral("Inline Page");
    QString width = QStringLiteral("400");
    QString height = QStringLiteral("400");
    QString source = QStringLiteral("Seite.htm");
};

// The iframe element with its fallback link, ending in a line break.
QString inlineFrameMarkup(const IFrameFields& f);
