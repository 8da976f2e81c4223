#pragma once
// The English info window of the search-engine check (see TFormInfo).

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class TFormInfoE : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfoE(QWidget* parent = nullptr);

    QLabel* LabelTitle;
    QList<QLabel*> Rules;
    QPushButton* ButtonOk;
};
