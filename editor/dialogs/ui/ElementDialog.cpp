/*
 * Carries the life of one dialog run: a show asked for by the program empties the markup and lets
 * the derived class set its texts, and OK stores what the derived composeMarkup() returns before
 * closing. Callers read markup() after that.
 */
#include "dialogs/ui/ElementDialog.h"

#include "shell/core/UiMessages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

ElementDialog::ElementDialog(int helpTopic, QWidget* parent)
    : QDialog(parent), m_language(uiLanguage()), m_helpTopic(helpTopic) {
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    // Otherwise Cancel would become the default button on gaining focus, and Enter would no longer
    // mean OK.
    m_cancelButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, &ElementDialog::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout* ElementDialog::buttonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_okButton);
    row->addWidget(m_cancelButton);
    return row;
}

QLineEdit* ElementDialog::lineEditFor(QLabel* label) {
    auto* edit = new QLineEdit(this);
    label->setBuddy(edit);
    return edit;
}

void ElementDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        m_markup.clear();
        // The base class's own name is the lookup context here, unlike in tx(), so one translation
        // of Cancel serves all derived dialogs.
        m_cancelButton->setText(translated(m_language, staticMetaObject.className(), QT_TR_NOOP("Cancel")));
        prepareForShow();
    }
    QDialog::showEvent(event);
}

void ElementDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(m_helpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ElementDialog::acceptFields() {
    // Stored before accept(), which ends the run and lets the caller read markup().
    m_markup = composeMarkup();
    accept();
}
