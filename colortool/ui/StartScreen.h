#pragma once
// The start screen: the product name, the logo, the maker's address and a bar that fills in
// 100 ticks before the window closes itself.

#include <QDialog>
#include <QTimer>

class ClickLabel;
class QFrame;

class StartScreen : public QDialog {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);

    // The language of the maker's page it links to: 0 German, 1 English.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }
    // The pace of the bar, shortened by tests.
    int tickIntervalMs = 40;
    int pauseMs = 700;

    ClickLabel* logoLabel() const { return m_logoLabel; }
    ClickLabel* addressLabel() const { return m_addressLabel; }
    QFrame* barFrame() const { return m_barFrame; }
    QWidget* bar() const { return m_bar; }
    QTimer& tickTimer() { return m_tickTimer; }
    int counter() const { return m_counter; }
    bool finished() const { return m_finished; }

public slots:
    // One step of the bar; the hundredth closes the screen after the pause.
    void tick();
    void openMakerPage();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void restart();
    void startTicking();

    int m_language = 1;
    ClickLabel* m_logoLabel = nullptr;
    ClickLabel* m_addressLabel = nullptr;
    QFrame* m_barFrame = nullptr;
    QWidget* m_bar = nullptr;
    QTimer m_tickTimer;
    int m_counter = 0;
    bool m_finished = false;
};
