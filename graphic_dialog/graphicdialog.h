#pragma once

#include "graphic_dialog/fragmentframe.h"
#include "graphic_dialog/guides.h"
#include "model/element.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ql {

class ColorButton;
class FileGate;
class Desktop;
class GuideLine;
class PicturePane;
class PictureView;
class SpinField;
class RenamePictureDialog;

// "Настройка графическиех параметров обекта...": edits a copy of one slot
// element of the design page's current object. "Применить" commits, and the
// caller then reads the results; "Отмена", Esc and the window's close button
// hand back the element as it was, and the caller puts back the pictures the
// form changed (it is told of each before the change). A commit changes only
// what the user changed: every value the form still shows as it opened stays
// as the element had it.
//
//   form.setWorkFolder(folder);
//   form.setNamesInUse(namesOfEveryOtherElement);
//   form.setShowPropertiesDialog(settings.showPropertiesDialog);
//   form.edit(slotElement, slot, objectIndex, objectControl->size());
//   slotElement = form.element();  slot picture = form.slotPicture();
//   if (form.objectSize()) resize the object and its size fields;
//   settings.showPropertiesDialog = form.showPropertiesDialog();
//
// The form is made once and reused: its check box, sample size fields and
// last method carry over between openings.
class GraphicDialog : public QDialog {
    Q_OBJECT
public:
    explicit GraphicDialog(Desktop &desktop, QWidget *parent = nullptr);
    ~GraphicDialog() override;

    // The work folder, ending with "/".
    void setWorkFolder(const QString &folder);
    // The folder no deletion or rename of the dialog leaves, links resolved:
    // the program's work root. Without one, the work folder itself.
    void setWorkRoot(const QString &root);
    // Picture names that elements other than the edited one still use, in
    // the object table and in the editor state: reset and import never
    // delete them, and a rename copies rather than moves them. The edited element's own name belongs here only when
    // another element names it too.
    void setNamesInUse(const QStringList &names);
    // Called with a work-folder picture's file name before the form writes
    // over, renames or removes it; may raise ql::Error to stop that.
    void setBeforePictureChange(std::function<void(const QString &)> before) { m_beforeChange = std::move(before); }
    // The "Show P.D." setting: whether the rename dialog follows an import.
    void setShowPropertiesDialog(bool show);
    bool showPropertiesDialog() const { return m_showPropertiesDialog; }

    // Fills the form for slot `slot` (1 to 6) of catalogue object
    // `objectIndex`, whose control is `objectSize` large. Show it afterwards.
    void open(const TElement &start, int slot, int objectIndex, QSize objectSize);
    // Open, then run modally until closed. With `dropped`, that picture file
    // is imported once the form shows, as if picked in its file dialog.
    void edit(const TElement &start, int slot, int objectIndex, QSize objectSize, const QString &dropped = QString());

    // Results of the last close.
    bool cancelled() const { return m_cancelled; }
    int slot() const { return m_slot; }
    const TElement &element() const { return m_element; }
    // What the slot shows: the picture for "Рисунок", else the sample.
    const QImage &slotPicture() const { return m_slotPicture; }
    // The size a command button takes from its picture; nothing when the
    // object keeps its size (a fixed object, or no picture graph type).
    std::optional<QSize> objectSize() const { return m_objectResize; }

    RenamePictureDialog *renameDialog() const { return m_rename; }

    void done(int result) override;

    // Sets every text of the form in the current language and fits the form
    // to the words; what it edits stays as it is.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildLayout();
    void fitWidth();
    // The form's width for graph type `type`: wide with the picture area.
    void fitWidthToType();
    void retranslateZoom();
    QWidget *buildProperties();
    QWidget *buildMarginPanel();
    QWidget *buildFragmentPanel();
    QWidget *buildSample();
    QWidget *buildPictureArea();
    QWidget *buildZoomBar();
    void connectEvents();
    void connectZoom();

    // Opening and showing.
    void showSteps();
    void setSampleSizeFromObject();
    bool loadPictureArea(const QString &fileName);

    // Events.
    void graphTypeChanged();
    void applyGraphType(int type);
    void marginFieldChanged(PictureGuideSide side);
    void marginStep(PictureGuideSide side, bool up);
    void toggleFixedSampleSize();
    void sampleSizeChanged();
    void setSampleSize(QSize size);
    void resetToNone();
    void choosePictureFile();
    void guideMouseDown(GuideLine *guide, Qt::MouseButton button, QPoint pos);
    void guideMouseMove(GuideLine *guide, QPoint pos);
    void guideMouseUp();

    // A fragment: its rectangle over the whole atlas.
    void showFragment(bool fragment);
    // The fragment's fields and frame, and the note on a built-in picture,
    // as the element and its graph type call for them.
    void showPictureMarks();
    // The form's height for what the properties show now.
    void fitHeight();
    void layGuides();
    FragmentRect fragmentFields() const;
    void setFragmentFields(const FragmentRect &part);
    // The rectangle the margins count in, in picture pixels: the fragment's,
    // cut at the atlas's edges as the host cuts it; else the whole area.
    QRect marginArea() const;
    void fragmentChanged();
    void frameEdgePressed(FragmentFrame::Edge edge, QPoint canvasPos);
    void frameEdgeMoved(QPoint canvasPos);

