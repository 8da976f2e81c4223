#pragma once
// The setup dialog (menu Extra, Settings): edits the settings file as a whole. The caller sets
// the language, the settings file and the folder the program choosers start in, and presets
// the highlighter's colours and the editor font; the dialog then overrides them with what the
// file holds. OK writes the file and closes; a failed write is reported and the dialog stays
// open.

#include "Translations.h"
#include "shell/core/ExternalPrograms.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
struct HtmlColors;

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(QWidget* parent = nullptr);

    // GermanLanguage or EnglishLanguage. A settings file that names a language sets it when the
    // dialog is shown, and OK writes it back.
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    const QString& settingsFile() const { return m_settingsFile; }
    void setSettingsFile(const QString& path) { m_settingsFile = path; }
    // Where the program choosers start.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }

    // What the dialog shows where the settings file holds nothing.
    void presetColors(const HtmlColors& colors);
    void presetFont(const QString& family, int pointSize);

    // The colour rows, top down.
    enum ColorRow { TagNames, AttributeNames, AttributeValues, Comments, Entities, ColorRowCount };

    // The browsers found installed when the dialog was shown, empty where none.
    const BrowserPaths& foundBrowsers() const { return m_browsers; }
    // False when the last click on the browser button went on to the program chooser.
    bool browserChosenFromMenu() const { return m_browserChosenFromMenu; }
    // Whether line numbers are on, as OK left them.
    bool lineNumbers() const { return m_lineNumbers; }

    // F1: the main window opens help at the topic.
    std::function<void(int topic)> helpRequested;
    // How the browser menu pops up; tests answer it instead of a user.
    std::function<QAction*(QMenu& menu, const QPoint& globalPos)> popupMenu;

    static constexpr int HelpTopic = 90;

    // The browser button: the installed browsers in a menu, or the program chooser.
    void chooseBrowser();
    void chooseFtpClient();
    void chooseColor(int row);
    // OK: writes the settings file and closes, or says why it could not.
    void saveAndClose();

    // The lines OK writes: 0 to 19 as the file has always held them, and line 20 carried.
    QStringList settingsLines() const;
    // The colour value each swatch shows (red in the low byte), rows as ColorRow.
    int swatchColor(int row) const { return m_swatch.at(row); }

    QLineEdit* fontNameEdit() const { return m_fontNameEdit; }
    QComboBox* fontSizeBox() const { return m_fontSizeBox; }
    QRadioButton* lineNumbersOnRadio() const { return m_lineNumbersOnRadio; }
    QRadioButton* lineNumbersOffRadio() const { return m_lineNumbersOffRadio; }
    QComboBox* charsetBox() const { return m_charsetBox; }
    QLineEdit* colorEdit(int row) const { return m_colorEdits.at(row); }
    QLineEdit* userEdit() const { return m_userEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    QLineEdit* serverEdit() const { return m_serverEdit; }
    QCheckBox* anonymousCheck() const { return m_anonymousCheck; }
    QPushButton* ftpClientButton() const { return m_ftpClientButton; }
    QLineEdit* ftpClientEdit() const { return m_ftpClientEdit; }
    QLabel* keyringNote() const { return m_keyringNote; }
    QLineEdit* browserEdit() const { return m_browserEdit; }
    QLineEdit* ownSiteEdit() const { return m_ownSiteEdit; }
    QPushButton* okButton() const { return m_okButton; }
    QAction* otherBrowserAction() const { return m_otherBrowserAction; }
    QAction* chromeAction() const { return m_chromeAction; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const { return translated(m_captionLanguage, "SetupDialog", source); }
    void loadSettings();
    void setCaptions();
    void setSwatch(int row, int color);
    void anonymousToggled(bool anonymous);
    QString chooseProgram();

    // What the keyring said, asked before the window goes on screen (see setVisible).
    struct KeyringAnswer {
        bool asked = false;
        bool known = false;
        QString password;
        bool available = false;
    };
    static KeyringAnswer askKeyring();
    KeyringAnswer m_keyring;

    int m_language = GermanLanguage;
    int m_captionLanguage = GermanLanguage; // the language the dialog speaks while it is open
    QString m_settingsFile;
    QString m_programFolder;
    BrowserPaths m_browsers;
    QString m_ftpClient; // the FTP client found installed, empty when none
    bool m_lineNumbers = true;
    bool m_browserChosenFromMenu = false;
    // Lines the dialog does not edit but writes back as read.
    QString m_reserved12, m_reserved13, m_reserved14, m_reserved20;

    QLineEdit* m_fontNameEdit; // hidden: the editor font's name
    QLabel* m_fontSizeLabel;
    QComboBox* m_fontSizeBox; // free text allowed
    QGroupBox* m_lineNumbersGroup;
    QRadioButton* m_lineNumbersOnRadio;
    QRadioButton* m_lineNumbersOffRadio;
    QLabel* m_charsetLabel;
    QComboBox* m_charsetBox;
    QGroupBox* m_colorsGroup;
    std::array<QLabel*, ColorRowCount> m_colorLabels{};
    std::array<QLineEdit*, ColorRowCount> m_colorEdits{};
    std::array<QLabel*, ColorRowCount> m_swatches{};
    std::array<QToolButton*, ColorRowCount> m_colorButtons{};
    std::array<int, ColorRowCount> m_swatch{};
    QGroupBox* m_ftpGroup;
    QLabel* m_userLabel;
    QLineEdit* m_userEdit;
    QLabel* m_passwordLabel;
    QLineEdit* m_passwordEdit;
    QLabel* m_serverLabel;
    QLineEdit* m_serverEdit;
    QCheckBox* m_anonymousCheck;
    QPushButton* m_ftpClientButton;
    QLineEdit* m_ftpClientEdit;
    QLabel* m_keyringNote; // says when the password is kept for the session only
    QLabel* m_browserLabel;
    QLineEdit* m_browserEdit;
    QToolButton* m_browserButton;
    QLabel* m_ownSiteLabel;
    QLineEdit* m_ownSiteEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QMenu* m_browserMenu;
    QAction* m_otherBrowserAction; // "select another browser": goes on to the program chooser
    QAction* m_firefoxAction;
    QAction* m_chromeAction;
    QAction* m_edgeAction;
};
