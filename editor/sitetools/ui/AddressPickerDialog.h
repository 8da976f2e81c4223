#pragma once
// The address picker of the sitemap generator: the lines of a list of site addresses, one of
// which the user takes.

#include "Translations.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class AddressPickerDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddressPickerDialog(QWidget* parent = nullptr);

    // The language the dialog speaks from its next show: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QString addressListPath; // the address list; missing or empty gives an empty list
    // The chosen line, trimmed; empty after Cancel.
    QString chosenAddress() const { return m_chosenAddress; }

    QListWidget* addressList() const { return m_addressList; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    void takeSelectedAddress();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void loadAddresses();

    int m_language = EnglishLanguage;
    QString m_chosenAddress;
    QListWidget* m_addressList = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
