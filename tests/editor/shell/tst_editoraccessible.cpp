// What assistive tools see of the source editor: offsets in UTF-16 units over pages with
// multi-byte characters and CR LF lines, the text they read back, the change events they are
// sent while one of them is listening, and the character counts QScintilla asks for on every
// key, answered from the line index.
#include "shell/ui/CharacterCountUi.h"
#include "shell/ui/EditorAccessibleUi.h"

#include <Qsci/qsciscintilla.h>

#include <dlfcn.h>

#include <QAccessible>
#include <QString>
#include <QTest>

namespace {

using Sci = QsciScintillaBase;

// "Größe", a character outside the BMP (two UTF-16 units, four UTF-8 bytes) and CR LF lines.
const QString kPage = QString::fromUtf8("<p>Größe</p>\r\n<b>\xF0\x9F\x98\x80 x</b>\r\n\r\nend ü");

struct Heard {
    QAccessible::Event type;
    int offset;
    QString text;
};
QList<Heard> heard;

void listen(QAccessibleEvent* ev) {
    if (ev->type() == QAccessible::TextInserted) {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(ev);
        heard.append({ev->type(), e->changePosition(), e->textInserted()});
    } else if (ev->type() == QAccessible::TextRemoved) {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(ev);
        heard.append({ev->type(), e->changePosition(), e->textRemoved()});
    } else if (ev->type() == QAccessible::TextCaretMoved) {
        heard.append({ev->type(), static_cast<QAccessibleTextCursorEvent*>(ev)->cursorPosition(), {}});
    }
}

} // namespace

class TestEditorAccessible : public QObject {
    Q_OBJECT

    QsciScintilla* m_ed = nullptr;

    // Byte position of the UTF-16 offset in kPage, found the slow way.
    long bytePosition(int offset) const { return kPage.left(offset).toUtf8().size(); }

private slots:
    void init() {
        installEditorAccessibility();
        m_ed = new QsciScintilla;
        m_ed->setUtf8(true);
        m_ed->setText(kPage);
        enableLineCharacterIndexes(m_ed);
        m_ed->show();
    }
    void cleanup() {
        delete m_ed;
        heard.clear();
    }

    void offsetsCountUtf16Units() {
        for (int offset = 0; offset <= kPage.size(); ++offset) {
            // The middle of a surrogate pair has no byte position of its own.
            if (offset > 0 && kPage.at(offset - 1).isHighSurrogate()) continue;
            const long pos = bytePosition(offset);
            QCOMPARE(editorOffsetFromPosition(m_ed, pos), offset);
            QCOMPARE(editorPositionFromOffset(m_ed, offset), pos);
        }
        QCOMPARE(editorOffsetFromPosition(m_ed, -5), 0);
        QCOMPARE(editorOffsetFromPosition(m_ed, 1 << 20), int(kPage.size()));
        QCOMPARE(editorPositionFromOffset(m_ed, 1 << 20), long(kPage.toUtf8().size()));
    }

