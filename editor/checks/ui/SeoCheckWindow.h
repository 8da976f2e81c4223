#pragma once
// The search-engine check's result window: a tick or a cross per rule, the user's own two
// answers (sitemap, mobile version), and the overall score with its bar. The caller sets the
// public fields and the measures before the show; modal result 2 asks for the meta tag
// templates.

#include "checks/core/SeoCheck.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFormInfo;
class TFormInfoE;

class TFormSEO : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEO(QWidget* parent = nullptr);

    int Language = 1;
    bool isOnline = false;
    bool UrlHasKey = false;
    bool DescKey = false;

    // The window's modal results.
    static constexpr int ResultOk = 1;
    static constexpr int ResultCreateMeta = 2;

    // Puts one run's measures into the result controls and the public fields.
    void setMeasures(const SeoMeasures& m);
    // The two info windows SpeedButton1 opens.
    void setInfoWindows(TFormInfo* german, TFormInfoE* english);

    int score() const { return m_score; }
    int barClass() const { return m_barClass; }
    int barWidth() const;

    QLabel* LabelSeite;
    QLabel* LabelAccess;
    QLabel* Label1;
    QLabel* LabelTitleL;
    QLabel* Label6;
    QLabel* Label2;
    QLabel* LabelTextL;
    QLabel* Label7;
    QLabel* Label3;
    QLabel* Label11;
    QLabel* Label10;
    QLabel* LabelDescL;
    QLabel* Label8;
    QLabel* Label4;
    QLabel* Label9;
    QLabel* LabelH1;
    QLabel* LabelTitle2;
    QLabel* LabelDesc2;
    QLabel* LabelKey1;
    QLabel* LabelKey2;
    QLabel* LabelKey3;
    QLabel* LabelHttp;
    QLabel* LabelLinks;
    QLabel* LabelImg;
    QLabel* LabelImgCount;
    QLabel* Label12;
    QLabel* Label13;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLabel* Label5;
    QLabel* LabelResult;
    QLineEdit* EditResult;
    QLabel* LabelProzent;
    QFrame* Panel1;
    QWidget* Balken;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QToolButton* SpeedButton1;

    // Tick and cross of each row; exactly one of a pair is shown.
    QLabel* ImageTitle1;
    QLabel* ImageTitle2;
    QLabel* ImageText1;
    QLabel* ImageText2;
    QLabel* ImageDesc1;
    QLabel* ImageDesc2;
    QLabel* ImageContent1;
    QLabel* ImageContent2;
    QLabel* ImageKey1;
    QLabel* ImageKey2;
    QLabel* ImageH2;
    QLabel* ImageH1;
    QLabel* ImageT2;
    QLabel* ImageT1;
    QLabel* ImageD2;
    QLabel* ImageD1;
    QLabel* ImageAcc;
    QLabel* ImageNoAcc;
    QLabel* ImageLinks;
    QLabel* ImageNoLinks;
    QLabel* ImageImg;
    QLabel* ImageNoImg;

    void CheckBox1Click();
    void SpeedButton1Click();
    void UpdateScore();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void ShowScoreBar(int score, int barClass);
    void setLanguageTexts();
    void showPair(QLabel* tick, QLabel* cross, bool ok);

    SeoMeasures m_measures;
    int m_score = 0;
    int m_barClass = 1;
    TFormInfo* m_info = nullptr;
    TFormInfoE* m_infoE = nullptr;
};
