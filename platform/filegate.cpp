#include "platform/filegate.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <algorithm>
#include <string>
#endif

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>
#endif

namespace ql {

#ifdef Q_OS_WIN
namespace {

// Junctions, mount points and every other reparse point count as links.
EntryKind kindOfAttributes(DWORD attributes)
{
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EntryKind::Missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return EntryKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return EntryKind::Special;
    return EntryKind::File;
}

} // namespace
#endif

EntryKind entryKind(const QString &path)
{
#ifdef Q_OS_WIN
    // A name Windows takes for a device or another entry is no plain file.
    if (isNameWindowsRefuses(QDir::fromNativeSeparators(path).section(u'/', -1)))
        return EntryKind::Special;
    return kindOfAttributes(GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str()));
#else
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
        return EntryKind::Link;
    if (!info.exists())
        return EntryKind::Missing;
    if (info.isDir())
        return EntryKind::Folder;
    if (info.isFile())
        return EntryKind::File;
    return EntryKind::Special;
#endif
}

QString parentFolderOf(const QString &path)
{
    return withTrailingSlash(QFileInfo(QDir::fromNativeSeparators(path)).absolutePath());
}

FileGate::FileGate(const QString &root)
{
    const QString canonical = QFileInfo(root).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return;
    m_root = withTrailingSlash(canonical);
    m_given = withTrailingSlash(QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(root)).absoluteFilePath()));
}

bool FileGate::fail(GateError error) const
{
    m_error = error;
    return false;
}

namespace {

// The parts of `path` below `root` (spelled canonically or as given); none
// when the path's text leaves the root or names it through "." or "..".
std::optional<QStringList> partsBelow(const QString &path, const QString &root, const QString &given)
{
    if (root.isEmpty() || path.isEmpty() || path.contains(QChar(u'\0')))
        return std::nullopt;
    const QString text = QDir::fromNativeSeparators(path);
#ifdef Q_OS_WIN
    // Device and long-path forms skip the system's own checks of names.
    const QString spelled = QString(path).replace(u'\\', u'/');
    if (spelled.startsWith(u"//?/") || spelled.startsWith(u"//./") || spelled.startsWith(u"/??/"))
        return std::nullopt;
#endif
    const QStringList raw = text.split(u'/');
    if (raw.contains(QStringLiteral(".")) || raw.contains(QStringLiteral("..")))
        return std::nullopt;
    const QString absolute = withTrailingSlash(QDir::cleanPath(QFileInfo(text).absoluteFilePath()));
    for (const QString &prefix : {root, given}) {
        if (prefix.isEmpty() || !absolute.startsWith(prefix, pathCase()))
            continue;
        QStringList parts = absolute.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
#ifdef Q_OS_WIN
        // A device, a stream or a name Windows would shorten is never an entry of the root.
        if (std::any_of(parts.cbegin(), parts.cend(), [](const QString &p) { return isNameWindowsRefuses(p); }))
            return std::nullopt;
#endif
        return parts;
    }
    return std::nullopt;
}

} // namespace

bool FileGate::contains(const QString &path) const
{
    const std::optional<QStringList> parts = partsBelow(path, m_root, m_given);
    if (!parts || parts->isEmpty())
        return false;
    // The way to the entry holds no link, though the entry itself may be one.
    return parts->size() == 1 || kind(m_root + parts->mid(0, parts->size() - 1).join(u'/')) != EntryKind::Link;
}

#ifdef Q_OS_UNIX

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

GateError errorOf(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return GateError::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return GateError::NoPermission;
    case ELOOP:
    case ENOTDIR:
    case EXDEV:
    case ENAMETOOLONG:
    case EINVAL:
        return GateError::Refused;
    case ENOENT:
        return GateError::NotFound;
    case EEXIST:
    case ENOTEMPTY:
        return GateError::Exists;
    default:
        return GateError::Io;
    }
}

EntryKind kindOfMode(mode_t mode)
{
    if (S_ISLNK(mode))
        return EntryKind::Link;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISREG(mode))
        return EntryKind::File;
    return EntryKind::Special;
}

