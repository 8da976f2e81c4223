#pragma once
// The German info window of the search-engine check: what a start page should offer, as
// thirteen numbered rules. TFormInfoE is its English twin.

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* parent = nullptr);

    QLabel* LabelTitle;
    QList<QLabel*> Rules; // "1." to "13."
    QPushButton* ButtonOk;
};

// Lays out an info window: the title line, the numbered rules and an "Ok" button that closes it.
void buildSeoInfoWindow(QDialog& window, const QString& title, const QStringList& rules, QLabel*& titleLabel,
                        QList<QLabel*>& ruleLabels, QPushButton*& okButton);
