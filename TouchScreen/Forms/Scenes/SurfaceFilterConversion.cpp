#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

// The whole surface record, on five grids: the surface's settings and soft rotary pages on
// "Other", its soft keys on "SoftKeys", its MIDI strips on "MIDI", the preamps of its sockets on
// "Preamps" and its remote controllers and GPIO units on "Controllers". The rack's rows and
// columns of the shared grids belong to the rack record and are never visited here.
//
// The walk tries every flag on every surface. The rows a surface lacks (the middle and right
// strip assignments of a smaller surface, the right soft rotaries of a surface with one set, the
// right leg of a stereo MIDI strip) are not in the grid, so their flags keep what they held.

namespace {

namespace SurfaceSafes {

// The places of the surface's sockets in its preamp flags.
constexpr int kAnalogueSockets = 8;
constexpr int kLinxFirst = 8;
constexpr int kIOPortFirst = 40;
constexpr int kIOPorts = kSurfaceSceneSafeNumberOfOptionCardSlots;
constexpr int kIOPortSockets = 128;
constexpr int kLinxSlots = 4;
constexpr int kSocketsPerSlot = 8;

// The controller flags: Remta 1 to 16, Remvo 1 to 16, Remko 1 to 16.
constexpr int kControllersPerModel = 16;
constexpr int kRemtaFirst = 0;
constexpr int kRemvoFirst = 16;
constexpr int kRemkoFirst = 32;

// The surface's columns and the first of its row types.
constexpr int kRemkoColumn = 5;
constexpr int kRemtaColumn = 6;
constexpr int kRemvoColumn = 7;
constexpr int kGPIOInColumn = 8;
constexpr int kGPIOOutColumn = 9;
constexpr int kAnalogueRow = 1;
constexpr int kIOPortFirstRow = 5;
constexpr int kLinxFirstRow = 15;
constexpr int kLeftSoftRotaryRow = 27;
constexpr int kRightSoftRotaryRow = 28;

template <typename tStep, typename tOther>
void WalkSettings(cUISceneSafeManager& manager, tOther& other)
{
    const auto visit = [&](int row, auto& flag) {
        VisitCell<tStep>(manager, eOtherSafeColumnType(0), 0, eOtherSafeRowType(row), 0, flag);
    };
    for (int port = 0; port < kIOPorts; ++port)
        visit(7 + port, other.mIOPortSetup[port]);
    // Left, middle and right bank; a single bank's row is the left one.
    for (int bank = 0; bank < kSurfaceSceneSafeNumberOfBanks; ++bank)
        visit(9 + bank, other.mStripAssigns[bank]);
    visit(12, other.mSurfaceIllumination);
    visit(14, other.mOutputPolarity);
    visit(22, other.mLinxOutputSampleRate);
}

template <typename tStep, typename tFilter>
void WalkSurface(cUISceneSafeManager& manager, tFilter& filter)
{
    const auto preamp = [&](int row, int socket, auto& flag) { VisitPreampCell<tStep>(manager, row, socket, flag); };

    WalkSettings<tStep>(manager, filter.mOther);

    // Every surface model has a row for all 26 soft keys, whether it has the keys or not.
    for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::kNumberOfSoftkeys; ++i)
        VisitCell<tStep>(manager, eSoftKeySafeColumnType(0), 0, eSoftKeySafeRowType(0), UBYTE(i),
                         filter.mSoftkey[i].mSoftkey);

    for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::kNumberOfMIDIStrips; ++i) {
        auto& strip = filter.mMIDIStrip[i];
        VisitCell<tStep>(manager, eMIDISafeColumnType(0), 0, eMIDISafeRowType(0), UBYTE(i), strip.mMIDI);
        VisitCell<tStep>(manager, eMIDISafeColumnType(1), 0, eMIDISafeRowType(0), UBYTE(i), strip.mNameColour);
    }

    for (int i = 0; i < kAnalogueSockets; ++i)
        preamp(kAnalogueRow, i, filter.mPreamp[i]);
    // Ports 4 and 5's sockets of one number before the next number.
    for (int i = 0; i < kIOPortSockets; ++i) {
        for (int port = 0; port < kIOPorts; ++port)
            preamp(kIOPortFirstRow + port, i, filter.mPreamp[kIOPortFirst + port * kIOPortSockets + i]);
    }
    VisitLinxPreampCells<tStep>(manager, kLinxFirstRow, kLinxSlots, kSocketsPerSlot, filter.mPreamp + kLinxFirst);

    // In the record's order, Remta, Remvo, Remko.
    auto& controllers = filter.mIPControllers.mController;
    VisitRemoteControllerCells<tStep>(manager, kRemtaColumn, kControllersPerModel, controllers + kRemtaFirst);
    VisitRemoteControllerCells<tStep>(manager, kRemvoColumn, kControllersPerModel, controllers + kRemvoFirst);
    VisitRemoteControllerCells<tStep>(manager, kRemkoColumn, kControllersPerModel, controllers + kRemkoFirst);

    VisitGPIOCells<tStep>(manager, kGPIOInColumn, kGPIOOutColumn, filter.mGPIOController);

    // A surface with one set of soft rotaries shows its pages as the left set's.
    for (int page = 0; page < kSurfaceSceneSafeNumberOfSoftRotaryPages; ++page) {
        VisitCell<tStep>(manager, eOtherSafeColumnType(0), 0, eOtherSafeRowType(kRightSoftRotaryRow), UBYTE(page),
                         filter.mSoftRotary.mRight[page]);
        VisitCell<tStep>(manager, eOtherSafeColumnType(0), 0, eOtherSafeRowType(kLeftSoftRotaryRow), UBYTE(page),
                         filter.mSoftRotary.mLeft[page]);
    }
}

} // namespace SurfaceSafes

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(Surface, cSurfaceSceneSafesOrRecallFilter, SurfaceSafes::WalkSurface)
