/*
 * Checks where the colour tool keeps its language setting and how it reads and writes it. The file
 * holds one line, 0 for German or 1 for English; loading takes the current language as a fallback
 * and returns it when the file gives no usable number. Saving reports success or failure, and the
 * tests provoke failures through permissions, a size limit and special files to see that the old
 * content survives. Tests that touch files work in their own temporary folder.
 */
#include "core/ColorSettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace chroma;

class TestChromaSettings : public QObject {
    Q_OBJECT
private slots:
    // Test mode moves the standard locations away from the user's real configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void dataFolderIsChromadataInConfig();
    void loadsFirstLine_data();
    void loadsFirstLine();
    void missingFileKeepsLanguage();
    void savesOneLineAndRoundTrips();
    void failedSaveKeepsOldFile();
    void fullDiskKeepsOldFile();
    void writableFileInAReadOnlyFolderIsSaved();
    void linksAreWrittenThrough();
    void fifoIsNeitherReadNorReplaced();
    void germanName_data();
    void germanName();
};

void TestChromaSettings::dataFolderIsChromadataInConfig() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QCOMPARE(dataFolderPath(), config + "/chromadata/");
    QCOMPARE(settingsFilePath(dataFolderPath()), config + "/chromadata/color.ini");
    // A folder given without a closing slash gets one; dataFolderPath already ends in one.
    QCOMPARE(settingsFilePath("/x/chromadata"), QString("/x/chromadata/color.ini"));
}

// Where a row expects a number to be read, current is the other language, so the result cannot
// come from the fallback.
void TestChromaSettings::loadsFirstLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("loaded");
    QTest::newRow("German") << QByteArray("0\r\n") << 1 << 0;
    QTest::newRow("English") << QByteArray("1\r\n") << 0 << 1;
    QTest::newRow("no line end") << QByteArray("1") << 0 << 1;
    // Blanks around the number are ignored, and so is everything after the first line.
    QTest::newRow("blanks around") << QByteArray("  0 \r\nrest") << 1 << 0;
    QTest::newRow("LF only") << QByteArray("0\n1\n") << 1 << 0;
    QTest::newRow("not a number") << QByteArray("abc\r\n") << 0 << 0;
    QTest::newRow("not a number keeps English") << QByteArray("abc") << 1 << 1;
    QTest::newRow("empty") << QByteArray() << 1 << 1;
    // An empty first line is not skipped: the 0 in the second line must not be found.
    QTest::newRow("first line empty") << QByteArray("\r\n0\r\n") << 1 << 1;
    // The whole line must be a number; reading just the leading 1 would give English here.
    QTest::newRow("number with junk") << QByteArray("1x") << 0 << 0;
}

void TestChromaSettings::loadsFirstLine() {
    QFETCH(QByteArray, content);
    QFETCH(int, current);
    QFETCH(int, loaded);
    QTemporaryDir dir;
    const QString path = dir.filePath("color.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    QCOMPARE(loadLanguage(path, current), loaded);
}

void TestChromaSettings::missingFileKeepsLanguage() {
    QTemporaryDir dir;
    QCOMPARE(loadLanguage(dir.filePath("color.ini"), 0), 0);
    QCOMPARE(loadLanguage(dir.filePath("color.ini"), 1), 1);
    // A folder in the file's place cannot be read either.
    QVERIFY(QDir(dir.path()).mkdir("color.ini"));
    QCOMPARE(loadLanguage(dir.filePath("color.ini"), 1), 1);
}

void TestChromaSettings::savesOneLineAndRoundTrips() {
    QTemporaryDir dir;
    const QString path = dir.filePath("color.ini");
    QVERIFY(saveLanguage(path, 0));
    // The second save must replace the first line, not add to it, as the exact content below
    // shows.
    QVERIFY(saveLanguage(path, 1));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("1\r\n"));
    QCOMPARE(loadLanguage(path, 0), 1);
}

