#pragma once
// The start screen: a borderless, rounded window with the title and a progress bar that
// closes itself after about six seconds (99 ticks of 60 ms and 0.7 s).

#include <QDialog>
#include <QTimer>

class QFrame;
class QLabel;
class QPushButton;

class TFormFreeware : public QDialog {
    Q_OBJECT
public:
    explicit TFormFreeware(QWidget* parent = nullptr);

    int Language = 1;   // 0 German, otherwise English
    QString DatenPfad;  // handed over by the caller, not used here
    QString ProgPfad;

    QLabel* LabelTitle;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* Panel1;
    QWidget* Balken;
    QTimer Timer2;
    QPushButton* BitBtn1;

    static constexpr int TickMilliseconds = 60;
    static constexpr int LastTick = 100;
    static constexpr int PauseMilliseconds = 700;

    int counter() const { return m_counter; }
    // One tick of Timer2; public so that it can be driven without waiting.
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormShow();
    void FormActivate();
    void BitBtn1Click();

    int m_counter = 0;
};