EntryKind kindAt(int folder, const QByteArray &name)
{
    struct stat st {};
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::Missing;
    return kindOfMode(st.st_mode);
}

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// A folder reached from the root one part at a time; a link or anything
// else than a folder on the way stops the walk with ELOOP or ENOTDIR.
struct Walk {
    Fd folder;
    int error = 0;
    // The walk made parts [firstMade, madeEnd) of the way, so a failed call can take them back.
    qsizetype firstMade = -1;
    qsizetype madeEnd = -1;
};

} // namespace

// The last folders a gate walked to, kept open: a save works through one
// folder after another, and walking each time from the root again would
// make a deep folder cost as many steps as it is deep, for every file.
struct FileGate::WalkCache {
    struct Entry {
        QStringList parts; // below the root
        Fd folder;
    };
    static constexpr size_t Size = 8;
    std::vector<Entry> entries; // the most recently used last

    // The deepest kept folder on the way to parts [0, count), dup'ed, and how many parts it covers.
    std::pair<Fd, qsizetype> nearest(const QStringList &parts, qsizetype count)
    {
        auto best = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const qsizetype n = it->parts.size();
            if (n > count || (best != entries.end() && n <= best->parts.size()))
                continue;
            // The last part differs first when the way does.
            if (n == 0 || it->parts.last() != parts[n - 1])
                continue;
            if (std::equal(it->parts.cbegin(), it->parts.cend(), parts.cbegin()))
                best = it;
        }
        if (best == entries.end())
            return {Fd(), 0};
        struct stat st {};
        // A folder removed since is no way to anywhere.
        if (::fstat(best->folder.get(), &st) != 0 || st.st_nlink == 0) {
            entries.erase(best);
            return {Fd(), 0};
        }
        return {Fd(::dup(best->folder.get())), best->parts.size()};
    }

    void keep(const QStringList &parts, qsizetype count, int folder)
    {
        if (count == 0)
            return;
        const QStringList way = parts.mid(0, count);
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->parts == way) {
                entries.erase(it);
                break;
            }
        if (entries.size() == Size)
            entries.erase(entries.begin());
        entries.push_back({way, Fd(::dup(folder))});
    }

    // Forgets every kept folder at or below parts [0, count): it is going or moving.
    void forget(const QStringList &parts, qsizetype count)
    {
        std::erase_if(entries, [&](const Entry &e) {
            return e.parts.size() >= count && std::equal(parts.cbegin(), parts.cbegin() + count, e.parts.cbegin());
        });
    }
};

namespace {

Walk walkTo(const QString &root, const QStringList &parts, qsizetype count, bool create,
            FileGate::WalkCache *cache = nullptr)
{
    Walk walk;
    qsizetype start = 0;
    if (cache)
        std::tie(walk.folder, start) = cache->nearest(parts, count);
    if (!walk.folder.valid()) {
        start = 0;
        walk.folder = Fd(::open(QFile::encodeName(root).constData(), FolderFlags & ~O_NOFOLLOW));
    }
    if (!walk.folder.valid()) {
        walk.error = errno;
        return walk;
    }
    for (qsizetype i = start; i < count; ++i) {
        const QByteArray name = QFile::encodeName(parts[i]);
        int fd = ::openat(walk.folder.get(), name.constData(), FolderFlags);
        if (fd < 0 && errno == ENOENT && create) {
            if (::mkdirat(walk.folder.get(), name.constData(), 0777) == 0) {
                if (walk.firstMade < 0)
                    walk.firstMade = i;
                walk.madeEnd = i + 1;
            } else if (errno != EEXIST) {
                walk.error = errno;
                walk.folder.reset();
                return walk;
            }
            fd = ::openat(walk.folder.get(), name.constData(), FolderFlags);
        }
        if (fd < 0) {
            walk.error = errno;
            // A special file on the way is not opened: O_DIRECTORY refuses it first.
            if (walk.error == ENOTDIR && kindAt(walk.folder.get(), name) == EntryKind::Link)
                walk.error = ELOOP;
            walk.folder.reset();
            return walk;
        }
        walk.folder = Fd(fd);
    }
    if (cache)
        cache->keep(parts, count, walk.folder.get());
    return walk;
}

// Takes back the folders a failed walk made, deepest first.
void undoMade(const QString &root, const QStringList &parts, const Walk &walk)
{
    for (qsizetype i = walk.madeEnd - 1; walk.firstMade >= 0 && i >= walk.firstMade; --i) {
        const Walk parent = walkTo(root, parts, i, false);
        if (parent.folder.valid())
            ::unlinkat(parent.folder.get(), QFile::encodeName(parts[i]).constData(), AT_REMOVEDIR);
    }
}

// The parent folder of the last part, opened, and that part's name.
struct Leaf {
    Walk walk;
    QByteArray name;
    bool ok() const { return walk.folder.valid(); }
};

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

QByteArray temporaryName()
{
    return ".ql-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
}

} // namespace

