/*
 * Turns the image dialog's field texts into an img element, alone or with a one-area map, and does
 * the arithmetic and path work around it. composeImage picks one of two builders; both read the
 * source through the same choice of full path or bare name and return an empty string when it is
 * blank. The geometry functions work from picture size, slider position or drawn box towards
 * numbers for the coordinate fields, and share one rounding rule. The remaining functions deal
 * with picture files: kind by extension, the request for the open dialog, and the reference
 * written into the page.
 */
#include "dialogs/core/ImageMarkup.h"

#include "Translations.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");

bool blank(const QString& s) {
    return s.trimmed().isEmpty();
}

QString source(const ImageFields& f) {
    return f.fullPath ? f.complete : f.fileOnly;
}

// Folder and name parts of a typed path: everything up to the last "/", and what follows it.
QString folderPart(const QString& path) {
    // Only "/" counts as a separator: "img/a.png" gives "img/", while "a.png" gives an empty
    // folder.
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}
QString namePart(const QString& path) {
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and returns the whole text.
    return path.mid(path.lastIndexOf(u'/') + 1);
}
} // namespace

QString buildImageTag(const ImageFields& f) {
    const QString src = source(f);
    if (blank(src)) return {};
    // The full-path variant has always carried two blanks after the height.
    const QString afterHeight = f.fullPath ? QStringLiteral("px;  border: 0; float: left\" title=\"")
                                           : QStringLiteral("px; border: 0; float: left\" title=\"");
    return QStringLiteral("<img src=\"") + src + QStringLiteral("\" alt=\"") + f.alt +
           QStringLiteral("\" style=\"width:") + QString::number(f.width) + QStringLiteral("px; height:") +
           QString::number(f.height) + afterHeight + f.title + QStringLiteral("\" />");
}

QString mapCoordinates(const ImageFields& f) {
    // A circle keeps its radius in the right field, and bottom is not used: 10, 20 and 5 give
    // "10,20,5".
    if (f.shape == QLatin1String("circle")) return f.left + u',' + f.top + u',' + f.right;
    if (f.shape == QLatin1String("rect")) return f.left + u',' + f.top + u',' + f.right + u',' + f.bottom;
    // Every other shape is read as a polygon from the points: (1,2) and (3,4) give "1,2,3,4".
    // Without points the result is empty, which buildImageMap takes as nothing to draw.
    QStringList parts;
    for (const QPoint& p : f.points)
        parts << QString::number(p.x()) << QString::number(p.y());
    return parts.join(u',');
}

QString buildImageMap(const ImageFields& f) {
    const QString src = source(f);
    if (blank(src)) return {};
    // A polygon does not use the four fields, so they may stay blank for it. For a circle, a right
    // of "0" would mean no radius.
    if (f.shape != QLatin1String("poly")) {
        if (blank(f.left) || blank(f.top) || blank(f.right) || f.right.trimmed() == QLatin1String("0"))
            return {};
    }
    const QString coords = mapCoordinates(f);
    // This catches shapes without points; the rect and circle strings contain commas and so are
    // never blank.
    if (blank(coords)) return {};
    // mapName is written twice, after "#" in usemap and as the map's name. The two must stay
    // equal, or the browser finds no map for the picture.
    return QStringLiteral("<img src=\"") + src +
           QStringLiteral("\"  border=\"0\" alt=\"My Image\" usemap=\"#") + f.mapName +
           QStringLiteral("\">") + crlf + QStringLiteral("<map name=\"") + f.mapName + QStringLiteral("\">") +
           crlf + QStringLiteral(" <area shape=\"") + f.shape + QStringLiteral("\" coords=\"") + coords +
           QStringLiteral("\" href=\"") + f.href + QStringLiteral("\" alt=\"") + f.alt +
           QStringLiteral("\" title=\"") + f.title + QStringLiteral("\"/></map>") + crlf;
}

QString composeImage(const ImageFields& f) {
    return f.map ? buildImageMap(f) : buildImageTag(f);
}

int roundHalfEven(double v) {
    const double lower = std::floor(v);
    // floor keeps diff between 0 and 1 for negative values too: -2.5 gives lower -3 and diff 0.5,
    // and as -3 is odd the result is -2.
    const double diff = v - lower;
    double r;
    if (diff > 0.5)
        r = lower + 1;
    else if (diff < 0.5)
        r = lower;
    else
        r = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    return static_cast<int>(r);
}

