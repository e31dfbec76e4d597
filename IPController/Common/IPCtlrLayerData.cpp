#include "IPController/Common/IPCtlrLayerData.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/DebugTrace.h"

namespace {

constexpr size_t kSoftSlot = cSoftSetting::kSlotSize;
constexpr size_t kControllerSlot = cIPCtlrContinuousControllerSetting::kStoredLength;

bool InRange(size_t index, size_t count)
{
    if (index < count)
        return true;
    DebugErrTrace(TRACE_HERE, "Index %d out of bounds", int(index));
    return false;
}

} // namespace

cIPCtlrLayerData::cIPCtlrLayerData(UWORD keys, UWORD leds, UWORD controllers, cNonVolatileStorageManager& storage,
                                   const cSoftControlAssignmentHelpers* helpers,
                                   const cSoftSettingFactoryBase* factory, UWORD lcdViewKey)
    : mHelpers(helpers)
    , mFactory(factory)
{
    for (UWORD key = 0; key < keys; ++key)
        mKeySettings.push_back(std::make_unique<cUnusedSoftSetting>());
    for (UWORD led = 0; led < leds; ++led)
        mLEDSettings.push_back(std::make_unique<cUnusedSoftSetting>());
    for (UWORD controller = 0; controller < controllers; ++controller)
        mControllerSettings.push_back(std::make_unique<cIPCtlrContinuousControllerSetting>());
    if (keys > 0) {
        if (lcdViewKey < keys && lcdViewKey < leds) {
            const cIPCtlrLCDViewSoftSetting view(RGB_LED_WHITE);
            mKeySettings[lcdViewKey] = view.CreateNewCopy();
            mLEDSettings[lcdViewKey] = view.CreateNewCopy();
        } else {
            DebugErrTrace(TRACE_HERE, "LCD view key %d outside %d keys", int(lcdViewKey), int(keys));
        }
    }
    LoadFromNonVolatileStorage(storage);
    mInvalidSoftSetting = std::make_unique<cUnusedSoftSetting>();
    mInvalidControllerSetting = std::make_unique<cIPCtlrContinuousControllerSetting>();
}

cIPCtlrLayerData::~cIPCtlrLayerData() = default;

void cIPCtlrLayerData::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mKeySlots = storage.AllocateBBSRAM(kSoftSlot * mKeySettings.size());
    mLEDSlots = storage.AllocateBBSRAM(kSoftSlot * mLEDSettings.size());
    mControllerSlots = storage.AllocateBBSRAM(kControllerSlot * mControllerSettings.size());
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel,
                                    "IP Controller Layer")) {
        for (size_t key = 0; key < mKeySettings.size(); ++key)
            mKeySettings[key] = mFactory->FromBBSRAM(mKeySlots + key * kSoftSlot);
        for (size_t led = 0; led < mLEDSettings.size(); ++led)
            mLEDSettings[led] = mFactory->FromBBSRAM(mLEDSlots + led * kSoftSlot);
        for (size_t controller = 0; controller < mControllerSettings.size(); ++controller)
            mControllerSettings[controller] =
                cIPCtlrCCSettingUtility::FromBBSRAM(mControllerSlots + controller * kControllerSlot);
        return;
    }
    *mStartSentinel = kStartSentinel;
    *mEndSentinel = kEndSentinel;
    for (size_t key = 0; key < mKeySettings.size(); ++key) {
        UWORD offset = 0;
        mKeySettings[key]->WriteToBBSRAM(mKeySlots + key * kSoftSlot, offset, kSoftSlot);
    }
    for (size_t led = 0; led < mLEDSettings.size(); ++led) {
        UWORD offset = 0;
        mLEDSettings[led]->WriteToBBSRAM(mLEDSlots + led * kSoftSlot, offset, kSoftSlot);
    }
    for (size_t controller = 0; controller < mControllerSettings.size(); ++controller) {
        UWORD offset = 0;
        mControllerSettings[controller]->WriteToBBSRAM(mControllerSlots + controller * kControllerSlot, offset,
                                                       kControllerSlot);
    }
}

const cSoftSetting* cIPCtlrLayerData::GetSoftSwitchSetting(UWORD index) const
{
    return InRange(index, mKeySettings.size()) ? mKeySettings[index].get() : mInvalidSoftSetting.get();
}

const cSoftSetting* cIPCtlrLayerData::GetSoftLEDSetting(UWORD index) const
{
    return InRange(index, mLEDSettings.size()) ? mLEDSettings[index].get() : mInvalidSoftSetting.get();
}

