#pragma once

#include "IPController/SoftControls/SoftControl.h"

#include <cstdint>
#include <string>

class cSoftControlAssignmentHelpers;
class cTapTempoSoftSetting;

// Milliseconds of a clock that only runs forward; taps are timed with it, so a step of the wall
// clock between two taps cannot make an interval.
using tTapTempoClock = std::int64_t (*)();
// Puts another clock in place of the steady one (tests); null restores it.
void SetTapTempoClock(tTapTempoClock clock);

// Tap Tempo: the interval between the last two taps sets the global tap tempo or one side of an
// FX unit's tap delay; the LED follows the delay's tap meter. The control follows the program
// loaded in the unit and relinks itself when it changes.
class cTapTempoSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_PROGRAM_TYPE = 0x1000;
    static constexpr UWORD P_LINKED = 0x1001;
    static constexpr UWORD P_LEFT_DELAY = 0x1002;
    static constexpr UWORD P_RIGHT_DELAY = 0x1003;
    static constexpr UWORD P_LEFT_METER = 0x1004;
    static constexpr UWORD P_RIGHT_METER = 0x1005;
    static constexpr UWORD P_LOCKED_TO_GLOBAL = 0x1006;
    static constexpr UWORD P_BPM_MODE = 0x1007;
    static constexpr UWORD P_GLOBAL_TAP = 0x1008;
    static constexpr UWORD P_GLOBAL_METER = 0x1009;
    // An interval is held in 16 bits: a pause this long or longer starts a new measurement.
    static constexpr std::int64_t kLongestInterval = 65536;

    cTapTempoSoftControl(const char* name, const cTapTempoSoftSetting& setting, UWORD keyIndex, bool isLED,
                         cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cTapTempoSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    ULONG GetProgramType() const { return mProgramType; }
    bool HasPreviousTap() const { return mHavePreviousTap; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void SetUnitType(UWORD type);
    void CreateRemoveLEDAssignments(UBYTE remove);
    // The delay, linked, locked-to-global and BPM mode links of the current program.
    // The delay links; the linked, locked-to-global and BPM mode links are made one by one.
    void CreateRemoveSwitchAssignments(UBYTE remove);
    void CreateRemoveLinkedAssignment(UBYTE remove);
    void CreateRemoveLockedToGlobalAssignment(UBYTE remove);
    void CreateRemoveBPMModeAssignment(UBYTE remove);
    void CreateRemoveAllSwitchAssignments(UBYTE remove);
    void SendDelayMessage(bool toGlobal, UWORD value);
    void Link(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
              UBYTE remove, UBYTE sync);
    bool IsLeftSideParam() const;
    void OnMeter(const cKVNetMessage& message, bool leftMeter);

    cSoftControlAssignmentHelpers* mHelpers;
    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
    std::string mGlobalObjectName;
    std::string mFXUnitObjectName;
    ULONG mProgramType = 0;
    bool mLinked = false;
    bool mLockedToGlobal = false;
    bool mBPMMode = false;
    bool mHavePreviousTap = false;
    std::int64_t mPreviousTapTime = 0;
};
