#pragma once
// The colour tool's window: one colour in three notations, converted in every direction.

#include "core/Brightness.h"
#include "core/ColorValues.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>

class ColorTrackBar;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QThread;
class QToolButton;
class TAboutBox;
class TFormHelp;
class TFormHilfe;
class TFormShareInfo;

class TFormColor : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormColor(QWidget* parent = nullptr);
    ~TFormColor() override;

    int Language = 1; // 0 German, 1 English

    // Set before the window is shown: the command-line arguments after the program name, and
    // the program file's name for the version request.
    QStringList arguments;
    QString programFileName;
    // How the system spells its default language; read from the system unless a test sets it.
    QString systemLanguageName;
    // Reads one screen pixel at a global position; nothing when the screen cannot be read.
    std::function<std::optional<QColor>(const QPoint&)> screenPixel;

    QLineEdit *EditRed, *EditGreen, *EditBlue, *EditHtml, *EditTColor;
    ColorTrackBar *ColorBarRed, *ColorBarGreen, *ColorBarBlue, *Slider4;
    QPushButton *Button2, *Button3, *ButtonNew, *ButtonQuit;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *Button1, *ButtonPalette;
    QFrame* Panel1;
    QLabel* PanelInfo;
    QLabel *LabelRed, *LabelGreen, *LabelBlue, *LabelHtml, *LabelTColor;

    QMenu *Men1, *Neu1;
    QAction *English1, *German1, *Reset1, *Palette1, *PaletteSeparator, *Updates1, *About1, *Beenden1;

    TAboutBox* AboutBox;
    TFormHelp* FormHelp;
    TFormHilfe* FormHilfe;
    TFormShareInfo* FormShareInfo;

    chroma::BrightnessRatios ratios() const { return m_ratios; }
    chroma::ColorValue swatchValue() const { return m_swatch; }
    QString rememberedPaletteColor() const { return m_paletteHtml; }
    QString settingsPath() const { return m_settingsPath; }
    QString updatePageAddress() const;
    bool isPicking() const { return m_picking; }
    bool updateCheckRunning() const { return m_updateThread != nullptr; }

public slots:
    void EditRedChange();
    void EditGreenChange();
    void EditBlueChange();
    void ColorBarRedPosChange();
    void ColorBarGreenPosChange();
    void ColorBarBluePosChange();
    void BitBtn1Click();
    void BitBtn3Click();
    void ButtonColClick();
    void Slider4Change();
    void UpdateBrightnessRatios();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void ButtonNewClick();
    void ButtonQuitClick();
    void ClearAll();

    void FormShow();
    void LoadSettings();
    void SaveSettings();
    void ApplyLanguage();
    void English1Click();
    void German1Click();
    void Reset1Click();
    void ButtonPaletteClick();
    void ButtonUpdateClick();
    void About1Click();
    void ShowHelp();

    void Button1MouseDown();
    void Button1MouseMove(const QPoint& globalPos);
    void Button1MouseUp();

    void StartUpdateCheck();

signals:
    // The version request has come back and, when there was an update, its notice answered.
    void updateCheckFinished(bool updateOffered);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void channelChange(QLineEdit* edit, ColorTrackBar* bar);
    void barPosChange(ColorTrackBar* bar, QLineEdit* edit);
    void writeChannels(int r, int g, int b);
    void paintSwatch(chroma::ColorValue value);
    void copyToClipboard(const QString& text);
    QString errorTitle() const;
    void showError(const QString& text);
    void OpenInShell(const QString& address);
    void FormKeyDown(QKeyEvent* e);
    void updateCheckReplied(const QString& reply);
    void startUpSequence();

    chroma::BrightnessRatios m_ratios;
    chroma::ColorValue m_swatch = 0xFFFFFF;
    chroma::ColorValue m_lastPicked = 0;
    bool m_picking = false;
    bool m_writingChannels = false;
    QString m_paletteHtml;
    QString m_settingsPath;
    QString m_invalidValueText;
    QString m_updateNotice;
    QString m_clipboardText;
    bool m_shown = false;

    QThread* m_updateThread = nullptr;
    std::atomic<bool> m_cancelUpdate{false};
};
