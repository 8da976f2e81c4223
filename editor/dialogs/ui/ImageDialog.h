#pragma once
// The image dialog: pick a picture, see it, and build an img element or an img element with a
// one-area image map whose outline is drawn on the preview (by slider or by mouse). The caller
// sets the language; after the show markup() holds the markup, empty when nothing is to be
// inserted.

#include "Translations.h"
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

class ImageDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImageDialog(QWidget* parent = nullptr);

    // The language the dialog speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }
    // The page the picture goes into; empty while the page has never been saved.
    void setPagePath(const QString& path) { m_pagePath = path; }
    // Where the file dialog opens when neither source field names a folder; emptied on close.
    void setStartFolder(const QString& folder) { m_startFolder = folder; }
    QString startFolder() const { return m_startFolder; }

    QString markup() const { return m_markup; }
    // The picture shown, empty while none is loaded.
    QString picturePath() const { return m_picturePath; }
    // The outline comes from the coordinate fields, not the slider.
    bool outlineFromFields() const { return m_outlineFromFields; }

    QCheckBox* fullPathCheck() const { return m_fullPathCheck; }
    QLabel* fullPathLabel() const { return m_fullPathLabel; }
    QLineEdit* fullPathEdit() const { return m_fullPathEdit; }
    QCheckBox* fileNameCheck() const { return m_fileNameCheck; }
    QLabel* fileNameLabel() const { return m_fileNameLabel; }
    QLineEdit* fileNameEdit() const { return m_fileNameEdit; }
    QPushButton* openButton() const { return m_openButton; }

    QGroupBox* mapBox() const { return m_mapBox; }
    QCheckBox* mapCheck() const { return m_mapCheck; }
    QLabel* mapNameLabel() const { return m_mapNameLabel; }
    QLineEdit* mapNameEdit() const { return m_mapNameEdit; }
    QLabel* shapeLabel() const { return m_shapeLabel; }
    QComboBox* shapeBox() const { return m_shapeBox; }
    QLabel* coordsLabel() const { return m_coordsLabel; }
    QLabel* leftLabel() const { return m_leftLabel; }
    QLabel* topLabel() const { return m_topLabel; }
    QLabel* rightOrRadiusLabel() const { return m_rightOrRadiusLabel; }
    QLabel* bottomLabel() const { return m_bottomLabel; }
    QLineEdit* leftEdit() const { return m_leftEdit; }
    QLineEdit* topEdit() const { return m_topEdit; }
    QLineEdit* rightEdit() const { return m_rightEdit; }
    QLineEdit* bottomEdit() const { return m_bottomEdit; }
    QLabel* altLabel() const { return m_altLabel; }
    QLineEdit* altEdit() const { return m_altEdit; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLineEdit* titleEdit() const { return m_titleEdit; }
    QLabel* hrefLabel() const { return m_hrefLabel; }
    QLineEdit* hrefEdit() const { return m_hrefEdit; }

    QLabel* infoHeading() const { return m_infoHeading; }
    QLabel* pixelsCaption() const { return m_pixelsCaption; }
    QLabel* pictureWidthLabel() const { return m_pictureWidthLabel; }
    QLabel* pictureHeightLabel() const { return m_pictureHeightLabel; }
    QLabel* fileSizeCaption() const { return m_fileSizeCaption; }
    QLabel* fileSizeLabel() const { return m_fileSizeLabel; }

    QScrollArea* previewScroll() const { return m_previewScroll; }
    ImagePreviewWidget* preview() const { return m_preview; }
    QCheckBox* stretchCheck() const { return m_stretchCheck; }
    QGroupBox* outlineBox() const { return m_outlineBox; }
    QRadioButton* opticalRadio() const { return m_opticalRadio; }
    QRadioButton* manualRadio() const { return m_manualRadio; }
    QSlider* sizeSlider() const { return m_sizeSlider; }
    QLabel* posXLabel() const { return m_posXLabel; }
    QLineEdit* posXEdit() const { return m_posXEdit; }
    QLabel* posYLabel() const { return m_posYLabel; }
    QLineEdit* posYEdit() const { return m_posYEdit; }
    QPushButton* clearAreaButton() const { return m_clearAreaButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    void openPicture();
    void acceptFields();
    void cancel();
    void clearArea();
    void mapToggled();
    void stretchToggled();
    void shapeChanged();
    void sizeSliderMoved();
    void chooseOptical();
    void chooseManual();
    // Positions in picture pixels.
    void previewPressed(QPoint at);
    void previewDragged(QPoint at);
    void previewReleased(QPoint at);
    void drawMapPreview();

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
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void prepareForShow();
    void forgetPaths();
    void showTexts();
    void enableMapControls(bool on);
    void resetPreview();
    void applyShapeRules();
    void setPreviewColor(const QColor& color);
    void setCoords(const MapCoords& c, bool withBottom);
    void drawBand();
    QString shape() const;

    int m_language = EnglishLanguage;
    QString m_markup;
    QString m_startFolder;
    QString m_pagePath;
    QString m_picturePath;
    QImage m_picture; // the decoded picture, unmarked
    bool m_outlineFromFields = false;
    QList<QPoint> m_points;
    bool m_dragging = false;
    bool m_bandDrawn = false;
    QPoint m_dragStart;
    QPoint m_last;

    QCheckBox* m_fullPathCheck;
    QLabel* m_fullPathLabel;
    QLineEdit* m_fullPathEdit;
    QCheckBox* m_fileNameCheck;
    QLabel* m_fileNameLabel;
    QLineEdit* m_fileNameEdit;
    QPushButton* m_openButton;
    QGroupBox* m_mapBox;
    QCheckBox* m_mapCheck;
    QLabel* m_mapNameLabel;
    QLineEdit* m_mapNameEdit;
    QLabel* m_shapeLabel;
    QComboBox* m_shapeBox;
    QLabel* m_coordsLabel;
    QLabel* m_leftLabel;
    QLabel* m_topLabel;
    QLabel* m_rightOrRadiusLabel;
    QLabel* m_bottomLabel;
    QLineEdit* m_leftEdit;
    QLineEdit* m_topEdit;
    QLineEdit* m_rightEdit;
    QLineEdit* m_bottomEdit;
    QLabel* m_altLabel;
    QLineEdit* m_altEdit;
    QLabel* m_titleLabel;
    QLineEdit* m_titleEdit;
    QLabel* m_hrefLabel;
    QLineEdit* m_hrefEdit;
    QLabel* m_infoHeading;
    QLabel* m_pixelsCaption;
    QLabel* m_pictureWidthLabel;
    QLabel* m_pictureHeightLabel;
    QLabel* m_fileSizeCaption;
    QLabel* m_fileSizeLabel;
    QScrollArea* m_previewScroll;
    ImagePreviewWidget* m_preview;
    QCheckBox* m_stretchCheck;
    QGroupBox* m_outlineBox;
    QRadioButton* m_opticalRadio;
    QRadioButton* m_manualRadio;
    QSlider* m_sizeSlider;
    QLabel* m_posXLabel;
    QLineEdit* m_posXEdit;
    QLabel* m_posYLabel;
    QLineEdit* m_posYEdit;
    QPushButton* m_clearAreaButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

// The Image command: shows the dialog for the page at `pagePath` (empty for a page never
// saved) and puts a blank and its markup in place of the selection.
void insertImageFromDialog(EditorBuffer& buf, ImageDialog& dialog, const QString& pagePath);
