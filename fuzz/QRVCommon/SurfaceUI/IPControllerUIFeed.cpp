#include "fuzz/QRVCommon/SurfaceUI/IPControllerUIFeed.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A handle no object has: answers to the sender go nowhere.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerInput = 20000;
constexpr UBYTE kRebuildHistograms = 0xFF;

struct sIPControllerObjects
{
    cIPCtlrUIManager mRack{"IPCtlr UI StageBox Manager", true};
    cIPCtlrUIManager mSurface{"IPCtlr UI Surface Manager", false};
    cIPCtlrStatusManager mStatus{"IPCtlr StageBox Status Manager", "StageBox IP Ctlr Manager Holder"};
    cIPCtlrUINetworkSettingsManager mNetwork{"IPCtlr StageBox UI Network Manager",
                                             "StageBox IP Ctlr Manager Holder"};
    cIPCtlrUnitNameNetObject mUnitName{"IPCtlr StageBox UI Unit Name NetObject", "StageBox IP Ctlr Manager Holder"};
};

UWORD MethodOf(UBYTE byte)
{
    return byte < 0xF0 ? UWORD(PARAMETER_BASE + byte) : UWORD(byte - 0xF0);
}

void Deliver()
{
    // No controller, holder or rack block exists here: links to them would wait without end.
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->AbortAllLinksAndExitbusy();
    DeliverQueuedUntilSettled(kMessagesPerInput);
    QCoreApplication::processEvents();
}

// Sends each message of the input to the object the picker chooses (null: skipped).
template <typename Pick>
void FeedMessages(const uint8_t* data, size_t size, Pick pick)
{
    size_t at = 0;
    while (at + 3 <= size) {
        const UBYTE selector = data[at];
        const size_t length = std::min<size_t>(data[at + 2], size - (at + 3));
        cKVNetMessage message{UWORD(length)};
        if (length > 0)
            message.SetDataBufferBytes(data + at + 3, int(length), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = kSenderHandle;
        message.mMethod = MethodOf(data[at + 1]);
        if (const cNetObject* target = pick(selector, message)) {
            message.mDestination = target->GetHandle();
            SyscallSendMessage(message);
            Deliver();
        }
        at += 3 + length;
    }
}

} // namespace

void FeedIPControllerUI(const uint8_t* data, size_t size)
{
    static sIPControllerObjects* objects = new sIPControllerObjects;
    FeedMessages(data, size, [](UBYTE selector, const cKVNetMessage& message) -> const cNetObject* {
        switch ((selector >> 2) % 4) {
        case 0: {
            cIPCtlrUIManager& manager = (selector & 1) != 0 ? objects->mRack : objects->mSurface;
            if ((selector & 2) != 0) {
                manager.SelectedSlotChanged(eIPControllerManagerType((selector >> 4) % 4), UWORD(selector >> 6));
                for (int tick = 0; tick < 12; ++tick)
                    manager.ActionTick();
            }
            return &manager;
        }
        case 1:
            return &objects->mStatus;
        case 2:
            // The clients learn the holder from the seek's answer, which a message may fake.
            if (message.GetLength() == 0 && (selector & 1) != 0)
                objects->mNetwork.FoundObject("", LOCAL_CONNECTION_ID, kSenderHandle);
            return &objects->mNetwork;
        default:
            if (message.GetLength() == 0 && (selector & 1) != 0)
                objects->mUnitName.FoundObject("", LOCAL_CONNECTION_ID, kSenderHandle);
            return &objects->mUnitName;
        }
    });
}

void FeedCustomMeteringUI(const uint8_t* data, size_t size)
{
    static cCustomMeteringManagerClient* client = new cCustomMeteringManagerClient;
    FeedMessages(data, size, [](UBYTE, const cKVNetMessage&) -> const cNetObject* { return client; });
}

void FeedHistogramUI(const uint8_t* data, size_t size)
{
    static cHistogramManager* histograms = new cHistogramManager;
    FeedMessages(data, size, [](UBYTE selector, const cKVNetMessage&) -> const cNetObject* {
        if (selector == kRebuildHistograms) {
            histograms->NewInputConfiguration();
            histograms->NewMixerConfiguration(false);
            QCoreApplication::processEvents();
            return nullptr;
        }
        // Even inputs' compressors, odd inputs' gates, then the mixes.
        const int index = selector % (cHistogramManager::kNumberOfInputs + cHistogramManager::kNumberOfMixes);
        const cHistogramDriverQObject* driver = index < 64 ? histograms->GetInputCompDriver(index * 2)
                                                : index < 128 ? histograms->GetInputGateDriver((index - 64) * 2 + 1)
                                                              : histograms->GetMixCompDriver(index - 128);
        if (driver == nullptr)
            return nullptr;
        return gRegistryRouter->FindObjectByName(driver->GetObjectName().toLocal8Bit().constData());
    });
}
