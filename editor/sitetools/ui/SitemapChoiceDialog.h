#pragma once
// Which of the saved sitemaps the search engine is told about: the gzip copy or the XML file.

#include "Translations.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class SitemapChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit SitemapChoiceDialog(QWidget* parent = nullptr);

    // The language the dialog speaks from its next show: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    // The chosen file: 0 "google_sitemap.xml.gz", 1 "sitemap.xml". Kept between uses.
    int chosenIndex() const;
    void setChosenIndex(int index);

    QGroupBox* fileGroup() const { return m_fileGroup; }
    QRadioButton* gzipRadio() const { return m_gzipRadio; }
    QRadioButton* xmlRadio() const { return m_xmlRadio; }
    QPushButton* okButton() const { return m_okButton; }         // ends the dialog with 1
    QPushButton* cancelButton() const { return m_cancelButton; } // ends the dialog with 2

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();

    int m_language = EnglishLanguage;
    QGroupBox* m_fileGroup = nullptr;
    QRadioButton* m_gzipRadio = nullptr;
    QRadioButton* m_xmlRadio = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
