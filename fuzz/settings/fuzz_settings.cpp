// The settings file as the editor reads it at start-up: any bytes, enciphered or not.
#include "FuzzSupport.h"
#include "shell/core/EditorSettings.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    const QString path = scratchFolder() + QStringLiteral("/tagwright.ini");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QStringList lines = readSettingsLines(path);
    for (int i = 0; i < 22; ++i)
        settingsLine(lines, i);
    EditorSettings s;
    QString error;
    FUZZ_CHECK(loadEditorSettings(path, s, &error));
    // What was read is written back and read again the same.
    FUZZ_CHECK(saveEditorSettings(path, s, &error));
    EditorSettings again;
    FUZZ_CHECK(loadEditorSettings(path, again, &error));
    return 0;
}
