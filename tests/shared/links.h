#pragma once

// Links as the system makes them: symbolic links on Linux; on Windows a
// junction for a folder and a symbolic link for a file (QFile::link makes a
// shortcut there, which is a plain file). Wine 8.0 keeps no reparse points,
// so under it the tests that need a link say so and skip.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winioctl.h>

#include <cstring>
#include <string>
#include <vector>
#endif

namespace qltest {

#ifdef Q_OS_WIN
inline bool makeJunction(const QString &target, const QString &link)
{
    if (!QDir().mkdir(link))
        return false;
    const HANDLE h = CreateFileW(QDir::toNativeSeparators(link).toStdWString().c_str(), GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        QDir().rmdir(link);
        return false;
    }
    const QString absolute = QFileInfo(target).absoluteFilePath();
    const std::wstring substitute = L"\\??\\" + QDir::toNativeSeparators(absolute).toStdWString();
    const WORD bytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
    std::vector<unsigned char> buffer(8 + 8 + bytes + 2 * sizeof(wchar_t));
    const auto put16 = [&](size_t at, WORD v) { std::memcpy(buffer.data() + at, &v, 2); };
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(buffer.data(), &tag, 4);
    put16(4, static_cast<WORD>(buffer.size() - 8));
    put16(8, 0);                                           // substitute name offset
    put16(10, bytes);                                      // and length
    put16(12, static_cast<WORD>(bytes + sizeof(wchar_t))); // print name offset
    put16(14, 0);                                          // and length
    std::memcpy(buffer.data() + 16, substitute.data(), bytes);
    DWORD returned = 0;
    const bool made = DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, buffer.data(), static_cast<DWORD>(buffer.size()),
                                      nullptr, 0, &returned, nullptr);
    CloseHandle(h);
    if (!made)
        QDir().rmdir(link);
    return made;
}
#endif

// A link at `link` to `target`; false where the system makes none.
inline bool makeLink(const QString &target, const QString &link)
{
#ifdef Q_OS_WIN
    if (QFileInfo(target).isDir())
        return makeJunction(target, link);
    // Unprivileged where Windows' developer mode allows it.
    const DWORD flags = 0x2; // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    return CreateSymbolicLinkW(QDir::toNativeSeparators(link).toStdWString().c_str(),
                               QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()).toStdWString().c_str(),
                               flags) &&
           QFileInfo(link).isSymbolicLink();
#else
    return QFile::link(target, link);
#endif
}

#ifdef Q_OS_WIN
inline constexpr bool kLinksMayFail = true;
#else
inline constexpr bool kLinksMayFail = false;
#endif

} // namespace qltest

#define QL_SKIP_NO_LINKS()                                                                                             \
    QSKIP("no link made here: Wine 8.0 makes no junctions (FSCTL_SET_REPARSE_POINT is not supported) and not every "   \
          "symbolic link; on Windows a symbolic link to a file needs developer mode")

// Makes the link or ends the test: failed on Linux, skipped with the reason
// where Windows (or Wine) makes none.
#define QL_MAKE_LINK(target, link)                                                                                     \
    do {                                                                                                               \
        if (!qltest::makeLink((target), (link))) {                                                                     \
            if (qltest::kLinksMayFail)                                                                                 \
                QL_SKIP_NO_LINKS();                                                                                    \
            QFAIL("no link made");                                                                                     \
        }                                                                                                              \
    } while (false)
