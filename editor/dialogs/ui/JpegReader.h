#pragma once
// JPEG pictures for the image dialog's preview, decoded with libjpeg. Files come from anywhere,
// so every failure (damaged data, a file cut short, absurd dimensions) ends in a null image and
// a reason, never in a crash or a half-grey picture passed off as whole.

#include <QByteArray>
#include <QImage>
#include <QString>

QImage readJpegData(const QByteArray& data, QString* error = nullptr);
QImage readJpegFile(const QString& path, QString* error = nullptr);

// The picture for the preview, decoded by the file's extension: GIF and PNG through Qt's
// readers, JPEG through readJpegFile, anything else as a Windows bitmap. Null on failure.
QImage readPreviewPicture(const QString& path, QString* error = nullptr);
