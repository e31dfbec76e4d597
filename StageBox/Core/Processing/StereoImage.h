#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cStereoImageDriver;

// How the two channels of a stereo input pair are combined.
enum eStereoImageMode : UBYTE {
    SIM_WIDTH = 0,
    SIM_WIDTH_SWAPPED = 1,
    SIM_LEFT_INVERTED = 2,
    SIM_SWAPPED_INVERTED = 3,
    SIM_MONO_SUM = 4,
    SIM_LEFT_TO_BOTH = 5,
    SIM_RIGHT_TO_BOTH = 6,
    SIM_MID_SIDE = 7,
};

// The stereo image of an input channel: a width from mono (0) to full stereo (100) and a mode.
// A channel that is not part of a stereo pair always writes the neutral setting.
class cStereoImage : public cSingleRecordObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kWidthMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kModeMethod = PARAMETER_BASE + 1;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 4;
    static constexpr UWORD kFullWidth = 100;

    cStereoImage(const char* name, cStereoImageDriver& driver, UBYTE channel, cNonVolatileStorageManager& storage);
    ~cStereoImage() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void UpdateDriver();
    void SetIsStereo(bool stereo) { mStereo = stereo; }
    // A channel whose pairing changed takes the new pairing and returns to its defaults.
    void NewInputStereoConfiguration();
    void InformObjectsOfNewSettings();

    UWORD GetWidth() const { return mWidth.Get(); }
    UBYTE GetMode() const { return mMode.Get(); }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    bool IsPairedNow() const;

    cStereoImageDriver& mDriver;
    UBYTE mChannel;
    bool mStereo = false;
    cStoredSentinels mSentinels;
    tStoredValue<UWORD> mWidth;
    tStoredValue<UBYTE> mMode;
};
