#pragma once
// The image dialog: pick a picture, see it, and build an img element or an img element with a
// one-area image map whose outline is drawn on the preview (by slider or by mouse). The caller
// sets Sprache; after the show ImageSrc holds the markup, empty when nothing is to be inserted.

#include "dialogs/core/ImageMarkup.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>

class EditorBuffer;
class ImagePreviewWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;

class TFormImage : public QDialog {
    Q_OBJECT
public:
    explicit TFormImage(QWidget* parent = nullptr);

    int Sprache = 1;
    QString ImageSrc;
    QString TestPfad;
    // The page the picture goes into; empty while the page has never been saved.
    QString PagePath;
    QString Dateilong;
    QImage BMP;           // the decoded picture, unmarked
    bool UseText = false; // the outline comes from the coordinate fields, not the slider

    QCheckBox* CheckComplete;
    QLabel* Label1;
    QLineEdit* EditComplete;
    QCheckBox* CheckFileOnly;
    QLabel* Label2;
    QLineEdit* EditFileonly;
    QPushButton* BitBtn1; // open

    QGroupBox* GroupBox1;
    QCheckBox* CheckMap;
    QLabel* Label3;
    QLineEdit* MapName;
    QLabel* Label4;
    QComboBox* ComboBox1;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* LabelRadius;
    QLabel* Label9;
    QLineEdit* Left;
    QLineEdit* Top;
    QLineEdit* Right;
    QLineEdit* Bottom;
    QLabel* Label8;
    QLineEdit* Alt;
    QLabel* Label10;
    QLineEdit* Title;
    QLabel* Label11;
    QLineEdit* Href;

    QLabel* Label14;
    QLabel* Label15;
    QLabel* LabelWidth;
    QLabel* LabelHeight;
    QLabel* Label17;
    QLabel* LabelFSize;

    QScrollArea* ScrollBox1;
    ImagePreviewWidget* Image;
    QCheckBox* CheckBox1; // stretch
    QGroupBox* GroupBox2;
    QRadioButton* CheckBoxShow; // optical
    QRadioButton* RadioButton1; // manual
    QSlider* TrackBar1;
    QLabel* LabelPosX;
    QLineEdit* EditX;
    QLabel* LabelPosY;
    QLineEdit* EditY;
    QPushButton* BitBtn2;    // clear
    QPushButton* ButtonOnly; // OK
    QPushButton* BitBtn3;    // cancel

    void BitBtn1Click();
    void ButtonOnlyClick();
    void BitBtn3Click();
    void BitBtn2Click();
    void CheckMapClick();
    void CheckBox1Click();
    void ComboBox1Change();
    void TrackBar1Change();
    void CheckBoxShowClick();
    void RadioButton1Click();
    // Positions in picture pixels.
    void ImageMouseDown(QPoint at);
    void ImageMouseMove(QPoint at);
    void ImageMouseUp(QPoint at);
    void DrawMapPreview();

    const QList<QPoint>& points() const { return m_points; }
    // The dialog's fields as the markup builder takes them.
    ImageFields fields() const;

    void reject() override;

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void ApplyLanguage();
    void EnableMapControls(bool on);
    void ResetPreview();
    void applyShapeRules();
    void setPreviewColor(const QColor& color);
    void setCoords(const MapCoords& c, bool withBottom);
    void drawBand();
    QString shape() const;

    QList<QPoint> m_points;
    bool m_dragging = false;
    bool m_bandDrawn = false;
    QPoint m_dragStart;
    QPoint m_last;
};

// The Image command: shows the dialog for the page at `pagePath` (empty for a page never
// saved) and puts a blank and its markup in place of the selection.
void Image1Click(EditorBuffer& buf, TFormImage& dialog, const QString& pagePath);
