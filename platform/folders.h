#pragma once

#include <QString>

namespace ql {

// Folder paths use "/" and end with "/"; shown paths use native separators.

// The program folder E: the executable's folder when it is writable (portable
// use, as on Windows), otherwise the per-user data folder.
QString programFolder();

// The decision behind programFolder, apart so that it can be tested.
QString chooseProgramFolder(const QString &executableFolder, const QString &userDataFolder);

// The system folder S, without a trailing "/".
QString systemFolder();

// Full path of the picture editor used until the user picks one: mspaint on
// Windows; elsewhere the first installed editor of a short list, else the
// desktop's default application for a file.
QString defaultEditorPath();
QString defaultEditorPathIn(const QString &systemFolder);

// Full path of the system calculator: calc.exe on Windows; elsewhere the
// first installed calculator of a short list, else empty.
QString calculatorPathIn(const QString &systemFolder);

// A name that becomes one component of a path: not empty, no "/" or "\",
// not "." or "..", no drive prefix such as "C:"; on Windows also none that
// isNameWindowsRefuses.
bool isBareName(const QString &name);

// Whether Windows would take `name` for something else than a plain entry of
// its folder, or not take it at all: a device (CON, PRN, AUX, NUL, COM1-COM9,
// LPT1-LPT9, with any extension), a name ending in a dot or blank (Windows
// drops them, so it names another entry), a ":" (an alternate data stream),
// or a character Windows forbids in names.
bool isNameWindowsRefuses(const QString &name);

// How paths compare on this system's disks.
constexpr Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// The file `name` of `folder` (which ends with a separator), also when the
// disk spells it in another case, as skins made where case does not count
// do; the exact spelling wins. Empty when `name` is not bare or there is no
// such file.
QString pictureFileIn(const QString &folder, const QString &name);

// Appends "/" unless the path already ends with a separator.
QString withTrailingSlash(const QString &path);

// Whether two paths name the same existing file or folder, links resolved.
bool sameFile(const QString &a, const QString &b);

// True when both files can be read and hold the same bytes.
bool sameContent(const QString &a, const QString &b);

// True when `path` lies strictly inside `root`, after resolving links.
bool isStrictlyInside(const QString &path, const QString &root);

} // namespace ql
