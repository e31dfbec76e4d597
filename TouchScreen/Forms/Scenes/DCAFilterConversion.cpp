#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

namespace {

// The DCAs' own level, mute and name from the DCAs grid, then the mute groups' own mute from the
// Mute Groups grid; a mute group has no level or name of its own, so those two flags of its
// entry are never touched. Who is a member is held by the members' records.
template <typename tStep, typename tFilter>
void WalkDCA(cUISceneSafeManager& manager, tFilter& filter)
{
    for (UBYTE d = 0; d < kSceneSafeNumberOfDCAs; ++d) {
        auto& entry = filter.mDCA[d];
        VisitCell<tStep>(manager, eDCASafeColumnType(11), 0, eDCASafeRowType(0), d, entry.mGain);
        VisitCell<tStep>(manager, eDCASafeColumnType(12), 0, eDCASafeRowType(0), d, entry.mMute);
        VisitCell<tStep>(manager, eDCASafeColumnType(13), 0, eDCASafeRowType(0), d, entry.mNameColour);
    }
    for (UBYTE g = 0; g < kSceneSafeNumberOfMuteGroups; ++g)
        VisitCell<tStep>(manager, eMuteGroupSafeColumnType(11), 0, eMuteGroupSafeRowType(0), g,
                         filter.mDCA[kSceneSafeNumberOfDCAs + g].mMute);
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(DCA, cStageBoxSceneSafesOrRecallFilter, WalkDCA)
