#include "dialogs/ui/JpegReader.h"

#include "dialogs/core/ImageMarkup.h"

#include <QFile>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// Larger pictures are refused rather than allocated: a forged header can claim 65500 x 65500.
constexpr qint64 MaxPixels = qint64(1) << 27;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool allRowsRead = false;
};

extern "C" void onFatal(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are silent, except the one for data that ends early: libjpeg would pad the rest
// of the picture with grey and call it a success. The end marker a file may lack is supplied
// (see readJpegData), so data that runs out shows as a marker met in mid-scan.
extern "C" void onMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    const int code = cinfo->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) && !err->allRowsRead) onFatal(cinfo);
}

extern "C" void onOutput(j_common_ptr) {}

// Everything libjpeg may jump out of lives in this function and in memory reached through its
// pointer arguments, which do not change after setjmp.
bool decode(jpeg_decompress_struct* cinfo, ErrorManager* err, const QByteArray* data, QImage* out) {
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data->constData()),
                 static_cast<unsigned long>(data->size()));
    jpeg_read_header(cinfo, TRUE);
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);
    const qint64 w = cinfo->output_width;
    const qint64 h = cinfo->output_height;
    if (w <= 0 || h <= 0 || w * h > MaxPixels) {
        std::snprintf(err->message, sizeof err->message, "picture of %lld x %lld pixels refused",
                      static_cast<long long>(w), static_cast<long long>(h));
        return false;
    }
    *out = QImage(int(w), int(h), QImage::Format_RGB32);
    if (out->isNull()) {
        std::snprintf(err->message, sizeof err->message, "out of memory");
        return false;
    }
    const int channels = cinfo->output_components;
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 JDIMENSION(w * channels), 1);
    // Adobe writes CMYK inverted, which is what nearly every CMYK JPEG in the wild is.
    const bool adobeInverted = cmyk && cinfo->saw_Adobe_marker;
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = int(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, row, 1);
        auto* line = reinterpret_cast<QRgb*>(out->scanLine(y));
        const JSAMPLE* s = row[0];
        for (qint64 x = 0; x < w; ++x, s += channels) {
            if (channels == 3) {
                line[x] = qRgb(s[0], s[1], s[2]);
            } else if (channels == 4) {
                int c = s[0], m = s[1], yl = s[2], k = s[3];
                if (!adobeInverted) {
                    c = 255 - c;
                    m = 255 - m;
                    yl = 255 - yl;
                    k = 255 - k;
                }
                line[x] = qRgb(c * k / 255, m * k / 255, yl * k / 255);
            } else {
                line[x] = qRgb(s[0], s[0], s[0]);
            }
        }
    }
    err->allRowsRead = true;
    jpeg_finish_decompress(cinfo);
    return true;
}

} // namespace

QImage readJpegData(const QByteArray& data, QString* error) {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onFatal;
    err.pub.emit_message = onMessage;
    err.pub.output_message = onOutput;
    // Without its end marker libjpeg would run past the data while reading ahead and take a
    // whole picture for a cut one.
    QByteArray bytes = data;
    if (!bytes.isEmpty() && !bytes.endsWith("\xff\xd9")) bytes.append("\xff\xd9", 2);
    QImage image;
    const bool ok = !bytes.isEmpty() && decode(&cinfo, &err, &bytes, &image);
    jpeg_destroy_decompress(&cinfo);
    if (ok) return image;
    if (error) *error = data.isEmpty() ? QStringLiteral("empty file") : QString::fromLocal8Bit(err.message);
    return {};
}

QImage readJpegFile(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return {};
    }
    return readJpegData(f.readAll(), error);
}

QImage readPreviewPicture(const QString& path, QString* error) {
    const PictureKind kind = pictureKindOf(path);
    if (kind == PictureKind::Jpeg) return readJpegFile(path, error);
    const char* format = kind == PictureKind::Gif ? "gif" : kind == PictureKind::Png ? "png" : "bmp";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return {};
    }
    QImageReader reader(&file, format);
    // The extension decides the decoder, as it always has; a PNG named .gif is not shown.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString();
    return image;
}
