#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt takes these only before the application object exists. The scale
    // factor is passed through unrounded, so a logical pixel is exactly what
    // the drawing code expects at 96 dpi and dpiVal stays 1 on a scaled screen.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    return runQuenmorax(app);
}
