// The FTP password in the desktop keyring, for real: run with a keyring (withKeyring) inside
// a private session bus, and without any bus (withoutKeyring), where it lives for the session.
#include "shell/core/EditorSettings.h"
#include "shell/ui/KeyringPasswordStore.h"
#include "shell/ui/SetupDialog.h"
#include "support/ScriptedWindowPrompts.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestKeyring : public QObject {
    Q_OBJECT

    static void writeOldFile(const QString& path, const QString& password) {
        QStringList lines;
        for (int i = 0; i < SettingsLineCount; ++i)
            lines << QString();
        lines[3] = QStringLiteral("anna");
        lines[4] = password;
        lines[15] = QStringLiteral("1");
        QVERIFY(writeSettingsLines(path, lines));
    }

private slots:
    void cleanup() { setPasswordStore(nullptr); }

    void withKeyring() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("tagwright.ini"));
        KeyringPasswordStore store(QStringLiteral("Tagwright test"));
        QVERIFY(store.available());
        setPasswordStore(&store);

        // An older file's password moves into the keyring at the next save.
        writeOldFile(ini, QStringLiteral("from-the-file"));
        EditorSettings s;
        QVERIFY(loadEditorSettings(ini, s));
        QVERIFY(saveEditorSettings(ini, s));
        QCOMPARE(readSettingsLines(ini).at(4), QString());
        {
            // A store of its own has no session copy: the answer is the keyring's.
            KeyringPasswordStore fresh(QStringLiteral("Tagwright test"));
            QString password;
            QVERIFY(fresh.read(password));
            QCOMPARE(password, QStringLiteral("from-the-file"));
        }
        EditorSettings again;
        QVERIFY(loadEditorSettings(ini, again));
        QCOMPARE(again.ftpPassword, QStringLiteral("from-the-file"));

        // The setup dialog shows it and stores a new one there, not in the file.
        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setSettingsFile(ini);
        dlg.show();
        QCOMPARE(dlg.passwordEdit()->text(), QStringLiteral("from-the-file"));
        QVERIFY(!dlg.keyringNote()->isVisibleTo(&dlg));
        dlg.passwordEdit()->setText(QStringLiteral("typed \u00E4"));
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(readSettingsLines(ini).at(4), QString());
        QString password;
        KeyringPasswordStore fresh(QStringLiteral("Tagwright test"));
        QVERIFY(fresh.read(password));
        QCOMPARE(password, QStringLiteral("typed \u00E4"));

        // An empty password removes the entry.
        QVERIFY(store.write(QString()));
        KeyringPasswordStore afterDelete(QStringLiteral("Tagwright test"));
        QVERIFY(!afterDelete.read(password));
    }

    void withoutKeyring() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("tagwright.ini"));
        KeyringPasswordStore store(QStringLiteral("Tagwright test"));
        QVERIFY(!store.available());
        setPasswordStore(&store);

        writeOldFile(ini, QStringLiteral("from-the-file"));
        EditorSettings s;
        QVERIFY(loadEditorSettings(ini, s));
        QVERIFY(saveEditorSettings(ini, s));
        // Out of the file all the same; this session still knows it.
        QCOMPARE(readSettingsLines(ini).at(4), QString());
        EditorSettings again;
        QVERIFY(loadEditorSettings(ini, again));
        QCOMPARE(again.ftpPassword, QStringLiteral("from-the-file"));

        ScriptedWindowPrompts p;
        SetupDialog dlg;
        dlg.setSettingsFile(ini);
        dlg.show();
        QVERIFY(dlg.keyringNote()->isVisibleTo(&dlg));
        QCOMPARE(dlg.passwordEdit()->text(), QStringLiteral("from-the-file"));
        dlg.passwordEdit()->setText(QStringLiteral("typed"));
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QString password;
        QVERIFY(store.read(password));
        QCOMPARE(password, QStringLiteral("typed"));
        QVERIFY(!store.write(QStringLiteral("other")));
    }
};

QTEST_MAIN(TestKeyring)
#include "tst_keyring.moc"
