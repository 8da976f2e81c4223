#pragma once
// The maker's web pages, chosen by the interface language (0 German, otherwise English).

#include "ChromasetSettings.h"

#include <QString>

namespace chroma {

inline QString makerPage(int language) {
    return QString::fromUtf8(language == 0 ? CHROMASET_WEBSITE_DE : CHROMASET_WEBSITE_EN);
}

inline QString updatePage(int language) {
    return QString::fromUtf8(language == 0 ? CHROMASET_UPDATE_PAGE_DE : CHROMASET_UPDATE_PAGE_EN);
}

// The address as people read it: no scheme, no trailing slash.
inline QString shownAddress(const QString& url) {
    QString s = url;
    for (const char* scheme : {"https://", "http://"})
        if (s.startsWith(QLatin1String(scheme))) s.remove(0, int(qstrlen(scheme)));
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace chroma
