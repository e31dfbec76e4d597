#include "StageBox/Core/MixEngine/ControlGroupMember.h"

// A member without channels on a side neither follows that side's AFL mode nor listens there.

void cControlGroupMember::SetInputAFLMode(bool, UBYTE)
{
}

void cControlGroupMember::SetOutputAFLMode(bool, UBYTE)
{
}

bool cControlGroupMember::IsInputSidePAFLActive(UBYTE) const
{
    return false;
}

bool cControlGroupMember::IsOutputSidePAFLActive(UBYTE) const
{
    return false;
}

bool cControlGroupMember::AreAnyInputSideChannelsInDCAGroup(UBYTE) const
{
    return false;
}

void cControlGroupMember::StashAndClearMixPAFLS(UBYTE)
{
}

void cControlGroupMember::RestoreMixPAFLS(UBYTE)
{
}

void cControlGroupMember::SetDefaultMainPAFL(UBYTE, bool)
{
}

void cControlGroupMember::SetPendingDefaultMainPAFL()
{
}
