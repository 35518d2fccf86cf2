/*
 * Chooses the preview offer after a save; newSkin is tested first, so a new skin's preview name
 * and path are ignored.
 */
#include "skinfile/savequestion.h"

#include <QFileInfo>

namespace ql {

ClosingOffer chooseClosingOffer(bool newSkin, const QString &previewName, const QString &previewPath)
{
    if (newSkin)
        return ClosingOffer::AddToNewSkin;
    if (!previewName.isEmpty() && !previewPath.isEmpty() && QFileInfo(previewPath).isFile())
        return ClosingOffer::ChangePreview;
    return ClosingOffer::AddToModifiedSkin;
}

} // namespace ql