const cIPCtlrContinuousControllerSetting& cIPCtlrLayerData::GetContinuousControllerSetting(UBYTE index) const
{
    return InRange(index, mControllerSettings.size()) ? *mControllerSettings[index] : *mInvalidControllerSetting;
}

// A setting from a peer names its own index: one outside the layer is refused rather than
// written past the layer's slots.
void cIPCtlrLayerData::NewSoftSetting(tSoftSettings& settings, UBYTE* slots, const cSoftSetting* setting,
                                      UWORD index)
{
    if (setting == nullptr || !InRange(index, settings.size()))
        return;
    settings[index] = setting->CreateNewCopy();
    UWORD offset = 0;
    settings[index]->WriteToBBSRAM(slots + size_t(index) * kSoftSlot, offset, kSoftSlot);
}

void cIPCtlrLayerData::NewSoftSwitchSetting(const cSoftSetting* setting, UWORD index)
{
    NewSoftSetting(mKeySettings, mKeySlots, setting, index);
}

void cIPCtlrLayerData::NewSoftLEDSetting(const cSoftSetting* setting, UWORD index)
{
    NewSoftSetting(mLEDSettings, mLEDSlots, setting, index);
}

void cIPCtlrLayerData::NewSoftContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting,
                                                          UWORD index)
{
    if (setting == nullptr || !InRange(index, mControllerSettings.size()))
        return;
    mControllerSettings[index] = setting->CreateNewCopy();
    if (setting->GetSizeofData() != kControllerSlot + 1) {
        DebugErrTrace(TRACE_HERE, "Size mismatch %d %d %d", int(kControllerSlot), int(setting->GetSizeofData()),
                      int(kControllerSlot));
        return;
    }
    UWORD offset = 0;
    mControllerSettings[index]->WriteToBBSRAM(mControllerSlots + size_t(index) * kControllerSlot, offset,
                                              kControllerSlot);
}

bool cIPCtlrLayerData::IsNotHidden(sChannelStripKey key) const
{
    return mHelpers != nullptr && mHelpers->ChannelIsNotHidden(key);
}

bool cIPCtlrLayerData::SoftSettingChannelsAreValid(const cSoftSetting* setting) const
{
    if (setting == nullptr)
        return false;
    switch (setting->GetFunction()) {
    case SF_ON:
    case SF_MUTE:
    case SF_SEL:
    case SF_MIX:
    case SF_PAFL:
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
    case SF_TALKBACK_ASSIGN:
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
    case SF_FADER_ON_OFF:
    case SF_FADER_START: {
        const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
        return channel == nullptr || IsNotHidden(channel->GetChannelStripKey());
    }
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN: {
        const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting);
        return send == nullptr ||
               (IsNotHidden(send->GetChannelStripKey()) && IsNotHidden(send->GetDestinationChannelStripKey()));
    }
    default:
        return true;
    }
}

bool cIPCtlrLayerData::SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting* setting) const
{
    if (setting == nullptr)
        return false;
    switch (setting->GetFunction()) {
    case CCF_UNUSED:
        return false;
    case CCF_AUX_SEND_LEVEL:
    case CCF_FX_SEND_LEVEL:
    case CCF_MATRIX_SEND_LEVEL:
    case CCF_AUX_SEND_PAN:
    case CCF_FX_SEND_PAN:
    case CCF_MATRIX_SEND_PAN:
        return IsNotHidden(setting->GetChannelStripKey()) && IsNotHidden(setting->GetSecondChannelStripKey());
    case CCF_INPUT_LEVEL:
    case CCF_MIX_LEVEL:
    case CCF_DCA_LEVEL:
    case CCF_PAN:
    case CCF_GAIN:
        return IsNotHidden(setting->GetChannelStripKey());
    default:
        return true;
    }
}

bool cIPCtlrLayerData::IsSoftSwitchSettingValid(UWORD index) const
{
    return InRange(index, mKeySettings.size()) && SoftSettingChannelsAreValid(mKeySettings[index].get());
}

bool cIPCtlrLayerData::IsSoftLEDSettingValid(UWORD index) const
{
    return InRange(index, mLEDSettings.size()) && SoftSettingChannelsAreValid(mLEDSettings[index].get());
}

bool cIPCtlrLayerData::IsContinuousControllerSettingValid(UBYTE index) const
{
    return InRange(index, mControllerSettings.size()) &&
           SoftCCSettingChannelsAreValid(mControllerSettings[index].get());
}
