// The numbered messages come through the translation files with the very texts they had when
// they were written out as two lists (tests/fixtures/messages/numbered.json), and a lookup
// falls back to English where a language has no entry.
#include "Translations.h"
#include "shell/core/UiMessages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Checks the message lookups against the two language lists of the fixture. initTestCase reads the
// fixture once into m_expected, and the tests that compare whole lists take the "de" or "en" array
// from it. Qt Test runs initTestCase first and skips the other tests when it fails, so they may
// index both arrays up to UiMessageCount without looking at their sizes again.
class TestUiMessages : public QObject {
    Q_OBJECT

    QJsonObject m_expected;

private slots:
    void initTestCase() {
        QFile f(TW_FIXTURES "/messages/numbered.json");
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_expected = QJsonDocument::fromJson(f.readAll()).object();
        QCOMPARE(m_expected.value("de").toArray().size(), UiMessageCount);
        QCOMPARE(m_expected.value("en").toArray().size(), UiMessageCount);
    }

    void everyNumberKeepsItsTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("key");
        QTest::newRow("German") << GermanLanguage << "de";
        QTest::newRow("English") << EnglishLanguage << "en";
        // Language 7 has no texts of its own, so its row is measured against the English list.
        QTest::newRow("a language without a file") << 7 << "en";
    }
    void everyNumberKeepsItsTexts() {
        QFETCH(int, language);
        QFETCH(QString, key);
        const QJsonArray expected = m_expected.value(key).toArray();
        const QStringList& list = uiMessagesIn(language);
        QCOMPARE(list.size(), UiMessageCount);
        // uiMessage(n) takes no language and reads the one set for the process, so that is
        // switched for the loop and put back afterwards.
        const int saved = uiLanguage();
        setUiLanguage(language);
        for (int n = 0; n < UiMessageCount; ++n) {
            QCOMPARE(list.at(n), expected.at(n).toString());
            QCOMPARE(uiMessage(n), expected.at(n).toString());
            QCOMPARE(uiMessageIn(language, n), expected.at(n).toString());
        }
        setUiLanguage(saved);
        // Valid numbers run from 0 to UiMessageCount - 1; one step outside at either end gives an
        // empty text.
        QCOMPARE(uiMessage(-1), QString());
        QCOMPARE(uiMessage(UiMessageCount), QString());
    }

    // "Print" is two German texts; the number tells them apart.
    void oneEnglishTextTwoGermanOnes() {
        const QJsonArray de = m_expected.value("de").toArray();
        const QJsonArray en = m_expected.value("en").toArray();
        QList<int> prints;
        for (int n = 0; n < UiMessageCount; ++n)
            if (en.at(n).toString() == "Print") prints.append(n);
        // Exactly two hits are required before prints[0] and prints[1] are read.
        QCOMPARE(prints.size(), 2);
        QVERIFY(de.at(prints[0]).toString() != de.at(prints[1]).toString());
        for (int n : prints)
            QCOMPARE(translated(GermanLanguage, "UiMessages", "Print", QByteArray::number(n).constData()),
                     de.at(n).toString());
    }

    void lookupsFallBackToEnglish() {
        QCOMPARE(translated(GermanLanguage, "UiMessages", "No such text", "0"), QString("No such text"));
        QCOMPARE(translated(7, "UiMessages", "Row %3d   Col: %3d", "2"), QString("Row %3d   Col: %3d"));
        // The literal is split because a hex escape takes in every hex digit that follows, and "e"
        // is one.
        QCOMPARE(translated(GermanLanguage, "UiMessages",
                            "Gr\xC3\xB6\xC3\x9F"
                            "e"),
                 QString::fromUtf8("Größe"));
        QCOMPARE(languageCode(GermanLanguage), QString("de"));
        QCOMPARE(languageCode(42), QString("en"));
    }
};

QTEST_MAIN(TestUiMessages)
#include "tst_uimessages.moc"
