// The setup dialog's wiring: the file in, the controls, OK writing the file.
#include "shell/core/EditorSettings.h"
#include "shell/core/PasswordStore.h"
#include "shell/core/TextCodec.h"
#include "shell/ui/SetupDialog.h"
#include "support/ScriptedWindowPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QToolButton>

#include <cerrno>
#include <cstring>

namespace {

// In-memory keyring for tests. An empty string counts as nothing stored, so a fresh instance makes
// read() fail and leaves the caller's string untouched; a test that wants the keyring to answer
// must fill stored first.
class RecordingStore : public PasswordStore {
public:
    bool available() override { return true; }
    bool read(QString& password) override {
        if (stored.isEmpty()) return false;
        password = stored;
        return true;
    }
    bool write(const QString& password) override {
        stored = password;
        ++writes;
        return true;
    }
    QString stored;
    int writes = 0;
};

// A keyring that answers the way a real one does: through a nested event loop. It notes
// whether the dialog was already on its way to the screen when it was asked.
class EventLoopStore : public PasswordStore {
public:
    // Both available() and read() go through spin(), so whichever call the dialog makes first, and
    // at whatever moment, is caught.
    bool available() override {
        spin();
        return true;
    }
    bool read(QString& password) override {
        spin();
        password = QStringLiteral("pw");
        return true;
    }
    bool write(const QString&) override { return true; }
    // Not owned, and null until a test sets it: the store is installed before the dialog exists,
    // and calls made until then skip the visibility check.
    QWidget* watched = nullptr;
    // Sticky: one call made while the watched widget is visible leaves it true, however many calls
    // before or after came at a good moment.
    bool askedWhileShowing = false;

private:
    // The visibility test has to come before the loop runs, since events handled inside the loop
    // could change the answer. Qt marks a widget visible before it sends the show event, so a
    // keyring query made from a showEvent handler would be noted here too.
    void spin() {
        if (watched && watched->isVisible()) askedWhileShowing = true;
        QEventLoop loop;
        // The zero timer is queued on the loop itself, so exec() handles what is pending and then
        // returns; without it the loop would have nothing to end it.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

// QVERIFY in a free function returns from this function alone. The failure is recorded, but the
// calling test goes on to its next line.
void writeLines(const QString& path, const QStringList& lines) {
    QVERIFY(writeSettingsLines(path, lines));
}

// Puts a stand-alone executable into dir, which must already exist. The content is a bare shebang
// line, because the tests compare paths and do not start the program; the owner's execute bit is
// what makes it count as a program.
void makeProgram(const QString& dir, const QString& name) {
    QFile f(dir + u'/' + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test. The tests share one temporary folder, the process-wide PATH and the
// process-wide password store, so init() has to put all three into a known state.
class TestSetupDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The same path in each test; init() deletes the file, so a test sees settings there only if
    // it writes them itself.
    QString m_ini;
    QString m_bin;
    QByteArray m_oldPath;

    // A settings file with its 21 lines, where the position alone gives the meaning: index 4 is
    // the password, 6 the login kind, 7 the charset, 8 the browser, 9 to 11 colours, 15 the
    // language, 19 the own site. The r12, r13, r14 and r20 entries are markers named after their
    // index, which must come through a save unchanged.
    QStringList fileLines() const {
        return {QStringLiteral("Courier New"),
                QStringLiteral("14"),
                QStringLiteral("false"),
                QStringLiteral("anna"),
                QStringLiteral("old-pw"),
                QStringLiteral("ftp.example.org"),
                QStringLiteral("UserLogin"),
                QStringLiteral("UTF-8"),
                QStringLiteral("/usr/bin/browser"),
                QStringLiteral("255"),
                QStringLiteral("x"),
                QStringLiteral("1;2;3"),
                QStringLiteral("r12"),
                QStringLiteral("r13"),
                QStringLiteral("r14"),
                QStringLiteral("0"),
                QStringLiteral("UTF-8"),
                QString(),
                QStringLiteral("true"),
                QStringLiteral("http://www.example.org/"),
                QStringLiteral("r20")};
    }

private slots:
    void initTestCase() {
        // Kept as raw bytes so that cleanupTestCase() can put back exactly what was there.
        m_oldPath = qgetenv("PATH");
        m_bin = m_dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(m_bin));
        // PATH is reduced to this one folder, so browsers and FTP clients installed on the machine
        // cannot be found. What the dialog detects is then just what makeProgram() put there.
        qputenv("PATH", m_bin.toLocal8Bit());
    }
    void cleanupTestCase() { qputenv("PATH", m_oldPath); }
    void init() {
        m_ini = m_dir.filePath(QStringLiteral("tagwright.ini"));
        QFile::remove(m_ini);
        // Programs made by an earlier test would still be on PATH and change what the dialog
        // finds, for example the default FTP client.
        for (const char* p : {"firefox", "chromium", "google-chrome", "microsoft-edge", "filezilla"})
            QFile::remove(m_bin + u'/' + QLatin1String(p));
        // The order matters: null first drops any store a test installed, so that the empty
        // password written next goes to the fallback store. That fallback outlives a test, and a
        // password left in it would turn up in the next dialog.
        setPasswordStore(nullptr);
        passwordStore().write(QString());
    }
    // The stores are local variables of the tests, so the global pointer must be taken back before
    // anything asks for a password again.
    void cleanup() { setPasswordStore(nullptr); }

    void fileFillsTheControlsAndOkWritesIt() {
        ScriptedWindowPrompts p;
        RecordingStore keyring;
        // The keyring is still empty here, so its read() fails and the password field has to be
        // filled from the file's "old-pw".
        setPasswordStore(&keyring);
        writeLines(m_ini, fileLines());
        SetupDialog dlg;
        dlg.setLanguage(1);
        dlg.setSettingsFile(m_ini);
        // Colours set between setSettingsFile() and show() stand for what the caller uses now. The
        // checks below find "x" and 3 instead of 128 and 9, so the file is read after this point
        // and wins over them.
        dlg.colorEdit(SetupDialog::AttributeNames)
            ->setText(QStringLiteral("128")); // the caller's current colour
        dlg.colorEdit(SetupDialog::Entities)->setText(QStringLiteral("9"));
        dlg.show();

        QCOMPARE(dlg.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(dlg.fontNameEdit()->text(), QStringLiteral("Courier New"));
        QCOMPARE(dlg.fontSizeBox()->currentText(), QStringLiteral("14"));
        QVERIFY(dlg.lineNumbersOffRadio()->isChecked());
        QCOMPARE(dlg.userEdit()->text(), QStringLiteral("anna"));
        QCOMPARE(dlg.passwordEdit()->text(), QStringLiteral("old-pw"));
        QCOMPARE(dlg.passwordEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(!dlg.anonymousCheck()->isChecked());
        QVERIFY(dlg.userEdit()->isEnabled());
        QCOMPARE(dlg.charsetBox()->currentText(), QStringLiteral("UTF-8"));
        QCOMPARE(dlg.browserEdit()->text(), QStringLiteral("/usr/bin/browser"));
        QCOMPARE(dlg.colorEdit(SetupDialog::TagNames)->text(), QStringLiteral("255"));
        QCOMPARE(dlg.colorEdit(SetupDialog::AttributeNames)->text(), QStringLiteral("x"));
        // One file line carries several colours: of "1;2;3" the first part goes to the attribute
        // values and the last to the entities.
        QCOMPARE(dlg.colorEdit(SetupDialog::AttributeValues)->text(), QStringLiteral("1"));
        QCOMPARE(dlg.colorEdit(SetupDialog::Entities)->text(), QStringLiteral("3"));
        QCOMPARE(dlg.swatchColor(0), 255);
        // "x" ends the swatches: the value row after it keeps the button face.
        QCOMPARE(dlg.swatchColor(2), dlg.swatchColor(1));
        // setLanguage(1) was the caller's wish; the "0" at index 15 of the file replaces it.
        QCOMPARE(dlg.language(), 0);
        // Index 17 of the file is empty and no filezilla lies on PATH, so the field falls back to
        // xdg-open. OK then writes that fallback into the file.
        QCOMPARE(dlg.ftpClientEdit()->text(), QStringLiteral("xdg-open"));
        QCOMPARE(dlg.ownSiteEdit()->text(), QStringLiteral("http://www.example.org/"));
        // isVisibleTo() asks whether the label would show together with the dialog, so the answer
        // does not depend on the window really being on screen.
        QVERIFY(!dlg.keyringNote()->isVisibleTo(&dlg));

        // Ticking anonymous disables the password field for the user, but setText() still works on
        // a disabled field. The text set below is therefore stored although the login becomes
        // "Anonymous".
        dlg.anonymousCheck()->setChecked(true);
        QVERIFY(!dlg.passwordEdit()->isEnabled());
        dlg.charsetBox()->setCurrentText(QStringLiteral("ISO-8859-2"));
        dlg.ownSiteEdit()->setText(QStringLiteral("  https://mine.example/ "));
        dlg.passwordEdit()->setText(QStringLiteral("new-pw"));
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(p.asked.isEmpty());
        // The password moves from the file to the keyring: the store holds "new-pw" while index 4
        // of the written file is empty, so "old-pw" is gone from the disk as well.
        QCOMPARE(keyring.stored, QStringLiteral("new-pw"));
        // Compared as a whole list, so a line that is lost, added or shifted fails too, not just a
        // wrong value. Index 5, for which this test touches no control, must come back as it was.
        const QStringList expected = {QStringLiteral("Courier New"),
                                      QStringLiteral("14"),
                                      QStringLiteral("false"),
                                      QStringLiteral("anna"),
                                      QString(),
                                      QStringLiteral("ftp.example.org"),
                                      QStringLiteral("Anonymous"),
                                      QStringLiteral("ISO-8859-2"),
                                      QStringLiteral("/usr/bin/browser"),
                                      QStringLiteral("255"),
                                      QStringLiteral("x"),
                                      QStringLiteral("1;2;3"),
                                      QStringLiteral("r12"),
                                      QStringLiteral("r13"),
                                      QStringLiteral("r14"),
                                      QStringLiteral("0"),
                                      QString(),
                                      QStringLiteral("xdg-open"),
                                      QStringLiteral("false"),
                                      QStringLiteral("https://mine.example/"),
                                      QStringLiteral("r20")};
        QCOMPARE(readSettingsLines(m_ini), expected);
    }

    void askingTheKeyringKeepsTheDialogsSize() {
        ScriptedWindowPrompts p;
        EventLoopStore keyring;
        setPasswordStore(&keyring);
        QWidget owner;
        auto* dlg = new SetupDialog(&owner);
        // Set before setSettingsFile() and show(), so a query from either of them is watched.
        keyring.watched = dlg;
        dlg->setLanguage(1);
        dlg->setSettingsFile(m_ini);
        dlg->show();
        // There is no settings file in this test, so "pw" can have come from the keyring alone.
        // That proves the nested loop did run, without which the size check below would mean
        // nothing.
        QCOMPARE(dlg->passwordEdit()->text(), QStringLiteral("pw"));
        QVERIFY(!dlg->keyringNote()->isVisibleTo(dlg));
        // On X11 a nested event loop during the show shrinks the window to 100 x 30.
        QVERIFY(!keyring.askedWhileShowing);
        QVERIFY2(dlg->width() >= dlg->minimumSizeHint().width() && dlg->height() >= dlg->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(dlg->width()).arg(dlg->height())));
    }

    void failedWriteKeepsTheDialogOpen() {
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setLanguage(1);
        // The parent folders do not exist and are not created, so opening the file for writing
        // fails with ENOENT. Reading the missing file when the dialog opens must stay silent,
        // since exactly one message is expected below.
        dlg.setSettingsFile(m_dir.filePath(QStringLiteral("missing/folder/tagwright.ini")));
        dlg.show();
        dlg.okButton()->click();
        QVERIFY(dlg.isVisible());
        // A QDialog's result starts as Rejected and changes when the dialog is closed, so this and
        // the visibility check together show that accept() did not go through.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Cannot save file:") + dlg.settingsFile() + "\n\n" +
                                           QString::fromLocal8Bit(std::strerror(ENOENT))});
        QCOMPARE(p.asked.first().kind, MsgKind::Error);
    }

    void withoutKeyringTheDialogSaysSo() {
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setLanguage(1);
        dlg.setSettingsFile(m_ini);
        dlg.show();
        QVERIFY(dlg.keyringNote()->isVisibleTo(&dlg));
        dlg.passwordEdit()->setText(QStringLiteral("session-pw"));
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Without a keyring the password must not land in the file instead: index 4 stays empty.
        QCOMPARE(readSettingsLines(m_ini).at(4), QString());
        // A first start keeps the caller's language rather than turning German.
        QCOMPARE(readSettingsLines(m_ini).at(15), QStringLiteral("1"));
        // The fallback store keeps the password for as long as the program runs, so a later dialog
        // in the same session can still read it.
        QString password;
        QVERIFY(passwordStore().read(password));
        QCOMPARE(password, QStringLiteral("session-pw"));
        // No file yet: the defaults.
        QVERIFY(dlg.lineNumbersOnRadio()->isChecked());
        QVERIFY(dlg.anonymousCheck()->isChecked());
        QCOMPARE(dlg.charsetBox()->currentText(), QStringLiteral("ISO-8859-1"));
    }

    void colourButtonSetsSwatchAndEdit() {
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        // No setLanguage() call here, so the title checked below is the German one of the default
        // language.
        dlg.setSettingsFile(m_ini);
        // With no settings file to replace it, the caller's colour stays and show() takes it over
        // into the swatch.
        dlg.colorEdit(SetupDialog::Comments)->setText(QStringLiteral("32768"));
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(dlg.swatchColor(3), 32768);
        // Queued answers are handed out in order, one per colour dialog. The edit shows the chosen
        // colour in decimal, so 0x123456 appears as 1193046.
        p.colorAnswers.enqueue(0x123456);
        dlg.chooseColor(3);
        QCOMPARE(p.asked.last().text, QStringLiteral("32768")); // preset to the swatch
        QCOMPARE(dlg.colorEdit(SetupDialog::Comments)->text(), QString::number(0x123456));
        QCOMPARE(dlg.swatchColor(3), 0x123456);
        // An empty answer stands for Cancel; edit and swatch colour must then keep the earlier
        // choice.
        p.colorAnswers.enqueue(std::nullopt);
        dlg.chooseColor(3);
        QCOMPARE(dlg.colorEdit(SetupDialog::Comments)->text(), QString::number(0x123456));
    }

    void browserButton() {
        // The programs must exist before the dialog is shown, because the search along PATH has
        // filled foundBrowsers() by then.
        makeProgram(m_bin, QStringLiteral("firefox"));
        makeProgram(m_bin, QStringLiteral("chromium"));
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setSettingsFile(m_ini);
        dlg.setProgramFolder(QStringLiteral("/usr/bin"));
        QList<QAction*> answers;
        QStringList shown;
        // Replaces the real popup, which would wait for the user. Each opening takes one entry
        // from answers, and takeFirst() on an empty list is an error, so a test step must queue
        // its answer before it calls chooseBrowser().
        dlg.popupMenu = [&](QMenu& menu, const QPoint&) -> QAction* {
            shown.clear();
            // Entries of browsers that were not found stay in the menu but are hidden, so the list
            // is built from the visible ones. That is how the absence of Edge shows up in the
            // comparison below.
            for (QAction* a : menu.actions())
                if (a->isVisible() && !a->isSeparator()) shown << a->text();
            return answers.takeFirst();
        };
        dlg.show();
        // Chromium takes the chrome place when google-chrome is missing, and the menu entry is
        // then labelled "Chromium".
        QCOMPARE(dlg.foundBrowsers().chrome, m_bin + QStringLiteral("/chromium"));
        QVERIFY(dlg.foundBrowsers().edge.isEmpty());

        answers << dlg.chromeAction();
        dlg.chooseBrowser();
        QCOMPARE(shown, (QStringList{QStringLiteral("Anderen Browser auswählen..."),
                                     QStringLiteral("Firefox"), QStringLiteral("Chromium")}));
        QCOMPARE(dlg.browserEdit()->text(), dlg.foundBrowsers().chrome);
        QVERIFY(p.asked.isEmpty());

        answers << nullptr; // closed without a choice
        dlg.chooseBrowser();
        QCOMPARE(dlg.browserEdit()->text(), dlg.foundBrowsers().chrome);
        QVERIFY(p.asked.isEmpty());

        // This entry leads on to the file chooser, which starts in the folder given to
        // setProgramFolder(). It is the first prompt of the whole test; the two menu rounds before
        // asked for nothing.
        answers << dlg.otherBrowserAction();
        p.fileAnswers.enqueue(QStringLiteral("/opt/web/browser"));
        dlg.chooseBrowser();
        QCOMPARE(dlg.browserEdit()->text(), QStringLiteral("/opt/web/browser"));
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().what, QStringLiteral("open"));
        QCOMPARE(p.asked.first().request.folder, QStringLiteral("/usr/bin"));
        // The flag follows the latest choice: the path now comes from the chooser, although a menu
        // entry was picked two rounds earlier.
        QVERIFY(!dlg.browserChosenFromMenu());
    }

