// A program may carry several compiled translations of one language; a text is looked up in
// each of them by its context, and one never answers for another's.
#include "Translations.h"

#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyCarriedTranslationAnswers_data() {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("disambiguation");
        QTest::addColumn<QString>("german");
        QTest::newRow("the editor's numbered message")
            << QByteArray("UiMessages") << QByteArray("Row %3d   Col: %3d") << QByteArray("2")
            << QString("Zeile: %3d   Spalte: %3d");
        QTest::newRow("Chromaset's window")
            << QByteArray("ColorWindow") << QByteArray("Quit") << QByteArray() << QString("Beenden");
        QTest::newRow("Chromaset's settings")
            << QByteArray("ColorSettings") << QByteArray("%1 is not a regular file; it is not read.")
            << QByteArray() << QString::fromUtf8("%1 ist keine gewöhnliche Datei und wird nicht gelesen.");
        // The same English text in another window is not that window's.
        QTest::newRow("a window without the text")
            << QByteArray("AboutBox") << QByteArray("Quit") << QByteArray() << QString("Quit");
        QTest::newRow("a context neither has")
            << QByteArray("NoSuchWindow") << QByteArray("Quit") << QByteArray() << QString("Quit");
    }
    void everyCarriedTranslationAnswers() {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, disambiguation);
        QFETCH(QString, german);
        const char* d = disambiguation.isEmpty() ? nullptr : disambiguation.constData();
        QCOMPARE(translated(GermanLanguage, context.constData(), source.constData(), d), german);
        QCOMPARE(translated(EnglishLanguage, context.constData(), source.constData(), d),
                 QString::fromUtf8(source));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
