#include "myqcombobox.h"

#include <QWheelEvent>

myQComboBox::myQComboBox(QWidget *)
    : QComboBox(nullptr)
{
}

void myQComboBox::wheelEvent(QWheelEvent *event)
{
    // Swallowed: neither the box nor the page behind it reacts.
    event->accept();
}
