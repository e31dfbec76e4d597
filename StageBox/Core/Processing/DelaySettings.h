#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

// How the user interface shows delays.
enum eDelayUnits : ULONG {
    DU_MILLISECONDS = 0,
    DU_METRES = 1,
    DU_FEET = 2,
    DU_SAMPLES = 3,
};

// "Delay Settings": the units in which inputs, mixes and PFL delays are shown, whether each
// mutes on a delay change, and the air temperature for distances. The rack only stores and
// passes them on. No recall filter reaches it, so a scene record is always applied.
class cDelaySettings : public cSingleRecordObject
{
public:
    static constexpr const char* kObjectName = "Delay Settings";
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 9;
    static constexpr UWORD kDefaultTemperature = 0x9400;

    explicit cDelaySettings(cNonVolatileStorageManager& storage);
    ~cDelaySettings() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    // Each stores the value and informs every link, changed or not.
    void SetInputUnits(eDelayUnits units) { SetUnits(0, units); }
    void SetInputMuteOnDelayChange(bool mute) { SetMute(1, mute); }
    void SetMixUnits(eDelayUnits units) { SetUnits(2, units); }
    void SetMixMuteOnDelayChange(bool mute) { SetMute(3, mute); }
    void SetPFLUnits(eDelayUnits units) { SetUnits(4, units); }
    void SetPFLMuteOnDelayChange(bool mute) { SetMute(5, mute); }
    void SetTemperature(UWORD temperature);

    // Parameter 0 to 6 as it travels: units and mutes one byte, the temperature two.
    UWORD GetParameter(UWORD parameter) const;

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    static constexpr int kKinds = 3;

    void SetUnits(UWORD parameter, ULONG units);
    void SetMute(UWORD parameter, bool mute);
    void InformParameter(UWORD parameter);

    cStoredSentinels mSentinels;
    tStoredValue<ULONG> mUnits[kKinds];
    tStoredValue<UBYTE> mMute[kKinds];
    tStoredValue<UWORD> mTemperature;
};
