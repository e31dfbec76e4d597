#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"

#include <cstdio>
#include <cstring>

// Mix channels and send source selects, built bus by bus in the layout of the mixer
// configuration; their storage blocks follow one another in creation order, so the layout is
// also the map of the stored data that a configuration change compares.

bool sMixBusLayout::operator==(const sMixBusLayout& other) const
{
    const bool sameSelect =
        HasSelect() == other.HasSelect() &&
        (!HasSelect() || (std::strcmp(mSelectTypeName, other.mSelectTypeName) == 0 &&
                          mSelectNumber == other.mSelectNumber && std::strcmp(mSelectSide, other.mSelectSide) == 0 &&
                          mSelectFirst == other.mSelectFirst));
    return sameSelect && std::strcmp(mTypeName, other.mTypeName) == 0 && mTypeNumber == other.mTypeNumber &&
           std::strcmp(mSide, other.mSide) == 0 && mNameStore == other.mNameStore;
}

namespace {

class cMixBusLayoutWriter
{
public:
    explicit cMixBusLayoutWriter(std::array<sMixBusLayout, cAudioCoreDM::kNumberOfMixes>& layout)
        : mLayout(layout)
    {
        for (UBYTE bus = 0; bus < cAudioCoreDM::kNumberOfMixes; ++bus) {
            mLayout[bus] = sMixBusLayout();
            mLayout[bus].mTypeNumber = bus;
        }
    }

    // count buses (pairs when stereo) of one type; a pair's right half has no name store.
    void Add(UBYTE count, int nameStore, const char* typeName, bool stereo, bool withSelects)
    {
        for (UBYTE number = 0; number < count; ++number)
            AddOne(number, nameStore, cAudioCoreDM::NUMBER_OF_NAME_STORES, typeName, stereo,
                   withSelects ? number + 1 : 0);
    }

    // A mono bus (right store unused) or a pair; selectNumber 0 gives no send source select.
    void AddOne(UBYTE typeNumber, int nameStore, int rightNameStore, const char* typeName, bool stereo,
                int selectNumber)
    {
        if (!Fits(stereo ? 2 : 1))
            return;
        const char* selectTypeName = selectNumber > 0 ? typeName : nullptr;
        Put(typeName, typeNumber, stereo ? "Left" : "", nameStore, selectTypeName, selectNumber, false);
        if (stereo)
            Put(typeName, typeNumber, "Right", rightNameStore, selectTypeName, selectNumber, false);
    }

    // An FX send's buses carry "Unused" channels numbered by bus, each after its send source
    // select.
    void AddFXSends(UBYTE count, const char* selectTypeName, bool stereo)
    {
        for (int send = 1; send <= count; ++send) {
            if (!Fits(stereo ? 2 : 1))
                return;
            PutFXSend(selectTypeName, send, stereo ? "Left" : "");
            if (stereo)
                PutFXSend(selectTypeName, send, "Right");
        }
    }

private:
    bool Fits(int buses)
    {
        if (mNextBus + buses <= cAudioCoreDM::kNumberOfMixes)
            return true;
        if (!mCutOff)
            DebugErrTrace(TRACE_HERE, "Mixer configuration runs past bus %d", cAudioCoreDM::kNumberOfMixes);
        mCutOff = true;
        return false;
    }

    void Put(const char* typeName, UBYTE typeNumber, const char* side, int nameStore, const char* selectTypeName,
             int selectNumber, bool selectFirst)
    {
        sMixBusLayout& bus = mLayout[mNextBus++];
        bus.mTypeName = typeName;
        bus.mTypeNumber = typeNumber;
        bus.mSide = side;
        bus.mNameStore = nameStore;
        bus.mSelectTypeName = selectTypeName;
        bus.mSelectNumber = selectNumber;
        bus.mSelectSide = side;
        bus.mSelectFirst = selectFirst;
    }

    void PutFXSend(const char* selectTypeName, int send, const char* selectSide)
    {
        Put("Unused", mNextBus, "", cAudioCoreDM::NUMBER_OF_NAME_STORES, selectTypeName, send, true);
        mLayout[mNextBus - 1].mSelectSide = selectSide;
    }

