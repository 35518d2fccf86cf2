// The object commands of the design page: a definition line into the editor
// and onto the mock-up, and the editor state back into a line.

#include "designer/designpage.h"
#include "designer/editorpanel.h"
#include "designer/elementinfopanel.h"
#include "designer/mockup.h"
#include "designer/picturecontrol.h"
#include "designer/placementpanel.h"
#include "designer/slotspanel.h"
#include "model/bindingcode.h"
#include "model/number.h"
#include "model/objectline.h"
#include "model/objecttable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace ql {

namespace {

BoxPosition boxesOf(const PlacementPanel &p)
{
    return {p.left->value(), p.top->value(), p.width->value(), p.height->value()};
}

void setBoxes(PlacementPanel &p, const BoxPosition &b)
{
    p.left->setValue(b.left);
    p.top->setValue(b.top);
    p.width->setValue(b.width);
    p.height->setValue(b.height);
}

} // namespace

void DesignPage::RunObjectCommand(const QString &command)
{
    m_state.editorReady = false;
    const qsizetype blank = command.indexOf(u' ');
    const QString word = blank < 0 ? command : command.left(blank);
    for (int index = 0; index < ObjectCount; ++index) {
        if (blank >= 0 && word == loadCommand(index)) {
            // No key while the load runs: a line that fails half-way must not
            // be stored over, nor over the object edited before it.
            m_state.loadedKey.clear();
            m_state.shown.index = -1;
            const QString line = command.mid(blank + 1);
            loadObject(index, SplitFields(line));
            m_state.shown.index = index;
            m_state.shown.line = line;
            m_state.loadedKey = word.mid(3);
            break;
        }
        if (word == storeCommand(index)) {
            storeObject(index);
            break;
        }
    }
    m_state.editorReady = true;
}

void DesignPage::loadObject(int index, const Fields &fields)
{
    const ObjectKind kind = kindOf(index);
    const LineLayout layout = layoutOf(index);
    const int slotsInUse = elementCount(index);

    m_state.resetSlots();
    m_slots->clearPictures();
    m_slots->setSlotsInUse(slotsInUse);
    m_slots->setStateNames(slotStateNames(kind));

    m_editor->name->setText(objectNameFromHead(fields[0], index));
    m_editor->type->setCurrentIndex(kind == ObjectKind::BC ? 0 : kind == ObjectKind::DBC ? 1 : -1);
    m_editor->command->setCurrentIndex(catalogueAt(index).commandEntry);
    if (layout.hint >= 0) {
        m_editor->hint->setText(fields[static_cast<size_t>(layout.hint)]);
        m_editor->setHintEnabled(true);
    } else {
        m_editor->hint->clear();
        m_editor->setHintEnabled(false);
    }
    m_editor->myCommandBox->setEnabled(false);
    m_editor->myCommand->setEnabled(false);

    for (int k = 0; k < slotsInUse; ++k)
        m_state.slotElements[static_cast<size_t>(k)] = readSlotElement(fields, index, k);

    m_info->showMargins(m_state.slotElements[0]);

    const bool button = isButton(index);
    if (button)
        loadButtonPlace(index, fields);
    m_state.shown.name = m_editor->name->text();
    m_state.shown.hint = m_editor->hint->text();
    m_state.shown.elements = m_state.slotElements;
    // A skin being laid out shows its slots once, for the object selected at its end.
    if (!m_state.building)
        for (int k = 1; k <= slotsInUse; ++k)
            fillSlot(k);
    drawSlot(m_mockup->control(index), 1);

    // Left at 0: the selection fills them from the control afterwards.
    setBoxes(*m_placement, BoxPosition());
    m_placement->setPositionEnabled(button);
    m_placement->setBindingEnabled(button);
}

void DesignPage::loadButtonPlace(int index, const Fields &fields)
{
    const LineLayout layout = layoutOf(index);
    const QString bindingField = fields[static_cast<size_t>(layout.binding)];
    QString code = bindingField.left(4);
    // Push buttons read their code in any case; switch buttons only as stored.
    if (kindOf(index) == ObjectKind::BC)
        code = code.toUpper();
    const int row = bindingRowOf(code);
    if (row >= 0)
        m_placement->binding->setCurrentIndex(row);
    m_placement->service->setChecked(!(bindingField.size() >= 5 && bindingField[4] == u'-'));

    const auto number = [&fields, &layout](int k) { return strToInt(fields[static_cast<size_t>(layout.edges + k)]); };
    const int left = number(0);
    const int top = number(1);
    const int right = number(2);
    const int bottom = number(3);
    BoxPosition boxes = boxesOf(*m_placement);
    loadEdges(code, left, top, right, bottom, boxes);

    // "0,0,0,0" keeps the built-in place; a zero size keeps the control's size.
    PictureControl *control = m_mockup->control(index);
    const QRect before = control->geometry();
    if (boxes == BoxPosition())
        boxes = {before.x(), before.y(), before.width(), before.height()};
    else if (boxes.width == 0 && boxes.height == 0)
        boxes.width = before.width(), boxes.height = before.height();
    setBoxes(*m_placement, boxes);
    control->setGeometry(boxes.left, boxes.top, boxes.width, boxes.height);
    // Never less than a pixel wide or high, as the size boxes keep it.
    control->resize(qMax(1, control->width()), qMax(1, control->height()));

    ShownObject &shown = m_state.shown;
    shown.code = code;
    shown.bindingRow = m_placement->binding->currentIndex();
    shown.service = m_placement->service->isChecked();
    shown.boxes = {control->x(), control->y(), control->width(), control->height()};
    shown.unplaced = left == 0 && top == 0 && right == 0 && bottom == 0;
}

// Writes over the loaded line only what the editor changed since the load:
// the line keeps its ID, service and the fields no control shows, and the
// values the author wrote that the controls show in another spelling
// ("L-L-" as "----", "-0" as 250, a method the list lacks).
void DesignPage::storeObject(int index)
{
    const ShownObject &shown = m_state.shown;
    // A store for an object not loaded writes every part the editor holds.
    const bool loaded = shown.index == index;
    LineEdits edits;
    if (const QString name = m_editor->name->text(); !loaded || name != shown.name)
        edits.name = name;
    if (layoutOf(index).hint >= 0)
        if (const QString hint = m_editor->hint->text(); !loaded || hint != shown.hint)
            edits.hint = hint;
    if (isButton(index)) {
        const int row = m_placement->binding->currentIndex();
        const bool service = m_placement->service->isChecked();
        const BoxPosition boxes = boxesOf(*m_placement);
        const bool placeKept = loaded && boxes == shown.boxes && !shown.unplaced;
        // Letters the program cannot read cannot be moved by: a moved button
        // takes the code of the row shown.
        const bool codeKept = loaded && row == shown.bindingRow && (placeKept || bindingRowOf(shown.code) >= 0);
        const QString code = codeKept ? shown.code : bindingCodeOf(row);
        if (!codeKept)
            edits.bindingCode = code;
        if (!loaded || service != shown.service)
            edits.serviceFlag = service ? QStringLiteral("I") : QStringLiteral("-");
        if (!codeKept || !placeKept)
            edits.edges = storeEdgeFields(code, boxes);
    }
    for (int k = 0; k < elementCount(index); ++k) {
        const auto slot = static_cast<size_t>(k);
        if (!loaded || m_state.slotElements[slot] != shown.elements[slot])
            edits.elements[slot] = m_state.slotElements[slot];
    }
    m_table.PutLine(index, editLine(index, loaded ? shown.line : m_table.LineAt(index), edits));
}

} // namespace ql