    // Margins and guides.
    SpinField *marginField(PictureGuideSide side) const;
    GuideLine *guide(PictureGuideSide side) const;
    int pictureExtent(PictureGuideSide side) const;
    int guideOrigin(PictureGuideSide side) const;
    void placeGuide(PictureGuideSide side);
    void placeGuidesAtEdges();
    void sizeGuides();

    // Zoom of the picture area.
    void fitPictureArea();
    void applyZoom(int zoom);

    // Sample and commit.
    QSize sampleSize() const;
    TElement sampleElement() const;
    void drawSample();
    void reportPictureError(const QString &fileName);
    // The element as the form's controls show it.
    TElement formElement() const;
    void commit();
    void cancelEdit();
    void resetMarginMaxima();
    void beforeChange(const QString &fileName) const;

    // Import.
    FileGate workGate() const;
    void resetPicture(const QString &keep);
    bool importPicture(const QString &picked);
    bool importDroppedPicture(const QString &path);

    Desktop &m_desktop;
    RenamePictureDialog *m_rename = nullptr;

    QString m_workFolder;
    QString m_workRoot;
    QStringList m_namesInUse;
    std::function<void(const QString &)> m_beforeChange;
    bool m_cancelled = false;
    bool m_showPropertiesDialog = true;

    int m_slot = 1;
    int m_objectIndex = 0;
    QSize m_objectControlSize;
    TElement m_start;
    bool m_pictureSized = false; // the picture area has a picture's size, not the empty area's
    TElement m_opened;           // formElement() once the form was filled
    int m_openedType = -1;       // the graph type it was filled with

    bool m_sampleReady = false;
    GuideLine *m_dragged = nullptr; // the guide being dragged
    QPoint m_pressPos;
    QString m_reportedPicture; // the picture whose read error was shown last
    bool m_fragment = false;   // the element draws a rectangle of its picture
    FragmentFrame::Edge m_draggedEdge = FragmentFrame::Edge::None;
    QPoint m_edgePressPos; // on the canvas
    QRect m_edgePressRect; // the rectangle when its edge was pressed

    TElement m_element;
    QImage m_slotPicture;
    int m_extraWidth = 0; // added to the properties' width by a larger desktop font
    std::optional<QSize> m_objectResize;

    // The captions that have no member of their own.
    struct Captions {
        QLabel *graphType = nullptr;
        QLabel *alpha = nullptr;
        QLabel *colour = nullptr;
        QLabel *picture = nullptr;
        QLabel *method = nullptr;
        QLabel *partWidth = nullptr;
        QLabel *partHeight = nullptr;
        QLabel *sample = nullptr;
        QLabel *sampleHeight = nullptr;
        QLabel *sampleWidth = nullptr;
    } m_captions;
    QGroupBox *m_propertiesGroup = nullptr; // sGroupBox1
    QPushButton *m_apply = nullptr;         // sButton1
    QPushButton *m_cancel = nullptr;        // CancelButton
    QGroupBox *m_sampleGroup = nullptr;     // sGroupBox2
    QWidget *m_pictureArea = nullptr;       // the picture pane and its zoom bar
    QComboBox *m_graphType = nullptr;       // GraphType
    ColorButton *m_solidColor = nullptr;    // SolidColor
    SpinField *m_alpha = nullptr;           // Alpha
    QLabel *m_fileName = nullptr;           // FileName
    QToolButton *m_changeAll = nullptr;     // ChangeAllButton
    QToolButton *m_reset = nullptr;         // ResetButton
    QComboBox *m_method = nullptr;          // StretchMethod
    QFrame *m_marginPanel = nullptr;        // sPanel1
    std::array<SpinField *, 4> m_margins{}; // by PictureGuideSide
    QGroupBox *m_fragmentPanel = nullptr;   // FragmentGroup
    QWidget *m_properties = nullptr;        // sGroupBox1
    int m_areaBottom = 0;                   // where the picture area and its zoom bar end
    SpinField *m_partX = nullptr;           // FragmentLeft
    SpinField *m_partY = nullptr;           // FragmentTop
    SpinField *m_partWidth = nullptr;       // FragmentWidth
    SpinField *m_partHeight = nullptr;      // FragmentHeight
    QWidget *m_sampleHolder = nullptr;      // the 290 x 230 room of the sample
    PictureView *m_sample = nullptr;        // Image2
    QCheckBox *m_sampleFixed = nullptr;     // sCheckBox1
    SpinField *m_sampleHeight = nullptr;    // sSpinEdit1
    SpinField *m_sampleWidth = nullptr;     // sSpinEdit2
    PicturePane *m_pane = nullptr;          // sScrollBox1
    PictureView *m_picture = nullptr;       // Image1
    FragmentFrame *m_frame = nullptr;       // FragmentFrame
    QLabel *m_builtInNote = nullptr;        // BuiltInNote
    std::array<GuideLine *, 4> m_guides{};  // by PictureGuideSide
    QToolButton *m_zoomOut = nullptr;       // ZoomOut
    QLabel *m_zoomLabel = nullptr;          // ZoomLabel
    QToolButton *m_zoomIn = nullptr;        // ZoomIn
};

} // namespace ql
