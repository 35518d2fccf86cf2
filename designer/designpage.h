#pragma once

#include "designer/editorstate.h"
#include "designer/previewcontrols.h"
#include "designer/previewlayout.h"
#include "model/fields.h"
#include "render/renderelement.h"

#include <QWidget>

#include <functional>

class QTimer;

namespace ql {

class Desktop;
class EditorPanel;
class ElementInfoPanel;
class ElementList;
class MarginBox;
class MarginsPanel;
class Mockup;
class ObjectTable;
class PictureControl;
class SkinDocument;
class PlacementPanel;
class SlotsPanel;

// What the design page reads from the rest of the program. Each is asked
// when needed, so changed settings count at once; a missing one reads as
// empty or false.
struct DesignPageInputs {
    std::function<QString()> workFolder;     // ends with "/"
    std::function<QString()> workRoot;       // no deletion leaves it; the work folder when unset
    std::function<QString()> editorPath;     // the external picture editor
    std::function<bool()> groupIcons;        // icons on the group rows' captions
    std::function<bool()> selectionIcons;    // contact icons on the selection bar
    std::function<QString()> calculatorPath; // the system calculator; none when empty
    // Pictures that lines the page does not show still name (a loaded skin's
    // carried lines): never deleted while they do.
    std::function<QStringList()> carriedPictures;
};

// The design page ("DevPage"): the mock-up, the object editor, the position
// and binding fields, the picture slots, the element list and the client-area
// margins, working on one object at a time: a view of the skin document.
// The page loads an object's line into its editor state, writes it back
// whole into the document's table with every edit and commits the edit as
// one named command; an undo or redo comes back through the document's
// signals.
class DesignPage : public QWidget {
    Q_OBJECT
public:
    DesignPage(SkinDocument &document, DesignPageInputs inputs, Desktop &desktop, QWidget *parent = nullptr);

    // "Get<key> <line>" loads a line into the editor and places its control;
    // "Set<key>" writes the editor state back as the object's line. Anything
    // else does nothing. A number field that is no integer raises
    // ConversionError and leaves the editor-ready flag clear.
    void RunObjectCommand(const QString &command);

    // Stores the object loaded so far and loads the one the selector shows.
    void SelectCurrentObject();
    void IncludeObject(int index);
    void ExcludeObject(int index);

    // Writes the loaded object back; nothing when none has been loaded.
    void storeCurrentObject();
    // Writes the page's edit into the document and commits it as one
    // command named `what` (an action and an object: "перемещение
    // BTNClose"), in the program's source words: the history words it in
    // the language of the moment when it shows it. Nothing while a skin is laid out or the page itself
    // follows the document. Edits with the same nonzero `mergeKey` in a row
    // join one command. The command is about `focus`, the object undo and
    // redo show again; -1: the object being edited.
    void commitEdit(const QString &what, int mergeKey = 0, int focus = -1);
    // Writes the current object, the include boxes and the margins into the
    // document, without a command.
    void writeToDocument();
    // The name of the object being edited ("BTNClose"); empty when none.
    QString currentObjectName() const;

    // A loaded skin's object whose line was just placed in the table: its
    // include box is ticked, or, ticked already, the object is loaded again
    // so that its control follows the new line. Meant for building.
    void includeLoadedObject(int index);
    // The end of laying out a loaded skin: the rows found are included and
    // shown in each of their states, the selection bar is selected when
    // included, building ends and the window background becomes the object
    // being edited. `rowControls` names the rows' controls.
    void finishLoadedSkin(const QStringList &rowControls);

    // Whether object `index`'s include box is ticked. The window background
    // has no box and reads false: the writer decides it by its picture.
    bool isIncluded(int index) const;

    EditorState &state() { return m_state; }
    const EditorState &state() const { return m_state; }

    // Set while a loaded skin is laid out; clearing it refills the position
    // boxes from the current object before anything is stored.
    void setBuilding(bool building);
    bool isBuilding() const { return m_state.building; }

    // The contact-list area: lays it out from the margins and what is
    // included, and redraws the included rows, panels and background from
    // their stored lines. The current object and slot element 1 are given
    // back afterwards, also when a line cannot be read.
    void RunPreviewPass();
    // One pass about 1 ms later; requests made before it runs join it.
    void RequestPreviewPass();
    bool previewPassPending() const;

    // Shows or hides the row captions and icons by the include boxes and the
    // two icon settings. The page runs it when a box changes or it is shown;
    // a changed setting needs a call.
    void runLabelsManager();

    // The four client-area margin boxes, for the skin writer and reader.
    ClientMargins margins() const;
    // Values outside a box's range are pulled to the nearer bound.
    void setMargins(const ClientMargins &margins);
    // While collecting, pictures that cannot be drawn are noted instead of
    // shown one message box each; takeProblems() ends it and returns them.
    void collectProblems();
    QStringList takeProblems();
    // Sets the size boxes, which resize and redraw the current object as if typed.
    void setCurrentObjectSize(QSize size);

    // The element information group shows one element.
    void ShowElementInfo(const TElement &element);
    // Slot `slot` (1-6) becomes the selected one and is shown in the information.
    void SelectSlot(int slot);
    // Slot `slot` shows its slot element's picture or colour swatch, or nothing.
    void fillSlot(int slot);
    void setSlotPicture(int slot, const QImage &picture);
    // Draws slot element 1 into the current object.
    void redrawCurrentObject();

