#include "platform/programarguments.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace ql {

namespace {

QStringList decodedLocally(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

QStringList programArguments(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // argv holds the ANSI code page's version: a name outside it arrives as "?".
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        QStringList arguments;
        for (int i = 1; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
        // The runtime split the line its own way: trust argv then.
        if (count == argc)
            return arguments;
    }
#endif
    return decodedLocally(argc, argv);
}

} // namespace ql
