#pragma once
// What every fuzz target shares: the input as text, prompts that answer every question with
// Cancel (and never show anything), and a scratch folder of the process.

#include "shell/core/Prompts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

class SilentPrompts : public Prompts {
public:
    MsgAnswer message(MsgKind, const QString&, const QString&, MsgButtons buttons) override {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
    bool inputText(const QString&, const QString&, QString&) override { return false; }
    bool openFileName(const FileRequest&, QString&) override { return false; }
    bool openFileNames(const FileRequest&, QStringList&) override { return false; }
    bool saveFileName(const FileRequest&, QString&) override { return false; }
    bool chooseFolder(const QString&, const QString&, QString&) override { return false; }
    bool chooseColor(int&, const QList<int>&) override { return false; }
    bool chooseFont(FontChoice&) override { return false; }
};

// Qt wants an application object for its converters and file routines; one for the process.
inline void fuzzSetUp() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static SilentPrompts* silent = new SilentPrompts;
    static bool once = [] {
        setPrompts(silent);
        return true;
    }();
    (void)app;
    (void)once;
}

inline QString scratchFolder() {
    static QTemporaryDir* dir = new QTemporaryDir;
    return dir->path();
}

inline QString fuzzText(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A failed check: libFuzzer keeps the input that led here.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                        \
            abort();                                                                                         \
        }                                                                                                    \
    } while (0)
