#pragma once
// The colour tool's window: one colour in three notations, converted in every direction.

#include "core/Brightness.h"
#include "core/ColorValues.h"

#include "Translations.h"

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
class AboutBox;
class HelpWindow;
class StartScreen;

class ColorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ColorWindow(QWidget* parent = nullptr);
    ~ColorWindow() override;

    // The interface language: GermanLanguage or EnglishLanguage, the number color.ini stores.
    int language() const { return m_language; }
    // Switches every text of the window, and Qt's own dialogs, to the language.
    void setLanguage(int language);

    // Set before the window is shown: the command-line arguments after the program name, and
    // the program file's name for the version request.
    QStringList arguments;
    QString programFileName;
    // How the system spells its default language; read from the system unless a test sets it.
    QString systemLanguageName;
    // Reads one screen pixel at a global position; nothing when the screen cannot be read.
    std::function<std::optional<QColor>(const QPoint&)> screenPixel;

    // The controls, for tests and assistive checks.
    QLineEdit* redEdit() const { return m_redEdit; }
    QLineEdit* greenEdit() const { return m_greenEdit; }
    QLineEdit* blueEdit() const { return m_blueEdit; }
    QLineEdit* htmlEdit() const { return m_htmlEdit; }
    QLineEdit* tcolorEdit() const { return m_tcolorEdit; }
    ColorTrackBar* redSlider() const { return m_redSlider; }
    ColorTrackBar* greenSlider() const { return m_greenSlider; }
    ColorTrackBar* blueSlider() const { return m_blueSlider; }
    ColorTrackBar* brightnessSlider() const { return m_brightnessSlider; }
    QPushButton* htmlToRgbButton() const { return m_htmlToRgbButton; }
    QPushButton* tcolorToRgbButton() const { return m_tcolorToRgbButton; }
    QPushButton* newButton() const { return m_newButton; }
    QPushButton* quitButton() const { return m_quitButton; }
    QToolButton* copyHtmlButton() const { return m_copyHtmlButton; }
    QToolButton* copyTColorButton() const { return m_copyTColorButton; }
    QToolButton* copyRgbButton() const { return m_copyRgbButton; }
    QToolButton* pipetteButton() const { return m_pipetteButton; }
    QToolButton* paletteButton() const { return m_paletteButton; }
    QFrame* swatchFrame() const { return m_swatchFrame; }
    QLabel* statusLine() const { return m_statusLine; }
    QMenu* optionsMenu() const { return m_optionsMenu; }
    QMenu* languageMenu() const { return m_languageMenu; }
    QAction* englishAction() const { return m_englishAction; }
    QAction* germanAction() const { return m_germanAction; }
    QAction* resetAction() const { return m_resetAction; }
    QAction* paletteAction() const { return m_paletteAction; }
    QAction* updatesAction() const { return m_updatesAction; }
    QAction* aboutAction() const { return m_aboutAction; }
    QAction* quitAction() const { return m_quitAction; }

    chroma::BrightnessRatios ratios() const { return m_ratios; }
    chroma::ColorValue swatchValue() const { return m_swatch; }
    QString rememberedPaletteColor() const { return m_paletteHtml; }
    QString settingsPath() const { return m_settingsPath; }
    QString updatePageAddress() const;
    bool isPicking() const { return m_picking; }
    bool updateCheckRunning() const { return m_updateThread != nullptr; }

public slots:
    // The window's commands, as its buttons, keys and menu give them.
    void convertChannels();
    void convertHtml();
    void convertTColor();
    void copyHtml();
    void copyTColor();
    void copyRgb();
    void clearAll();
    void saveSettings();
    void chooseEnglish();
    void chooseGerman();
    void resetToPaletteColor();
    void choosePaletteColor();
    void openUpdatePage();
    void showAbout();
    void showHelp();
    void startUpdateCheck();

signals:
    // The version request has come back and, when there was an update, its notice answered.
    void updateCheckFinished(bool updateOffered);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source, const char* disambiguation = nullptr) const {
        return translated(m_language, staticMetaObject.className(), source, disambiguation);
    }
    void startUp();
    void loadSettings();
    void applyLanguage();
    void brightnessMoved();
    void takeBrightnessRatios();
    void startPicking();
    void pickAt(const QPoint& globalPos);
    void finishPicking();
    void channelChange(QLineEdit* edit, ColorTrackBar* bar);
    void barPosChange(ColorTrackBar* bar, QLineEdit* edit);
    void writeChannels(int r, int g, int b);
    void paintSwatch(chroma::ColorValue value);
    void copyToClipboard(const QString& text);
    QString errorTitle() const;
    void showError(const QString& text);
    void openAddress(const QString& address);
    void handleWindowKey(QKeyEvent* e);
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
    int m_language = EnglishLanguage;

    QLineEdit *m_redEdit, *m_greenEdit, *m_blueEdit, *m_htmlEdit, *m_tcolorEdit;
    ColorTrackBar *m_redSlider, *m_greenSlider, *m_blueSlider, *m_brightnessSlider;
    QPushButton *m_htmlToRgbButton, *m_tcolorToRgbButton, *m_newButton, *m_quitButton;
    QToolButton *m_copyHtmlButton, *m_copyTColorButton, *m_copyRgbButton, *m_pipetteButton, *m_paletteButton;
    QFrame* m_swatchFrame;
    QLabel* m_statusLine;
    QMenu *m_optionsMenu, *m_languageMenu;
    QAction *m_englishAction, *m_germanAction, *m_resetAction, *m_paletteAction, *m_paletteSeparator,
        *m_updatesAction, *m_aboutAction, *m_quitAction;

    AboutBox* m_aboutBox;
    HelpWindow* m_englishHelp;
    HelpWindow* m_germanHelp;
    StartScreen* m_startScreen;

    QThread* m_updateThread = nullptr;
    std::atomic<bool> m_cancelUpdate{false};
};
