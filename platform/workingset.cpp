/*
 * Empties this process's working set: Windows reads -1 for both the minimum and the maximum size
 * as that request.
 */
#include "platform/workingset.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace ql {

void trimWorkingSet()
{
#ifdef Q_OS_WIN
    if (HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, GetCurrentProcessId())) {
        SetProcessWorkingSetSize(process, static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
        CloseHandle(process);
    }
#endif
}

} // namespace ql