void TestChromaSettings::failedSaveKeepsOldFile() {
    QTemporaryDir dir;
    // Saving does not create a missing folder; it fails.
    QVERIFY(!saveLanguage(dir.filePath("missing/color.ini"), 1));
    const QString path = dir.filePath("color.ini");
    QVERIFY(saveLanguage(path, 0));
    QFile::setPermissions(path, QFile::ReadOwner);
    const bool saved = saveLanguage(path, 1);
    // Permissions are restored before any check, because a failing check leaves the function at
    // once.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Root may write to a read-only file, so success proves nothing there.
    if (saved && ::geteuid() == 0) QSKIP("running with rights that ignore file permissions");
    QVERIFY(!saved);
    // The fallback is 1, so the 0 can come only from the old file.
    QCOMPARE(loadLanguage(path, 1), 0);
}

void TestChromaSettings::fullDiskKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("color.ini");
    QVERIFY(saveLanguage(path, 0));
    // A file-size limit of one byte fails the write as a full disk does.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The line to be
    // saved is three bytes long and cannot fit.
    tiny.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = saveLanguage(path, 1);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and signal handler are both back before the first check, which would otherwise leave
    // them changed for later tests.
    std::signal(SIGXFSZ, handler);
    QVERIFY(!saved);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // All three old bytes must be there: emptying the file before the new content is known to fit
    // would break this.
    QCOMPARE(f.readAll(), QByteArray("0\r\n"));
}

void TestChromaSettings::writableFileInAReadOnlyFolderIsSaved() {
    QTemporaryDir dir;
    const QString path = dir.filePath("color.ini");
    QVERIFY(saveLanguage(path, 0));
    // No new file can be created beside this one, so a save that relies solely on a temporary file
    // and a rename would fail. The existing file itself is still writable.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = saveLanguage(path, 1);
    // Write permission is also needed for the temporary folder to be removed at the end.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(saved);
    QCOMPARE(loadLanguage(path, 0), 1);
}

void TestChromaSettings::linksAreWrittenThrough() {
    QTemporaryDir dir;
    const QString target = dir.filePath("real.ini"), link = dir.filePath("color.ini"),
                  second = dir.filePath("second.ini");
    QVERIFY(saveLanguage(target, 0));
    QVERIFY(QFile::link(target, link));
    // A hard link: a second name for the same file, not a pointer to its path.
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
    QVERIFY(saveLanguage(link, 1));
    // Renaming a new file over the path would turn the symbolic link into an ordinary file.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(loadLanguage(target, 0), 1);
    // The second name sees the new value only if the same file was written. Replacing the target
    // with a new file would leave the old 0 here.
    QCOMPARE(loadLanguage(second, 0), 1);
}

void TestChromaSettings::fifoIsNeitherReadNorReplaced() {
    QTemporaryDir dir;
    const QString path = dir.filePath("color.ini");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString problem;
    // Opening it for reading used to wait for a writer, before the window ever appeared.
    QCOMPARE(loadLanguage(path, 1, &problem), 1);
    // The message is written in the language passed as current: English for 1, German for 0.
    QCOMPARE(problem, path + " is not a regular file; it is not read.");
    QCOMPARE(loadLanguage(path, 0, &problem), 0);
    QCOMPARE(problem, path + QString::fromUtf8(" ist keine gewöhnliche Datei und wird nicht gelesen."));
    // Opening a FIFO for writing can wait for a reader just as reading waits for a writer, so
    // saving has to refuse it as well.
    QVERIFY(!saveLanguage(path, 0));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The path must still be a FIFO, not a regular file put in its place.
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TestChromaSettings::germanName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("german");
    QTest::newRow("Deutsch") << "Deutsch" << true;
    // An exact comparison with Deutsch is not enough; regional forms count as German too.
    QTest::newRow("Swiss variant") << "Schweizer Deutsch" << true;
    QTest::newRow("English") << "English" << false;
    QTest::newRow("American English") << "American English" << false;
    QTest::newRow("Dutch") << "Nederlands" << false;
    QTest::newRow("empty") << "" << false;
}

void TestChromaSettings::germanName() {
    QFETCH(QString, name);
    QFETCH(bool, german);
    QCOMPARE(isGermanLanguageName(name), german);
}

// Settings need no window, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestChromaSettings)
#include "tst_chroma_settings.moc"
