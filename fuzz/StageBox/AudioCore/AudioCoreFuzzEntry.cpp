#include "fuzz/StageBox/AudioCore/AudioCoreFuzzEntry.h"

#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace {

constexpr qint64 kAudioCoreFuzzStorageSize = 0x200000;
// Enough for every link a configuration change asks for; a handler that keeps posting is cut
// off here.
constexpr ULONG kAudioCoreFuzzDeliveriesPerRecord = 120000;
constexpr UBYTE kAudioCoreFuzzMaximumText = 32;
constexpr ULONG kAudioCoreFuzzBuildDeliveries = 50000000;

class cAudioCoreFuzzReader
{
public:
    cAudioCoreFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }

    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    UWORD Word()
    {
        const UBYTE high = Byte();
        return UWORD(high << 8 | Byte());
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

void DeliverAudioCoreFuzzRecord()
{
    DeliverQueuedUntilSettled(kAudioCoreFuzzDeliveriesPerRecord);
    if (SyscallGetNumberOfMessagesInBuffer() != 0)
        gRegistryRouter->DiscardQueuedMessages();
    // A link to an object that is never built holds up every link behind it, and they pile up
    // record after record; the builder has traced it. The next record starts with none waiting.
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr && builder->IsBusy())
        builder->AbortAllLinksAndExitbusy();
}

// Every flag of an area record set or clear; the records hold nothing but flags.
template <typename T>
T AudioCoreFuzzArea(bool safe)
{
    static_assert(std::is_trivially_copyable<T>::value, "an area is a plain record of flags");
    T area;
    std::memset(static_cast<void*>(&area), safe ? 1 : 0, sizeof(area));
    return area;
}

void RunMapperCall(cAudioCoreDM& core, UBYTE kind, UBYTE number, UBYTE flags, UWORD gain)
{
    const bool first = (flags & 1) != 0;
    const bool second = (flags & 2) != 0;
    switch (kind % 8) {
    case 0: core.AssignInputInsert1(number, first, second); break;
    case 1: core.AssignInputInsert2(number, first, second); break;
    case 2: core.AssignMixInsert(number, first, second); break;
    case 3: core.FXHasShortReturn(number, first); break;
    case 4: core.FXHasShortSend(number, first); break;
    case 5: core.FXIsInserted(number, first); break;
    case 6: core.MuteExternalInput(number, SWORD(gain)); break;
    default: core.UnMuteExternalInput(number); break;
    }
}

void RunAreaFilter(cAudioCoreDM& core, UBYTE kind, UBYTE number, bool safe)
{
    switch (kind % 10) {
    case 0: core.InputRecallFilterChanged(number, AudioCoreFuzzArea<sInputSceneSafeRecallFilter>(safe)); break;
    case 1: core.FXRecallFilterChanged(number, AudioCoreFuzzArea<sFXSceneSafeRecallFilter>(safe)); break;
    case 2: core.FXSendRecallFilterChanged(number, AudioCoreFuzzArea<sFXSendSceneSafeRecallFilter>(safe)); break;
    case 3: core.FXReturnRecallFilterChanged(number, AudioCoreFuzzArea<sFXReturnSceneSafeRecallFilter>(safe)); break;
    case 4: core.MixRecallFilterChanged(number, AudioCoreFuzzArea<sMixSceneSafeRecallFilter>(safe)); break;
    case 5: core.DCARecallFilterChanged(number, AudioCoreFuzzArea<sDCASceneSafeRecallFilter>(safe)); break;
    case 6: core.IORecallFilterChanged(number, AudioCoreFuzzArea<sIOSceneSafeRecallFilter>(safe)); break;
    case 7: core.QSnakeIORecallFilterChanged(number, AudioCoreFuzzArea<sIOSceneSafeRecallFilter>(safe)); break;
    case 8:
        core.PortBPlusQSnakeIORecallFilterChanged(UBYTE(kind / 10), number,
                                                  AudioCoreFuzzArea<sIOSceneSafeRecallFilter>(safe));
        break;
    default: core.OtherRecallFilterChanged(AudioCoreFuzzArea<sStageBoxOtherSceneSafeRecallFilter>(safe)); break;
    }
}

sMixerConfigurationSettings ReadMixerConfiguration(cAudioCoreFuzzReader& reader)
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = reader.Byte();
    configuration.mNumberOfStereoGroups = reader.Byte();
    configuration.mNumberOfMonoFXSends = reader.Byte();
    configuration.mNumberOfStereoFXSends = reader.Byte();
    configuration.mNumberOfMonoAuxes = reader.Byte();
    configuration.mNumberOfStereoAuxes = reader.Byte();
    configuration.mMainMixMode = eMainMixMode(reader.Byte());
    configuration.mMainLRStereo = reader.Byte() != 0;
    configuration.mNumberOfStereoMatrices = reader.Byte();
    configuration.mNumberOfMonoMatrices = reader.Byte();
    configuration.mNumberOfPAFLs = reader.Byte();
    return configuration;
}

