/*
 * Finds the folders and helper programs the rest works with, vets file names, and compares paths
 * and files on disk. Program folder selection probes the executable's folder first and falls back
 * to the user's data folder. Picture lookup admits a name only after the bare-name test, which on
 * Windows also applies that system's naming rules. The path comparisons resolve links first and
 * then follow pathCase. Nothing found on disk is remembered between calls.
 */
#include "platform/folders.h"

#include "platform/filegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <initializer_list>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace ql {

namespace {
constexpr qint64 kCopyChunk = 64 * 1024;
} // namespace

namespace {

// Creates a real temporary file, since permission bits alone do not settle whether writing works;
// the probe is removed when it goes out of scope. `folder` must end with a separator, or the probe
// would land beside it.
bool canCreateFilesIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("ql-write-probe-XXXXXX"));
    return probe.open();
}

#ifndef Q_OS_WIN
// The order of the list is the order of preference; a folder, or a file without execute
// permission, under a listed name is passed over.
QString firstInstalledIn(const QString &folder, std::initializer_list<const char *> programs)
{
    for (const char *program : programs) {
        const QString path = folder + u'/' + QLatin1String(program);
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return path;
    }
    return {};
}
#endif

} // namespace

QString withTrailingSlash(const QString &path)
{
    if (path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    return path + u'/';
}

QString chooseProgramFolder(const QString &executableFolder, const QString &userDataFolder)
{
    const QString exe = withTrailingSlash(QDir::fromNativeSeparators(executableFolder));
    if (canCreateFilesIn(exe))
        return exe;
    QDir().mkpath(userDataFolder);
    return withTrailingSlash(QDir::fromNativeSeparators(userDataFolder));
}

QString programFolder()
{
    return chooseProgramFolder(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString systemFolder()
{
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH] = {};
    const UINT n = GetSystemDirectoryW(buffer, MAX_PATH);
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer, static_cast<int>(n)));
#else
    return QStringLiteral("/usr/bin");
#endif
}

QString defaultEditorPathIn(const QString &systemFolder)
{
#ifdef Q_OS_WIN
    return systemFolder + QStringLiteral("/mspaint.exe");
#else
    const QString editor =
        firstInstalledIn(systemFolder, {"gimp", "kolourpaint", "pinta", "krita", "mtpaint", "drawing"});
    return editor.isEmpty() ? systemFolder + QStringLiteral("/xdg-open") : editor;
#endif
}

QString calculatorPathIn(const QString &systemFolder)
{
#ifdef Q_OS_WIN
    return systemFolder + QStringLiteral("/calc.exe");
#else
    return firstInstalledIn(systemFolder,
                            {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc", "qalculate-gtk"});
#endif
}

QString defaultEditorPath()
{
    return defaultEditorPathIn(systemFolder());
}

bool isBareName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    if (name.contains(u'/') || name.contains(u'\\'))
        return false;
    // "C:a.bmp" has no slash, yet Windows reads it as a path on drive C; the test runs on every
    // platform.
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter())
        return false;
#ifdef Q_OS_WIN
    if (isNameWindowsRefuses(name))
        return false;
#endif
    return true;
}

bool isNameWindowsRefuses(const QString &name)
{
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return true;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            return true;
    }
    // A device name stays one before any extension and blanks.
    QString stem = name.section(u'.', 0, 0).toUpper();
    // "con .txt" gives the stem "CON " and, without its blank, the device CON.
    while (stem.endsWith(u' '))
        stem.chop(1);
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
                                        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (devices.contains(stem))
        return true;
    // Exactly four characters: "COM1.txt" is refused, while "COM0" and "COM10" are ordinary names.
    // The superscript digits 1 to 3 count as well.
    if (stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT"))) {
        const QChar n = stem[3];
        return (n >= u'1' && n <= u'9') || n == u'\u00B9' || n == u'\u00B2' || n == u'\u00B3';
    }
    return false;
}

QString pictureFileIn(const QString &folder, const QString &name)
{
    if (!isBareName(name) || folder.isEmpty())
        return QString();
    // A link is no picture of the skin's: a copy never takes it.
    const QString exact = folder + name;
    const bool exactIsFile = entryKind(exact) == EntryKind::File;
    // Where case counts, a hit is already spelled as on disk, so the listing can be spared.
    if (exactIsFile && pathCase() == Qt::CaseSensitive)
        return exact;
    // Windows finds the file in any case; the name comes back as the folder spells it.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (exactIsFile && files.contains(name))
        return exact;
    for (const QString &file : files)
        if (file.compare(name, Qt::CaseInsensitive) == 0 && entryKind(folder + file) == EntryKind::File)
            return folder + file;
    // The exact name was found but the listing lacks it, as when the folder cannot be listed: the
    // caller's spelling serves.
    return exactIsFile ? exact : QString();
}

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A missing path has an empty canonical path; without the first test two missing files would
    // count as the same.
    return !ca.isEmpty() && ca.compare(QFileInfo(b).canonicalFilePath(), pathCase()) == 0;
}

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        const QByteArray chunk = first.read(kCopyChunk);
        // An empty read before the end is a read error; going on could loop forever.
        if (chunk.isEmpty() || second.read(chunk.size()) != chunk)
            return false;
    }
    return second.atEnd();
}

bool isStrictlyInside(const QString &path, const QString &root)
{
    const QString rootCanonical = QFileInfo(root).canonicalFilePath();
    const QString pathCanonical = QFileInfo(path).canonicalFilePath();
    if (rootCanonical.isEmpty() || pathCanonical.isEmpty())
        return false;
    // The added slash keeps "/data/skins2" from counting as inside "/data/skins".
    return pathCanonical.startsWith(withTrailingSlash(rootCanonical), pathCase()) &&
           pathCanonical.size() > rootCanonical.size() + 1;
}

} // namespace ql