    void browserButtonWithoutCandidatesGoesToTheChooser() {
        // init() has emptied the one folder on PATH, so there is no browser to offer and a menu
        // would hold just the way to the chooser.
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setSettingsFile(m_ini);
        bool popped = false;
        dlg.popupMenu = [&](QMenu&, const QPoint&) -> QAction* {
            popped = true;
            return nullptr;
        };
        dlg.show();
        p.fileAnswers.enqueue(QStringLiteral("/opt/other"));
        dlg.chooseBrowser();
        QVERIFY(!popped);
        QCOMPARE(dlg.browserEdit()->text(), QStringLiteral("/opt/other"));
    }

    void ftpClientDefaultAndButton() {
        makeProgram(m_bin, QStringLiteral("filezilla"));
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setSettingsFile(m_ini);
        dlg.show();
        // Neither a file nor a caller gives a client, so the program found on PATH goes before the
        // xdg-open fallback.
        QCOMPARE(dlg.ftpClientEdit()->text(), m_bin + QStringLiteral("/filezilla"));
        p.fileAnswers.enqueue(std::nullopt);
        dlg.ftpClientButton()->click();
        QVERIFY(dlg.ftpClientEdit()->text().isEmpty()); // emptied, and Cancel leaves it so
        p.fileAnswers.enqueue(QStringLiteral("/opt/ftp/client"));
        dlg.ftpClientButton()->click();
        QCOMPARE(dlg.ftpClientEdit()->text(), QStringLiteral("/opt/ftp/client"));
    }

    void f1AsksForHelpTopic90() {
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setSettingsFile(m_ini);
        QList<int> topics;
        dlg.helpRequested = [&](int topic) { topics << topic; };
        dlg.show();
        // The key goes to a child field, not to the dialog, because that is where the focus is in
        // use. The list comparison also proves that one key press asks for help once.
        QTest::keyClick(dlg.userEdit(), Qt::Key_F1);
        QCOMPARE(topics, QList<int>{90});
    }
};

QTEST_MAIN(TestSetupDialog)
#include "tst_setupdialog.moc"
