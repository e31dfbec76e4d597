#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

// What the rack identity tells the audio core after it has stored a new configuration; each
// call carries the configuration held before.
class cRKIdentificationListener
{
public:
    virtual ~cRKIdentificationListener() = default;
    virtual void NewMixerConfiguration(const sMixerConfigurationSettings& previous) = 0;
    virtual void NewInputStereoConfiguration(const sIPStereoConfigurationData& previous) = 0;
};

// The rack identity: the one holder of the rack's current mixer configuration and input stereo
// configuration, read by every rack object through gRKIdentification. Objects that must follow
// later changes keep a reference to the record it hands out.
class cRKIdentification
{
public:
    // Starts with the rack's default configuration (ten mono groups, ten mono auxes, a stereo
    // LR main, one PAFL pair) and every input mono.
    cRKIdentification();

    cRKIdentification(const cRKIdentification&) = delete;
    cRKIdentification& operator=(const cRKIdentification&) = delete;

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    // The audio core, told of every configuration change from now on; null stops that.
    void SetACDM(cRKIdentificationListener* audioCore) { mAudioCore = audioCore; }

    // Stores the record and tells the audio core; true when it differs from the one held before.
    // A record that is not valid is refused with a trace and changes nothing.
    bool SetMixerConfiguration(const sMixerConfigurationSettings& settings);

    // Byte p non-zero means inputs 2p and 2p + 1 form a stereo pair.
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return mInputStereoConfiguration; }
    void SetInputStereoConfiguration(const sIPStereoConfigurationData& pairs);
    // False, with a trace, for a pair number beyond the last pair.
    bool IsInputPairStereo(UBYTE pair) const;

private:
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;
    cRKIdentificationListener* mAudioCore = nullptr;
};

// The rack's identity, set by the rack root once it has created it; null before.
extern cRKIdentification* gRKIdentification;
