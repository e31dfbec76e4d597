#include "QRVCommon/StageBox/SceneSafeFlags.h"

#include "KVNet/Core/DebugTrace.h"

bool SceneSafeIsControlGroupSet(const bool (&dcas)[kSceneSafeNumberOfDCAs],
                                const bool (&muteGroups)[kSceneSafeNumberOfMuteGroups], UBYTE group)
{
    if (group < kSceneSafeNumberOfDCAs)
        return dcas[group];
    if (group < kSceneSafeNumberOfControlGroups)
        return muteGroups[group - kSceneSafeNumberOfDCAs];
    DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
    return false;
}

void SceneSafeSetControlGroup(bool (&dcas)[kSceneSafeNumberOfDCAs], bool (&muteGroups)[kSceneSafeNumberOfMuteGroups],
                              UBYTE group, bool set)
{
    if (group < kSceneSafeNumberOfDCAs)
        dcas[group] = set;
    else if (group < kSceneSafeNumberOfControlGroups)
        muteGroups[group - kSceneSafeNumberOfDCAs] = set;
    else
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
}
