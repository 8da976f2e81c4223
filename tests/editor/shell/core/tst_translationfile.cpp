// Every text the editor's sources mark for translation (tr(), the windows' tx(), the numbered
// messages) has its German entry in translations/tagwright_de.ts, and the file holds no entry
// the sources no longer have: a new text cannot ship untranslated.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestTranslationFile : public QObject {
    Q_OBJECT
private slots:
    void everySourceTextIsTranslated();
};

void TestTranslationFile::everySourceTextIsTranslated() {
    // lupdate merges the texts of the sources into a copy of the file: a text without German
    // stays unfinished, one the sources no longer have is dropped.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString original = QStringLiteral(TW_SOURCE_DIR "/translations/tagwright_de.ts");
    const QString copy = dir.filePath(QStringLiteral("tagwright_de.ts"));
    QVERIFY(QFile::copy(original, copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(TW_LUPDATE),
                  {QStringLiteral("-tr-function-alias"), QStringLiteral("tr+=tx"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(TW_SOURCE_DIR "/editor"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    QFile before(original), after(copy);
    QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    const QByteArray merged = after.readAll();
    QVERIFY2(!merged.contains("type=\"unfinished\""), merged.constData());
    QCOMPARE(merged, before.readAll());
}

QTEST_GUILESS_MAIN(TestTranslationFile)
#include "tst_translationfile.moc"