bool ReadBackIsSound(const cAudioCoreDM& core, eChannelStripType type, UBYTE number)
{
    const char* name = core.GetChannelName(type, number);
    const bool nameSound = name == nullptr || std::strlen(name) <= 8;
    return nameSound && core.GetChannelColour(type, number) <= LCD_BACKLIGHT_WHITE;
}

bool BusesAreSound(cAudioCoreFuzzRack& rack)
{
    const cAudioCoreDM& core = rack.Core();
    if (!rack.Identity().GetMixerConfiguration().IsValid())
        return false;
    for (UBYTE bus = 0; bus < cAudioCoreDM::kNumberOfMixes; ++bus) {
        if (core.mMixChannels[bus] == nullptr || core.mSendSourceSelectDrivers[bus] == nullptr)
            return false;
    }
    return true;
}

} // namespace

cAudioCoreFuzzRack::cAudioCoreFuzzRack(const QString& storagePath)
    : mStorage(storagePath, kAudioCoreFuzzStorageSize, false, true)
{
    gRKIdentification = &mIdentity;
    mCore = std::make_unique<cAudioCoreDM>(
        mUSB, mDSPs, mStorage, mUpdateFilter, mMacAddresses, &mRackStatus,
        std::array<cQSnakeStatusManager*, 3>{&mPortBStatus[0], &mPortBStatus[1], &mPortBStatus[2]}, false);
    mCore->CreateNetObjects(mStorage);
    // Every link of the build is made before the first input.
    DeliverQueuedUntilSettled(kAudioCoreFuzzBuildDeliveries);
}

cAudioCoreFuzzRack::~cAudioCoreFuzzRack()
{
    gRegistryRouter->MessagesPollLock();
    mCore.reset();
    gRegistryRouter->MessagesPollUnLock();
    DeliverAudioCoreFuzzRecord();
    gRKIdentification = nullptr;
}

bool RunAudioCoreFuzzInput(cAudioCoreFuzzRack& rack, const UBYTE* data, size_t size)
{
    cAudioCoreDM& core = rack.Core();
    cAudioCoreFuzzReader reader(data, size);
    bool sound = true;
    while (!reader.AtEnd()) {
        switch (reader.Byte() % 8) {
        case 0: {
            const eChannelStripType type = eChannelStripType(reader.Byte());
            const UBYTE number = reader.Byte();
            char text[kAudioCoreFuzzMaximumText + 1] = {};
            const UBYTE length = UBYTE(reader.Byte() % kAudioCoreFuzzMaximumText);
            for (UBYTE index = 0; index < length; ++index)
                text[index] = char(reader.Byte());
            core.SetChannelName(type, number, text);
            sound = ReadBackIsSound(core, type, number) && sound;
            break;
        }
        case 1: {
            const eChannelStripType type = eChannelStripType(reader.Byte());
            const UBYTE number = reader.Byte();
            core.SetChannelColour(type, number, eLCDBacklightColours(reader.Byte()));
            sound = ReadBackIsSound(core, type, number) && sound;
            break;
        }
        case 2: {
            const eChannelStripType type = eChannelStripType(reader.Byte());
            sound = ReadBackIsSound(core, type, reader.Byte()) && sound;
            break;
        }
        case 3: {
            const UBYTE kind = reader.Byte();
            const UBYTE number = reader.Byte();
            const UBYTE flags = reader.Byte();
            RunMapperCall(core, kind, number, flags, reader.Word());
            break;
        }
        case 4:
            rack.Identity().SetMixerConfiguration(ReadMixerConfiguration(reader));
            sound = BusesAreSound(rack) && sound;
            break;
        case 5: {
            sIPStereoConfigurationData stereo;
            for (UBYTE byte = 0; byte < NUMBER_OF_INPUT_PAIRS / 8; ++byte) {
                const UBYTE bits = reader.Byte();
                for (UBYTE bit = 0; bit < 8; ++bit)
                    stereo.mIsStereo[8 * byte + bit] = UBYTE((bits >> bit) & 1);
            }
            rack.Identity().SetInputStereoConfiguration(stereo);
            break;
        }
        case 6: {
            const UBYTE kind = reader.Byte();
            const UBYTE number = reader.Byte();
            RunAreaFilter(core, kind, number, (reader.Byte() & 1) != 0);
            break;
        }
        default: {
            const UBYTE kind = reader.Byte();
            if (kind % 3 == 0) {
                core.SetHardwareOffline((kind & 8) != 0);
            } else if (kind % 3 == 1) {
                core.SetSuppressEditorLocalDependencies((kind & 8) != 0);
            } else {
                const eQSnakeLocation location = eQSnakeLocation(reader.Byte());
                const eQSnakeDevice device = eQSnakeDevice(reader.Byte());
                const eQSnakeUnitType unitType = eQSnakeUnitType(reader.Byte());
                core.QSnakeDeviceStatusChanging(location, device, unitType);
                core.QSnakeDeviceStatusChanged(location, device, unitType);
            }
            break;
        }
        }
        DeliverAudioCoreFuzzRecord();
    }
    return sound;
}
