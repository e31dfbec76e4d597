#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

namespace {

// Matrix rows take no sends to auxes or FX sends: their aux columns are the auxes' sends into the
// matrix, held by the auxes' entries.
bool SendsToAuxesAndFX(eMixSafeRowType row)
{
    return row != 5 && row != 6;
}

// Each mix's row of the Mixes grid, by the mix numbers of the manager's configuration. A stereo
// mix is its left-hand entry; its right-hand entry, the FX sends' entries (the FX send area's)
// and those of mixes without a row are never touched. Per row: the mix's processing, level,
// mute and pan, its sends by the destination's bus number (On, Sends, Pan), main routing, wedge
// and IEM, its DCA and mute group memberships, delay, name and colour and source point.
template <typename tStep, typename tFilter>
void WalkMix(cUISceneSafeManager& manager, tFilter& filter)
{
    const sMixerConfigurationSettings& mixer = manager.MixerConfiguration();
    UWORD mixes = mixer.GetNumberOfMixes();
    if (mixes > cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "The mixer configuration has %d mixes, beyond the safes records' %d", int(mixes),
                      int(cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes));
        mixes = cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes;
    }
    for (UWORD m = 0; m < mixes; ++m) {
        UBYTE rowIndex = 0;
        const eMixSafeRowType row = cUISceneSafeManager::GetMixTypeAndOffset(UBYTE(m), rowIndex, mixer);
        if (row == cUISceneSafeManager::kNoMixRow)
            continue;
        auto& entry = filter.mMix[m];
        const auto visit = [&](int column, UBYTE columnIndex, auto& flag) {
            VisitCell<tStep>(manager, eMixSafeColumnType(column), columnIndex, row, rowIndex, flag);
        };
        // The destination's columns On, Sends and, where it has one, Pan, from the first.
        const auto sends = [&](eChannelStripType type, int column, bool pan, auto& on, auto& level, auto& panFlags) {
            ForEachBus(manager, type, [&](UBYTE n, UBYTE bus) {
                visit(column, n, on[bus]);
                visit(column + 1, n, level[bus]);
                if (pan)
                    visit(column + 2, n, panFlags[bus]);
            });
        };

        visit(2, 0, entry.mExternalInputTrim);
        visit(3, 0, entry.mInsert);
        visit(4, 0, entry.mPEQ);
        visit(5, 0, entry.mComp);
        visit(6, 0, entry.mGEQ);
        visit(7, 0, entry.mGain);
        visit(8, 0, entry.mMute);
        visit(9, 0, entry.mImageControls);
        if (SendsToAuxesAndFX(row)) {
            sends(CST_MONO_AUX, 22, true, entry.mSendOn, entry.mSendGain, entry.mSendPan);
            sends(CST_STEREO_AUX, 25, true, entry.mSendOn, entry.mSendGain, entry.mSendPan);
            sends(CST_MONO_FX_SEND, 28, false, entry.mSendOn, entry.mSendGain, entry.mSendPan);
            sends(CST_STEREO_FX_SEND, 30, true, entry.mSendOn, entry.mSendGain, entry.mSendPan);
        }
        sends(CST_MONO_MATRIX, 33, false, entry.mMatrixOn, entry.mMatrixGain, entry.mMatrixPan);
        sends(CST_STEREO_MATRIX, 35, true, entry.mMatrixOn, entry.mMatrixGain, entry.mMatrixPan);
        visit(38, 0, entry.mMainOn);
        visit(39, 0, entry.mWedgeIEM);
        for (UBYTE d = 0; d < kSceneSafeNumberOfDCAs; ++d)
            visit(40, d, entry.mDCAMember[d]);
        for (UBYTE g = 0; g < kSceneSafeNumberOfMuteGroups; ++g)
            visit(41, g, entry.mMuteGroupMember[g]);
        visit(42, 0, entry.mDelay);
        visit(43, 0, entry.mNameColour);
        visit(44, 0, entry.mSendSourceSelect);
    }
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(Mix, cStageBoxSceneSafesOrRecallFilter, WalkMix)
