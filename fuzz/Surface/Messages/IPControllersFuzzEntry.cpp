#include "fuzz/Surface/Messages/IPControllersFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrBrightnessDriverBase.h"
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/LCDScreenDriverBase.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace IPControllersFuzz {
namespace {

constexpr ULONG kDeliveries = 100000;

// The unit's end of a screen, showing nothing: the decoding is what is tried.
class cQuietScreenDriver : public cLCDScreenDriverBase
{
public:
    using cLCDScreenDriverBase::cLCDScreenDriverBase;
    void SetBorderColour(eIPCtlrLCDBacklightColours) override {}
    void SetMixSendColour(eIPCtlrLCDBacklightColours) override {}
    void SetNorthWidgetType(eLCDNorthWidgetType) override {}
    void SetNorthButtonImages(eLCDButtonImages, eLCDButtonImages) override {}
    void SetNorthButtonText(const char* text) override { Touch(text); }
    void SetNorthButtonWidgetState(bool) override {}
    void SetNorthTextWidgetText(const char* text) override { Touch(text); }
    void SetMidAreaText1(const char* text) override { Touch(text); }
    void SetMidAreaText2(const char* text) override { Touch(text); }
    void SetEastWidgetType(eLCDEastWidgetType) override {}
    void SetEastFaderWidgetValue(UBYTE) override {}
    void SetEastMeterWidgetValue(UBYTE) override {}
    void SetSouthWidgetType(eLCDSouthWidgetType) override {}
    void SetSouthButtonImages(eLCDButtonImages, eLCDButtonImages) override {}
    void SetSouthButtonText(const char* text) override { Touch(text); }
    void SetSouthButtonWidgetState(bool) override {}
    void SetSouthGainWidgetValue(UBYTE) override {}
    void SetSouthPanWidgetValue(SBYTE) override {}
    void SetSouthTextWidgetTextAlign(eTextHAlign) override {}
    void SetSouthTextWidgetText(const char* text) override { Touch(text); }

private:
    // Every text handed on must end inside its field.
    static void Touch(const char* text)
    {
        if (strnlen(text, cLCDView::kTextLength + 1) > size_t(cLCDView::kTextLength))
            __builtin_trap();
    }
};

class cQuietBrightnessDriver : public cIPCtlrBrightnessDriverBase
{
public:
    void SetBrightnessValue(UWORD, UWORD, UWORD) override {}
};

// A slot whose connection ends without links: the unit's objects are not there, and the
// builder would seek them on every tick of the run.
class cUnlinkedSlot : public cIPCtlrManager
{
public:
    using cIPCtlrManager::cIPCtlrManager;
    void CreateAssignments(UBYTE) override {}
};

// The storage file of the objects below, which are kept for the process: removed at its exit.
const cTemporaryStorageFile& KeptStorageFile()
{
    static const cTemporaryStorageFile file;
    return file;
}

struct sControllerObjects
{
    sControllerObjects()
    {
        mChannelMapper.SetKeepingReceived(false);
        const eIPControllerManagerType types[] = {IP_CONTROLLER_REMTA, IP_CONTROLLER_REMVO, IP_CONTROLLER_REMKO};
        const UWORD parameters[] = {397, 405, 21};
        const char* names[] = {"Fuzz Remta Manager 01", "Fuzz Remvo Manager 01", "Fuzz Remko Manager 01"};
        for (int i = 0; i < 3; ++i) {
            mSlots.push_back(std::make_unique<cUnlinkedSlot>(names[i], "Fuzz", "", types[i], 0, mStorage,
                                                             parameters[i]));
            mSlots.back()->SetupLayers(mStorage);
            // With a host name the slot makes attempts, and the replies walk its connection.
            mSlots.back()->SetTargetHostName("Fuzz-Unit");
            for (int screen = 0; screen < mSlots.back()->GetNumberOfLCDScreens(); ++screen)
                mScreens.push_back(mSlots.back()->GetLCDScreen(screen));
        }
        // The first screen's records reach a unit screen, as over the unit's links.
        for (UWORD parameter = cIPCtlrLCDScreenManager::BORDER_COLOUR;
             parameter <= cIPCtlrLCDScreenManager::SOUTH_PAN_VALUE; ++parameter) {
            cKVNetMessage link;
            MakeLocalLinkRequest(link, mScreens[0]->GetHandle(), parameter, mUnitScreen.GetNetObject().GetHandle(),
                                 parameter, false);
            SyscallSendMessage(link);
        }
    }

    const cTemporaryStorageFile& mFile = KeptStorageFile();
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x100000, false, true};
    std::vector<std::unique_ptr<cIPCtlrManager>> mSlots;
    std::vector<cIPCtlrLCDScreenManager*> mScreens;
    cQuietScreenDriver mUnitScreen{"Fuzz IP Controller LCD Screen 01"};
    cQuietBrightnessDriver mUnitBrightness;
    // Every slot of a surface: the holder's commands, renames and status records of each model.
    // Its helpers link to the rack's channel mapper, stood in here so the links are made once.
    cRecordingNetObject mChannelMapper{"Channel Mapper", 0x200};
    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
    cSurfaceSceneSafesOrRecallFilter mSceneFilter;
    cIPCtlrSurfaceManagerHolder mHolder{"Fuzz IP Ctlr Manager Holder", mStorage, mRecallFilter, mSceneFilter};
};

sControllerObjects& Objects()
{
    static sControllerObjects* objects = [] {
        auto* made = new sControllerObjects;
        DeliverQueuedUntilSettled(kDeliveries);
        return made;
    }();
    return *objects;
}

void Tick()
{
    cKVNetMessage tick;
    MakeTickMessage(tick);
    SyscallSendMessage(tick);
    DeliverQueuedUntilSettled(kDeliveries);
}

// A setting read from the payload must pack back into a record that reads the same.
void ReadSetting(const cKVNetMessage& message)
{
    UWORD offset = 0;
    const auto setting = cIPCtlrCCSettingUtility::FromKVNetMessage(message, offset);
    if (setting == nullptr)
        return;
    cKVNetMessage packed;
    setting->SetLengthAndPackMessage(packed);
    UWORD again = 0;
    const auto reread = cIPCtlrCCSettingUtility::FromKVNetMessage(packed, again);
    if (reread == nullptr || *reread != *setting)
        __builtin_trap();
}

} // namespace
} // namespace IPControllersFuzz