    // Mouse and menu handlers of the picture slots.
    void pictureSlotClicked(int slot);
    void pictureRightPressed(int slot);
    void pictureDropped(int slot, const QString &path);
    void editSlotPicture(int slot);
    void resetSlot(int slot);
    // The picture names that must stay in the work folder while slot `slot`
    // (1-6) gets another picture: the other slots', the other objects' and
    // those of the carried lines.
    QStringList picturesInUse(int slot) const;

    // The mock-up as the page shows it, without the margin guides, scaled
    // smoothly to `size` when one is given. Works on a page never shown; a
    // requested preview pass runs first, and the guides and the selection
    // are as before afterwards.
    QImage renderMockup(QSize size = {});

    Mockup *mockup() const { return m_mockup; }
    ElementList *elementList() const { return m_elements; }
    SlotsPanel *slotsPanel() const { return m_slots; }
    ElementInfoPanel *infoPanel() const { return m_info; }
    MarginsPanel *marginsPanel() const { return m_margins; }

    // Sets every text of the page in the current language, its accessible
    // names too; what the editor shows stays as it is.
    void retranslate();

signals:
    // The second click on the selected slot while an object is selected: the
    // graphic parameters of that slot's element are to be edited.
    void slotOpenRequested(int slot);
    // A picture file dropped on a slot while an object is selected: that
    // slot's graphic parameters are to be edited with the file imported, as
    // if picked in their file dialog.
    void slotPictureDropped(int slot, const QString &path);
    // A preview pass has laid out and redrawn the contact-list area.
    void previewPassRun();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildLayout();
    void fitGroupTitles();
    void nameControlsForAccessibility();
    void connectMockup();
    void connectRows();
    void connectPositionBoxes();
    void connectMargins();
    void connectSlots();
    void connectHelp();

    void loadObject(int index, const Fields &fields);
    // The document changed under the page (undo, redo): the objects are
    // shown from their lines again and `focus` becomes the one edited.
    void followObjects(const QList<int> &indices, int focus);
    void followMargins();
    void showStoredObject(int index);
    void setIncludedQuietly(int index, bool on);
    void commitPlace(const char *action, int box);
    void loadButtonPlace(int index, const Fields &fields);
    void storeObject(int index);

    // Draws slot element `slot` (1 to 6) into `target` if it is the current
    // object; a drawing error is shown to the user unless `quiet` is set,
    // and the target keeps its picture.
    void drawSlot(PictureControl *target, int slot, bool quiet = false);
    void selectByMouse(PictureControl *control);
    void fillPositionFrom(const PictureControl *control);
    void selectControl(PictureControl *control);

    void buttonEntered(PictureControl *button);
    void buttonLeft(PictureControl *button);
    void buttonPressed(PictureControl *button, Qt::MouseButton which, QPoint pos);
    void buttonMoved(PictureControl *button, QPoint pos, Qt::KeyboardModifiers modifiers);
    void buttonReleased(PictureControl *button);
    void fixedObjectPressed(PictureControl *control);

    void rowEntered(PictureControl *row);
    void rowLeft(PictureControl *row);
    void rowPressed(PictureControl *row, Qt::MouseButton which, QPoint pos);
    void rowReleased(PictureControl *row);
    void selectedObjectLabelPressed();
    PictureControl *rowOfCaption(const CaptionLabel *label) const;
    PreviewInput previewInputNow() const;
    void placeLaidOut(const PreviewLayout &layout);
    void redrawFromTable();
    void placeIconsAndScrollBar(const PreviewLayout &layout);

    void leftPosChanged(int value);
    void topPosChanged(int value);
    void widthSizeChanged(int value);
    void heightSizeChanged(int value);
    bool positionHandlersIdle() const;

    void marginChanged();
    void placeGuides(const ClientMargins &margins);
    void stepMargin(GuideSide side, int direction);
    void redrawBottomPanels();
    bool leftRightTouch() const;
    bool topBottomTouch() const;
    MarginBox *boxOf(GuideSide side) const;
    void setMarginFromGuide(GuideSide side);
    void guidePressed(GuideSide side, Qt::MouseButton which, QPoint pos);
    void guideMoved(GuideSide side, QPoint pos);
    void showGridToggled(bool on);

    TElement &slotElement(int slot) { return m_state.slotElements[static_cast<size_t>(slot - 1)]; }
    // Whether any element but slot `slot` of the editor, any stored line but
    // the loaded object's, or a carried line names the slot's picture file.
    bool pictureNamedElsewhere(int slot) const;
    QString workFolder() const;

    SkinDocument &m_document;
    ObjectTable &m_table;
    DesignPageInputs m_inputs;
    int m_quiet = 0; // above 0 while the page changes itself: no commit
    Desktop &m_desktop;
    EditorState m_state;
    QTimer *m_passTimer = nullptr;

    Mockup *m_mockup = nullptr;
    EditorPanel *m_editor = nullptr;
    PlacementPanel *m_placement = nullptr;
    bool m_collecting = false;
    QStringList m_problems;
    ElementList *m_elements = nullptr;
    SlotsPanel *m_slots = nullptr;
    ElementInfoPanel *m_info = nullptr;
    MarginsPanel *m_margins = nullptr;
    QWidget *m_editorColumn = nullptr;
};

} // namespace ql
