#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

bool sFXSendSceneSafeRecallFilter::IsControlGroupMember(UBYTE group) const
{
    return SceneSafeIsControlGroupSet(mDCAMember, mMuteGroupMember, group);
}

void sFXSendSceneSafeRecallFilter::SetControlGroupMember(UBYTE group, bool member)
{
    SceneSafeSetControlGroup(mDCAMember, mMuteGroupMember, group, member);
}

namespace {

// A flag that arrived from outside may hold any byte; non-zero is set.
bool IsFlagSet(const bool& flag)
{
    return *reinterpret_cast<const unsigned char*>(&flag) != 0;
}

} // namespace

bool sChannelMapperSceneSafeRecallFilter::AreAllFiltersSet() const
{
    return IsFlagSet(mInputPatchbay) && IsFlagSet(mInsertPatchbay) && IsFlagSet(mOutputPatchbay)
        && IsFlagSet(mVirtualSoundcheck);
}

bool sChannelMapperSceneSafeRecallFilter::operator==(const sChannelMapperSceneSafeRecallFilter& other) const
{
    return IsFlagSet(mInputPatchbay) == IsFlagSet(other.mInputPatchbay)
        && IsFlagSet(mInsertPatchbay) == IsFlagSet(other.mInsertPatchbay)
        && IsFlagSet(mOutputPatchbay) == IsFlagSet(other.mOutputPatchbay)
        && IsFlagSet(mVirtualSoundcheck) == IsFlagSet(other.mVirtualSoundcheck);
}
