#include "core/ColorSettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace chroma;

class TestChromaSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void dataFolderIsChromadataInConfig();
    void loadsFirstLine_data();
    void loadsFirstLine();
    void missingFileKeepsLanguage();
    void savesOneLineAndRoundTrips();
    void failedSaveKeepsOldFile();
    void germanName_data();
    void germanName();
};

void TestChromaSettings::dataFolderIsChromadataInConfig() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QCOMPARE(dataFolderPath(), config + "/chromadata/");
    QCOMPARE(settingsFilePath(dataFolderPath()), config + "/chromadata/color.ini");
    QCOMPARE(settingsFilePath("/x/chromadata"), QString("/x/chromadata/color.ini"));
}

void TestChromaSettings::loadsFirstLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("loaded");
    QTest::newRow("German") << QByteArray("0\r\n") << 1 << 0;
    QTest::newRow("English") << QByteArray("1\r\n") << 0 << 1;
    QTest::newRow("no line end") << QByteArray("1") << 0 << 1;
    QTest::newRow("blanks around") << QByteArray("  0 \r\nrest") << 1 << 0;
    QTest::newRow("LF only") << QByteArray("0\n1\n") << 1 << 0;
    QTest::newRow("not a number") << QByteArray("abc\r\n") << 0 << 0;
    QTest::newRow("not a number keeps English") << QByteArray("abc") << 1 << 1;
    QTest::newRow("empty") << QByteArray() << 1 << 1;
    QTest::newRow("first line empty") << QByteArray("\r\n0\r\n") << 1 << 1;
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
    QVERIFY(saveLanguage(path, 1));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("1\r\n"));
    QCOMPARE(loadLanguage(path, 0), 1);
}

void TestChromaSettings::failedSaveKeepsOldFile() {
    QTemporaryDir dir;
    QVERIFY(!saveLanguage(dir.filePath("missing/color.ini"), 1));
    const QString path = dir.filePath("color.ini");
    QVERIFY(saveLanguage(path, 0));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = saveLanguage(path, 1);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (saved) QSKIP("running with rights that ignore folder permissions");
    QCOMPARE(loadLanguage(path, 1), 0);
}

void TestChromaSettings::germanName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("german");
    QTest::newRow("Deutsch") << "Deutsch" << true;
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

QTEST_GUILESS_MAIN(TestChromaSettings)
#include "tst_chroma_settings.moc"
