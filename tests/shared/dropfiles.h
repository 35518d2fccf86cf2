#pragma once

// Drops as a file manager makes them: URLs in the data, an enter then a drop
// at one point of the target, through the application's own delivery, so
// that a child that takes no drops passes them to its parent.

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace droptest {

// What a drop offers, and whether the target took it.
struct Dropped {
    bool entered = false;
    bool dropped = false;
};

inline Dropped dropUrls(QWidget *target, const QList<QUrl> &urls, QPoint pos = QPoint(5, 5))
{
    QMimeData data;
    data.setUrls(urls);
    Dropped result;
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    result.entered = enter.isAccepted();
    // A refused enter sends no drop; the target's own check still holds
    // when one comes, which is what a drop sent anyway shows.
    QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    result.dropped = drop.isAccepted();
    return result;
}

inline QList<QUrl> localUrls(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    return urls;
}

// Every file under `folder` by its relative path, with its bytes.
inline QMap<QString, QByteArray> folderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    for (const QString &name : root.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path = root.filePath(name);
        if (QFileInfo(path).isDir()) {
            files.insert(name + u'/', QByteArray());
            const QMap<QString, QByteArray> inner = folderSnapshot(path);
            for (auto it = inner.begin(); it != inner.end(); ++it)
                files.insert(name + u'/' + it.key(), it.value());
            continue;
        }
        QFile file(path);
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

} // namespace droptest
