// The commands of the main window as the subsystems register them: every row of the command
// table has exactly one, a second claim on an id is refused at once, and an entry whose
// subsystem registered nothing stays dead instead of running something else.
#include "app/EditorCommands.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/CommandTable.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ShellWiringUi.h"
#include "support/ScriptedWindowPrompts.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

void doNothing(const CommandContext&) {}

} // namespace

class TestCommandRegistry : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::unique_ptr<MainWindow> makeWindow(const CommandRegistry& commands) {
        MainWindow::Options o;
        o.dataFolder = m_dir.filePath(QStringLiteral("data"));
        o.programFolder = m_dir.path();
        o.realPrompts = false;
        o.commands = &commands;
        return std::make_unique<MainWindow>(o);
    }

private slots:
    void aSecondRegistrationOfAnIdIsRefused() {
        CommandRegistry registry;
        registry.registerCommand(CommandId::InsertTable, doNothing, 3);
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 registry.registerCommand(CommandId::InsertTable, doNothing));
        try {
            registry.registerCommand(CommandId::InsertTable, doNothing);
        } catch (const std::logic_error& e) {
            QVERIFY2(QByteArray(e.what()).contains("Table1"), e.what());
        }
        // The first registration stands.
        QCOMPARE(registry.command(CommandId::InsertTable)->argument, 3);
        QVERIFY(!registry.command(CommandId::InsertSpan));
    }

    void theProgramRegistersEachCommandOnce() {
        CommandRegistry registry;
        registerEditorCommands(registry);
        // A subsystem registering again claims ids that are taken.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, registerShellCommands(registry));
    }

    // Every row, hidden ones and menu buttons included, runs what its subsystem registered.
    void everyRowHasItsCommand() {
        const CommandRegistry& commands = editorCommands();
        QStringList missing;
        for (const CommandRow& row : commandTable())
            if (!commands.command(row.id)) missing << QString::fromLatin1(row.name());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // The ids and the table agree: an id without a row would be a command nobody can reach,
    // an id on two rows two entries of one name.
    void everyIdHasOneRow() {
        QList<int> rows(int(commandIdCount), 0);
        for (const CommandRow& row : commandTable())
            ++rows[int(row.id)];
        QStringList wrong;
        for (int i = 0; i < int(commandIdCount); ++i)
            if (rows.at(i) != 1)
                wrong << QStringLiteral("%1 on %2 rows")
                             .arg(QLatin1String(commandName(CommandId(i))))
                             .arg(rows.at(i));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
        QCOMPARE(QLatin1String(commandName(CommandId::New)), QLatin1String("FileNewItem"));
        QCOMPARE(QLatin1String(commandName(CommandId::DeleteBookmarks)), QLatin1String("DeleteBookmark1"));
    }

    // The shell's commands alone: the table's entry is there, disabled, and runs nothing.
    void anEntryWithoutItsCommandStaysDead() {
        ScriptedWindowPrompts prompts;
        CommandRegistry shellOnly;
        registerShellCommands(shellOnly);
        // The window names what is missing (and, here, every other subsystem's entry besides).
        QTest::ignoreMessage(QtWarningMsg, "No command is registered for Table1");
        auto w = makeWindow(shellOnly);
        QAction* table = w->action(CommandId::InsertTable);
        QVERIFY(table);
        QVERIFY(table->isVisible());
        QVERIFY(!table->isEnabled());
        QVERIFY(!w->runCommand(QStringLiteral("Table1")));
        // Hidden entries the program runs itself are refused as well.
        QVERIFY(!w->runCommand(QStringLiteral("SEOCheck1")));
        QVERIFY(w->action(CommandId::New)->isEnabled());
        QCOMPARE(w->action(CommandId::New), w->action(QStringLiteral("FileNewItem")));
    }
};

QTEST_MAIN(TestCommandRegistry)
#include "tst_commandregistry.moc"
