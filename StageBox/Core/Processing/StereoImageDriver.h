#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cStereoImage;

// The hardware end of an input's stereo image: the gain of the channel's own signal and the gain
// it takes from the other channel of its pair, two coefficients of the FPGA input processor.
// Creates and owns its cStereoImage.
class cStereoImageDriver : public cAudioDriver
{
public:
    static constexpr UWORD kHighestWidth = 100;
    static constexpr UBYTE kHighestMode = 7;

    cStereoImageDriver(const char* name, bool left, cNonVolatileStorageManager& storage, UBYTE channel,
                       cFPGAAudioProc* fpga, UWORD ownAddress, UWORD contributionAddress);
    ~cStereoImageDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    void NewInputStereoConfiguration();
    void SetIsStereo(bool stereo);

    // A width above 100 is reported and taken as 100; a mode above 7 is reported and both
    // coefficients written 0.
    void SetStereoImage(UWORD width, UBYTE mode);
    static double GainToDouble(GAIN gain) { return gain / 256.0; }

    // The gains in 1/256 dB at width 0 to 100: the own signal's, the other side's, and the
    // side level of the mid/side decode.
    static GAIN DirectGain(UWORD width);
    static GAIN CrossGain(UWORD width);
    static GAIN RampGain(UWORD width);

    cStereoImage* GetStereoImage() const;

private:
    bool mLeft;
    cFPGAAudioProc* mFPGA;
    UWORD mOwnAddress;
    UWORD mContributionAddress;
};
