#pragma once
// The link dialog: a web link, a mail link, an in-page anchor pair or a link to an address
// taken as typed. The caller sets the link kind and the language (and may prefill the address
// and the link text); after the show markup() holds the link, empty when nothing is to be
// inserted.

#include "Translations.h"
#include "dialogs/core/LinkMarkup.h"

#include <QDialog>

class EditorBuffer;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class LinkDialog : public QDialog {
    Q_OBJECT
public:
    explicit LinkDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }
    // The kind the dialog opens with: mail, anchor, or else the web.
    void setLinkKind(LinkKind kind) { m_linkKind = kind; }
    LinkKind linkKind() const { return m_linkKind; }
    QString markup() const { return m_markup; }

    QGroupBox* kindBox() const { return m_kindBox; }
    QRadioButton* httpRadio() const { return m_httpRadio; }
    QRadioButton* mailtoRadio() const { return m_mailtoRadio; }
    QRadioButton* anchorRadio() const { return m_anchorRadio; }
    QRadioButton* noneRadio() const { return m_noneRadio; }
    QLabel* addressLabel() const { return m_addressLabel; }
    QLineEdit* addressEdit() const { return m_addressEdit; }
    QLabel* descriptionLabel() const { return m_descriptionLabel; }
    QLineEdit* descriptionEdit() const { return m_descriptionEdit; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLineEdit* titleEdit() const { return m_titleEdit; }
    QLabel* targetLabel() const { return m_targetLabel; }
    QComboBox* targetBox() const { return m_targetBox; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    void chooseHttp();
    void chooseMailto();
    void chooseAnchor();
    void chooseNone();
    void acceptFields();
    void cancel();

    LinkKind kind() const;
    // The dialog's fields as the markup builder takes them.
    LinkFields fields() const;

    // Escape and the close box cancel as the Cancel button does.
    void reject() override;

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();
    void showTexts();

    int m_language = EnglishLanguage;
    LinkKind m_linkKind = LinkKind::Web;
    QString m_markup;

    QGroupBox* m_kindBox;
    QRadioButton* m_httpRadio;
    QRadioButton* m_mailtoRadio;
    QRadioButton* m_anchorRadio;
    QRadioButton* m_noneRadio;
    QLabel* m_addressLabel;
    QLineEdit* m_addressEdit;
    QLabel* m_descriptionLabel;
    QLineEdit* m_descriptionEdit;
    QLabel* m_titleLabel;
    QLineEdit* m_titleEdit;
    QLabel* m_targetLabel;
    QComboBox* m_targetBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

// The Link command: classifies the selection, prefills and shows the dialog, and puts the link
// in place of the selection.
void insertLinkFromDialog(EditorBuffer& buf, LinkDialog& dialog);
