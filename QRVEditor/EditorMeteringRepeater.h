#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/MeteringRepeater/TouchScreenMeteringRepeater.h"

class cNonVolatileStorageManager;
struct sMixerConfigurationSettings;

// "Metering Repeater" of the editor's touch screen: keeps the meters' ballistics (attack step,
// decay step, peak hold count) in the surface's battery-backed storage, framed by sentinels, and
// picks the two meter records that drive the PAFL peak indication for the current PAFL number.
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
    static constexpr int kFirstRecordCount = 32;
    static constexpr int kSecondRecordCount = 64;
    // A record's peak above -3 dB (in 1/256 dB) lights the PAFL peak.
    static constexpr SWORD kPAFLPeakThreshold = -768;

    // One meter: level, peak and hold counter.
    struct sMeterRecord
    {
        SWORD mLevel = 0;
        SWORD mPeak = 0;
        UWORD mHoldCounter = 0;
    };

    cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager& storage);
    ~cEditorMeteringRepeater() override;

    void EntrypointMessage(cKVNetMessage& message) override;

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
    // Which array drives the PAFL peak (0 the first, 1 the second) and the two record indexes.
    int GetPAFLPeakArray() const { return mPAFLPeakSource == mFirstRecords ? 0 : 1; }
    UBYTE GetPAFLLeftIndex() const { return mPAFLLeftIndex; }
    UBYTE GetPAFLRightIndex() const { return mPAFLRightIndex; }
    // Whether the PAFL peak shows on the left and right; an index beyond its array shows none.
    bool IsPAFLPeakLeft() const;
    bool IsPAFLPeakRight() const;
    sMeterRecord* GetFirstRecords() { return mFirstRecords; }
    sMeterRecord* GetSecondRecords() { return mSecondRecords; }

private:
    bool IsPeak(UBYTE index) const;

    UWORD* mLeadingSentinelBlock;
    UWORD* mAttackStep;
    UWORD* mDecayStep;
    UWORD* mPeakHoldCount;
    UWORD* mTrailingSentinelBlock;
    sMeterRecord mFirstRecords[kFirstRecordCount];
    sMeterRecord mSecondRecords[kSecondRecordCount];
    sMeterRecord* mPAFLPeakSource = mFirstRecords;
    UBYTE mPAFLLeftIndex = 0;
    UBYTE mPAFLRightIndex = 1;
};