int RunIPControllersFuzzInput(const UBYTE* data, size_t size)
{
    IPControllersFuzz::sControllerObjects& objects = IPControllersFuzz::Objects();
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
        ++pieces;
        if (target == 3) {
            IPControllersFuzz::ReadSetting(message);
            continue;
        }
        const cNetObject* object = nullptr;
        if (target < 3)
            object = objects.mSlots[target].get();
        else if (target == 0xFE)
            object = &objects.mUnitScreen.GetNetObject();
        else if (target == 0xFF)
            object = &objects.mUnitBrightness.GetNetObject();
        else if (target == 0xFD)
            object = &objects.mHolder;
        else if (target >= 0xC0)
            object = objects.mHolder.GetManager(int(target - 0xC0) % objects.mHolder.GetNumberOfManagers());
        else
            object = objects.mScreens[size_t(target - 4) % objects.mScreens.size()];
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = object->GetHandle();
        message.mSource = INVALID_HANDLE;
        // The store methods, the holder's slot commands (0x100 on), then the parameters.
        message.mMethod = method < 0x20    ? UWORD(method)
                          : method >= 0xF0 ? UWORD(0x100 + method - 0xF0)
                                           : UWORD(PARAMETER_BASE + method - 0x20);
        SyscallSendMessage(message);
        DeliverQueuedUntilSettled(IPControllersFuzz::kDeliveries);
        IPControllersFuzz::Tick();
    }
    return pieces;
}
