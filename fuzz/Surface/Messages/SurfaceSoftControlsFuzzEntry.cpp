#include "fuzz/Surface/Messages/SurfaceSoftControlsFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/SoftControls/SoftControl.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace SurfaceSoftControlsFuzz {
namespace {

constexpr ULONG kDeliveries = 100000;

// Every object a key of any function can link to, so that no link waits: a link to an object
// that is not there would hold the builder, and the keys wait for an idle builder. Those already
// registered (the fader banks and the rack's stand-ins of the surface messages) are used instead.
std::vector<std::pair<std::string, UWORD>> StandIns()
{
    std::vector<std::pair<std::string, UWORD>> objects{
        {"Input Mixer", 0xB000},
        {"Input to Matrix Proxy", 0x7000},
        {"Mix Mixer", 0xA400},
        {"FX Send Mixer", 0x200},
        {"FX Return Mixer", 0x5000},
        {"DCA Levels and Mutes", 0x200},
        {"Monitor Mixer", 8},
        {"Channel Mapper", 0x200},
        {"AutoMicMixer", 0x300},
        {"FX Global Tap Tempo", 2},
        {"Metering Repeater", 0x900},
        {"Surface MIDI Manager", 4},
        {"Surface Scene Manager", 0x110},
        {"Bank Switcher Manager", 0x30},
        {"Surface Scene Select", 0x10},
        {"Control Surface Processing East Page Switch Manager", 1},
        {"Control Surface Settings East Page Switch Manager", 1},
    };
    char name[64];
    for (int unit = 1; unit <= 16; ++unit) {
        std::snprintf(name, sizeof(name), "FX Manager %02d", unit);
        objects.emplace_back(name, 0x40);
    }
    for (int dca = 1; dca <= 24; ++dca) {
        std::snprintf(name, sizeof(name), "Surface Strip, DCA Group %02d", dca);
        objects.emplace_back(name, 0x40);
    }
    for (int key = 1; key <= 26; ++key) {
        std::snprintf(name, sizeof(name), "Control Surface User %02d Switch", key);
        objects.emplace_back(name, 1);
        std::snprintf(name, sizeof(name), "Control Surface User %02d LED", key);
        objects.emplace_back(name, 1);
    }
    return objects;
}

// The storage file of the objects below, which are kept for the process: removed at its exit.
const cTemporaryStorageFile& KeptStorageFile()
{
    static const cTemporaryStorageFile file;
    return file;
}

// The keys take the rack's configurations from this process's discovery: a rack of their own
// unless the surface messages' pieces connected one first, whose configurations then serve.
void ConnectDiscovery()
{
    if (cDiscovery::Instance()->GetStageBoxDiscoveryObject() != nullptr)
        return;
    cDiscovery::Instance()->Connect("", nullptr, true);
    cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfMonoAuxes = 4;
    mixer.mNumberOfStereoFXSends = 2;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfPAFLs = 2;
    cKVNetMessage mixerMessage(12);
    mixer.PackKVNetMessage(mixerMessage, 0);
    rack.StoreMixerConfiguration(mixerMessage);
    sInputConfigurationSettings inputs{};
    inputs.mIsStereo[1] = 1;
    cKVNetMessage inputMessage(sInputConfigurationSettings::GetKVNetMessageLength());
    inputs.PackKVNetMessage(inputMessage, 0);
    rack.StoreInputStereoConfiguration(inputMessage);
}

struct sSoftControlObjects
{
    sSoftControlObjects()
    {
        for (const auto& object : StandIns()) {
            // The rack's stand-ins and the fader banks of the other pieces serve as they are.
            if (gRegistryRouter->FindObjectByName(object.first.c_str()) != nullptr)
                continue;
            mStandIns.push_back(std::make_unique<cRecordingNetObject>(object.first.c_str(), object.second));
            // A long run would otherwise keep every message they were ever sent.
            mStandIns.back()->SetKeepingReceived(false);
        }
        ConnectDiscovery();
        mKeys = std::make_unique<cSurfaceSoftControlManager>(mStorage, mFilter,
                                                             cSurfaceSoftControlManager::kMaximumSoftKeys, mRoles);
        mPages = std::make_unique<cSoftRotaryControlManager>(mStorage, mFilter);
    }

    std::vector<std::unique_ptr<cRecordingNetObject>> mStandIns;
    const cTemporaryStorageFile& mFile = KeptStorageFile();
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x2000, false, true};
    cSurfaceSceneSafesOrRecallFilter mFilter{};
    // Scene keys recall in role 0, as on a surface nobody has given a role.
    struct sNoRole : cSurfaceRoleSource
    {
        UBYTE GetCurrentRoleID() const override { return 0; }
    } mRoles;
    std::unique_ptr<cSurfaceSoftControlManager> mKeys;
    std::unique_ptr<cSoftRotaryControlManager> mPages;
};

sSoftControlObjects& Objects()
{
    static sSoftControlObjects* objects = [] {
        auto* made = new sSoftControlObjects;
        DeliverQueuedUntilSettled(kDeliveries);
        return made;
    }();
    return *objects;
}

UWORD TargetHandle(const sSoftControlObjects& objects, UBYTE target)
{
    if (target == 0)
        return objects.mKeys->GetHandle();
    if (target == 1)
        return objects.mPages->GetHandle();
    const cSoftControl* control =
        objects.mKeys->GetControl(UBYTE((target - 2) % cSurfaceSoftControlManager::kNumberOfSlots));
    return control != nullptr ? control->GetHandle() : INVALID_HANDLE;
}

void Tick()
{
    cKVNetMessage tick;
    MakeTickMessage(tick);
    SyscallSendMessage(tick);
    DeliverQueuedUntilSettled(kDeliveries);
}

} // namespace
} // namespace SurfaceSoftControlsFuzz

int RunSurfaceSoftControlsFuzzInput(const UBYTE* data, size_t size)
{
    using namespace SurfaceSoftControlsFuzz;
    sSoftControlObjects& objects = SurfaceSoftControlsFuzz::Objects();
    int pieces = 0;
    size_t offset = 0;
    while (offset + 3 <= size) {
        const UBYTE target = data[offset];
        const UBYTE method = data[offset + 1];
        const size_t length = std::min(size_t(data[offset + 2]), size - offset - 3);
        offset += 3;
        cKVNetMessage message{UWORD(length)};
        if (length != 0)
            message.SetDataBufferBytes(data + offset, int(length), 0);
        offset += length;
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = SurfaceSoftControlsFuzz::TargetHandle(objects, target);
        message.mSource = INVALID_HANDLE;
        message.mMethod = method < 0x20 ? UWORD(method) : UWORD(PARAMETER_BASE + method - 0x20);
        if (message.mDestination == INVALID_HANDLE)
            continue;
        SyscallSendMessage(message);
        DeliverQueuedUntilSettled(SurfaceSoftControlsFuzz::kDeliveries);
        SurfaceSoftControlsFuzz::Tick();
        ++pieces;
    }
    return pieces;
}
