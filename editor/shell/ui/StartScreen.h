#pragma once
// The start screen: a borderless, rounded window with the title and a progress bar that
// closes itself after about six seconds (99 ticks of 60 ms and 0.7 s).

#include "Translations.h"

#include <QDialog>
#include <QTimer>

class QFrame;
class QLabel;

class StartScreen : public QDialog {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);

    // GermanLanguage or EnglishLanguage; the maker's address follows at the next show.
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }

    static constexpr int TickMilliseconds = 60;
    static constexpr int LastTick = 100;
    static constexpr int PauseMilliseconds = 700;

    int counter() const { return m_counter; }
    // One tick of the progress bar; public so that it can be driven without waiting.
    void advanceProgress();

    QTimer& tickTimer() { return m_tickTimer; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* addressLabel() const { return m_addressLabel; }
    QWidget* progressBar() const { return m_progressBar; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void resetProgress();
    void startTicking();

    int m_language = EnglishLanguage;
    int m_counter = 0;
    QLabel* m_titleLabel;
    QLabel* m_freewareLabel;
    QLabel* m_addressLabel;
    QFrame* m_progressTrough;
    QWidget* m_progressBar;
    QTimer m_tickTimer;
};
