#pragma once
// The markup and the map geometry of the image dialog: an img element, or an img element with
// a one-area client-side map, built from the dialog's field texts; and the numbers the dialog
// derives from the picture's size, the slider and the drawn box.

#include "shell/core/Prompts.h"

#include <QList>
#include <QPoint>
#include <QString>

struct ImageFields {
    bool fullPath = false; // "include path" ticked: the source is `complete`, else `fileOnly`
    QString complete;      // the full path as the field shows it
    QString fileOnly;      // the bare file name as the field shows it
    int width = 0;         // the loaded picture's size; 0 when nothing was loaded
    int height = 0;
    QString alt;
    QString title;
    bool map = false; // build an image map
    QString mapName;
    QString shape; // "rect", "circle", "poly" or whatever was typed
    QString left, top, right, bottom;
    QString href;
    QList<QPoint> points; // the clicked points, for a polygon
};

// The plain img element; empty when the chosen source field is blank.
QString buildImageTag(const ImageFields& f);
// The img element with its map (three lines, each ended by CR LF); empty when the source, the
// coordinates or the points are missing.
QString buildImageMap(const ImageFields& f);
// What OK produces: the map when `map` is set, else the plain element.
QString composeImage(const ImageFields& f);

// The coords attribute of the area: empty when there is nothing to draw.
QString mapCoordinates(const ImageFields& f);

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int roundHalfEven(double v);

// The slider's maximum for a picture: the shorter side for "rect", half of it otherwise.
int sliderMaximum(const QString& shape, int width, int height);

struct MapCoords {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// The four coordinate fields the slider position gives; `changed` false for shapes the slider
// does not drive (the fields then stay as they are).
struct SliderCoords {
    bool changed = false;
    MapCoords coords;
};
SliderCoords coordsFromSlider(const QString& shape, int position, int width, int height);

// The circle inside a drawn box: centre in left/top, radius in right. `changed` is false when
// x2 and y2 are both 0 (nothing drawn yet).
struct CircleOfBox {
    bool changed = false;
    int x = 0, y = 0, radius = 0;
};
CircleOfBox boxToCircle(int x1, int y1, int x2, int y2);

// How a picture file is decoded, by its lower-cased extension.
enum class PictureKind { Gif, Jpeg, Png, Bitmap };
PictureKind pictureKindOf(const QString& path);

// The open dialog for a picture: folder and preset name from the two file-name fields (the
// full path first, then the bare name, which opens in `testFolder`); without a folder from
// them it opens in `pageFolder`, the folder of the page the picture goes into.
FileRequest pictureFileRequest(const QString& complete, const QString& fileOnly, const QString& testFolder,
                               const QString& pageFolder, int language);
// The filter of the picture file dialog (0 German, otherwise English).
QString pictureFileFilter(int language);

// How the page refers to a chosen picture: for a page saved at `pagePath`, the path from the
// page's folder ("img/logo.png", "../pics/a%20b.png"); for a page never saved (empty
// `pagePath`), the picture's file URL. Both are percent-encoded, so that any name works in src.
QString pictureReference(const QString& picturePath, const QString& pagePath);
