#pragma once
// The setup dialog (menu Extra, Settings): edits the settings file as a whole. The caller sets
// PLanguage, IniDatei, AllProgDir and pre-fills the colour edits and Edit1/Edit2; the dialog
// then overrides them with what the file holds. OK writes the file and closes; a failed write
// is reported and the dialog stays open.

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

class TFormSetup : public QDialog {
    Q_OBJECT
public:
    explicit TFormSetup(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    int PLanguage = 0;
    QString IniDatei;   // the settings file
    QString AllProgDir; // where the program choosers start

    // Controls.
    QLineEdit* Edit1; // hidden: the editor font's name
    QComboBox* Edit2; // font size, free text allowed
    QRadioButton* RadioOn;
    QRadioButton* RadioOff;
    QComboBox* ComboISO;
    QLineEdit* EditIdentifier; // colour of tag names
    QLineEdit* EditParameter;  // attribute names
    QLineEdit* EditValue;      // attribute values
    QLineEdit* EditComment;    // comments
    QLineEdit* EditAnd;        // entities
    QLineEdit* EditUser;
    QLineEdit* MaskEditPass;
    QLineEdit* EditServer;
    QCheckBox* CheckAnonym;
    QPushButton* ButtonClient;
    QLineEdit* EditClient;
    QLabel* LabelKeyring; // says when the password is kept for the session only
    QLineEdit* EditBrowser;
    QToolButton* ButtonBrowser;
    QLineEdit* EditMyUrl;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QMenu* PopupBrowser;
    QAction* SelectBrowser; // "select another browser": goes on to the program chooser
    QAction* BrowserFirefox;
    QAction* BrowserChrome;
    QAction* BrowserEdge;

    // Found by the dialog when it is shown.
    QString Chrome, Edge, Firefox; // candidate browsers, empty when not installed
    QString WinScp;                // candidate FTP client, empty when not installed
    bool ZeilenNummern = true;
    bool Abbruch = false;
    // Lines the dialog does not edit but writes back as read.
    QString Reserved12, Reserved13, Reserved14, Reserved20;
    QString Utf8Marker;

    // F1: the main window opens help at the topic.
    std::function<void(int topic)> helpRequested;
    // How the browser menu pops up; tests answer it instead of a user.
    std::function<QAction*(QMenu& menu, const QPoint& globalPos)> popupMenu;

    static constexpr int HelpTopic = 90;

    void FormShow();
    void ButtonBrowserClick();
    void ButtonClientClick();
    void ColorButtonClick(int row);
    void ButtonOKClick();

    // The lines OK writes: 0 to 19 as the file has always held them, and line 20 carried.
    QStringList settingsLines() const;
    // The colour value each swatch shows (red in the low byte), rows in the order above.
    int swatchColor(int row) const { return m_swatch.at(row); }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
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

    int m_captionLanguage = 0; // the language the dialog speaks while it is open
    QLabel* m_labelFontSize;
    QGroupBox* m_groupLineNumbers;
    QLabel* m_labelCharset;
    QGroupBox* m_groupColors;
    std::array<QLabel*, 5> m_colorLabels{};
    std::array<QLabel*, 5> m_swatches{};
    std::array<QToolButton*, 5> m_colorButtons{};
    std::array<int, 5> m_swatch{};
    QGroupBox* m_groupFtp;
    QLabel* m_labelUser;
    QLabel* m_labelPassword;
    QLabel* m_labelServer;
    QLabel* m_labelBrowser;
    QLabel* m_labelMyUrl;
};
