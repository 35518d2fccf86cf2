#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringView>

#include <list>

namespace ql {

enum class PictureRead { Ok, Missing, Unreadable };

// What tells one state of a file from another without reading it: where it
// lives on disk, its size and its two change times in nanoseconds.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0; // status change: cannot be set back, unlike `modified`

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// Pictures decoded for drawing, by path, each kept while its file's stamp
// stays the same: an unchanged file is decoded once, a file rewritten by an
// editor or replaced by another is decoded afresh. The least recently used
// pictures go first once the decoded pixels pass the capacity.
//
// A file changed again within the clock tick of an earlier change can keep
// its stamp; so a picture whose file changed shortly before it was decoded
// (the settle time) is not kept, and is decoded again on every read until
// its file has been still for that long.
class PictureCache {
public:
    static constexpr qint64 DefaultCapacity = qint64(64) << 20;
    static constexpr qint64 DefaultSettleNanoseconds = qint64(2'000'000'000);

    explicit PictureCache(qint64 capacityBytes = DefaultCapacity,
                          qint64 settleNanoseconds = DefaultSettleNanoseconds);

    // The one the renderer uses.
    static PictureCache &shared();

    // The picture in the file at `path`, as Format_ARGB32. Missing when there
    // is no such file; Unreadable for anything but a regular file, a file
    // over 256 MB, and bytes that do not decode.
    PictureRead read(const QString &path, QImage &picture);

    void clear();

    qint64 bytes() const;
    int decodes() const; // pictures decoded since this cache was made

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        QImage picture;
    };

    void forget(const QString &path);
    void keep(const QString &path, const FileStamp &stamp, const QImage &picture);

    mutable QMutex m_mutex;
    const qint64 m_capacity;
    const qint64 m_settle;
    std::list<Entry> m_entries; // most recently used first
    QHash<QString, std::list<Entry>::iterator> m_byPath;
    qint64 m_bytes = 0;
    int m_decodes = 0;
};

// Decodes picture file bytes as Format_ARGB32 for drawing: PNG by the fast
// decoder, and anything else, or a PNG it does not take, by Qt. TGA has no
// signature to tell it by, so its name does: a file named ".tga", in any
// case, is read only as the contact list reads TGA pictures, and what the
// host refuses is refused even where Qt could read it.
bool decodePictureBytes(const QByteArray &bytes, QImage &picture, QStringView fileName = {});

} // namespace ql
