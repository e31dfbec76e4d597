#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

bool sFXSendSceneSafeRecallFilter::IsControlGroupMember(UBYTE group) const
{
    return SceneSafeIsControlGroupSet(mDCAMember, mMuteGroupMember, group);
}

void sFXSendSceneSafeRecallFilter::SetControlGroupMember(UBYTE group, bool member)
{
    SceneSafeSetControlGroup(mDCAMember, mMuteGroupMember, group, member);
}
