// The search-engine check in the main window: the questions it asks, the result window's rows
// and score, the info windows, and the meta tag templates it inserts.
#include "checks/core/SeoCheck.h"
#include "checks/ui/SeoCheckWindow.h"
#include "checks/ui/SeoRulesWindow.h"
#include "checks/ui/SeoWiringUi.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Stands in for the site lookup, so the reachability rule gets its answer without any network. The
// check finds it through setSiteProbe, and a test reads the recorded addresses afterwards to see
// whether and with what text it was consulted.
struct FakeProbe : SiteProbe {
    // No test changes this value. The unreachable case is produced by giving no address at all,
    // and then the probe is not consulted.
    bool answer = true;
    QStringList asked;
    bool canReach(const QString& address) override {
        // The address is noted before answering, so an empty list after a run proves that no
        // lookup took place.
        asked << address;
        return answer;
    }
};

// A start page that passes every rule the page itself can pass.
QString goodPage() {
    // 320 words keep the page above the limit of 300 that the window's advice names.
    QStringList w;
    for (int i = 0; i < 320; ++i)
        w << QStringLiteral("wort");
    // The description is 90 filler characters plus the 10 of " in Berlin", so exactly 100, the
    // lower end of the advised 100 to 160. The title text has 41 characters, inside 30 to 60.
    // Changing any of these texts shifts the figures that fullyOptimizedPageThenTemplates
    // compares.
    return QStringLiteral("<html>\r\n<head>\r\n<title>Hotel Berlin: rooms in the middle of town</title>\r\n"
                          "<meta name=\"description\" content=\"") +
           QString(90, 'x') +
           QStringLiteral(" in Berlin\" />\r\n<meta name=\"keywords\" content=\"berlin\">\r\n</head>\r\n"
                          "<body>\r\n<h1>Berlin</h1>\r\n<p>") +
           w.join(' ') +
           QStringLiteral(
               "</p>\r\n<a href=\"http://www.berlin.de/\">b</a><img src=\"a.png\">\r\n</body>\r\n</html>");
}

// Fails the page rules on purpose: no meta tags, no heading, no image and a title of five
// characters. The capital TITLE tag also shows that tag names are matched in either case, since
// the title's length is still reported. The link uses https, and the expected link count for this
// page is 0.
QString shortPage() {
    return QStringLiteral("<html>\r\n<head>\r\n<TITLE>Short</TITLE>\r\n</head>\r\n<body>\r\n"
                          "<a href=\"https://x.de\">x</a>\r\n</body>\r\n</html>");
}

} // namespace

// Each test builds a real main window, scripts the answers to the coming prompts, runs the command
// through runCheck and then compares what was asked and shown. Modal dialogs do not wait for a
// user: a queued function receives the dialog, reads or clicks its widgets and returns the result
// code. Checks on an open dialog therefore happen inside those functions, while the comparisons
// follow in the test body, because QCOMPARE in a lambda would leave just the lambda.
class TestSeoWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Registered by pointer, so it has to live as long as a check can run. As a member it outlasts
    // every test function.
    FakeProbe probe;

    // The file is opened without the Text flag, so the CR LF pairs in the pages reach the disk
    // unchanged on each platform. WriteOnly truncates, which lets several tests reuse the name
    // index.html in the shared folder. If the file can't be opened, the path is returned all the
    // same.
    QString writePage(const QString& name, const QString& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
        return path;
    }

    // The entry is hidden, and Qt keeps an invisible action disabled, which the window's
    // command runner refuses; the test shows the entry for the run and hides it again.
    static bool runCheck(MainWindow& w) {
        QAction* a = w.action("SEOCheck1");
        if (!a) return false;
        a->setVisible(true);
        // The result is kept in a variable so that the entry can be hidden again before returning,
        // whether or not the command ran.
        const bool ran = w.runCommand("SEOCheck1");
        a->setVisible(false);
        return ran;
    }

    // Builds the main window with the check attached and opens a page in it. An empty name opens
    // nothing, which gives a window whose text has no file. Tests that need a certain language set
    // it after this call, because start-up loads the language from the settings and would
    // overwrite an earlier choice.
    std::unique_ptr<MainWindow> window(const QString& name, const QString& text) {
        auto w = makeTestWindow(dir.filePath("win"));
        attachSeoCheck(*w);
        if (!name.isEmpty()) w->openFile(writePage(name, text));
        return w;
    }

