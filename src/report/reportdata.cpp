/*
 * Expands the X-macro lists of reportdata.h into code. toPounds multiplies each listed kilogram
 * member into its _lb twin. The flag-name list and the by-name lookup are both built from
 * QX_REPORT_PRINT_FLAGS, so names and members share one order.
 */
#include "reportdata.h"

namespace report {

void toPounds(ReportData &d)
{
#define QX_REPORT_TO_POUNDS(name) d.name##_lb = d.name * PoundsPerKilogram;
    QX_REPORT_POUND_VALUES(QX_REPORT_TO_POUNDS)
#undef QX_REPORT_TO_POUNDS
}

const QStringList &printFlagNames()
{
#define QX_REPORT_FLAG_NAME(name) QStringLiteral(#name),
    static const QStringList names{QX_REPORT_PRINT_FLAGS(QX_REPORT_FLAG_NAME)};
#undef QX_REPORT_FLAG_NAME
    return names;
}

QString *printFlag(ReportData &d, const QString &name)
{
#define QX_REPORT_FLAG_LOOKUP(member)                                                              \
    if (name == QLatin1String(#member))                                                            \
        return &d.member;
    QX_REPORT_PRINT_FLAGS(QX_REPORT_FLAG_LOOKUP)
#undef QX_REPORT_FLAG_LOOKUP
    return nullptr;
}

const QString *printFlag(const ReportData &d, const QString &name)
{
    // The const overload reuses the mutable lookup and hands the pointer back as const.
    return printFlag(const_cast<ReportData &>(d), name);
}

} // namespace report
