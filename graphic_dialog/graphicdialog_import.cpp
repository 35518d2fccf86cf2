/*
 * Brings a picked picture file into the work folder as the element's picture, and clears that
 * picture again. An import checks the name, the TGA header and the decoding first, and only then
 * lets go of the old picture. After that it copies the file, may rename the copy, reads it back
 * under its final name, and fits the zoom, margin limits and guides to it. Copying, renaming and
 * deleting go through a file gate.
 */
#include "graphic_dialog/graphicdialog.h"
#include "app/errortexts.h"
#include "graphic_dialog/guideline.h"
#include "graphic_dialog/pictureimport.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/renamepicturedialog.h"
#include "graphic_dialog/spinfield.h"
#include "model/objectline.h"
#include "platform/desktop/desktop.h"
#include "platform/filegate.h"
#include "platform/folders.h"
#include "render/alphamask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace ql {

void GraphicDialog::resetToNone()
{
    resetPicture(QString());
}

FileGate GraphicDialog::workGate() const
{
    return FileGate(m_workRoot.isEmpty() ? m_workFolder : m_workRoot);
}

void GraphicDialog::resetPicture(const QString &keep)
{
    // Must run before the deletion, while the file can still be looked up; beforeChange gets the
    // name as the lookup returns it, not as the field spells it.
    if (const QString name = m_fileName->text(); name != NoPicture && isBareName(name))
        beforeChange(QFileInfo(pictureFileIn(m_workFolder, name)).fileName());
    // Also reads the name field, so the field may be set to the no-picture name only afterwards.
    deleteUnusedPicture(workGate(), m_workFolder, m_fileName->text(), m_namesInUse, keep);
    m_fileName->setText(NoPicture.toString());
    // Another picture, or none, is no longer the atlas the rectangle was of.
    showFragment(false);
    m_reportedPicture.clear();
    for (PictureGuideSide side :
         {PictureGuideSide::Left, PictureGuideSide::Top, PictureGuideSide::Right, PictureGuideSide::Bottom})
        marginField(side)->setValue(0);
    m_picture->clearPicture();
    m_pictureSized = false;
    // Comes after the margins are zeroed, the fragment is switched off and the picture is cleared,
    // because the guide positions are worked out from all three.
    layGuides();
    // The sample would otherwise go on showing the picture just removed.
    drawSample();
}

void GraphicDialog::choosePictureFile()
{
    const QString picked = m_desktop.openPicture(this, tr("Открыть"), QString(),
                                                 {tr("Рисунки PNG и TGA (*.png *.tga)"),
                                                  QStringLiteral("Portable Network Graphics (*.png)"),
                                                  QStringLiteral("Truevision TGA (*.tga)")});
    if (!picked.isEmpty())
        importPicture(picked);
}

bool GraphicDialog::importPicture(const QString &picked)
{
    // The name goes into the skin file as spelled: refused before any copy.
    const QString pickedName = QFileInfo(picked).fileName();
    // A fault converts to true, so the branch runs only for a name that is refused.
    if (const NameFault fault = pictureNameFault(pickedName)) {
        m_desktop.showMessage(this, tr("Ошибка!"),
                              tr("Рисунок «%1» не взят: %2.\nПереименуйте файл и выберите его снова.")
                                  .arg(pickedName, nameFaultText(fault)),
                              Desktop::Icon::Error);
        return false;
    }
    // A picture that cannot be decoded changes nothing, not even the
    // element's current picture.
    if (const QString refusal = tgaRefusal(picked); !refusal.isEmpty()) {
        m_desktop.showMessage(this, tr("Ошибка!"),
                              tr("Рисунок «%1» не взят: %2.\nСохраните его как 32-битный TGA и выберите "
                                 "снова.")
                                  .arg(pickedName, refusal),
                              Desktop::Icon::Error);
        return false;
    }
    {
        // Decoded only as a test; the block drops this image before the import goes on.
        QImage probe;
        if (PictureCache::shared().read(picked, probe) != PictureRead::Ok) {
            m_desktop.showMessage(this, tr("Ошибка!"), pictureReadError(), Desktop::Icon::Error);
            return false;
        }
    }
    const QString copy = m_workFolder + pickedName;

    // The picked file may be the very one the element uses: kept, not copied.
    beforeChange(pickedName);
    // Passing the picked path as the file to keep matters when it already lies in the work folder
    // as the current picture: the reset would otherwise delete the very file being imported.
    resetPicture(picked);
    m_fileName->setText(pickedName);
    // Held in a variable because the message below reads the error from the same gate that did the
    // copy.
    const FileGate gate = workGate();
    if (!sameFile(picked, copy) && !gate.copyFile(picked, copy)) {
        m_desktop.showMessage(this, tr("Ошибка!"),
                              tr("Не удалось скопировать файл «%1» в рабочую папку \"%2\": %3. "
                                 "Рисунок не взят.")
                                  .arg(pickedName, QDir::toNativeSeparators(m_workFolder), causeText(gate.lastError())),
                              Desktop::Icon::Error);
        return false;
    }

    if (m_showPropertiesDialog) {
        m_rename->setFileName(pickedName);
        m_rename->setWorkFolder(m_workFolder);
        m_rename->setShowPropertiesDialog(true);
        m_rename->exec();
        // Taken over even when no new name was given, so the choice to skip this dialog holds for
        // the next import.
        m_showPropertiesDialog = m_rename->showPropertiesDialog();
        if (!m_rename->newName().isEmpty())
            m_fileName->setText(m_rename->newName());
    }
    const QString name = m_fileName->text();
    // Never replaces: with the new name taken, the element gets that picture.
    if (name != pickedName) {
        beforeChange(name);
        // The result is not needed here: the read below opens whatever file now has the final
        // name, be it the renamed copy or a picture that was already there.
        renameWorkPicture(workGate(), m_workFolder, pickedName, name, m_namesInUse);
    }

    QImage picture;
    if (PictureCache::shared().read(m_workFolder + name, picture) != PictureRead::Ok) {
        reportPictureError(name);
        return false;
    }
    // The view needs the new picture before the next steps, since the zoom fit and the guide
    // positions take their sizes from it.
    m_picture->setPicture(picture);
    m_pictureSized = true;
    fitPictureArea();
    setSampleSizeFromObject();
    placeGuidesAtEdges();
    const int width = picture.width();
    const int height = picture.height();
    // No margin may exceed the picture's own size: a picture 64 wide allows at most 64 on the left
    // and on the right.
    marginField(PictureGuideSide::Left)->setMaximum(width);
    marginField(PictureGuideSide::Right)->setMaximum(width);
    marginField(PictureGuideSide::Top)->setMaximum(height);
    marginField(PictureGuideSide::Bottom)->setMaximum(height);
    sizeGuides();
    if (marginField(PictureGuideSide::Right)->value() == 0)
        guide(PictureGuideSide::Right)->setPosition(width - 1);
    if (marginField(PictureGuideSide::Bottom)->value() == 0)
        guide(PictureGuideSide::Bottom)->setPosition(height - 1);
    showPictureMarks();
    drawSample();
    return true;
}

} // namespace ql
