#pragma once
// Which of the saved sitemaps the search engine is told about: the gzip copy or the XML file.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class TFormSelMap : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelMap(QWidget* parent = nullptr);

    int Language = 1;

    // The chosen item: 0 "google_sitemap.xml.gz", 1 "sitemap.xml". Kept between uses.
    int itemIndex() const;
    void setItemIndex(int index);

    QGroupBox* RadioGroup1;
    QRadioButton* RadioGz;
    QRadioButton* RadioXml;
    QPushButton* BitBtn1; // OK, modal result 1
    QPushButton* BitBtn2; // cancel, modal result 2

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};
