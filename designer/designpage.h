#pragma once

#include "designer/editorstate.h"
#include "model/fields.h"
#include "render/renderelement.h"

#include <QWidget>

#include <functional>

class QGroupBox;

namespace ql {

class Desktop;
class EditorPanel;
class ElementList;
class Mockup;
class ObjectTable;
class PictureControl;
class PlacementPanel;

// The design page ("DevPage"): the mock-up, the object editor, the position
// and binding fields and the element list, working on one object at a time.
// The object table is the lasting store; the page loads a line into its
// editor state and writes it back whole at fixed moments.
class DesignPage : public QWidget {
    Q_OBJECT
public:
    DesignPage(ObjectTable &table, std::function<QString()> workFolder, Desktop &desktop, QWidget *parent = nullptr);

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
    void StoreCurrentObject();

    // Whether object `index`'s include box is ticked. The window background
    // has no box and reads false: the writer decides it by its picture.
    bool IsIncluded(int index) const;

    EditorState &state() { return m_state; }
    const EditorState &state() const { return m_state; }

    // Set while a loaded skin is laid out; clearing it refills the position
    // boxes from the current object before anything is stored.
    void setBuilding(bool building);
    bool isBuilding() const { return m_state.building; }

    Mockup *mockup() const { return m_mockup; }
    ElementList *elementList() const { return m_elements; }
    // Room kept for the picture slots, the element information and the
    // client-area margins, which come with their own widgets.
    QGroupBox *slotsRoom() const { return m_slotsRoom; }
    QGroupBox *infoRoom() const { return m_infoRoom; }
    QGroupBox *marginsRoom() const { return m_marginsRoom; }

signals:
    // The slot elements were replaced as a whole (reset or loaded); the
    // object uses the first `slotsInUse` of them.
    void slotsChanged(int slotsInUse);
    // Show slot element `slot` in the element information.
    void elementInfoRequested(int slot);
    // A panel or contact-list object was included or excluded.
    void previewPassRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void nameForAccessibility();
    void connectMockup();
    void connectPositionBoxes();

    void LoadObject(int index, const Fields &fields);
    void LoadButtonPlace(int index, const Fields &fields);
    void StoreObject(int index);

    // Draws slot element `slot` (1 to 6) into `target` if it is the current
    // object; a drawing error is shown to the user.
    void DrawSlot(PictureControl *target, int slot);
    void SelectByMouse(PictureControl *control);
    void FillPositionFrom(const PictureControl *control);

    void ButtonEntered(PictureControl *button);
    void ButtonLeft(PictureControl *button);
    void ButtonPressed(PictureControl *button, Qt::MouseButton which, QPoint pos);
    void ButtonMoved(PictureControl *button, QPoint pos, Qt::KeyboardModifiers modifiers);
    void ButtonReleased(PictureControl *button);
    void FixedObjectPressed(PictureControl *control);

    void LeftPosChanged(int value);
    void TopPosChanged(int value);
    void WidthSizeChanged(int value);
    void HeightSizeChanged(int value);
    bool PositionHandlersIdle() const;

    ObjectTable &m_table;
    std::function<QString()> m_workFolder;
    Desktop &m_desktop;
    EditorState m_state;

    Mockup *m_mockup = nullptr;
    EditorPanel *m_editor = nullptr;
    PlacementPanel *m_placement = nullptr;
    ElementList *m_elements = nullptr;
    QGroupBox *m_slotsRoom = nullptr;
    QGroupBox *m_infoRoom = nullptr;
    QGroupBox *m_marginsRoom = nullptr;
};

} // namespace ql
