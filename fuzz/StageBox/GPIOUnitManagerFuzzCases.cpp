#include "fuzz/StageBox/GPIOUnitManagerFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/GPIOUnitManager.h"
#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr ULONG kGPIOFuzzDeliveries = 20000;
constexpr int kGPIOFuzzKinds = 4;
constexpr UWORD kGPIOFuzzParameters = 37;
constexpr UBYTE kGPIOFuzzTickMask = 0x07;
constexpr qint64 kGPIOFuzzStorageSize = 0x1000;
constexpr UWORD kGPIOFuzzStoreMethods[] = {M_ALL_SET_CURRENT_STORE, M_ALL_GET_CURRENT_STORE,
                                           M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE,
                                           M_CURRENT_STORE_TRACKING_CHANGES};

// One storage file for every input, cleared before each, so that an input starts from fresh
// storage without a file made for it.
cNonVolatileStorageManager& GPIOFuzzStorage()
{
    static cTemporaryStorageFile file;
    static cNonVolatileStorageManager storage(file.Path(), kGPIOFuzzStorageSize, false, true);
    return storage;
}

void PostToGPIOUnit(UWORD method, std::pair<const UBYTE*, size_t> bytes, const cGPIOUnitManager& manager,
          const cNetObject& sender)
{
    cKVNetMessage message{UWORD(bytes.second)};
    if (bytes.second != 0)
        message.SetDataBufferBytes(bytes.first, int(bytes.second), 0);
    message.mMethod = method;
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = manager.GetHandle();
    message.mSource = sender.GetHandle();
    SyscallSendMessage(message);
    DeliverQueuedUntilSettled(kGPIOFuzzDeliveries);
}

bool StatusRecordIsWhole(const cGPIOUnitManager& manager, const cSoftSettingFactoryBase& factory,
                         cRecordingNetObject& remote)
{
    remote.ClearReceived();
    PostToGPIOUnit(M_ALL_GET_CURRENT_STORE, {nullptr, 0}, manager, remote);
    const std::vector<cKVNetMessage> replies = remote.ReceivedWithMethod(M_REPLY_OK);
    if (replies.size() != 1 || replies[0].GetLength() < 1
        || replies[0].GetDataBufferUBYTE(0) != cGPIOUnitManager::kStatusVersion)
        return false;
    UWORD offset = 1;
    for (UBYTE slot = 0; slot < cGPIOUnitManager::kNumberOfSlots; ++slot)
        if (factory.FromKVNetMessage(replies[0], offset) == nullptr)
            return false;
    return offset == replies[0].GetLength();
}

} // namespace

sGPIOUnitFuzzOutcome RunGPIOUnitFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sGPIOUnitFuzzOutcome outcome;
    cNonVolatileStorageManager& storage = GPIOFuzzStorage();
    UBYTE* const firstBlock = storage.GetNextFreeAddress();
    storage.Reset();
    // Four mono groups, so that a change can hide some and bring them back.
    const sMixerConfigurationSettings mixer{4, 2, 4, 2, 6, 3, MAIN_MIX_MODE_LR, false, 1, 2, 2};
    cSoftControlAssignmentHelpers helpers("Fuzz GPIO Assignment Helper", "", "StageBox Metering Repeater",
                                          "MIDI Manager", "StageBox Scene Manager", mixer,
                                          sIPStereoConfigurationData());
    cIPCtlrSoftControlFactory controlFactory;
    const cIPCtlrStageBoxSoftSettingFactory settingFactory;
    sGPIOControllerSceneSafeRecallFilter recallFilter;
    recallFilter.mInput[0] = recallFilter.mOutput[7] = true;
    sGPIOControllerSceneSafeRecallFilter updateFilter;
    updateFilter.mInput[3] = true;
    std::vector<std::unique_ptr<cRecordingNetObject>> unitObjects;
    char name[64];
    for (int port = 1; port <= cGPIOUnitManager::kNumberOfPorts; ++port) {
        for (const char* format : {"IP Controller Soft Switch %02d", "IP Controller Soft LED %02d"}) {
            std::snprintf(name, sizeof(name), format, port);
            unitObjects.push_back(std::make_unique<cRecordingNetObject>(name, 1));
            unitObjects.back()->SetKeepingReceived(false);
        }
    }
    {
        cGPIOUnitManager manager("Fuzz IP GPIO Manager", "Stagebox", IP_CONTROLLER_GPIO_UNIT, 0, storage,
                                 kGPIOFuzzParameters, helpers, controlFactory, settingFactory, recallFilter,
                                 updateFilter);
        manager.CreateAssignments(0);
        DeliverQueuedUntilSettled(kGPIOFuzzDeliveries);

        cFuzzByteReader reader(data, size);
        while (!reader.AtEnd()) {
            const UBYTE kind = reader.Byte();
            switch (kind % kGPIOFuzzKinds) {
            case 0: {
                const UWORD method = kGPIOFuzzStoreMethods[reader.Byte() % std::size(kGPIOFuzzStoreMethods)];
                PostToGPIOUnit(method, reader.Bytes(reader.Word()), manager, rack.Remote());
                break;
            }
            case 1: {
                const UWORD method = UWORD(PARAMETER_BASE + reader.Byte() % kGPIOFuzzParameters);
                PostToGPIOUnit(method, reader.Bytes(reader.Word()), manager, rack.Remote());
                break;
            }
            case 2:
                rack.System().Tick(1 + (reader.Byte() & kGPIOFuzzTickMask));
                DeliverQueuedUntilSettled(kGPIOFuzzDeliveries);
                break;
            default: {
                sMixerConfigurationSettings changed = mixer;
                changed.mNumberOfMonoGroups = UBYTE(reader.Byte() % (mixer.mNumberOfMonoGroups + 1));
                const bool input = (reader.Byte() & 1) != 0;
                if (input) {
                    manager.InputConfigurationChanging();
                    helpers.InputConfigurationChanged(sIPStereoConfigurationData());
                    manager.InputConfigurationChanged();
                } else {
                    manager.MixerConfigurationChanging();
                    helpers.MixerConfigurationChanged(changed);
                    manager.MixerConfigurationChanged();
                }
                break;
            }
            }
            ++outcome.mMessagesPosted;
            outcome.mStatusRecordWhole =
                StatusRecordIsWhole(manager, settingFactory, rack.Remote()) && outcome.mStatusRecordWhole;
        }
    }
    rack.Remote().ClearReceived();
    gRegistryRouter->DiscardQueuedMessages();
    storage.SetNextFreeAddress(firstBlock);
    return outcome;
}
