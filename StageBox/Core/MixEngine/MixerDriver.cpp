#include "StageBox/Core/MixEngine/MixerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/MixEngine/Mixer.h"

cMixerDriver::cMixerDriver() = default;

cMixerDriver::~cMixerDriver()
{
    DestroyAudioObject();
    mMixer = nullptr;
}

void cMixerDriver::SetMixer(cMixer* mixer)
{
    mMixer = mixer;
    SetAudioObject(mixer);
}

void cMixerDriver::NewMixerConfiguration()
{
    if (mMixer == nullptr) {
        DebugErrTrace(TRACE_HERE, "Mixer driver has no mixer");
        return;
    }
    mMixer->NewMixerConfiguration();
}
