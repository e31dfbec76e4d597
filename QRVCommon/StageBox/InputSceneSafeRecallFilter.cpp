#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"

bool sInputSceneSafeRecallFilterBase::IsControlGroupMember(UBYTE group) const
{
    return SceneSafeIsControlGroupSet(mDCAMember, mMuteGroupMember, group);
}

void sInputSceneSafeRecallFilterBase::SetControlGroupMember(UBYTE group, bool member)
{
    SceneSafeSetControlGroup(mDCAMember, mMuteGroupMember, group, member);
}
