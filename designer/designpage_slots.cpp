// The picture slots of the design page: selecting and opening a slot, its
// menu with the external editor and the reset, and the element information.

#include "designer/designpage.h"
#include "designer/picturenames.h"
#include "document/skindocument.h"

#include "designer/editorpanel.h"
#include "designer/elementinfopanel.h"
#include "designer/slotspanel.h"
#include "model/objectline.h"
#include "model/objecttable.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/filegate.h"
#include "platform/folders.h"
#include "render/picturecache.h"
#include "render/renderelement.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ql {

namespace {

} // namespace

void DesignPage::connectSlots()
{
    connect(m_slots, &SlotsPanel::slotClicked, this, guarded(this, &DesignPage::pictureSlotClicked));
    connect(m_slots, &SlotsPanel::slotRightPressed, this, guarded(this, &DesignPage::pictureRightPressed));
    connect(m_slots, &SlotsPanel::editTriggered, this, guarded(this, &DesignPage::editSlotPicture));
    connect(m_slots, &SlotsPanel::resetTriggered, this, guarded(this, &DesignPage::resetSlot));
    connect(m_slots, &SlotsPanel::pictureDropped, this, guarded(this, &DesignPage::pictureDropped));
}

void DesignPage::ShowElementInfo(const TElement &element)
{
    m_info->showElement(element);
}

void DesignPage::SelectSlot(int slot)
{
    m_slots->markSelected(slot);
    ShowElementInfo(slotElement(slot));
}

void DesignPage::setSlotPicture(int slot, const QImage &picture)
{
    m_slots->picture(slot)->setPicture(picture);
}

void DesignPage::fillSlot(int slot)
{
    const TElement &e = slotElement(slot);
    QImage picture;
    if (e.Solid == 1 && e.Method == u"Solid") {
        picture = RenderSolidSwatch(e);
    } else if (e.FileName != NoPicture && e.Method != u"Solid") {
        if (isBuiltInPicture(e.FileName)) {
            picture = RenderElement(e, QSize(50, 50), workFolder()).image; // its hatch
        } else if (const QString path = pictureFileIn(workFolder(), e.FileName); !path.isEmpty()) {
            QImage whole;
            if (PictureCache::shared().read(path, whole) == PictureRead::Ok)
                picture = e.Fragment ? whole.copy(fragmentSource(e.Part, whole.size())) : whole;
        }
    }
    setSlotPicture(slot, picture);
}

void DesignPage::redrawCurrentObject()
{
    drawSlot(m_state.current, 1);
}

void DesignPage::pictureSlotClicked(int slot)
{
    if (!m_slots->frame(slot)->boxLook()) {
        SelectSlot(slot);
        return;
    }
    if (m_editor->selector->currentIndex() >= 0)
        emit slotOpenRequested(slot);
}

// The drop selects its slot, as the click before the opening one would.
void DesignPage::pictureDropped(int slot, const QString &path)
{
    if (m_editor->selector->currentIndex() < 0)
        return;
    SelectSlot(slot);
    emit slotPictureDropped(slot, path);
}

void DesignPage::pictureRightPressed(int slot)
{
    if (m_slots->frame(slot)->boxLook())
        m_slots->popUpMenu(slot);
}

void DesignPage::editSlotPicture(int slot)
{
    const QString file = slotElement(slot).FileName;
    if (file == NoPicture)
        return;
    if (!isBareName(file) || workFolder().isEmpty()) {
        m_desktop.showMessage(this, QStringLiteral("Quiverleaf"),
                              tr("Картинка \"%1\" лежит не в рабочей папке скина: редактор не запущен.").arg(file),
                              Desktop::Icon::Warning);
        return;
    }
    // One argument: the process start quotes it for the platform, so the
    // editor receives the whole path even when it holds blanks.
    const QString editor = m_inputs.editorPath ? m_inputs.editorPath() : QString();
    // The file the slot shows, found whatever its case; a missing one by its name.
    const QString found = pictureFileIn(workFolder(), file);
    m_desktop.startProgram(editor, QDir::toNativeSeparators(found.isEmpty() ? workFolder() + file : found));
}

// A picture another element still shows stays on disk; only the element is
// reset. Only a plain file name inside the work folder is ever deleted.
void DesignPage::resetSlot(int slot)
{
    const QString file = slotElement(slot).FileName;
    if (file != NoPicture && isBareName(file) && !workFolder().isEmpty() && !pictureNamedElsewhere(slot)) {
        // The file the slot shows, found whatever its case.
        if (const QString path = pictureFileIn(workFolder(), file); !path.isEmpty()) {
            m_document.pictureWillChange(QFileInfo(path).fileName());
            FileGate(m_inputs.workRoot ? m_inputs.workRoot() : workFolder()).removeFile(path);
        }
    }
    slotElement(slot) = TElement();
    m_slots->picture(slot)->clearPicture();
    ShowElementInfo(slotElement(slot));
    drawSlot(m_state.current, 1);
    RunObjectCommand(QStringLiteral("Set") + m_state.loadedKey);
    commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "сброс рисунка %1")).arg(currentObjectName()));
}

QStringList DesignPage::picturesInUse(int slot) const
{
    QStringList names = pictureNamesInUse(m_table, m_state, slot);
    if (m_inputs.carriedPictures)
        names += m_inputs.carriedPictures();
    names.removeDuplicates();
    return names;
}

bool DesignPage::pictureNamedElsewhere(int slot) const
{
    const QString file = m_state.slotElements[static_cast<size_t>(slot - 1)].FileName;
    // Windows file names ignore case; keeping a file too many is the safe side.
    return picturesInUse(slot).contains(file, Qt::CaseInsensitive);
}

} // namespace ql
