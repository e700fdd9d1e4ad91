#include "remotedatabase.h"
#include "startup.h"
#include "windowfit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Qt takes this only before the application object exists.
    windowfit::useProgramScaling();
    int code = 0;
    {
        QApplication app(argc, argv);
        code = runQuenmorax(app);
    }
    // A remote database that never answered may still hold a trial open
    // inside its driver (some drivers ignore the login timeout), or a write
    // it holds up (a table another client keeps locked). Everything of ours
    // is closed by now; leave without unloading that driver under the
    // thread that is still in it.
    if (remotedb::trialsRunning() > 0 || remotedb::threadsLeftRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
