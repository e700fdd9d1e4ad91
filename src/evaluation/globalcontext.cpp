/*
 * Builds an evaluation context from the program's shared global settings as they stand when
 * called, adding the caller's TestID, site UUID, device type and link-session flags; each value is
 * assigned into the returned context.
 */
#include "globalcontext.h"

#include "global.h"

namespace evaluation {

EvaluationContext contextFromGlobals(const QString &testID, const QString &siteUuid, const QString &deviceType,
                                     bool pcControl, bool batchTransfer)
{
    EvaluationContext c;
    // The branch depends on both the link mode and the device address, so a net link through the
    // instrument's network module is told apart here.
    c.branch = linkBranchFor(global::commMode, global::deviceIP);
    c.pcControl = pcControl;
    c.batchTransfer = batchTransfer;
    c.language = global::language;
    c.testID = testID;
    c.siteUuid = siteUuid;
    c.deviceType = deviceType;
    c.doctor = global::doctor;
    c.backupFolder = global::backupAddress;
    c.imageMode = global::ImageMode;
    return c;
}

} // namespace evaluation
