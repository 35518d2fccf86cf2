// The picture slots of the design page: selecting and opening a slot, its
// menu with the external editor and the reset, and the element information.

#include "designer/designpage.h"
#include "designer/picturenames.h"

#include "designer/editorpanel.h"
#include "designer/elementinfopanel.h"
#include "designer/objectline.h"
#include "designer/slotspanel.h"
#include "model/objecttable.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ql {

namespace {

const QString kNoPicture = QStringLiteral("none.png");

} // namespace

void DesignPage::connectSlots()
{
    connect(m_slots, &SlotsPanel::slotClicked, this, Guarded(this, &DesignPage::PictureClick));
    connect(m_slots, &SlotsPanel::slotRightPressed, this, Guarded(this, &DesignPage::PictureRightPressed));
    connect(m_slots, &SlotsPanel::editTriggered, this, Guarded(this, &DesignPage::EditSlotPicture));
    connect(m_slots, &SlotsPanel::resetTriggered, this, Guarded(this, &DesignPage::ResetSlot));
}

void DesignPage::ShowElementInfo(const TElement &element)
{
    m_info->ShowElement(element);
}

void DesignPage::SelectSlot(int slot)
{
    m_slots->markSelected(slot);
    ShowElementInfo(SlotElement(slot));
}

void DesignPage::SetSlotPicture(int slot, const QImage &picture)
{
    m_slots->picture(slot)->setPicture(picture);
}

void DesignPage::FillSlot(int slot)
{
    const TElement &e = SlotElement(slot);
    QImage picture;
    if (e.Solid == 1 && e.Method == u"Solid") {
        picture = RenderSolidSwatch(e);
    } else if (e.FileName != kNoPicture && e.Method != u"Solid") {
        if (const QString path = PictureFileIn(WorkFolder(), e.FileName); !path.isEmpty())
            picture = QImage(path);
    }
    SetSlotPicture(slot, picture);
}

void DesignPage::RedrawCurrentObject()
{
    DrawSlot(m_state.current, 1);
}

void DesignPage::PictureClick(int slot)
{
    if (!m_slots->frame(slot)->boxLook()) {
        SelectSlot(slot);
        return;
    }
    if (m_editor->selector->currentIndex() >= 0)
        emit slotOpenRequested(slot);
}

void DesignPage::PictureRightPressed(int slot)
{
    if (m_slots->frame(slot)->boxLook())
        m_slots->popUpMenu(slot);
}

void DesignPage::EditSlotPicture(int slot)
{
    const QString file = SlotElement(slot).FileName;
    if (file == kNoPicture)
        return;
    if (!IsBareName(file) || WorkFolder().isEmpty()) {
        m_desktop.Message(
            this, QStringLiteral("Quiverleaf"),
            QStringLiteral("Картинка \"%1\" лежит не в рабочей папке скина: редактор не запущен.").arg(file),
            Desktop::Icon::Warning);
        return;
    }
    // One argument: the process start quotes it for the platform, so the
    // editor receives the whole path even when it holds blanks.
    const QString editor = m_inputs.editorPath ? m_inputs.editorPath() : QString();
    m_desktop.StartProgram(editor, QDir::toNativeSeparators(WorkFolder() + file));
}

// A picture another element still shows stays on disk; only the element is
// reset. Only a plain file name inside the work folder is ever deleted.
void DesignPage::ResetSlot(int slot)
{
    const QString file = SlotElement(slot).FileName;
    if (file != kNoPicture && IsBareName(file) && !WorkFolder().isEmpty() && !PictureNamedElsewhere(slot)) {
        const QString path = WorkFolder() + file;
        if (QFileInfo::exists(path))
            QFile::remove(path);
    }
    SlotElement(slot) = TElement();
    m_slots->picture(slot)->clearPicture();
    ShowElementInfo(SlotElement(slot));
    DrawSlot(m_state.current, 1);
    RunObjectCommand(QStringLiteral("Set") + m_state.loadedKey);
}

bool DesignPage::PictureNamedElsewhere(int slot) const
{
    const QString file = m_state.slotElements[static_cast<size_t>(slot - 1)].FileName;
    // Windows file names ignore case; keeping a file too many is the safe side.
    return PictureNamesInUse(m_table, m_state, slot).contains(file, Qt::CaseInsensitive);
}

} // namespace ql
