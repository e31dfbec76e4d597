#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"

bool sMixSceneSafeRecallFilter::IsControlGroupMember(UBYTE group) const
{
    return SceneSafeIsControlGroupSet(mDCAMember, mMuteGroupMember, group);
}

void sMixSceneSafeRecallFilter::SetControlGroupMember(UBYTE group, bool member)
{
    SceneSafeSetControlGroup(mDCAMember, mMuteGroupMember, group, member);
}
