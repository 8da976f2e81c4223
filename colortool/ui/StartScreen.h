#pragma once
// The start screen: the product name, the logo, the maker's address and a bar that fills in
// 100 ticks before the window closes itself.

#include <QDialog>
#include <QTimer>

class ClickLabel;
class QFrame;

class TFormShareInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormShareInfo(QWidget* parent = nullptr);

    int SLanguage = 1;
    int tickIntervalMs = 40;
    int pauseMs = 700;

    ClickLabel* Image1 = nullptr; // the logo
    ClickLabel* LabelAddress = nullptr;
    QFrame* Panel1 = nullptr;  // the bar's frame
    QWidget* Balken = nullptr; // the bar
    QTimer Timer1;
    int counter() const { return m_counter; }
    bool finished() const { return m_finished; }

public slots:
    void FormShow();
    void FormActivate();
    void Timer1Timer();
    void OpenMakerPage();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    int m_counter = 0;
    bool m_finished = false;
};