namespace {
int shorterSide(int width, int height) {
    return height < width ? height : width;
}
} // namespace

int sliderMaximum(const QString& shape, int width, int height) {
    const int side = shorterSide(width, height);
    // For anything but "rect" a side of 5 gives 2 and a side of 7 gives 4.
    return shape == QLatin1String("rect") ? side : roundHalfEven(side / 2.0);
}

SliderCoords coordsFromSlider(const QString& shape, int p, int w, int h) {
    SliderCoords out;
    if (shape == QLatin1String("rect")) {
        out.changed = true;
        // The position is an inset from all four edges: 10 on a 100 by 60 picture gives 10, 10,
        // 90, 50.
        out.coords = {p, p, w - p, h - p};
    } else if (shape == QLatin1String("circle")) {
        out.changed = true;
        // The circle sits in the middle and shrinks as the slider moves: 10 on a 100 by 60 picture
        // gives centre 50, 30 and radius 20. The half side is rounded as in sliderMaximum, so the
        // last position gives exactly radius 0.
        out.coords = {roundHalfEven(w / 2.0), roundHalfEven(h / 2.0),
                      roundHalfEven(shorterSide(w, h) / 2.0) - p, 0};
    }
    return out;
}

CircleOfBox boxToCircle(int x1, int y1, int x2, int y2) {
    CircleOfBox c;
    if (x2 == 0 && y2 == 0) return c;
    const int w = x2 - x1;
    const int h = y2 - y1;
    c.changed = true;
    // The shorter side sets the radius so that the circle fits: the box 10, 20 to 50, 40 gives
    // radius 10 and centre 30, 30.
    c.radius = w > h ? roundHalfEven(h / 2.0) : roundHalfEven(w / 2.0);
    c.x = x1 + roundHalfEven(w / 2.0);
    c.y = y2 - roundHalfEven(h / 2.0);
    return c;
}

PictureKind pictureKindOf(const QString& path) {
    const QString name = namePart(path).toLower();
    if (name.endsWith(QLatin1String(".gif"))) return PictureKind::Gif;
    if (name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".jpeg")))
        return PictureKind::Jpeg;
    if (name.endsWith(QLatin1String(".png"))) return PictureKind::Png;
    // Bitmap is the fallback, also for a name with no extension.
    return PictureKind::Bitmap;
}

QString pictureFileFilter(int language) {
    // Only the entry's name is the translator's; the patterns after it are the filter itself.
    return translated(language, "FileDialogs",
                      QT_TRANSLATE_NOOP("FileDialogs", "all(*.gif,*.jpg,*.bmp,*.png)")) +
           QStringLiteral(" (*.gif *.jpg *.jpeg *.bmp *.png);;JPG (*.jpg *.jpeg);;GIF (*.gif);;PNG (*.png)");
}

QString pictureReference(const QString& picturePath, const QString& pagePath) {
    if (pagePath.isEmpty()) return QUrl::fromLocalFile(picturePath).toString(QUrl::FullyEncoded);
    // The path is taken from the page's folder, not from the page file itself; otherwise it would
    // hold one "../" too many.
    const QString relative = QDir(QFileInfo(pagePath).absolutePath()).relativeFilePath(picturePath);
    QStringList parts = relative.split(u'/');
    // Each part is encoded by itself because encoding the joined path would turn its slashes into
    // %2F.
    for (QString& part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(u'/');
}

FileRequest pictureFileRequest(const QString& complete, const QString& fileOnly, const QString& testFolder,
                               const QString& pageFolder, int language) {
    FileRequest r;
    r.filter = pictureFileFilter(language);
    if (!complete.isEmpty()) {
        const QString folder = folderPart(complete);
        // A folder that no longer exists is passed over, leaving r.folder empty for the fallback
        // below; the file name is still preset.
        if (!folder.isEmpty() && QDir(folder).exists()) r.folder = folder;
        r.fileName = namePart(complete);
    } else if (!blank(fileOnly)) {
        r.fileName = namePart(fileOnly);
        if (!blank(testFolder)) r.folder = testFolder;
    }
    if (r.folder.isEmpty()) r.folder = pageFolder;
    return r;
}