FileGate::WalkCache *FileGate::walks() const
{
    if (!m_walks)
        m_walks = std::make_shared<WalkCache>();
    return m_walks.get();
}

#define QL_LEAF(var, path)                                                                                             \
    const std::optional<QStringList> var##Parts = partsBelow(path, m_root, m_given);                                   \
    if (!var##Parts || var##Parts->isEmpty())                                                                          \
        return fail(GateError::Refused);                                                                               \
    Leaf var{walkTo(m_root, *var##Parts, var##Parts->size() - 1, false, walks()),                                      \
             QFile::encodeName(var##Parts->last())};                                                                   \
    if (!var.ok())                                                                                                     \
        return fail(errorOf(var.walk.error));

EntryKind FileGate::kind(const QString &path) const
{
    const std::optional<QStringList> parts = partsBelow(path, m_root, m_given);
    if (!parts)
        return EntryKind::Missing;
    if (parts->isEmpty())
        return EntryKind::Folder;
    const Walk walk = walkTo(m_root, *parts, parts->size() - 1, false, walks());
    if (!walk.folder.valid())
        return walk.error == ELOOP ? EntryKind::Link : EntryKind::Missing;
    return kindAt(walk.folder.get(), QFile::encodeName(parts->last()));
}

std::optional<QList<GateEntry>> FileGate::list(const QString &folder) const
{
    const std::optional<QStringList> parts = partsBelow(folder, m_root, m_given);
    if (!parts) {
        fail(GateError::Refused);
        return std::nullopt;
    }
    Walk walk = walkTo(m_root, *parts, parts->size(), false, walks());
    if (!walk.folder.valid()) {
        fail(errorOf(walk.error));
        return std::nullopt;
    }
    const int fd = ::dup(walk.folder.get());
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        fail(errorOf(errno));
        return std::nullopt;
    }
    QList<GateEntry> entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        entries.append({QFile::decodeName(name), kindAt(::dirfd(dir), name)});
    }
    ::closedir(dir);
    return entries;
}

bool FileGate::removeFile(const QString &path) const
{
    QL_LEAF(leaf, path)
    const EntryKind k = kindAt(leaf.walk.folder.get(), leaf.name);
    if (k != EntryKind::File && k != EntryKind::Link)
        return fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
    return ::unlinkat(leaf.walk.folder.get(), leaf.name.constData(), 0) == 0 || fail(errorOf(errno));
}

bool FileGate::removeEmptyFolder(const QString &path) const
{
    QL_LEAF(leaf, path)
    const EntryKind k = kindAt(leaf.walk.folder.get(), leaf.name);
    if (k != EntryKind::Folder)
        return fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
    walks()->forget(*leafParts, leafParts->size());
    return ::unlinkat(leaf.walk.folder.get(), leaf.name.constData(), AT_REMOVEDIR) == 0 || fail(errorOf(errno));
}

bool FileGate::rename(const QString &from, const QString &to) const
{
    QL_LEAF(source, from)
    QL_LEAF(target, to)
    const EntryKind k = kindAt(source.walk.folder.get(), source.name);
    if (k != EntryKind::File && k != EntryKind::Folder)
        return fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
    if (kindAt(target.walk.folder.get(), target.name) != EntryKind::Missing)
        return fail(GateError::Exists);
    if (k == EntryKind::Folder)
        walks()->forget(*sourceParts, sourceParts->size());
    if (::renameat2(source.walk.folder.get(), source.name.constData(), target.walk.folder.get(),
                    target.name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without a no-replace rename: the check above stands in.
    if (errno != EINVAL && errno != ENOSYS)
        return fail(errorOf(errno));
    return ::renameat(source.walk.folder.get(), source.name.constData(), target.walk.folder.get(),
                      target.name.constData()) == 0 ||
           fail(errorOf(errno));
}

bool FileGate::replace(const QString &from, const QString &to) const
{
    QL_LEAF(source, from)
    QL_LEAF(target, to)
    if (kindAt(source.walk.folder.get(), source.name) != EntryKind::File)
        return fail(GateError::Refused);
    const EntryKind old = kindAt(target.walk.folder.get(), target.name);
    if (old != EntryKind::File && old != EntryKind::Missing)
        return fail(GateError::Refused);
    return ::renameat(source.walk.folder.get(), source.name.constData(), target.walk.folder.get(),
                      target.name.constData()) == 0 ||
           fail(errorOf(errno));
}

bool FileGate::makeFolder(const QString &path) const
{
    const std::optional<QStringList> parts = partsBelow(path, m_root, m_given);
    if (!parts)
        return fail(GateError::Refused);
    Walk walk = walkTo(m_root, *parts, parts->size(), true, walks());
    if (walk.folder.valid())
        return true;
    // A refused call leaves none of the folders it made on the way.
    undoMade(m_root, *parts, walk);
    return fail(errorOf(walk.error));
}

std::optional<QByteArray> FileGate::readFile(const QString &path) const
{
    const std::optional<QStringList> parts = partsBelow(path, m_root, m_given);
    if (!parts || parts->isEmpty()) {
        fail(GateError::Refused);
        return std::nullopt;
    }
    const Walk walk = walkTo(m_root, *parts, parts->size() - 1, false, walks());
    if (!walk.folder.valid()) {
        fail(errorOf(walk.error));
        return std::nullopt;
    }
    const QByteArray name = QFile::encodeName(parts->last());
    // Checked before opening: opening a device may already act on it.
    const EntryKind k = kindAt(walk.folder.get(), name);
    if (k != EntryKind::File) {
        fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
        return std::nullopt;
    }
    const Fd file(::openat(walk.folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fail(file.valid() ? GateError::Refused : errorOf(errno));
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errorOf(errno));
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
    return bytes;
}

bool FileGate::writeFile(const QString &path, const QByteArray &bytes, Write mode) const
{
    QL_LEAF(leaf, path)
    const int folder = leaf.walk.folder.get();
    struct stat old {};
    const bool existed = ::fstatat(folder, leaf.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed && (mode == Write::NewOnly || !S_ISREG(old.st_mode)))
        return fail(mode == Write::NewOnly ? GateError::Exists : GateError::Refused);
    const QByteArray temporary = temporaryName();
    const int file =
        ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0)
        return fail(errorOf(errno));
    bool written = writeAll(file, bytes) && (mode == Write::Scratch || ::fsync(file) == 0);
    int error = written ? 0 : errno;
    if (written && existed)
        ::fchmod(file, old.st_mode & 07777); // a replaced file keeps its rights
    if (::close(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && (mode == Write::NewOnly
                        ? ::renameat2(folder, temporary.constData(), folder, leaf.name.constData(), RENAME_NOREPLACE)
                        : ::renameat(folder, temporary.constData(), folder, leaf.name.constData())) == 0)
        return true;
    if (written)
        error = errno;
    ::unlinkat(folder, temporary.constData(), 0);
    return fail(errorOf(error));
}

#undef QL_LEAF

#else // Windows: the same rules with the system's own calls. There is no
      // walk by handles, so every part of the way is looked at before a call.

namespace {

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

GateError errorOf(DWORD code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return GateError::NoSpace;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return GateError::NoPermission;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_NOT_SAME_DEVICE:
    case ERROR_DIRECTORY:
    case ERROR_CANT_ACCESS_FILE:
    case ERROR_CANT_RESOLVE_FILENAME:
        return GateError::Refused;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return GateError::NotFound;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
        return GateError::Exists;
    default:
        return GateError::Io;
    }
}

DWORD attributesOf(const QString &path)
{
    return GetFileAttributesW(native(path).c_str());
}

// Whether the first `count` parts below the root are plain folders (or, with
// `missingOk`, not there yet).
bool wayIsPlain(const QString &root, const QStringList &parts, qsizetype count, bool missingOk = false)
{
    QString path = root;
    for (qsizetype i = 0; i < count; ++i) {
        path += parts[i];
        const EntryKind k = kindOfAttributes(attributesOf(path));
        if (k != EntryKind::Folder && !(missingOk && k == EntryKind::Missing))
            return false;
        path += u'/';
    }
    return true;
}

class Handle {
public:
    explicit Handle(HANDLE h) : m_h(h) {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle()
    {
        if (valid())
            CloseHandle(m_h);
    }
    bool valid() const { return m_h != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_h; }
    void close()
    {
        if (valid())
            CloseHandle(m_h);
        m_h = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_h;
};

bool writeAll(HANDLE file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

QString temporaryName()
{
    return QStringLiteral(".ql-") + QString::number(QRandomGenerator::global()->generate64(), 16) +
           QStringLiteral(".tmp");
}

} // namespace

EntryKind FileGate::kind(const QString &path) const
{
    const std::optional<QStringList> parts = partsBelow(path, m_root, m_given);
    if (!parts)
        return EntryKind::Missing;
    if (parts->isEmpty())
        return EntryKind::Folder;
    if (!wayIsPlain(m_root, *parts, parts->size() - 1, true))
        return EntryKind::Link;
    return kindOfAttributes(attributesOf(m_root + parts->join(u'/')));
}

#define QL_PLAIN(var, path)                                                                                            \
    const std::optional<QStringList> var##Parts = partsBelow(path, m_root, m_given);                                   \
    if (!var##Parts || var##Parts->isEmpty())                                                                          \
        return fail(GateError::Refused);                                                                               \
    if (!wayIsPlain(m_root, *var##Parts, var##Parts->size() - 1, true))                                                \
        return fail(wayIsPlain(m_root, *var##Parts, var##Parts->size() - 1) ? GateError::NotFound                      \
                                                                            : GateError::Refused);                     \
    const QString var = m_root + var##Parts->join(u'/');

std::optional<QList<GateEntry>> FileGate::list(const QString &folder) const
{
    const std::optional<QStringList> parts = partsBelow(folder, m_root, m_given);
    if (!parts || !wayIsPlain(m_root, *parts, parts->size())) {
        fail(GateError::Refused);
        return std::nullopt;
    }
    const QString path = m_root + parts->join(u'/');
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(native(withTrailingSlash(path) + u'*').c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        fail(errorOf(GetLastError()));
        return std::nullopt;
    }
    QList<GateEntry> entries;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (name != u"." && name != u"..")
            entries.append({name, kindOfAttributes(found.dwFileAttributes)});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

bool FileGate::removeFile(const QString &path) const
{
    QL_PLAIN(target, path)
    const DWORD attributes = attributesOf(target);
    const EntryKind k = kindOfAttributes(attributes);
    if (k != EntryKind::File && k != EntryKind::Link)
        return fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
    // A junction is a folder to the system: it goes as one, its target stays.
    const bool removed = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(native(target).c_str())
                                                                 : DeleteFileW(native(target).c_str());
    return removed || fail(errorOf(GetLastError()));
}

bool FileGate::removeEmptyFolder(const QString &path) const
{
    QL_PLAIN(target, path)
    const EntryKind k = kindOfAttributes(attributesOf(target));
    if (k != EntryKind::Folder)
        return fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
    return RemoveDirectoryW(native(target).c_str()) || fail(errorOf(GetLastError()));
}

bool FileGate::rename(const QString &from, const QString &to) const
{
    QL_PLAIN(source, from)
    QL_PLAIN(target, to)
    const EntryKind k = kindOfAttributes(attributesOf(source));
    if (k != EntryKind::File && k != EntryKind::Folder)
        return fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
    if (kindOfAttributes(attributesOf(target)) != EntryKind::Missing)
        return fail(GateError::Exists);
    // Without MOVEFILE_REPLACE_EXISTING the system never replaces `to`.
    return MoveFileExW(native(source).c_str(), native(target).c_str(), MOVEFILE_WRITE_THROUGH) ||
           fail(errorOf(GetLastError()));
}

bool FileGate::replace(const QString &from, const QString &to) const
{
    QL_PLAIN(source, from)
    QL_PLAIN(target, to)
    if (kindOfAttributes(attributesOf(source)) != EntryKind::File)
        return fail(GateError::Refused);
    const EntryKind old = kindOfAttributes(attributesOf(target));
    if (old != EntryKind::File && old != EntryKind::Missing)
        return fail(GateError::Refused);
    return MoveFileExW(native(source).c_str(), native(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           fail(errorOf(GetLastError()));
}

bool FileGate::makeFolder(const QString &path) const
{
    const std::optional<QStringList> parts = partsBelow(path, m_root, m_given);
    if (!parts)
        return fail(GateError::Refused);
    QStringList made;
    QString folder = m_root;
    for (const QString &part : *parts) {
        folder += part;
        const EntryKind k = kindOfAttributes(attributesOf(folder));
        GateError error = GateError::None;
        if (k == EntryKind::Missing) {
            if (CreateDirectoryW(native(folder).c_str(), nullptr))
                made.prepend(folder);
            else
                error = errorOf(GetLastError());
        } else if (k != EntryKind::Folder) {
            error = GateError::Refused;
        }
        if (error != GateError::None) {
            // A refused call leaves none of the folders it made on the way.
            for (const QString &m : made)
                RemoveDirectoryW(native(m).c_str());
            return fail(error);
        }
        folder += u'/';
    }
    return true;
}

std::optional<QByteArray> FileGate::readFile(const QString &path) const
{
    const std::optional<QStringList> parts = partsBelow(path, m_root, m_given);
    if (!parts || parts->isEmpty() || !wayIsPlain(m_root, *parts, parts->size() - 1)) {
        fail(GateError::Refused);
        return std::nullopt;
    }
    const QString target = m_root + parts->join(u'/');
    // Checked before opening: opening a device may already act on it.
    const EntryKind k = kindOfAttributes(attributesOf(target));
    if (k != EntryKind::File) {
        fail(k == EntryKind::Missing ? GateError::NotFound : GateError::Refused);
        return std::nullopt;
    }
    const Handle file(CreateFileW(native(target).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid()) {
        fail(errorOf(GetLastError()));
        return std::nullopt;
    }
    // What was opened, not what the name said a moment before.
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        fail(GateError::Refused);
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) {
            fail(errorOf(GetLastError()));
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

bool FileGate::writeFile(const QString &path, const QByteArray &bytes, Write mode) const
{
    QL_PLAIN(target, path)
    const EntryKind old = kindOfAttributes(attributesOf(target));
    if (old != EntryKind::Missing && (mode == Write::NewOnly || old != EntryKind::File))
        return fail(mode == Write::NewOnly ? GateError::Exists : GateError::Refused);
    const QString temporary = parentFolderOf(target) + temporaryName();
    Handle file(
        CreateFileW(native(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return fail(errorOf(GetLastError()));
    bool written = writeAll(file.get(), bytes) && (mode == Write::Scratch || FlushFileBuffers(file.get()));
    DWORD error = written ? 0 : GetLastError();
    file.close();
    const DWORD flags =
        mode == Write::NewOnly ? MOVEFILE_WRITE_THROUGH : MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (written && MoveFileExW(native(temporary).c_str(), native(target).c_str(), flags))
        return true;
    if (written)
        error = GetLastError();
    DeleteFileW(native(temporary).c_str());
    return fail(errorOf(error));
}

#undef QL_PLAIN

#endif

bool FileGate::copyFile(const FileGate &from, const QString &source, const QString &destination, Write mode) const
{
    const std::optional<QByteArray> bytes = from.readFile(source);
    if (!bytes)
        return fail(from.lastError());
    return writeFile(destination, *bytes, mode);
}

bool FileGate::copyFile(const QString &source, const QString &destination) const
{
    return copyFile(FileGate(parentFolderOf(source)), source, destination);
}

} // namespace ql
