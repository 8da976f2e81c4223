#pragma once
// What screen readers and other assistive tools see of the source editor.
//
// QScintilla's own accessibility interface turns every caret move and every typed character into
// a character offset by counting the characters from the start of the page, so each key in a
// 50 MB page walked 50 MB, whether or not any assistive tool was listening. Ours answers for
// every QsciScintilla from the editor's line character index (one line is counted at most), and
// sends its change events only while an assistive tool is active.

class QAccessibleEvent;
class QsciScintilla;
class QPoint;
class QRect;
class QString;

// Installs the interface for every QsciScintilla made from now on; once is enough, later calls
// do nothing.
void installEditorAccessibility();

// Where the change events go instead of the platform's assistive tools (for tests); nullptr
// gives them back to the platform, which gets them only while a tool is active.
using EditorAccessibilityListener = void (*)(QAccessibleEvent*);
void setEditorAccessibilityListener(EditorAccessibilityListener listener);

// Offsets in UTF-16 code units from the start of the page, as assistive tools count them, and
// back to the editor's byte positions. Out-of-range values are clamped to the page.
int editorOffsetFromPosition(const QsciScintilla* editor, long position);
long editorPositionFromOffset(const QsciScintilla* editor, int offset);
