// The touch screen's clients of the surface's soft keys, custom rotaries, setup switch, copy,
// paste and reset and listen switch, and of the rack's monitor manager: every parameter as the
// surface and the rack send them, mixed with the touch screen's own changes and ticks.

#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/Syscall.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <memory>

namespace {

constexpr UBYTE kSoftControlsTouchByte = 0xF0;
constexpr UBYTE kSoftControlsSetByte = 0xF1;
constexpr UBYTE kSoftControlsTickByte = 0xF2;
constexpr size_t kLongestSoftControlsPayload = 48;

struct sSoftControlsClients
{
    cUISoftControlManager mSoftKeys{"Fuzzed Soft Control Manager"};
    cUICustomRotaryManager mRotaries{"Fuzzed Custom Rotary Manager"};
    cUISetupSwitchManager mSetup{"Fuzzed Setup Switch Manager"};
    cUICopyPasteResetManager mCopyPasteReset{"Fuzzed Copy Paste Reset Status"};
    cUIListenManager mListen{"Fuzzed Listen Manager"};
};

} // namespace

bool FeedSoftControls(cUIModelFuzzUnit&, cFuzzByteReader& input)
{
    std::unique_ptr<sSoftControlsClients> clients;
    {
        cMessagesPollLocker lock;
        clients = std::make_unique<sSoftControlsClients>();
    }
    cNetObject* const targets[] = {&clients->mSoftKeys, &clients->mRotaries, &clients->mSetup,
                                   &clients->mCopyPasteReset, &clients->mListen};
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kSoftControlsTouchByte) {
            const UBYTE point = input.Byte();
            const sChannelStripKey key{eChannelStripType(input.Byte() % NUMBER_OF_CHANNEL_STRIP_TYPES), input.Byte()};
            clients->mCopyPasteReset.TargetClicked(eCopyPasteResetTarget(point), key);
            clients->mListen.ChannelMonitorSourcePointClicked(cUIListenManager::eMonitorSourcePoint(point), key);
            clients->mListen.DynamicsMonitorSourcePressed(cUIListenManager::eMonitorSourcePoint(point), key.mChannelStripTypeNumber,
                                                          point & 1);
            clients->mSetup.RequestSetupAccess(cUISetupSwitchManager::eSetupMode(point % 5));
        } else if (kind == kSoftControlsSetByte) {
            const UWORD index = input.Byte();
            const cUnusedSoftSetting setting(SF_UNUSED, eRGBLEDColours(input.Byte() % 8));
            clients->mSoftKeys.SetSoftSwitchSetting(index, &setting);
            clients->mSoftKeys.SetSoftLEDSetting(UWORD(index + 1), &setting);
            clients->mRotaries.SetCustomRotarySetting(
                eCustomRotaryId(index % 5), {eCustomRotaryMode(input.Byte() % 8), {}, setting.GetColour()});
        } else if (kind == kSoftControlsTickByte) {
            cMessagesPollLocker lock;
            for (cNetObject* target : targets)
                target->ActionTick();
        } else {
            cNetObject& target = *targets[kind % 5];
            const UWORD method = UWORD(0x1000 + input.Byte() % 0x40);
            const auto payload = input.Bytes(input.Byte() % kLongestSoftControlsPayload);
            DeliverUIModelMessage(target, method, payload.first, payload.second);
        }
    }
    // A pending task the surface reports is kept whatever its number, so it is not held to the
    // known tasks here.
    bool consistent = clients->mListen.CurrentPoint() <= cUIListenManager::MONITOR_DYNEQ_BAND_4;
    // Every key keeps a setting, whatever the messages.
    for (UWORD key = 0; key < cUISoftControlManager::kNumberOfSoftKeys; ++key)
        consistent = consistent && clients->mSoftKeys.GetSoftSwitchSetting(key) != nullptr &&
                     clients->mSoftKeys.GetSoftLEDSetting(key) != nullptr;
    cMessagesPollLocker lock;
    clients.reset();
    return consistent;
}
