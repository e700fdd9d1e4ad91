#include "formsteps.h"

#include <QDebug>

namespace formprint {

void drawGeneralItems(FormPage &page, const FormResult &r, const FormJob &)
{
    qDebug() << "print sheet - 通用、水分及自定义格式";
    page.item(QStringLiteral("ID"), r.text(QStringLiteral("UID")) + QLatin1Char('/') + r.text(QStringLiteral("Name")),
              {}, QStringLiteral("不打印ID和姓名"));
}

} // namespace formprint
