// The recent-file list (files.txt) as the editor reads it at start-up: any bytes.
#include "FuzzSupport.h"
#include "shell/core/RecentFiles.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    const QString folder = scratchFolder();
    {
        QFile f(RecentFileList::listFilePath(folder));
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    RecentFileList list;
    list.loadRecentFiles(folder);
    for (int i = 0; i < 4; ++i)
        list.menuEntry(i);
    // Saving and reading again gives the same four entries.
    FUZZ_CHECK(list.saveRecentFiles(folder));
    RecentFileList again;
    again.loadRecentFiles(folder);
    for (int i = 0; i < 4; ++i)
        FUZZ_CHECK(again.slot(i).path == list.slot(i).path);
    return 0;
}
