#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/MeteringRepeater/TouchScreenMeteringRepeater.h"

class cNonVolatileStorageManager;
struct sMixerConfigurationSettings;

// "Metering Repeater" of the editor's touch screen: keeps the meters' ballistics (attack step,
// decay step, peak hold count) in the surface's battery-backed storage, framed by sentinels, and
// picks the two meters of the repeater that drive the PAFL peak indication for the current PAFL
// number: monitor meters for PAFL 0 and 1, mix meters above.
// The selected channel's meters are the touch screen repeater's.
class cEditorMeteringRepeater : public cTouchScreenMeteringRepeater
{
public:
    static constexpr const char* kObjectName = "Metering Repeater";
    static constexpr UWORD kNumberOfParameters = 3525;
    static constexpr UWORD kPAFLNumber = 0x1DC2;
    static constexpr UWORD kLeadingSentinel = 0x5F5A;
    static constexpr UWORD kTrailingSentinel = 0x7D3E;
    static constexpr UWORD kDefaultAttackStep = 0x2800;
    static constexpr UWORD kDefaultDecayStep = 0xFE80;
    static constexpr UWORD kDefaultPeakHoldCount = 25;
    static constexpr int kFirstRecordCount = kMonitorMeters;
    static constexpr int kSecondRecordCount = kMixes;

    cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager& storage);
    ~cEditorMeteringRepeater() override;

    // Called by the repeater's handling of its PAFL number parameter 0x1DC2.
    void SetPAFLNumber(UBYTE paflNumber) override;
    // The rack's mixer configuration changed: the PAFL records move.
    void NewMixerConfiguration();
    // From the rack discovery object's current mixer configuration.
    void AssignPAFLPeakMeteringIndexes();
    // Sets the ballistics' defaults and clears the peak displays.
    void LoadDefaults();

    UWORD GetAttackStep() const { return *mAttackStep; }
    UWORD GetDecayStep() const { return *mDecayStep; }
    UWORD GetPeakHoldCount() const { return *mPeakHoldCount; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    // Which array drives the PAFL peak (0 the monitor meters, 1 the mix meters) and the two
    // indexes in it.
    int GetPAFLPeakArray() const { return mPAFLPeakFromMixMeters ? 1 : 0; }
    UBYTE GetPAFLLeftIndex() const { return mPAFLLeftMonitorMeter; }
    UBYTE GetPAFLRightIndex() const { return mPAFLRightMonitorMeter; }

private:
    UWORD* mLeadingSentinelBlock;
    UWORD* mAttackStep;
    UWORD* mDecayStep;
    UWORD* mPeakHoldCount;
    UWORD* mTrailingSentinelBlock;
};
