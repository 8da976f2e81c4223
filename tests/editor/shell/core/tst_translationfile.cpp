// Every text the editor's sources mark for translation (tr(), the windows' tx(), the numbered
// messages) has its German entry in translations/tagwright_de.ts, and the file holds no entry
// the sources no longer have: a new text cannot ship untranslated.
#include "support/TranslationFileCheck.h"

#include <QTest>

class TestTranslationFile : public QObject {
    Q_OBJECT
private slots:
    void everySourceTextIsTranslated();
};

void TestTranslationFile::everySourceTextIsTranslated() {
    checkTranslationFileIsCurrent(QStringLiteral(TW_SOURCE_DIR "/editor"),
                                  QStringLiteral(TW_SOURCE_DIR "/translations/tagwright_de.ts"));
}

QTEST_GUILESS_MAIN(TestTranslationFile)
#include "tst_translationfile.moc"