    std::array<sMixBusLayout, cAudioCoreDM::kNumberOfMixes>& mLayout;
    UBYTE mNextBus = 0;
    bool mCutOff = false;
};

// The main buses of the mix channels, by the main mix mode and the main LR stereo flag.
void CreateMainMixChannels(const sMixerConfigurationSettings& configuration, cMixBusLayoutWriter& writer)
{
    const UBYTE mode = configuration.mMainMixMode;
    if (mode == MAIN_MIX_MODE_NONE || mode > MAIN_MIX_MODE_5_1)
        return;
    const int mains = cAudioCoreDM::NS_MAIN;
    const bool lrStereo = configuration.mMainLRStereo;
    writer.Add(lrStereo ? 1 : 2, mains, "Main", lrStereo, true);
    if (mode == MAIN_MIX_MODE_LR)
        return;
    writer.AddOne(2, mains, mains, "Main", false, 3);
    writer.AddOne(3, mains, mains, "Main", false, 4);
    if (mode != MAIN_MIX_MODE_5_1)
        return;
    if (lrStereo) {
        // Both halves of the surround pair carry the main names.
        writer.AddOne(4, mains, mains, "Main", true, 5);
    } else {
        writer.AddOne(4, mains, mains, "Main", false, 5);
        writer.AddOne(5, mains, mains, "Main", false, 6);
    }
}

} // namespace

void MixBusLayoutOf(const sMixerConfigurationSettings& configuration,
                    std::array<sMixBusLayout, cAudioCoreDM::kNumberOfMixes>& layout)
{
    cMixBusLayoutWriter writer(layout);
    writer.Add(configuration.mNumberOfMonoGroups, cAudioCoreDM::NS_MONO_GROUP, "Mono Group", false, true);
    writer.Add(configuration.mNumberOfStereoGroups, cAudioCoreDM::NS_STEREO_GROUP, "Stereo Group", true, true);
    writer.AddFXSends(configuration.mNumberOfMonoFXSends, "Mono FX", false);
    writer.Add(configuration.mNumberOfMonoAuxes, cAudioCoreDM::NS_MONO_AUX, "Mono Aux", false, true);
    writer.AddFXSends(configuration.mNumberOfStereoFXSends, "Stereo FX", true);
    writer.Add(configuration.mNumberOfStereoAuxes, cAudioCoreDM::NS_STEREO_AUX, "Stereo Aux", true, true);
    CreateMainMixChannels(configuration, writer);
    writer.Add(configuration.mNumberOfPAFLs, cAudioCoreDM::NUMBER_OF_NAME_STORES, "PAFL", true, true);
    writer.Add(configuration.mNumberOfMonoMatrices, cAudioCoreDM::NS_MONO_MATRIX, "Mono Matrix", false, false);
    writer.Add(configuration.mNumberOfStereoMatrices, cAudioCoreDM::NS_STEREO_MATRIX, "Stereo Matrix", true, false);
}

void cAudioCoreDM::CreateMixChannels(UBYTE resetFrom)
{
    // A rebuild sets the allocation point back here first, so this is the same place every time.
    mMixStorageMark = mStorage.GetNextFreeAddress();
    std::array<sMixBusLayout, kNumberOfMixes> layout;
    MixBusLayoutOf(CurrentMixerConfiguration(), layout);
    sMixCounters counters;
    for (const sMixBusLayout& bus : layout) {
        if (bus.HasSelect() && bus.mSelectFirst)
            CreateSendSourceSelect(counters, bus.mSelectTypeName, bus.mSelectNumber, bus.mSelectSide, false);
        cNameColourManager* nameStore =
            bus.mNameStore < NUMBER_OF_NAME_STORES ? mNameColourManagers[size_t(bus.mNameStore)].get() : nullptr;
        CreateMixChannel(counters, nameStore, bus.mTypeNumber, bus.mTypeName, bus.mSide, resetFrom);
        if (bus.HasSelect() && !bus.mSelectFirst)
            CreateSendSourceSelect(counters, bus.mSelectTypeName, bus.mSelectNumber, bus.mSelectSide, false);
    }
    while (counters.mSendSourceSelect < kNumberOfMixes)
        CreateSendSourceSelect(counters, "Unused", counters.mSendSourceSelect + 1, "", true);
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
