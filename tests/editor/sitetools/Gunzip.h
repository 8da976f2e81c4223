#pragma once
// Reads back a gzip file the way a search engine would: the inflated bytes and the file
// name of its header.

#include <QByteArray>
#include <zlib.h>

inline QByteArray gunzip(const QByteArray& gz, QByteArray* name) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return "<init>";
    char nameBuf[256] = {};
    gz_header header{};
    header.name = reinterpret_cast<Bytef*>(nameBuf);
    header.name_max = sizeof nameBuf - 1;
    inflateGetHeader(&zs, &header);
    QByteArray out(1 << 20, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    zs.avail_in = static_cast<uInt>(gz.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    out.truncate(static_cast<qsizetype>(zs.total_out));
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return "<inflate " + QByteArray::number(rc) + ">";
    if (name) *name = QByteArray(nameBuf);
    return out;
}
