#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"

#include <cstdio>

// Mix channels and send source selects, built bus by bus in the layout of the mixer
// configuration; their storage blocks follow one another in creation order.

void cAudioCoreDM::CreateMixChannels(UBYTE resetFrom)
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    sMixCounters counters;
    CreateMixChannels(configuration.mNumberOfMonoGroups, mNameColourManagers[NS_MONO_GROUP].get(), "Mono Group",
                      counters, false, true, resetFrom);
    CreateMixChannels(configuration.mNumberOfStereoGroups, mNameColourManagers[NS_STEREO_GROUP].get(), "Stereo Group",
                      counters, true, true, resetFrom);
    for (int send = 1; send <= configuration.mNumberOfMonoFXSends && counters.mBus < kNumberOfMixes; ++send) {
        CreateSendSourceSelect(counters, "Mono FX", send, "", false);
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
    }
    CreateMixChannels(configuration.mNumberOfMonoAuxes, mNameColourManagers[NS_MONO_AUX].get(), "Mono Aux", counters,
                      false, true, resetFrom);
    for (int send = 1; send <= configuration.mNumberOfStereoFXSends && counters.mBus + 1 < kNumberOfMixes; ++send) {
        CreateSendSourceSelect(counters, "Stereo FX", send, "Left", false);
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
        CreateSendSourceSelect(counters, "Stereo FX", send, "Right", false);
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
    }
    CreateMixChannels(configuration.mNumberOfStereoAuxes, mNameColourManagers[NS_STEREO_AUX].get(), "Stereo Aux",
                      counters, true, true, resetFrom);
    CreateMainMixChannels(counters, resetFrom);
    CreateMixChannels(configuration.mNumberOfPAFLs, nullptr, "PAFL", counters, true, true, resetFrom);
    CreateMixChannels(configuration.mNumberOfMonoMatrices, mNameColourManagers[NS_MONO_MATRIX].get(), "Mono Matrix",
                      counters, false, false, resetFrom);
    CreateMixChannels(configuration.mNumberOfStereoMatrices, mNameColourManagers[NS_STEREO_MATRIX].get(),
                      "Stereo Matrix", counters, true, false, resetFrom);
    while (counters.mBus < kNumberOfMixes)
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
    while (counters.mSendSourceSelect < kNumberOfMixes)
        CreateSendSourceSelect(counters, "Unused", counters.mSendSourceSelect + 1, "", true);
}

void cAudioCoreDM::CreateMixChannels(UBYTE count, cNameColourManager* nameStore, const char* typeName,
                                     sMixCounters& counters, bool stereo, bool withSendSourceSelects, UBYTE resetFrom)
{
    for (UBYTE number = 0; number < count; ++number) {
        // A record that passed the identity's check never runs past the last bus; one that did
        // not is cut off here rather than written past the arrays.
        if (counters.mBus + (stereo ? 2 : 1) > kNumberOfMixes) {
            DebugErrTrace(TRACE_HERE, "Mixer configuration runs past bus %d", kNumberOfMixes);
            return;
        }
        CreateMixChannel(counters, nameStore, number, typeName, stereo ? "Left" : "", resetFrom);
        if (withSendSourceSelects)
            CreateSendSourceSelect(counters, typeName, number + 1, stereo ? "Left" : "", false);
        if (stereo) {
            CreateMixChannel(counters, nullptr, number, typeName, "Right", resetFrom);
            if (withSendSourceSelects)
                CreateSendSourceSelect(counters, typeName, number + 1, "Right", false);
        }
    }
}

void cAudioCoreDM::CreateMainMixChannels(sMixCounters& counters, UBYTE resetFrom)
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const UBYTE mode = configuration.mMainMixMode;
    if (mode == MAIN_MIX_MODE_NONE || mode > MAIN_MIX_MODE_5_1)
        return;
    cNameColourManager* mains = mNameColourManagers[NS_MAIN].get();
    const bool lrStereo = configuration.mMainLRStereo;
    CreateMixChannels(lrStereo ? 1 : 2, mains, "Main", counters, lrStereo, true, resetFrom);
    if (mode == MAIN_MIX_MODE_LR)
        return;
    for (UBYTE number = 2; number <= 3 && counters.mBus < kNumberOfMixes; ++number) {
        CreateMixChannel(counters, mains, number, "Main", "", resetFrom);
        CreateSendSourceSelect(counters, "Main", number + 1, "", false);
    }
    if (mode != MAIN_MIX_MODE_5_1)
        return;
    if (lrStereo) {
        if (counters.mBus + 2 > kNumberOfMixes)
            return;
        // Both halves of the surround pair carry the main names.
        CreateMixChannel(counters, mains, 4, "Main", "Left", resetFrom);
        CreateSendSourceSelect(counters, "Main", 5, "Left", false);
        CreateMixChannel(counters, mains, 4, "Main", "Right", resetFrom);
        CreateSendSourceSelect(counters, "Main", 5, "Right", false);
    } else {
        for (UBYTE number = 4; number <= 5 && counters.mBus < kNumberOfMixes; ++number) {
            CreateMixChannel(counters, mains, number, "Main", "", resetFrom);
            CreateSendSourceSelect(counters, "Main", number + 1, "", false);
        }
    }
}

void cAudioCoreDM::CreateMixChannel(sMixCounters& counters, cNameColourManager* nameStore, UBYTE typeNumber,
                                    const char* typeName, const char* side, UBYTE resetFrom)
{
    if (counters.mBus >= kNumberOfMixes)
        return;
    mMixChannels[counters.mBus] =
        std::make_unique<cMixChannel>(counters.mBus, nameStore, mStorage, typeNumber, typeName, mFPGAMixProc.get(),
                                      mFPGADelayUnit.get(), *GetChannelMapper(), resetFrom, side);
    ++counters.mBus;
}

void cAudioCoreDM::CreateSendSourceSelect(sMixCounters& counters, const char* typeName, int number, const char* side,
                                          bool unused)
{
    if (counters.mSendSourceSelect >= kNumberOfMixes)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", typeName, number, side);
    mSendSourceSelectDrivers[counters.mSendSourceSelect] = std::make_unique<cSendSourceSelectDriver>(
        name, counters.mSendSourceSelect, mStorage, mInputMixerDriver.get(), unused);
    ++counters.mSendSourceSelect;
}

void cAudioCoreDM::DestroyMixChannels()
{
    DestroyAll(mMixChannels);
    DestroyAll(mSendSourceSelectDrivers);
}