private slots:
    void init() {
        // Qt Test calls init before every test function and every data row. The fresh object
        // empties the list of addresses and restores the answer, so one test's lookups can't be
        // counted in the next.
        probe = FakeProbe();
        setSiteProbe(&probe);
    }
    // Runs after a failed test too, so the registered pointer never outlives a single test.
    void cleanup() { setSiteProbe(nullptr); }

    void entryStaysHiddenButBound() {
        ScriptedWindowPrompts p;
        auto w = window({}, {});
        QAction* a = w->action("SEOCheck1");
        QVERIFY(a);
        QVERIFY(!a->isVisible());
        // Qt disables an action while it is invisible; shown, the bound entry is enabled.
        a->setVisible(true);
        QVERIFY(a->isEnabled());
        QCOMPARE(a->text(), QStringLiteral("SEO Check"));
    }

    void germanQuestions() {
        // Declared before the window, so it is destroyed after it and can still receive a prompt
        // raised while the window goes away. The other tests keep the same order.
        ScriptedWindowPrompts p;
        auto w = window("index.html", goodPage());
        setUiLanguage(0);
        // Drops whatever was recorded while the window was being built, so that the indexes into
        // the asked list start with the first question of the check itself.
        p.clear();
        p.inputAnswers << QString("Berlin") << QString("www.hotel-berlin.de");
        QVERIFY(runCheck(*w));
        // Two questions plus the result window: dialogs are recorded in the same list as the input
        // prompts, in the order in which they appear.
        QCOMPARE(p.asked.size(), 3);
        QCOMPARE(p.asked[0].text, QString("Suchbegriff:"));
        QCOMPARE(p.asked[1].text, QString("Webseite:"));
        setUiLanguage(1);
    }

    void fullyOptimizedPageThenTemplates() {
        ScriptedWindowPrompts p;
        auto w = window("index.html", goodPage());
        setUiLanguage(1);
        p.clear();
        p.inputAnswers << QString("Berlin") << QString("www.hotel-berlin.de");
        // The impossible score -1 and the false flags make the comparisons fail if the dialog
        // function is never called.
        int scoreBefore = -1, scoreAfter = -1;
        int scoreSitemap = -1;
        bool ticks = false;
        QStringList values;
        // Points at the window after it has closed. Reading it at the end of the test relies on
        // the main window's check keeping its result window alive between runs.
        SeoCheckWindow* used = nullptr;
        QString rating, caption, access, percent;
        bool fullBar = false;
        p.dialogAnswers << [&](QDialog& d) {
            // The cast is unchecked, so the queued functions have to stand in the order in which
            // the dialogs open.
            auto& f = static_cast<SeoCheckWindow&>(d);
            used = &f;
            caption = f.windowTitle();
            access = f.adviceLabel(SeoRule::Access)->text();
            // isHidden reports a widget's own hidden state, whereas isVisible would also be false
            // whenever the parent window is not on screen. The marks can thus be judged even if
            // the dialog was never really shown.
            ticks = !f.tickMark(SeoRule::Access)->isHidden() && f.crossMark(SeoRule::Access)->isHidden() &&
                    !f.tickMark(SeoRule::TitleLength)->isHidden() &&
                    !f.tickMark(SeoRule::WordCount)->isHidden() &&
                    !f.tickMark(SeoRule::Description)->isHidden() &&
                    !f.tickMark(SeoRule::DescriptionLength)->isHidden() &&
                    !f.tickMark(SeoRule::Keywords)->isHidden() &&
                    !f.tickMark(SeoRule::HeadingKeyword)->isHidden() &&
                    !f.tickMark(SeoRule::TitleKeyword)->isHidden() &&
                    !f.tickMark(SeoRule::DescriptionKeyword)->isHidden() &&
                    !f.tickMark(SeoRule::Links)->isHidden() && !f.tickMark(SeoRule::Images)->isHidden() &&
                    f.crossMark(SeoRule::TitleLength)->isHidden() &&
                    f.crossMark(SeoRule::DescriptionKeyword)->isHidden();
            // Copied out as text while the dialog is open, in an order that the expected list
            // further down has to match.
            values << f.valueLabel(SeoRule::Links)->text() << f.valueLabel(SeoRule::Images)->text()
                   << f.valueLabel(SeoRule::WordCount)->text() << f.valueLabel(SeoRule::TitleLength)->text()
                   << f.valueLabel(SeoRule::DescriptionLength)->text();
            scoreBefore = f.score();
            // The page can't prove a sitemap or a mobile version, so the user ticks these two by
            // hand. Clicking goes through the same signals as a real click, and the score is read
            // after each one to see that it is recalculated at once.
            f.sitemapCheck()->click();
            scoreSitemap = f.score();
            f.mobileCheck()->click();
            scoreAfter = f.score();
            rating = f.ratingEdit()->text();
            percent = f.scoreLabel()->text();
            // The second condition keeps a panel without a width from passing, as 0 == 0 would
            // otherwise count as a full bar.
            fullBar = f.barWidth() == f.scorePanel()->width() && f.scorePanel()->width() > 0;
            f.createMetaButton()->click();
            // Hands on the code that the button has just set, so the run ends as it would for a
            // user who pressed it. The tests that return ResultOk instead expect the page to stay
            // unchanged.
            return f.result();
        };
        QVERIFY(runCheck(*w));
        // The start page is not asked about; the keyword and the address are.
        QCOMPARE(p.asked.size(), 3);
        QCOMPARE(p.asked[0].caption, QString("Google"));
        QCOMPARE(p.asked[0].text, QString("Keyword:"));
        QCOMPARE(p.asked[1].caption, QString("Url"));
        QCOMPARE(p.asked[1].text, QString("Honepage:"));
        QCOMPARE(p.asked[2].text, QString("SeoCheckWindow"));
        // One lookup per run, with the address exactly as typed and no scheme put in front.
        QCOMPARE(probe.asked, QStringList{"www.hotel-berlin.de"});
        QCOMPARE(caption, QString("SEO Check: www.hotel-berlin.de"));
        // The keyword was typed as "Berlin" and the address holds "berlin", so this comparison
        // ignores case.
        QCOMPARE(access, QString("accessible and contains keyword"));
        QVERIFY(ticks);
        // Lines are glued where CR LF stood: the heading joins the first word.
        QCOMPARE(values, QStringList({"1", "1", "320", "48", "101"}));
        // All eleven rules that need no tick by hand are met here and give 91. The sitemap adds 7
        // to reach 98, and the mobile version brings the last 2, so the scale ends at exactly 100.
        QCOMPARE(scoreBefore, 91);
        QCOMPARE(scoreSitemap, 98);
        QCOMPARE(scoreAfter, 100);
        QCOMPARE(rating, QString("Website fully optimized"));
        QCOMPARE(percent, QString("100%"));
        QVERIFY(fullBar);

        const QString text = w->buffer().text();
        // The templates go directly behind the title and are followed by an empty line and then
        // the page's own description tag, which is kept rather than replaced.
        QVERIFY(
            text.contains("</title>\r\n<meta name=\"description\" content=\"Enter a description here\" />\r\n"
                          "<meta name=\"keywords\" content=\"Enter keywords here\" />\r\n\r\n<meta"));
        QCOMPARE(w->buffer().selText(), QString("<meta name=\"description\""));
        QVERIFY(w->buffer().isModified());

        // Closing cleared the user's answers for the next run.
        QVERIFY(used);
        QVERIFY(!used->sitemapCheck()->isChecked());
        QVERIFY(!used->mobileCheck()->isChecked());
    }

    void poorPageInGermanWithoutAddress() {
        ScriptedWindowPrompts p;
        auto w = window("index.htm", shortPage());
        setUiLanguage(0); // start-up took the language from the settings
        p.clear();
        // std::nullopt is a cancelled question, unlike an empty string, which is an answer.
        // Cancelling the address does not end the check: the window still opens and reports the
        // site as unreachable.
        p.inputAnswers << QString("Berlin") << std::nullopt;
        QStringList texts;
        int score = -1;
        bool crosses = false;
        p.dialogAnswers << [&](QDialog& d) {
            auto& f = static_cast<SeoCheckWindow&>(d);
            texts << f.adviceLabel(SeoRule::Access)->text() << f.adviceLabel(SeoRule::Keywords)->text()
                  << f.adviceLabel(SeoRule::HeadingKeyword)->text()
                  << f.adviceLabel(SeoRule::TitleKeyword)->text() << f.ruleLabel(SeoRule::TitleLength)->text()
                  << f.valueLabel(SeoRule::TitleLength)->text() << f.valueLabel(SeoRule::Links)->text()
                  << f.sitemapCheck()->text() << f.createMetaButton()->text() << f.ratingEdit()->text()
                  << f.scoreLabel()->text();
            crosses =
                f.tickMark(SeoRule::Access)->isHidden() && !f.crossMark(SeoRule::Access)->isHidden() &&
                !f.crossMark(SeoRule::Links)->isHidden() && !f.crossMark(SeoRule::TitleLength)->isHidden() &&
                !f.crossMark(SeoRule::Description)->isHidden() && !f.crossMark(SeoRule::Images)->isHidden();
            score = f.score();
            return int(SeoCheckWindow::ResultOk);
        };
        // Taken before the run, so the comparison at the end shows that closing with OK writes
        // nothing into the page.
        const QString before = w->buffer().text();
        QVERIFY(runCheck(*w));
        QVERIFY(probe.asked.isEmpty());
        QCOMPARE(texts, QStringList({"nicht erreichbar", "Vorhanden, aber enthält nicht Suchbegriff",
                                     "fehlt oder Suchbegriff nicht enthalten",
                                     "fehlt oder Suchbegriff nicht enthalten", "Title Länge", "12", "0",
                                     "                Sollte vorhanden sein", "META Tags erstellen",
                                     "Webseite muss noch optimiert werden", "0%"}));
        QVERIFY(crosses);
        QCOMPARE(score, 0);
        QCOMPARE(w->buffer().text(), before);
    }

    void reachableAddressWithoutKeyword() {
        ScriptedWindowPrompts p;
        auto w = window("index.html", shortPage());
        setUiLanguage(1);
        p.clear();
        p.inputAnswers << QString("Berlin") << QString("www.hotel.de");
        QString access;
        int score = -1;
        bool cross = false;
        p.dialogAnswers << [&](QDialog& d) {
            auto& f = static_cast<SeoCheckWindow&>(d);
            access = f.adviceLabel(SeoRule::Access)->text();
            cross = !f.crossMark(SeoRule::Access)->isHidden();
            score = f.score();
            return int(SeoCheckWindow::ResultOk);
        };
        runCheck(*w);
        QCOMPARE(access, QString("accessible but does not contain keyword"));
        QVERIFY(cross);
        QCOMPARE(score, 7);
    }

    void otherNamesAreAskedAbout() {
        ScriptedWindowPrompts p;
        auto w = window("Index.html", shortPage());
        setUiLanguage(1);
        p.clear();
        p.messageAnswers << MsgAnswer::No;
        QVERIFY(runCheck(*w));
        // After No the check stops at once: no keyword question, no window. The command still
        // counts as run.
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked[0].kind, MsgKind::Confirmation);
        QCOMPARE(p.asked[0].buttons, MsgButtons::YesNo);
        QCOMPARE(p.asked[0].caption, QString("Penwick"));
        QCOMPARE(p.asked[0].text, QString("Is Index.html the index page of our web site?"));

        p.clear();
        p.messageAnswers << MsgAnswer::Yes;
        // Two empty answers are accepted and lead on to the window, which is why the list then
        // holds four entries: the confirmation, the keyword, the address and the window.
        p.inputAnswers << QString() << QString();
        QVERIFY(runCheck(*w));
        QCOMPARE(p.asked.size(), 4);
        QCOMPARE(p.asked[3].text, QString("SeoCheckWindow"));
    }

    void nothingWithoutTextOrFile() {
        ScriptedWindowPrompts p;
        // Blanks and line ends alone count as no text. The command is accepted and returns without
        // a single prompt.
        auto w = window("index.html", "  \r\n ");
        p.clear();
        QVERIFY(runCheck(*w));
        QVERIFY(p.asked.isEmpty());

        auto u = window({}, {});
        // The opposite case: there is text, but it was never saved under a name, and again nothing
        // is asked.
        u->buffer().setText("<html><title>t</title></html>");
        p.clear();
        QVERIFY(runCheck(*u));
        QVERIFY(p.asked.isEmpty());
    }

    void closingTheWindowLeavesThePage() {
        ScriptedWindowPrompts p;
        auto w = window("index.html", shortPage());
        // Clears the flag first, so that a modified buffer at the end could have come just from
        // the check.
        w->buffer().setModified(false);
        p.clear();
        p.inputAnswers << QString("x") << QString("www.x.de");
        p.dialogAnswers << [](QDialog& d) {
            d.reject();
            return d.result();
        };
        runCheck(*w);
        QCOMPARE(w->buffer().text(), shortPage());
        QVERIFY(!w->buffer().isModified());
    }

    // The rule13 column holds the text of the last of the 13 rules. Comparing that one along with
    // the count shows that the list is complete to its end in both languages.
    void infoWindowAndHelp_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("rule13");
        QTest::newRow("English")
            << 1 << "Requirements (index.html)"
            << "An optimnized version of your website for mobile divices should be available.";
        QTest::newRow("German")
            << 0 << "Anforderungen an Ihre Startseite (meist Index.html)"
            << "Ihre Webseite sollte über eine für mobile Endgeräte optimierte Version verfügen.";
    }
    void infoWindowAndHelp() {
        QFETCH(int, language);
        ScriptedWindowPrompts p;
        auto w = window("index.html", shortPage());
        setUiLanguage(language);
        int topic = 0;
        // Replaces the window's help callback, so F1 is caught as a topic number and no help
        // viewer opens.
        w->showHelp = [&](int t) { topic = t; };
        p.clear();
        p.inputAnswers << QString() << QString();
        QString infoTitle, infoCaption, rule13, hint;
        int rules = 0;
        p.dialogAnswers << [&](QDialog& d) {
            auto& f = static_cast<SeoCheckWindow&>(d);
            hint = f.rulesButton()->toolTip();
            QTest::keyClick(&f, Qt::Key_F1);
            // The click opens the rules window from inside this function, so the next queued
            // function runs to its end before this one goes on.
            f.rulesButton()->click();
            return int(SeoCheckWindow::ResultOk);
        };
        p.dialogAnswers << [&](QDialog& d) {
            auto& info = static_cast<SeoRulesWindow&>(d);
            infoCaption = info.windowTitle();
            infoTitle = info.titleLabel()->text();
            rules = int(info.ruleLabels().size());
            // Calling last() on an empty list is not allowed, so a missing list gives an empty
            // text and fails in the comparison instead of crashing the test.
            rule13 = rules > 0 ? info.ruleLabels().last()->text() : QString();
            info.okButton()->click();
            return info.result();
        };
        runCheck(*w);
        QCOMPARE(p.asked.size(), 4);
        QCOMPARE(p.asked[3].text, QString("SeoRulesWindow"));
        QCOMPARE(infoCaption, QString("Info SEO"));
        QTEST(infoTitle, "title");
        QTEST(rule13, "rule13");
        QCOMPARE(rules, 13);
        QCOMPARE(hint, QString("SEO Info"));
        QCOMPARE(topic, 220);
    }

    // Every text the window shows for one run, in each language: the German ones word for word
    // as the German interface has always had them.
    void windowTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        // The list follows the order in which windowTexts collects the labels: 3 for the head, 20
        // for the rules and 7 for the lower part, 30 in all. A new rule or label needs its texts
        // at the same place in both rows.
        QTest::newRow("English") << 1
                                 << QStringList{"Search Engine Optimization",
                                                "Result:",
                                                "Website needs optimization",
                                                "Url",
                                                "accessible but does not contain keyword",
                                                "Title Length",
                                                "Should have 30 up to 60 chars",
                                                "Text Length",
                                                "Should have more than 300 words",
                                                "Meta Tag Description",
                                                "Should be available",
                                                "Description Length",
                                                "Should have 100 up to 160 chars",
                                                "Meta Tag Keywords",
                                                "Exists but does not contains keyword",
                                                "H1 Tag",
                                                "Contains keyword",
                                                "Title Tag",
                                                "Contains keyword",
                                                "Description",
                                                "Contains keyword",
                                                "External links",
                                                "Images",
                                                "Sitemap available?",
                                                "                Should be available",
                                                "Mobile Version available?",
                                                "                Should be available",
                                                "OK",
                                                "Create META Tags",
                                                "SEO Info"};
        QTest::newRow("German") << 0
                                << QStringList{"Suchmaschinen-Optimierung",
                                               "Ergebnis:",
                                               "Webseite muss noch optimiert werden",
                                               "Url",
                                               "erreichbar, aber Suchbegriff nicht enthalten",
                                               "Title Länge",
                                               "Sollten 30 bis 60 Zeichen sein",
                                               "Text Länge",
                                               "Sollten mehr als 300 Wörter sein",
                                               "Meta-Tag description",
                                               "Sollte vorhanden sein",
                                               "Description Länge",
                                               "Sollte 100 bis 160 Zeichen umfassen",
                                               "Meta-Tag keywords",
                                               "Vorhanden, aber enthält nicht Suchbegriff",
                                               "H1 Tag",
                                               "Enthält Suchbegriff",
                                               "Title-Tag",
                                               "fehlt oder Suchbegriff nicht enthalten",
                                               "Beschreibung",
                                               "fehlt oder Suchbegriff nicht enthalten",
                                               "Externe Links",
                                               "Bilder",
                                               "Sitemap vorhanden?",
                                               "                Sollte vorhanden sein",
                                               "Mobile Version verfügbar?",
                                               "                Sollte vorhanden sein",
                                               "OK",
                                               "META Tags erstellen",
                                               "SEO Info"};
    }
    void windowTexts() {
        QFETCH(int, language);
        ScriptedWindowPrompts p;
        // Built directly, without a main window, a page or any question, so the texts depend on
        // just the language and the measures given here.
        SeoCheckWindow f;
        SeoMeasures m;
        // With these two set, the address is reachable but lacks the keyword, and the heading has
        // it. The title and the description lack it, which the German row shows with a different
        // advice text, while the English row expects the same words for all three.
        m.isOnline = true;
        m.headingHasKeyword = true;
        f.setLanguage(language);
        f.setMeasures(m);
        f.show();
        QStringList shown;
        shown << f.headingLabel()->text() << f.ratingLabel()->text() << f.ratingEdit()->text();
        for (int r = 0; r < SeoRuleCount; ++r) {
            const auto rule = SeoRule(r);
            shown << f.ruleLabel(rule)->text();
            // The rules for links and images have no advice label, because they show a count
            // instead. The pointer is null for them and has to be tested.
            if (f.adviceLabel(rule)) shown << f.adviceLabel(rule)->text();
        }
        shown << f.sitemapLabel()->text() << f.sitemapCheck()->text() << f.mobileLabel()->text()
              << f.mobileCheck()->text() << f.okButton()->text() << f.createMetaButton()->text()
              << f.rulesButton()->toolTip();
        QTEST(shown, "texts");
    }

    // The window is made once: opened again after the language changed, it speaks the new one.
    void rulesWindowFollowsTheLanguage() {
        ScriptedWindowPrompts p;
        auto w = window("index.html", shortPage());
        QStringList titles;
        // The third pass goes back to English, so a window that adapts just once, or keeps the
        // texts from its first opening, would fail.
        for (int language : {1, 0, 1}) {
            setUiLanguage(language);
            p.clear();
            p.inputAnswers << QString() << QString();
            p.dialogAnswers << [](QDialog& d) {
                static_cast<SeoCheckWindow&>(d).rulesButton()->click();
                return int(SeoCheckWindow::ResultOk);
            };
            p.dialogAnswers << [&](QDialog& d) {
                titles << static_cast<SeoRulesWindow&>(d).titleLabel()->text();
                return int(QDialog::Accepted);
            };
            runCheck(*w);
        }
        QCOMPARE(titles, QStringList({"Requirements (index.html)",
                                      "Anforderungen an Ihre Startseite (meist Index.html)",
                                      "Requirements (index.html)"}));
        setUiLanguage(1);
    }
};

// The tests create real widgets and send them clicks and keys, so they need the full QApplication
// that this macro sets up. The moc file is included below because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestSeoWindows)
#include "tst_seowindows.moc"
