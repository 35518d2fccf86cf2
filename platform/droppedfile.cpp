/*
 * Checks a drop step by step and returns an empty path at the first thing that does not fit, null
 * data included.
 */
#include "platform/droppedfile.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace ql {

QString droppedPictureFile(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // Several files would leave the choice of one to chance.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QFileInfo file(urls.front().toLocalFile());
    const bool picture = file.suffix().compare(u"png", Qt::CaseInsensitive) == 0 ||
                         file.suffix().compare(u"tga", Qt::CaseInsensitive) == 0;
    // isFile also refuses a folder named like a picture and a path that no longer exists.
    if (!file.isFile() || !picture)
        return {};
    return file.absoluteFilePath();
}

} // namespace ql
