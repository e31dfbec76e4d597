#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

namespace {

// An FX send's own safes in its row. What is sent into it (the grid's routing columns) is held
// by the senders' entries and walked with them.
template <typename tStep, typename tEntry>
void WalkFXSendRow(cUISceneSafeManager& manager, eFXSendSafeRowType row, UBYTE rowIndex, tEntry& entry)
{
    const auto visit = [&](UBYTE column, UBYTE columnIndex, auto& flag) {
        VisitCell<tStep>(manager, eFXSendSafeColumnType(column), columnIndex, row, rowIndex, flag);
    };
    visit(0, 0, entry.mGain);
    visit(1, 0, entry.mMute);
    visit(14, 0, entry.mWedgeIEM);
    for (UBYTE d = 0; d < kSceneSafeNumberOfDCAs; ++d)
        visit(15, d, entry.mDCAMember[d]);
    for (UBYTE g = 0; g < kSceneSafeNumberOfMuteGroups; ++g)
        visit(16, g, entry.mMuteGroupMember[g]);
    visit(17, 0, entry.mNameColour);
    visit(18, 0, entry.mSendSourceSelect);
}

// The mono FX sends own the first entries, the stereo ones those after them; entries beyond
// belong to no FX send.
template <typename tStep, typename tFilter>
void WalkFXSend(cUISceneSafeManager& manager, tFilter& filter)
{
    const sMixerConfigurationSettings& mixer = manager.MixerConfiguration();
    const UBYTE mono = mixer.GetNumberOfChannels(CST_MONO_FX_SEND);
    const UBYTE stereo = mixer.GetNumberOfChannels(CST_STEREO_FX_SEND);
    constexpr int kEntries = cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends;
    for (UBYTE i = 0; i < mono && i < kEntries; ++i)
        WalkFXSendRow<tStep>(manager, eFXSendSafeRowType(1), i, filter.mFXSend[i]);
    for (UBYTE j = 0; j < stereo && mono + j < kEntries; ++j)
        WalkFXSendRow<tStep>(manager, eFXSendSafeRowType(2), j, filter.mFXSend[mono + j]);
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(FXSend, cStageBoxSceneSafesOrRecallFilter, WalkFXSend)
