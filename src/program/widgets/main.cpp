#include "startup.h"
#include "windowfit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt takes these only before the application object exists; dpiVal
    // stays 1 on a scaled screen.
    windowfit::useProgramScaling();
    QApplication app(argc, argv);
    return runQuenmorax(app);
}
