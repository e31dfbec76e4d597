#include "tests/StageBox/CoreMixerTestSystem.h"

#include "StageBox/Core/Processing/AutoMicMixer.h"

cCoreMixerTestSystem::cCoreMixerTestSystem(const sMixerConfigurationSettings& configuration,
                                           std::initializer_list<UBYTE> stereoPairs)
    : cRackMixerTestSystem(configuration, stereoPairs, RMTS_NO_FOUNDATION)
{
    mCore = std::make_unique<cCoreTestRack>(StorageFile().Path(), configuration,
                                            cRackMixerTestSystem::Identity().GetInputStereoConfiguration());
}

cCoreMixerTestSystem::~cCoreMixerTestSystem()
{
    mCore.reset();
}

void cCoreMixerTestSystem::Deliver()
{
    cCoreTestRack::DeliverAll(cCoreTestRack::kBuildMessages);
}

void cCoreMixerTestSystem::Restart()
{
    mCore->Build();
}

cInputMixerTestSystem::cInputMixerTestSystem(const sMixerConfigurationSettings& configuration,
                                             std::initializer_list<UBYTE> stereoPairs)
    : cCoreMixerTestSystem(configuration, stereoPairs)
{
    Mixer().SetMIDIManager(&MIDI());
    Deliver();
}

cNetObject& cInputMixerTestSystem::AutoMicMixer() const
{
    return *Core().mAutoMicMixer;
}

cFXMixerTestSystem::cFXMixerTestSystem(const sMixerConfigurationSettings& configuration)
    : cCoreMixerTestSystem(configuration, {})
{
    Mixer().SetMIDIManager(&MIDI());
    Deliver();
}
