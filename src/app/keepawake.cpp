#include "keepawake.h"

#include <QDebug>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool keepSystemAwake()
{
#ifdef Q_OS_WIN
    // ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED; never reset,
    // so it lasts until the process ends.
    const EXECUTION_STATE requested = 0x80000003;
    const bool ok = SetThreadExecutionState(requested) != 0;
    qDebug() << "keep awake requested:" << ok;
    return ok;
#else
    qDebug() << "keep awake: no such call on this platform, nothing done";
    return false;
#endif
}
