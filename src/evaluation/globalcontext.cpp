#include "globalcontext.h"

#include "global.h"

namespace evaluation {

EvaluationContext contextFromGlobals(const QString &testID, const QString &siteUuid)
{
    EvaluationContext c;
    c.branch = linkBranchFor(global::commMode, global::deviceIP);
    c.pcControl = global::PCCtrlState != QLatin1String("OFF");
    c.batchTransfer = global::batchSwitch != QLatin1String("OFF");
    c.language = global::language;
    c.testID = testID;
    c.siteUuid = siteUuid;
    c.deviceType = global::deviceType;
    c.doctor = global::doctor;
    c.backupFolder = global::backupAddress;
    c.imageMode = global::ImageMode;
    return c;
}

} // namespace evaluation
