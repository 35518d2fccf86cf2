/*
 * Hands out decoded pictures by path and reads a file again only when its stamp has changed. A
 * read compares the held stamp with a fresh one and on a match returns the stored picture;
 * otherwise it loads the bytes with their stamp, decodes them and stores the result if the file
 * has settled. A list in order of use and a hash of iterators into it change together under one
 * mutex, along with the running byte total. File access has one version for Unix and one built on
 * QFileInfo for other platforms.
 */
#include "render/picturecache.h"

#include "render/pngdecoder.h"
#include "render/tgadecoder.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>

namespace ql {

namespace {

// Far above any picture a skin uses, and above what the decoder accepts.
constexpr qint64 MaxPictureFileBytes = qint64(256) << 20;

enum class FileKind { File, Missing, Other };

qint64 nowNanoseconds()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

#ifdef Q_OS_UNIX
qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp stampOf(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

FileKind statPath(const QString &path, FileStamp &stamp)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileKind::Missing;
    if (!S_ISREG(st.st_mode))
        return FileKind::Other;
    stamp = stampOf(st);
    return FileKind::File;
}

// The file's bytes and the stamp of what was read. A FIFO is never opened
// to wait for a writer, and no more than the size it had is read, so that
// neither a huge file nor a device is read without end.
FileKind readFile(const QString &path, QByteArray &bytes, FileStamp &stamp)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Other;
    struct stat st {};
    FileKind result = FileKind::Other;
    // The stamp comes from the open descriptor, so it describes the file whose bytes are read even
    // if the path is pointed at another file meanwhile.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MaxPictureFileBytes) {
        stamp = stampOf(st);
        bytes.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        // One read may return less than asked; 0 means the file shrank after fstat, and the
        // unfilled tail is then cut off.
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        bytes.truncate(done);
        result = FileKind::File;
    }
    ::close(fd);
    return result;
}
#else
FileStamp stampOf(const QFileInfo &info)
{
    const auto ns = [](const QDateTime &t) { return t.toMSecsSinceEpoch() * 1'000'000; };
    // Creation time fills the inode field, so a file replaced by another of equal size can still
    // give a different stamp.
    return {0, quint64(ns(info.birthTime())), info.size(), ns(info.lastModified()), ns(info.metadataChangeTime())};
}

FileKind statPath(const QString &path, FileStamp &stamp)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::Missing;
    if (!info.isFile())
        return FileKind::Other;
    stamp = stampOf(info);
    return FileKind::File;
}

FileKind readFile(const QString &path, QByteArray &bytes, FileStamp &stamp)
{
    const FileKind kind = statPath(path, stamp);
    if (kind != FileKind::File)
        return kind;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || stamp.size > MaxPictureFileBytes)
        return FileKind::Other;
    bytes = file.read(stamp.size);
    return FileKind::File;
}
#endif

} // namespace

bool decodePictureBytes(const QByteArray &bytes, QImage &picture, QStringView fileName)
{
    if (fileName.endsWith(u".tga", Qt::CaseInsensitive))
        return decodeTga(bytes, picture);
    if (decodePng(bytes, picture))
        return true;
    // QBuffer wants a pointer to a non-const array; this copy only shares the data.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    if (!QImageReader(&buffer).read(&picture) || picture.isNull()) {
        picture = QImage();
        return false;
    }
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    return true;
}

PictureCache::PictureCache(qint64 capacityBytes, qint64 settleNanoseconds)
    : m_capacity(capacityBytes), m_settle(settleNanoseconds)
{
}

PictureCache &PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

// The mutex is held through reading and decoding, so a second thread asking for the same path
// waits and can then find the picture held.
PictureRead PictureCache::read(const QString &path, QImage &picture)
{
    picture = QImage();
    const QMutexLocker lock(&m_mutex);
    FileStamp stamp;
    // A path not held is read at once: the open and its stamp say the rest.
    if (const auto found = m_byPath.constFind(path); found != m_byPath.cend()) {
        switch (statPath(path, stamp)) {
        case FileKind::Missing:
            forget(path);
            return PictureRead::Missing;
        case FileKind::Other:
            forget(path);
            return PictureRead::Unreadable;
        case FileKind::File:
            break;
        }
        const auto entry = *found;
        if (entry->stamp == stamp) {
            // Splicing moves the node to the front without invalidating iterators, so the one in
            // m_byPath stays good.
            m_entries.splice(m_entries.begin(), m_entries, entry);
            picture = entry->picture;
            return PictureRead::Ok;
        }
    }

    // Taken before reading: the bytes are at least as new as this.
    const qint64 readAt = nowNanoseconds();
    QByteArray bytes;
    const FileKind kind = readFile(path, bytes, stamp);
    // Whatever the read gave, the old entry is out of date. keep() relies on this too: it adds an
    // entry without looking for an older one.
    forget(path);
    if (kind == FileKind::Missing)
        return PictureRead::Missing;
    if (kind != FileKind::File)
        return PictureRead::Unreadable;
    ++m_decodes;
    if (!decodePictureBytes(bytes, picture, path))
        return PictureRead::Unreadable;
    // With a settle time of 2 s, a file changed at 10.0 s and read at 11.5 s is returned but not
    // kept, as 12.0 is not below 11.5; read at 12.5 s, it is kept.
    if (std::max(stamp.modified, stamp.changed) + m_settle < readAt)
        keep(path, stamp, picture);
    return PictureRead::Ok;
}

// Needs m_mutex already held, as keep() does; locking again here would deadlock, since QMutex is
// not recursive.
void PictureCache::forget(const QString &path)
{
    const auto found = m_byPath.find(path);
    if (found == m_byPath.end())
        return;
    m_bytes -= (*found)->picture.sizeInBytes();
    m_entries.erase(*found);
    m_byPath.erase(found);
}

void PictureCache::keep(const QString &path, const FileStamp &stamp, const QImage &picture)
{
    const qint64 size = picture.sizeInBytes();
    // Such a picture would push out every other entry and then itself.
    if (size > m_capacity)
        return;
    m_entries.push_front({path, stamp, picture});
    m_byPath.insert(path, m_entries.begin());
    m_bytes += size;
    // Drops from the least recently used end. The new entry is at the front and fits alone, so the
    // loop stops before reaching it.
    while (m_bytes > m_capacity) {
        const Entry &last = m_entries.back();
        m_bytes -= last.picture.sizeInBytes();
        // `last` refers into the list, so its path must be used before pop_back() destroys it.
        m_byPath.remove(last.path);
        m_entries.pop_back();
    }
}

void PictureCache::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_entries.clear();
    m_byPath.clear();
    m_bytes = 0;
}

qint64 PictureCache::bytes() const
{
    const QMutexLocker lock(&m_mutex);
    return m_bytes;
}

int PictureCache::decodes() const
{
    const QMutexLocker lock(&m_mutex);
    return m_decodes;
}

} // namespace ql
