// A program may carry several compiled translations of one language; a text is looked up in
// each of them by its context, and one never answers for another's.
#include "Translations.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // First, while nothing is loaded yet: threads that look up at the same moment all get the
    // translation.
    void threadsLookUpAtOnce() {
        constexpr int threads = 8;
        std::atomic<int> waiting{threads};
        std::atomic<int> wrong{0};
        std::vector<std::thread> all;
        for (int i = 0; i < threads; ++i)
            all.emplace_back([&] {
                waiting.fetch_sub(1);
                while (waiting.load() > 0) {
                }
                for (int n = 0; n < 200; ++n)
                    if (translated(GermanLanguage, "UiMessages", "Row %3d   Col: %3d", "2") !=
                        QStringLiteral("Zeile: %3d   Spalte: %3d"))
                        wrong.fetch_add(1);
            });
        for (std::thread& t : all)
            t.join();
        QCOMPARE(wrong.load(), 0);
    }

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
