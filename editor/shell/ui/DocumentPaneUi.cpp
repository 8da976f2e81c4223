/*
 * Keeps the column of one tab and takes the editor view into it when asked.
 */
#include "shell/ui/DocumentPaneUi.h"

#include "shell/ui/ScintillaBufferUi.h"

#include <QVBoxLayout>

DocumentPane::DocumentPane(QWidget* parent) : QWidget(parent), m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("DocumentPane"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

DocumentPane::~DocumentPane() = default;

void DocumentPane::holdView(QWidget* view) {
    // A view already here keeps its place and visibility.
    if (m_column->indexOf(view) >= 0) return;
    m_column->addWidget(view, 1);
    view->show();
}
