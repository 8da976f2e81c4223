// What the document knows of its file, and the watch that tells an outside change from its own.
#include "shell/core/DiskWatch.h"
#include "shell/core/MemoryBuffer.h"
#include "support/WatchLooks.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(DiskChange)

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// As editors and version control do: a new file renamed over the old one.
void saveByRename(const QString& path, const QByteArray& bytes) {
    const QString temp = path + QStringLiteral(".new");
    writeFile(temp, bytes);
    QCOMPARE(std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()), 0);
}

void setModifiedNs(const QString& path, qint64 ns) {
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ns / 1'000'000'000LL), long(ns % 1'000'000'000LL)}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

constexpr qint64 kHourNs = 3600LL * 1'000'000'000LL;

} // namespace

class TestDiskWatch : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString page(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

private slots:
    void compareWithTheFileAsItIsNow_data() {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<bool>("settled"); // the file was written well before it was read
        QTest::addColumn<DiskChange>("expected");

        QTest::newRow("untouched") << "none" << false << DiskChange::None;
        QTest::newRow("untouched, settled") << "none" << true << DiskChange::None;
        QTest::newRow("grown") << "append" << true << DiskChange::Changed;
        QTest::newRow("same size, new time") << "same size" << true << DiskChange::Changed;
        // Written again within the clock's grain: only the bytes tell.
        QTest::newRow("same size and time, just read")
            << "same size and time" << false << DiskChange::Changed;
        QTest::newRow("touched, same bytes") << "touch" << true << DiskChange::None;
        QTest::newRow("renamed over, same bytes") << "rename same" << true << DiskChange::None;
        QTest::newRow("renamed over, other bytes") << "rename other" << true << DiskChange::Changed;
        QTest::newRow("removed") << "remove" << true << DiskChange::Deleted;
        QTest::newRow("a folder in its place") << "folder" << true << DiskChange::Deleted;
    }

    void compareWithTheFileAsItIsNow() {
        QFETCH(QString, outside);
        QFETCH(bool, settled);
        QFETCH(DiskChange, expected);
        const QByteArray bytes = "<p>one</p>\r\n";
        const QString path = page(QStringLiteral("compare.html"), bytes);
        if (settled) setModifiedNs(path, diskStatOf(path).takenNs - kHourNs);
        MemoryBuffer doc;
        QVERIFY(doc.loadLines(path));
        const DiskIdentity known = doc.diskIdentity();
        QCOMPARE(known.path, path);
        QCOMPARE(known.size, bytes.size());

        if (outside == QLatin1String("append")) {
            writeFile(path, bytes + "<p>two</p>");
        } else if (outside == QLatin1String("same size")) {
            writeFile(path, "<p>ONE</p>\r\n");
            setModifiedNs(path, known.modifiedNs + 5 * 1'000'000'000LL);
        } else if (outside == QLatin1String("same size and time")) {
            writeFile(path, "<p>ONE</p>\r\n");
            setModifiedNs(path, known.modifiedNs);
        } else if (outside == QLatin1String("touch")) {
            setModifiedNs(path, known.modifiedNs + kHourNs / 2);
        } else if (outside == QLatin1String("rename same")) {
            saveByRename(path, bytes);
        } else if (outside == QLatin1String("rename other")) {
            saveByRename(path, "<p>uno</p>\r\n");
        } else if (outside == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (outside == QLatin1String("folder")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
        }
        QCOMPARE(doc.checkDisk(), expected);
        if (outside == QLatin1String("touch"))
            // The new time is taken on, so that the next look need not read the bytes again.
            QCOMPARE(doc.diskIdentity().modifiedNs, known.modifiedNs + kHourNs / 2);
        QDir(path).removeRecursively();
        QFile::remove(path);
    }

    // Without a second look at the bytes, a change that keeps size and time would pass unseen
    // once the time is settled: the grain is the only place where the bytes must be read.
    void aSettledFileIsJudgedBySizeAndTime() {
        const QString path = page(QStringLiteral("settled.html"), "<p>one</p>");
        setModifiedNs(path, diskStatOf(path).takenNs - kHourNs);
        MemoryBuffer doc;
        QVERIFY(doc.loadLines(path));
        const qint64 time = doc.diskIdentity().modifiedNs;
        writeFile(path, "<p>ONE</p>");
        setModifiedNs(path, time);
        QCOMPARE(doc.checkDisk(), DiskChange::None);
    }

    // A save hashes its bytes a piece at a time as it writes them, and a look at the file hashes
    // them whole: however the bytes are cut, the hash is the same.
    void hashInPiecesIsTheHashOfTheWhole_data() {
        QTest::addColumn<qsizetype>("piece");
        QTest::newRow("single bytes") << qsizetype(1);
        QTest::newRow("odd small pieces") << qsizetype(4095);
        QTest::newRow("a byte short of a block") << qsizetype(65535);
        QTest::newRow("a block") << qsizetype(65536);
        QTest::newRow("a byte over a block") << qsizetype(65537);
        QTest::newRow("a megabyte and more") << qsizetype((1 << 20) + 3);
    }
    void hashInPiecesIsTheHashOfTheWhole() {
        QFETCH(qsizetype, piece);
        QByteArray bytes(3'000'001, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131) ^ (i >> 9));
        DiskBytesHasher hasher;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            hasher.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        const quint64 whole = diskBytesHash(bytes);
        QCOMPARE(hasher.value(), whole);
        // One byte changed in a whole block, in the last short one, or the bytes one shorter.
        for (const qsizetype at : {qsizetype(70'000), bytes.size() - 1}) {
            QByteArray other = bytes;
            other[at] = char(other[at] ^ 1);
            QVERIFY(diskBytesHash(other) != whole);
        }
        QVERIFY(diskBytesHash(QByteArrayView(bytes).chopped(1)) != whole);
    }

    // Saved over several megabytes, the page is known by the hash of its bytes as the file
    // holds them: a look within the clock's grain reads them back and finds no change.
    void aLargeSaveIsKnownByItsBytes() {
        QString text;
        while (text.size() < 3'000'000)
            text += QString::fromUtf8("<p>Absatz – äöü</p>\r\n");
        MemoryBuffer doc(text);
        doc.setFileFormat({TextEncoding::Utf8, LineEnds::Lf});
        const QString path = dir.filePath(QStringLiteral("large.html"));
        QVERIFY(doc.saveLines(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(doc.diskIdentity().size, bytes.size());
        QVERIFY(doc.diskIdentity().hasHash);
        QCOMPARE(doc.diskIdentity().hash, diskBytesHash(bytes));
        QCOMPARE(doc.checkDisk(), DiskChange::None);
        f.close();
        writeFile(path, QByteArray(bytes).replace("Absatz", "ABSATZ"));
        setModifiedNs(path, doc.diskIdentity().modifiedNs);
        QCOMPARE(doc.checkDisk(), DiskChange::Changed);
    }

    void savingTakesOnWhatWasWritten() {
        const QString path = page(QStringLiteral("save.html"), "<p>old</p>");
        MemoryBuffer doc;
        QVERIFY(doc.loadLines(path));
        writeFile(path, "<p>outside</p>");
        QCOMPARE(doc.checkDisk(), DiskChange::Changed);
        doc.setText(QStringLiteral("<p>mine</p>"));
        QVERIFY(doc.saveLines(path));
        QCOMPARE(doc.checkDisk(), DiskChange::None);
        // Save As: the document's file is the new one from now on.
        const QString other = dir.filePath(QStringLiteral("save-as.html"));
        QVERIFY(doc.saveLines(other));
        QCOMPARE(doc.diskIdentity().path, other);
        writeFile(path, "<p>the old file changed</p>");
        QCOMPARE(doc.checkDisk(), DiskChange::None);
        doc.forgetFile();
        QVERIFY(doc.diskIdentity().isNull());
        QCOMPARE(doc.checkDisk(), DiskChange::None);
    }

    // The watch looks once the file system's signals have settled, and reports each outside
    // version once; the document's own save is no outside change.
    void watchReportsOutsideVersionsOnce() {
        const QString path = page(QStringLiteral("watch.html"), "<p>one</p>");
        MemoryBuffer doc;
        QVERIFY(doc.loadLines(path));
        DiskWatch watch(doc);
        QVERIFY(watch.watchedPaths().contains(path));
        QSignalSpy changed(&watch, &DiskWatch::changedOutside);
        QSignalSpy inStep(&watch, &DiskWatch::inStep);

        doc.setText(QStringLiteral("<p>mine</p>"));
        WatchLooks looks(watch);
        QVERIFY(doc.saveLines(path));
        QVERIFY(looks.wait());
        QCOMPARE(changed.count(), 0);

        writeFile(path, "<p>outside, in place</p>");
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<DiskChange>(), DiskChange::Changed);
        watch.check();
        QCOMPARE(changed.count(), 1);

        // Saved by rename twice over: the watch moves to each new file.
        saveByRename(path, "<p>outside, renamed</p>");
        QTRY_COMPARE(changed.count(), 2);
        QTRY_VERIFY(watch.watchedPaths().contains(path));
        saveByRename(path, "<p>outside, renamed again</p>");
        QTRY_COMPARE(changed.count(), 3);
        // Written in place the folder hears nothing: only a watch on the new file sees it.
        writeFile(path, "<p>outside, in place again</p>");
        QTRY_COMPARE(changed.count(), 4);

        QVERIFY(QFile::remove(path));
        QTRY_COMPARE(changed.count(), 5);
        QCOMPARE(changed.at(4).at(0).value<DiskChange>(), DiskChange::Deleted);
        QCOMPARE(watch.state(), DiskChange::Deleted);

        // Put back as the document knows it: in step again.
        QCOMPARE(inStep.count(), 0);
        writeFile(path, "<p>mine</p>");
        QTRY_COMPARE(inStep.count(), 1);
        QCOMPARE(watch.state(), DiskChange::None);
        QCOMPARE(changed.count(), 5);
    }

    // A view that shows one document after another keeps a record with each: the watch made
    // for one stays with that document's file while the view shows another.
    void watchStaysWithItsDocument() {
        struct SwitchingView : MemoryBuffer {
            std::shared_ptr<DiskRecord> current = std::make_shared<DiskRecord>();
            std::shared_ptr<DiskRecord> diskRecord() const override { return current; }
        };
        const QString first = page(QStringLiteral("first.html"), "<p>first</p>");
        const QString second = page(QStringLiteral("second.html"), "<p>second</p>");
        SwitchingView view;
        QVERIFY(view.loadLines(first));
        DiskWatch watchFirst(view);
        QSignalSpy changed(&watchFirst, &DiskWatch::changedOutside);
        QSignalSpy inStep(&watchFirst, &DiskWatch::inStep);

        view.current = std::make_shared<DiskRecord>();
        QVERIFY(view.loadLines(second));
        view.setText(QStringLiteral("<p>second, edited</p>"));
        QVERIFY(view.saveLines(second));
        QCOMPARE(watchFirst.identity().path, first);
        QCOMPARE(view.diskIdentity().path, second);

        writeFile(first, "<p>first, from outside</p>");
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(inStep.count(), 0);
    }

    void reloadSilentlyIsOffUntilSet() {
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(!reloadSilentlySetting(data));
        setReloadSilentlySetting(data, true);
        QVERIFY(reloadSilentlySetting(data));
        QFile ini(data + QStringLiteral("/workspace.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray stored = ini.readAll();
        QVERIFY2(stored.contains("[Files]") && stored.contains("ReloadSilently=true"), stored.constData());
        setReloadSilentlySetting(data, false);
        QVERIFY(!reloadSilentlySetting(data));
    }
};

QTEST_GUILESS_MAIN(TestDiskWatch)
#include "tst_diskwatch.moc"
