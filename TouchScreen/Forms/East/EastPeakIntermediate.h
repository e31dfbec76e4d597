#pragma once

#include "KVNet/Core/NetObject.h"

// Turns a meter level, or the larger of a stereo pair, into a held peak indication for an east
// block's peak LED: on with the first level of -767 or above, off after 19 further levels below
// it in a row. Only changes are sent.
class cEastPeakIntermediate : public cNetObject
{
public:
    static constexpr UWORD kLevel = 0x1000;
    static constexpr UWORD kSecondLevel = 0x1001;
    static constexpr UWORD kPeakState = 0x1002;
    static constexpr SWORD kPeakThreshold = -767;
    static constexpr UBYTE kHoldLevels = 19;

    explicit cEastPeakIntermediate(const char* name);
    ~cEastPeakIntermediate() override;

    void SetStereo(bool stereo) { mStereo = stereo; }
    bool IsStereo() const { return mStereo; }
    bool IsPeakOn() const { return mPeakOn; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    void ProcessPeak(SWORD level);
    void SendPeakState();

    bool mPeakOn = false;
    UBYTE mHoldCount = 0;
    SWORD mSecondLevel = -32767;
    bool mStereo = false;
};
