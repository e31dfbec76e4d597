#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

// The rack's safes that belong to no channel, on four grids: its system settings on "Other", the
// preamps of its sockets on "Preamps", its remote controllers and GPIO units on "Controllers" and
// its Tessa units on "Tessa". The same grids hold the surface's rows and columns, which belong to
// the surface record and are never visited here. The walk has fixed counts: neither the mixer
// configuration nor the rack model changes what it visits.

namespace {

namespace RackOtherSafes {

// The places of the rack's sockets in its preamp flags.
constexpr int kAnalogueSockets = 64;
constexpr int kLinxFirst = 64;
constexpr int kIOPortFirst = 128;
constexpr int kIOPortSockets = 128;
constexpr int kLinxSlots = 8;
constexpr int kSocketsPerSlot = 8;

// The controller flags: Remta 1 to 16, Remvo 1 to 16, Remko 1 to 16; the grid shows Remko first.
constexpr int kControllersPerModel = 16;
constexpr int kRemtaFirst = 0;
constexpr int kRemvoFirst = 16;
constexpr int kRemkoFirst = 32;

// The rack's columns and the first of its row types.
constexpr int kRemkoColumn = 0;
constexpr int kRemtaColumn = 1;
constexpr int kRemvoColumn = 2;
constexpr int kGPIOInColumn = 3;
constexpr int kGPIOOutColumn = 4;
constexpr int kAnalogueRow = 0;
constexpr int kIOPortFirstRow = 2;
constexpr int kLinxFirstRow = 7;

template <typename tStep, typename tOther>
void WalkSettings(cUISceneSafeManager& manager, tOther& other)
{
    const auto visit = [&](int row, auto& flag) {
        VisitCell<tStep>(manager, eOtherSafeColumnType(0), 0, eOtherSafeRowType(row), 0, flag);
    };
    visit(0, other.mChannelMapper.mInputPatchbay);
    visit(1, other.mChannelMapper.mInsertPatchbay);
    visit(2, other.mChannelMapper.mOutputPatchbay);
    visit(3, other.mChannelMapper.mVirtualSoundcheck);
    for (int port = 0; port < kSceneSafeNumberOfOptionCardSlots; ++port)
        visit(4 + port, other.mIOPortSetup[port]);
    visit(13, other.mOutputPolarity);
    visit(16, other.mTalkbackHPF);
    visit(17, other.mGanging);
    visit(18, other.mAuvoStereo);
    visit(19, other.mGlobalDirectOutputSource);
    visit(20, other.mFXGlobalTapTempo);
    visit(21, other.mLinxOutputSampleRate);
    visit(29, other.mAMM);
}

template <typename tStep, typename tFilter>
void WalkOther(cUISceneSafeManager& manager, tFilter& filter)
{
    const auto preamp = [&](int row, int socket, auto& flag) { VisitPreampCell<tStep>(manager, row, socket, flag); };

    WalkSettings<tStep>(manager, filter.mOther);

    for (int i = 0; i < kAnalogueSockets; ++i)
        preamp(kAnalogueRow, i, filter.mPreamp[i]);
    // The three I/O ports' sockets of one number before the next number.
    for (int i = 0; i < kIOPortSockets; ++i) {
        for (int port = 0; port < kSceneSafeNumberOfOptionCardSlots; ++port)
            preamp(kIOPortFirstRow + port, i, filter.mPreamp[kIOPortFirst + port * kIOPortSockets + i]);
    }

    for (int i = 0; i < kSceneSafeNumberOfSourceSelectors; ++i)
        VisitCell<tStep>(manager, eOtherSafeColumnType(0), 0, eOtherSafeRowType(15), UBYTE(i),
                         filter.mOther.mSourceSelector[i]);

    // Slots 1 to 4 of Linx1/2, then those of Linx3/4, eight sockets each.
    VisitLinxPreampCells<tStep>(manager, kLinxFirstRow, kLinxSlots, kSocketsPerSlot, filter.mPreamp + kLinxFirst);

    auto& controllers = filter.mIPControllers.mController;
    VisitRemoteControllerCells<tStep>(manager, kRemkoColumn, kControllersPerModel, controllers + kRemkoFirst);
    VisitRemoteControllerCells<tStep>(manager, kRemtaColumn, kControllersPerModel, controllers + kRemtaFirst);
    VisitRemoteControllerCells<tStep>(manager, kRemvoColumn, kControllersPerModel, controllers + kRemvoFirst);

    VisitGPIOCells<tStep>(manager, kGPIOInColumn, kGPIOOutColumn, filter.mGPIOController);

    for (int i = 0; i < kSceneSafeNumberOfDynamicsProcessors; ++i)
        VisitCell<tStep>(manager, eDynamicsSafeColumnType(0), 0, eDynamicsSafeRowType(0), UBYTE(i),
                         filter.mDynamicsProcessors.mUnit[i]);
}

} // namespace RackOtherSafes

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(Other, cStageBoxSceneSafesOrRecallFilter, RackOtherSafes::WalkOther)
