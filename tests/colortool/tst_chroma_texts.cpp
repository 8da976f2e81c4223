// Every text the colour tool shows, in German and in English, character for character: the
// window with its menu and tips, the status line, the messages, the about box, the start
// screen and the help windows, against tests/fixtures/chromaset/texts-<code>.txt.
// TW_WRITE_CHROMA_TEXTS=<folder> writes the texts found there instead of comparing. And every
// text the sources hand to tx() has its German entry in translations/chromaset_de.ts.
#include "ScriptedChromaPrompts.h"
#include "../support/TranslationFileCheck.h"

#include "core/ColorSettings.h"
#include "ui/AboutBox.h"
#include "ui/ColorWindow.h"
#include "ui/HelpWindow.h"
#include "ui/StartScreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// One line per text: where it sits, a tab, the text with its line breaks written as \n.
struct TextList {
    QStringList lines;
    void add(const QString& place, const QString& text) {
        if (text.isEmpty()) return;
        QString t = text;
        t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        lines << place + u'\t' + t;
    }
};

// The texts of one window by the classes of its controls, which stay what they are when the
// controls are renamed: "QLabel#2:text", "QAction#5:tip".
void collectWindow(TextList& out, const QString& window, QWidget* root) {
    out.add(window + QStringLiteral(":title"), root->windowTitle());
    QMap<QString, int> counts;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // A menu is a window of its own that belongs to this one.
        if (w->window() != root && !qobject_cast<QMenu*>(w)) continue;
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (cls.startsWith(QLatin1String("Q")) && !w->inherits("QLabel") && !w->inherits("QAbstractButton") &&
            !w->inherits("QLineEdit") && !w->inherits("QMenu") && w->toolTip().isEmpty() &&
            w->accessibleName().isEmpty())
            continue;
        const QString at = window + u'/' + cls + u'#' + QString::number(counts[cls]++);
        out.add(at + QStringLiteral(":tip"), w->toolTip());
        out.add(at + QStringLiteral(":name"), w->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(w)) out.add(at + QStringLiteral(":text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            out.add(at + QStringLiteral(":text"), button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            out.add(at + QStringLiteral(":placeholder"), edit->placeholderText());
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            out.add(at + QStringLiteral(":title"), menu->title());
            int index = 0;
            for (QAction* a : menu->actions()) {
                const QString action = at + QStringLiteral("/action#") + QString::number(index++);
                out.add(action + QStringLiteral(":text"), a->text());
                out.add(action + QStringLiteral(":tip"), a->toolTip());
            }
        }
    }
}

} // namespace

class TestChromaTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void everySourceTextIsTranslated();

private:
    QStringList textsIn(int language);
    QTemporaryDir configHome;
    ScriptedChromaPrompts prompts;
};

void TestChromaTexts::initTestCase() {
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    // Nothing listens there: the start-up check finds no update.
    qputenv("TAGWRIGHT_UPDATE_URL", "http://127.0.0.1:9");
}

QStringList TestChromaTexts::textsIn(int language) {
    QDir(chroma::dataFolderPath()).removeRecursively();
    TextList out;
    {
        ColorWindow form;
        form.arguments = {QStringLiteral("html")};
        form.systemLanguageName = QStringLiteral("English");
        form.programFileName = QStringLiteral("chromaset");
        QSignalSpy done(&form, &ColorWindow::updateCheckFinished);
        form.show();
        if (!done.wait(15000)) return {};
        language == 0 ? form.chooseGerman() : form.chooseEnglish();
        form.copyRgb(); // the status line tells of the copy
        collectWindow(out, QStringLiteral("window"), &form);

        // Every message the window can give, in the order they come, with the addresses it opens.
        prompts.asked.clear();
        form.redEdit()->clear();
        form.convertChannels(); // a channel left empty
        form.redEdit()->setText(QStringLiteral("300"));
        form.convertChannels();                       // out of range
        form.redEdit()->setText(QStringLiteral("x")); // no number
        form.convertChannels();
        form.htmlEdit()->clear();
        form.convertHtml(); // no code
        form.htmlEdit()->setText(QStringLiteral("#12345g"));
        form.convertHtml(); // no colour
        form.tcolorEdit()->setText(QStringLiteral("nothing"));
        form.convertTColor(); // no colour value
        prompts.urlsOpen = false;
        form.openUpdatePage(); // no browser
        prompts.urlsOpen = true;
        // A folder where the settings file should be: saving fails.
        QDir().mkpath(chroma::settingsFilePath(chroma::dataFolderPath()));
        form.saveSettings();
        int index = 0;
        for (const ScriptedChromaPrompts::Asked& a : prompts.asked) {
            const QString at = a.what + u'#' + QString::number(index++);
            out.add(at + QStringLiteral(":caption"), a.caption);
            out.add(at + QStringLiteral(":text"), a.text);
        }
        QDir(chroma::dataFolderPath()).removeRecursively();

        prompts.dialogAnswers.enqueue([&](QDialog& box) {
            box.show();
            collectWindow(out, QStringLiteral("about"), &box);
            box.hide();
            return int(QDialog::Accepted);
        });
        form.showAbout();
        form.close();
    }
    StartScreen start;
    start.setLanguage(language);
    start.show();
    collectWindow(out, QStringLiteral("start"), &start);
    start.tickTimer().stop();
    if (language == 0) {
        HelpWindow help(0);
        collectWindow(out, QStringLiteral("help"), &help);
    } else {
        HelpWindow help(1);
        collectWindow(out, QStringLiteral("help"), &help);
    }
    return out.lines;
}

void TestChromaTexts::texts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << 0 << QStringLiteral("de");
    QTest::newRow("English") << 1 << QStringLiteral("en");
}

void TestChromaTexts::texts() {
    QFETCH(int, language);
    QFETCH(QString, code);
    const QStringList found = textsIn(language);
    QVERIFY(found.size() > 30);
    const QString name = QStringLiteral("texts-%1.txt").arg(code);
    const QString target = qEnvironmentVariable("TW_WRITE_CHROMA_TEXTS");
    if (!target.isEmpty()) {
        QFile f(target + u'/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((found.join(u'\n') + u'\n').toUtf8());
        QSKIP("texts written, not compared");
    }
    QFile f(QStringLiteral(TW_FIXTURES "/chromaset/") + name);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QStringList expected = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (int i = 0; i < qMax(found.size(), expected.size()); ++i)
        QCOMPARE(found.value(i), expected.value(i));
}

void TestChromaTexts::everySourceTextIsTranslated() {
    checkTranslationFileIsCurrent(QStringLiteral(TW_SOURCE_DIR "/colortool"),
                                  QStringLiteral(TW_SOURCE_DIR "/translations/chromaset_de.ts"));
}

QTEST_MAIN(TestChromaTexts)
#include "tst_chroma_texts.moc"