    void characterCounts_data() {
        QTest::addColumn<int>("from"); // UTF-16 offsets into kPage
        QTest::addColumn<int>("to");
        const int smiley = int(kPage.indexOf(QChar(0xD83D)));
        QTest::newRow("whole page") << 0 << int(kPage.size());
        QTest::newRow("within the first line") << 3 << 8;
        QTest::newRow("from the umlauts to the smiley's line") << 5 << smiley + 2;
        QTest::newRow("from mid-line to the last line") << 2 << int(kPage.size()) - 2;
        QTest::newRow("empty line to end") << int(kPage.indexOf("\r\n\r\n")) + 2 << int(kPage.size());
        QTest::newRow("empty range") << 6 << 6;
        QTest::newRow("reversed range") << 9 << 4;
    }
    void characterCounts() {
        QFETCH(int, from);
        QFETCH(int, to);
        QVERIFY(characterCountFromLineIndex());
        const long expected = to <= from ? 0 : kPage.mid(from, to - from).toUcs4().size();
        QCOMPARE(m_ed->SendScintilla(Sci::SCI_COUNTCHARACTERS, bytePosition(from), bytePosition(to)),
                 expected);
    }
    // Every pair of byte positions, inside characters too, against the library's own walk.
    void characterCountsMatchTheLibrary() {
        using Send = long (*)(const QsciScintillaBase*, unsigned int, unsigned long, long);
        const auto library =
            reinterpret_cast<Send>(dlsym(RTLD_NEXT, "_ZNK17QsciScintillaBase13SendScintillaEjml"));
        QVERIFY(library);
        // An edit first, the index has to follow the text; with bytes that are no UTF-8 and a
        // sequence cut short, which count one character a byte.
        m_ed->SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "\xC3\xA4\xF0\x9F\x98\x80\r\nx\xE9\xFF\n\xE2\x82\r");
        const long length = m_ed->SendScintilla(Sci::SCI_GETLENGTH);
        for (long from = -1; from <= length + 1; ++from)
            for (long to = -1; to <= length + 1; ++to) {
                const long ours = m_ed->SendScintilla(Sci::SCI_COUNTCHARACTERS, from, to);
                const long theirs = library(m_ed, Sci::SCI_COUNTCHARACTERS, from, to);
                if (ours != theirs)
                    QFAIL(qPrintable(
                        QString("%1..%2: %3, library %4").arg(from).arg(to).arg(ours).arg(theirs)));
            }
    }

    void interfaceReadsAndWritesTheText() {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_ed);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(kPage.size()));
        QCOMPARE(text->text(0, text->characterCount()), kPage);
        const int smiley = kPage.indexOf(QChar(0xD83D));
        QCOMPARE(text->text(smiley, smiley + 4), kPage.mid(smiley, 4));

        text->setCursorPosition(smiley + 2);
        QCOMPARE(text->cursorPosition(), smiley + 2);
        QCOMPARE(m_ed->SendScintilla(Sci::SCI_GETCURRENTPOS), bytePosition(smiley + 2));

        text->setSelection(0, 3, 8);
        int from = -1, to = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &from, &to);
        QCOMPARE(from, 3);
        QCOMPARE(to, 8);
        QCOMPARE(m_ed->selectedText(), QString::fromUtf8("Größe"));

        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        QVERIFY(edit);
        edit->replaceText(3, 8, QStringLiteral("Maß"));
        QCOMPARE(m_ed->text(), QString(kPage).replace(QString::fromUtf8("Größe"), QString::fromUtf8("Maß")));
    }

    void changesAreReportedWithUtf16Offsets() {
        // As a tool would: ask for the editor's interface first, then listen.
        QVERIFY(QAccessible::queryAccessibleInterface(m_ed));
        setEditorAccessibilityListener(listen);
        const int end = int(kPage.indexOf(QStringLiteral(" x</b>")));
        m_ed->SendScintilla(Sci::SCI_GOTOPOS, bytePosition(end));
        m_ed->SendScintilla(Sci::SCI_ADDTEXT, 1, "y");
        m_ed->SendScintilla(Sci::SCI_DELETERANGE, bytePosition(3), 2L); // "Gr"
        // The caret's move is announced once the editor has updated its window.
        QTRY_VERIFY(std::any_of(heard.cbegin(), heard.cend(),
                                [](const Heard& h) { return h.type == QAccessible::TextCaretMoved; }));
        setEditorAccessibilityListener(nullptr);

        auto find = [](QAccessible::Event type) {
            for (const Heard& h : heard)
                if (h.type == type) return h;
            return Heard{type, -1, {}};
        };
        QCOMPARE(find(QAccessible::TextInserted).offset, end);
        QCOMPARE(find(QAccessible::TextInserted).text, QStringLiteral("y"));
        QCOMPARE(find(QAccessible::TextRemoved).offset, 3);
        QCOMPARE(find(QAccessible::TextRemoved).text, QStringLiteral("Gr"));
        QCOMPARE(find(QAccessible::TextCaretMoved).offset, end + 1 - 2);
    }
};

QTEST_MAIN(TestEditorAccessible)
#include "tst_editoraccessible.moc"
