#pragma once

#include "QRVCommon/MeteringRepeaterBase.h"

class cNonVolatileStorageManager;

// The surface's metering repeater: its ballistics live in the surface's battery-backed memory
// behind sentinels of their own, the selected channel decides which of the base's selected-channel
// meters run, and the PAFL number picks the two meters that light the PAFL peak.
class cSurfaceMeteringRepeater : public cMeteringRepeaterBase
{
public:
    static constexpr UWORD kStartSentinel = 0x4D52;
    static constexpr UWORD kEndSentinel = 0x5246;
    static constexpr UWORD kSelectedInputMeter1ResetParam = 0x1CC7;
    static constexpr UWORD kSelectedInputMeter2ResetParam = 0x1CC9;
    static constexpr UWORD kSelectedMeterResetLength = 3;
    // The selected-channel meter modes: an input's meters, a mix's, or none.
    static constexpr UWORD kInputMeterMode = 256;
    static constexpr UWORD kMixMeterMode = 1;
    static constexpr UWORD kNoMeterMode = 0;
    static constexpr int kFirstPAFLTable = 0;
    static constexpr int kSecondPAFLTable = 1;

    cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceMeteringRepeater() override;

    void ChannelSelectSwitchPressed(cKVNetMessage& message) override;
    void SetPAFLNumber(UBYTE paflNumber) override;
    // The rack's mixer configuration changed: the PAFL meters move.
    void NewMixerConfiguration();

    UWORD GetSelectedChannelMeterMode() const { return mSelectedChannelMeterMode; }
    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    bool IsSelectedChannelStereo() const { return mSelectedChannelIsStereo; }
    bool IsFXReturnSelected() const { return mFXReturnSelected; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    int GetPAFLPeakTable() const { return mPAFLPeakTable; }
    UBYTE GetPAFLLeftIndex() const { return mPAFLLeftIndex; }
    UBYTE GetPAFLRightIndex() const { return mPAFLRightIndex; }

private:
    void AssignPAFLPeakMeteringIndexes();
    void SendSelectedMeterReset(UWORD param);

    UWORD* mStartSentinelBlock;
    UWORD* mEndSentinelBlock;
    UWORD mSelectedChannelMeterMode = kNoMeterMode;
    int mPAFLPeakTable = kFirstPAFLTable;
    UBYTE mPAFLLeftIndex = 0;
    UBYTE mPAFLRightIndex = 1;
};
