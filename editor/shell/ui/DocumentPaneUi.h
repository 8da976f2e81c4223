#pragma once
// One page of the main window's tabs: a column that holds the editor view while its document is
// the current one, and what the window keeps of that document while another one is shown. A bar
// for the document (a note, a question) goes into the column above the view.

#include "shell/core/EditorBuffer.h"

#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;
struct ScintillaDocument;

class DocumentPane : public QWidget {
    Q_OBJECT
public:
    explicit DocumentPane(QWidget* parent = nullptr);
    ~DocumentPane() override;

    // The column: insertWidget(0, bar) puts a bar above the view.
    QVBoxLayout* column() const { return m_column; }
    // Puts the editor view at the foot of the column (it leaves the page that held it).
    void holdView(QWidget* view);

    std::shared_ptr<ScintillaDocument> document;
    QString fileName;
    Highlighter highlighter = Highlighter::Html;
    // The file format was picked by hand: Save writes it as it is.
    bool formatChosen = false;

    // The view's place in the document while it shows another one: Scintilla positions for
    // the selection and scrolling, line and column (1-based) for the session.
    long anchor = 0;
    long caret = 0;
    long firstVisibleLine = 0;
    long xOffset = 0;
    int caretLine = 1;
    int caretColumn = 1;
    bool modified = false;

private:
    QVBoxLayout* m_column;
};
