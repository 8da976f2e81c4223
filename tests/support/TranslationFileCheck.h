#pragma once
// Checks a program's German file against the texts of its sources with the build's own
// lupdate (TW_LUPDATE): lupdate merges the texts into a copy of the file, where a text without
// German stays unfinished and one the sources no longer have is dropped. The copy must come
// out as the file is. Call it from a test function and return when QTest says it failed.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

inline void checkTranslationFileIsCurrent(const QString& sourceFolder, const QString& translationFile) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("copy.ts"));
    QVERIFY(QFile::copy(translationFile, copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(TW_LUPDATE),
                  {QStringLiteral("-tr-function-alias"), QStringLiteral("tr+=tx"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"), sourceFolder, QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    QFile before(translationFile), after(copy);
    QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    const QByteArray merged = after.readAll();
    QVERIFY2(!merged.contains("type=\"unfinished\""), merged.constData());
    QCOMPARE(merged, before.readAll());
}
