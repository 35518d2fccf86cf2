/*
 * Replaces the displayed text of the size, type and date cells in the file list; other roles,
 * names, file types and any source that is not a QFileSystemModel fall through to the base proxy.
 */
#include "platform/desktop/filelistmodel.h"

#include <QFileSystemModel>
#include <QLocale>

namespace ql {

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // QFileSystemModel knows only its own indexes, so the proxy's index is translated first.
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    switch (index.column()) {
    case SizeColumn:
        return info.isDir() ? QVariant(QString()) : QVariant(QLocale().formattedDataSize(info.size()));
    case TypeColumn:
        if (info.isDir())
            return tr("Папка");
        break;
    case DateColumn:
        return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace ql
