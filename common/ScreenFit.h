#pragma once
// Windows that open inside the screen's available area, whatever the scale factor makes of
// their designed size. The editor and Chromaset follow the same rules.

class QWidget;

// Keeps a window, frame and all, inside its screen's available area: no larger than it, and
// not above or beside it. A dialog whose layout cannot shrink that far gets its content into
// a scroll area, its button row below it; on a screen large enough nothing changes.
void fitIntoAvailableArea(QWidget& window);

// For a window that is being shown: fits it now, and once more when the texts its show
// handler sets have been laid out.
void fitShownWindow(QWidget& window);
