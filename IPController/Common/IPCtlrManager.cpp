#include "IPController/Common/IPCtlrManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrLayerData.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/IPCtlrSoftCCSettingManager.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr UBYTE kDefaultNumberOfLayers = 1;

std::string ControlNamePrefix(const char* unitName, eIPControllerManagerType type, UWORD index)
{
    const char* model = nullptr;
    switch (type) {
    case IP_CONTROLLER_REMTA:
        model = "Remta -";
        break;
    case IP_CONTROLLER_REMVO:
        model = "Remvo -";
        break;
    case IP_CONTROLLER_REMKO:
        model = "Remko -";
        break;
    case IP_CONTROLLER_GPIO_UNIT:
        model = "GPIO -";
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown IP Type");
        return std::string();
    }
    char prefix[64];
    std::snprintf(prefix, sizeof(prefix), "%s %s %d", unitName, model, int(index) + 1);
    return prefix;
}

// Reads stored key and LED settings when the side gave no factory of its own.
const cSoftSettingFactoryBase& FallbackSoftSettingFactory()
{
    static const cSoftSettingFactoryBase factory;
    return factory;
}

// The settings of one layer as a record carries them, read before anything is applied.
struct sLayerRecord
{
    std::vector<std::unique_ptr<cSoftSetting>> mKeys;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDs;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mControllers;
};

} // namespace

cIPCtlrManager::cIPCtlrManager(const char* name, const char* unitName, const char* prefix,
                               eIPControllerManagerType type, UWORD index, cNonVolatileStorageManager& storage,
                               UWORD numberOfParameters)
    : cIPCtlrManagerBase(name, type, UBYTE(index), storage, numberOfParameters)
    , mOwnerUnitName(unitName)
    , mPrefix(prefix)
    , mControlNamePrefix(ControlNamePrefix(unitName, type, index))
    , mModel(sIPCtlrManagerModel::Of(type))
    , mStartSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    , mNumberOfLayers(storage.AllocateBBSRAM(1))
    , mDefaultMixType(storage.AllocateBBSRAM(1))
    , mDefaultMixNumber(storage.AllocateBBSRAM(1))
    , mBrightness(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    , mEndSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
        *mNumberOfLayers = kDefaultNumberOfLayers;
        *mDefaultMixType = CST_NONE;
        *mDefaultMixNumber = 0;
        *mBrightness = kHighestBrightness;
    }
    // What a damaged file holds must still name a layer and a level there are.
    if (mModel.mMaximumLayers != 0 && (*mNumberOfLayers == 0 || *mNumberOfLayers > mModel.mMaximumLayers))
        *mNumberOfLayers = kDefaultNumberOfLayers;
    *mBrightness = std::min<UWORD>(*mBrightness, kHighestBrightness);
    for (int screen = 0; screen < NumberOfLCDScreens(type); ++screen) {
        char screenName[96];
        std::snprintf(screenName, sizeof(screenName), "%s LCD Screen Manager %02d", mControlNamePrefix.c_str(),
                      screen + 1);
        mLCDScreens.push_back(std::make_unique<cIPCtlrLCDScreenManager>(screenName, this));
    }
}

cIPCtlrManager::~cIPCtlrManager()
{
    DeleteControls();
    Unregister();
}

int cIPCtlrManager::NumberOfLCDScreens(eIPControllerManagerType type)
{
    return sIPCtlrManagerModel::Of(type).mScreens;
}

int cIPCtlrManager::NumberOfSoftContinuousControllers(eIPControllerManagerType type)
{
    return sIPCtlrManagerModel::Of(type).mControllers;
}

cIPCtlrLCDScreenManager* cIPCtlrManager::GetLCDScreen(int screen) const
{
    return screen >= 0 && size_t(screen) < mLCDScreens.size() ? mLCDScreens[size_t(screen)].get() : nullptr;
}

const cIPCtlrLayerData* cIPCtlrManager::GetLayer(int layer) const
{
    return layer >= 0 && size_t(layer) < mLayers.size() ? mLayers[size_t(layer)].get() : nullptr;
}

sChannelStripKey cIPCtlrManager::GetDefaultMixChannel() const
{
    return {eChannelStripType(*mDefaultMixType), *mDefaultMixNumber};
}

void cIPCtlrManager::SetAssignmentHelpers(const cSoftControlAssignmentHelpers* helpers)
{
    mHelpers = helpers;
    for (const auto& layer : mLayers)
        layer->SetAssignmentHelpers(helpers);
}

void cIPCtlrManager::SetupLayers(cNonVolatileStorageManager& storage)
{
    mLayersSetUp = true;
    if (mModel.mMaximumLayers == 0 || !mLayers.empty())
        return;
    const cSoftSettingFactoryBase* factory =
        mSoftSettingFactory != nullptr ? mSoftSettingFactory : &FallbackSoftSettingFactory();
    for (int layer = 0; layer < kNumberOfLayerObjects; ++layer)
        mLayers.push_back(std::make_unique<cIPCtlrLayerData>(mModel.mKeys, mModel.mLEDs, mModel.mControllers, storage,
                                                             mHelpers, factory, mModel.mLCDViewKey));
}

void cIPCtlrManager::InitSoftControls()
{
    mSoftSwitches.resize(mModel.mKeys);
    mSoftLEDs.resize(mModel.mLEDs);
    mKeyDirty.assign(mModel.mKeys, false);
    mLEDDirty.assign(mModel.mLEDs, false);
    mKeyValid.assign(mModel.mKeys, true);
    mLEDValid.assign(mModel.mLEDs, true);
    for (UWORD key = 0; key < mSoftSwitches.size(); ++key)
        UpdateSoftSwitchToSetting(key);
    for (UWORD led = 0; led < mSoftLEDs.size(); ++led)
        UpdateSoftLEDToSetting(led);
    mSoftControlsInitialised = true;
}

void cIPCtlrManager::MarkDirty(std::vector<bool>& dirty, UWORD index)
{
    if (index >= dirty.size())
        return;
    dirty[index] = true;
    mControlsDirty = true;
    WakeForTicks();
}

void cIPCtlrManager::SetAllControlsDirty()
{
    for (std::vector<bool>* dirty : {&mKeyDirty, &mLEDDirty, &mControllerDirty})
        for (UWORD index = 0; index < dirty->size(); ++index)
            MarkDirty(*dirty, index);
}

// Controllers first, as their screens then show the keys' functions over them.
void cIPCtlrManager::UpdateDirtyControls()
{
    if (!mControlsDirty)
        return;
    mControlsDirty = false;
    for (UWORD controller = 0; controller < mControllerDirty.size(); ++controller)
        if (mControllerDirty[controller])
            UpdateContinuousControllerToSetting(controller);
    for (UWORD key = 0; key < mKeyDirty.size(); ++key)
        if (mKeyDirty[key])
            UpdateSoftSwitchToSetting(key);
    for (UWORD led = 0; led < mLEDDirty.size(); ++led)
        if (mLEDDirty[led])
            UpdateSoftLEDToSetting(led);
}

void cIPCtlrManager::CheckControlsValidity()
{
    const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (layer == nullptr)
        return;
    for (UWORD key = 0; key < mKeyDirty.size(); ++key)
        if (!mKeyDirty[key] && mKeyValid[key] != layer->IsSoftSwitchSettingValid(key))
            MarkDirty(mKeyDirty, key);
    for (UWORD led = 0; led < mLEDDirty.size(); ++led)
        if (!mLEDDirty[led] && mLEDValid[led] != layer->IsSoftLEDSettingValid(led))
            MarkDirty(mLEDDirty, led);
    for (UWORD controller = 0; controller < mControllerDirty.size(); ++controller)
        if (!mControllerDirty[controller] &&
            mControllerValid[controller] != layer->IsContinuousControllerSettingValid(UBYTE(controller)))
            MarkDirty(mControllerDirty, controller);
}

void cIPCtlrManager::ConfigurationChanging(bool mixer)
{
    const auto depends = [mixer](const cSoftControl& control) {
        return mixer ? control.MixerConfigurationDependent() : control.InputConfigurationDependent();
    };
    const auto check = [&](std::vector<std::unique_ptr<cSoftControl>>& controls, std::vector<bool>& dirty) {
        for (UWORD index = 0; index < controls.size(); ++index) {
            cSoftControl* control = controls[index].get();
            if (control == nullptr)
                continue;
            if (depends(*control))
                MarkDirty(dirty, index);
            else if (mixer)
                control->MixerConfigurationChanged();
            else
                control->InputConfigurationChanged();
        }
    };
    check(mSoftSwitches, mKeyDirty);
    check(mSoftLEDs, mLEDDirty);
    for (UWORD controller = 0; controller < mCCSettingManagers.size(); ++controller) {
        cIPCtlrSoftCCSettingManager& manager = *mCCSettingManagers[controller];
        if (mixer ? manager.MixerConfigurationDependent() : manager.InputConfigurationDependent()) {
            manager.RemoveLinks();
            mControllerRelink[controller] = true;
        }
    }
}

// The controllers whose links the change took down link again under the new configuration, and
// their screens show their function and channel again.
void cIPCtlrManager::ConfigurationChanged(bool mixer)
{
    for (UWORD controller = 0; controller < mCCSettingManagers.size(); ++controller) {
        if (!mControllerRelink[controller])
            continue;
        mControllerRelink[controller] = false;
        cIPCtlrSoftCCSettingManager& manager = *mCCSettingManagers[controller];
        manager.ConfigureFromSetting(0);
        if (!mLCDScreens.empty())
            mLCDScreens[controller % mLCDScreens.size()]->ContinuousControllerFunctionChanged(
                &manager, controller >= mModel.mScreens);
    }
    if (mixer && mHelpers != nullptr && !mHelpers->GetMixerConfiguration().DoesMixChannelExist(GetDefaultMixChannel()))
        SetAndInformDefaultMixChannel({CST_NONE, 0});
    CheckControlsValidity();
}

void cIPCtlrManager::MixerConfigurationChanging()
{
    ConfigurationChanging(true);
}

void cIPCtlrManager::MixerConfigurationChanged()
{
    ConfigurationChanged(true);
}

void cIPCtlrManager::InputConfigurationChanging()
{
    ConfigurationChanging(false);
}

void cIPCtlrManager::InputConfigurationChanged()
{
    ConfigurationChanged(false);
}

std::unique_ptr<cSoftControl> cIPCtlrManager::MakeSoftControl(const cSoftSetting&, UWORD, bool)
{
    return nullptr;
}

// A key's control from its setting in the current layer (the invalid setting where the layer
// says it cannot work); the strip's screen learns the upper or lower key's function.
void cIPCtlrManager::UpdateSoftSwitchToSetting(UWORD key)
{
    if (key >= mSoftSwitches.size())
        return;
    mKeyDirty[key] = false;
    mSoftSwitches[key].reset();
    const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (layer == nullptr)
        return;
    mKeyValid[key] = layer->IsSoftSwitchSettingValid(key);
    const cSoftSetting* setting =
        mKeyValid[key] ? layer->GetSoftSwitchSetting(key) : layer->GetInvalidSoftSwitchSetting();
    if (setting != nullptr)
        mSoftSwitches[key] = MakeSoftControl(*setting, key, false);
    const size_t screens = mLCDScreens.size();
    if (key < screens)
        mLCDScreens[key]->UpperSwitchSoftControlFunctionChanged(mSoftSwitches[key].get());
    else if (key < 2 * screens)
        mLCDScreens[key - screens]->LowerSwitchSoftControlFunctionChanged(mSoftSwitches[key].get());
}

void cIPCtlrManager::UpdateSoftLEDToSetting(UWORD led)
{
    if (led >= mSoftLEDs.size())
        return;
    mLEDDirty[led] = false;
    mSoftLEDs[led].reset();
    const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (layer == nullptr)
        return;
    mLEDValid[led] = layer->IsSoftLEDSettingValid(led);
    const cSoftSetting* setting = mLEDValid[led] ? layer->GetSoftLEDSetting(led) : layer->GetInvalidSoftLEDSetting();
    if (setting != nullptr)
        mSoftLEDs[led] = MakeSoftControl(*setting, led, true);
}

void cIPCtlrManager::SetLEDState(UWORD ledIndex, eRGBLEDColours colour)
{
    if (ledIndex >= mModel.mLEDs) {
        DebugErrTrace(TRACE_HERE, "LEDIndex %d out of bounds", int(ledIndex));
        return;
    }
    PrepareOwnParameterMessage(UWORD(mModel.mLEDColourBase + ledIndex), 1);
    mMessage.SetDataBufferUBYTE(UBYTE(colour), 0);
    InformOtherObjects(mMessage);
    const size_t screens = mLCDScreens.size();
    if (ledIndex < screens)
        mLCDScreens[ledIndex]->UpperLEDStateChanged(colour);
    else if (ledIndex < 2 * screens)
        mLCDScreens[ledIndex - screens]->LowerLEDStateChanged(colour);
}

const cSoftControl* cIPCtlrManager::GetSoftSwitch(UWORD key) const
{
    return key < mSoftSwitches.size() ? mSoftSwitches[key].get() : nullptr;
}

const cSoftControl* cIPCtlrManager::GetSoftLED(UWORD led) const
{
    return led < mSoftLEDs.size() ? mSoftLEDs[led].get() : nullptr;
}

// The unit's key went down or up: its control acts, and the state goes on to the listeners.
void cIPCtlrManager::SoftSwitchStateChanged(const cKVNetMessage& message)
{
    const UWORD key = UWORD(message.mMethod - mModel.mKeyStateBase);
    if (message.GetLength() >= 1 && key < mSoftSwitches.size() && mSoftSwitches[key] != nullptr)
        mSoftSwitches[key]->SwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
}

bool cIPCtlrManager::SwitchLayer()
{
    const cIPCtlrLayerData* from = GetLayer(mCurrentLayer);
    const cIPCtlrLayerData* to = GetLayer(mPendingLayer);
    if (from == nullptr || to == nullptr) {
        mCurrentLayer = mPendingLayer;
        SetAllControlsDirty();
        return true;
    }
    bool waiting = false;
    const auto change = [&](std::unique_ptr<cSoftControl>& control, std::vector<bool>& dirty, UWORD index) {
        if (control != nullptr && control->IsAssigned()) {
            control->CreateAssignments(255);
            waiting = true;
        } else {
            MarkDirty(dirty, index);
        }
    };
    for (UWORD key = 0; key < mSoftSwitches.size(); ++key)
        if (!mKeyDirty[key] && *from->GetSoftSwitchSetting(key) != *to->GetSoftSwitchSetting(key))
            change(mSoftSwitches[key], mKeyDirty, key);
    for (UWORD led = 0; led < mSoftLEDs.size(); ++led)
        if (!mLEDDirty[led] && *from->GetSoftLEDSetting(led) != *to->GetSoftLEDSetting(led))
            change(mSoftLEDs[led], mLEDDirty, led);
    for (UWORD controller = 0; controller < mControllerDirty.size(); ++controller)
        if (!mControllerDirty[controller] && from->GetContinuousControllerSetting(UBYTE(controller)) !=
                                                 to->GetContinuousControllerSetting(UBYTE(controller)))
            MarkDirty(mControllerDirty, controller);
    if (waiting)
        return false;
    mCurrentLayer = mPendingLayer;
    // What stays the same may still be valid on one layer and not on the other.
    CheckControlsValidity();
    return true;
}

void cIPCtlrManager::InitSoftContinuousControllers()
{
    mSoftContinuousControllers = mModel.mControllers;
    mControllerDirty.assign(mModel.mControllers, false);
    mControllerValid.assign(mModel.mControllers, true);
    mControllerRelink.assign(mModel.mControllers, false);
    mControllerPositions.assign(mModel.mControllers, 0);
    mMultiCCStates.assign(mModel.mMultiCCSwitches, false);
    mCCSettingManagers.clear();
    const cIPCtlrContinuousControllerSetting unused;
    for (UWORD controller = 0; controller < mModel.mControllers; ++controller) {
        char name[128];
        std::snprintf(name, sizeof(name), "%s Continuous Controller Manager %02d", mControlNamePrefix.c_str(),
                      int(controller + 1));
        const cIPCtlrContinuousControllerSetting* setting = CurrentControllerSetting(controller);
        mCCSettingManagers.push_back(std::make_unique<cIPCtlrSoftCCSettingManager>(
            name, setting != nullptr ? *setting : unused, GetName(), UWORD(mModel.mControllerEchoBase + controller),
            mControlNamePrefix.c_str(), *this, GetManagerType(), GetManagerIndex(), controller, mHelpers));
        mCCSettingManagers.back()->SetSceneHeaderGetter(mSceneHeaders);
    }
    for (UWORD controller = 0; controller < mModel.mControllers; ++controller)
        UpdateContinuousControllerToSetting(controller);
}

const char* cIPCtlrManager::GetMeteringRepeaterName() const
{
    return mHelpers != nullptr ? mHelpers->GetMeteringRepeaterName().c_str() : "";
}

void cIPCtlrManager::SetSceneHeaderGetter(const cKorvoSceneHeaderGetter* getter)
{
    mSceneHeaders = getter;
    for (const auto& manager : mCCSettingManagers)
        manager->SetSceneHeaderGetter(getter);
}

const cIPCtlrSoftCCSettingManager* cIPCtlrManager::GetSoftCCSettingManager(UWORD controller) const
{
    return controller < mCCSettingManagers.size() ? mCCSettingManagers[controller].get() : nullptr;
}

void cIPCtlrManager::SetContinuousControllerRange(UWORD controller, UWORD minimum, UWORD maximum, bool taper)
{
    if (controller >= mModel.mControllers)
        return;
    PrepareOwnParameterMessage(UWORD(mModel.mControllerRangeBase + controller), 5);
    WriteControllerRange({minimum, maximum, taper}, mMessage);
    InformOtherObjects(mMessage);
}

void cIPCtlrManager::SetContinuousControllerValue(UWORD controller, UWORD value)
{
    if (controller >= mControllerPositions.size())
        return;
    mControllerPositions[controller] = value;
    PrepareOwnParameterMessage(UWORD(mModel.mControllerValueBase + controller), 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cIPCtlrManager::RefreshView(int screen)
{
    if (cIPCtlrLCDScreenManager* lcd = GetLCDScreen(screen))
        lcd->SendAllDataForCurrentView();
}

const cIPCtlrContinuousControllerSetting* cIPCtlrManager::CurrentControllerSetting(UWORD controller,
                                                                                   bool* valid) const
{
    const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (layer == nullptr || controller >= mModel.mControllers)
        return nullptr;
    const bool isValid = layer->IsContinuousControllerSettingValid(UBYTE(controller));
    if (valid != nullptr)
        *valid = isValid;
    return isValid ? &layer->GetContinuousControllerSetting(UBYTE(controller))
                   : &layer->GetInvalidContinuousControllerSetting();
}

// Each controller's setting manager takes the current layer's setting and then the strip's
// screen shows what that manager now holds; on a Remta and a Remko the controllers past the
// strips are the rotaries' shift functions, whose browsing functions latch the rotary's push
// switch on the unit.
void cIPCtlrManager::UpdateContinuousControllerToSetting(UWORD controller)
{
    if (controller >= mControllerDirty.size())
        return;
    mControllerDirty[controller] = false;
    bool valid = true;
    const cIPCtlrContinuousControllerSetting* setting = CurrentControllerSetting(controller, &valid);
    mControllerValid[controller] = valid;
    if (setting == nullptr || mLCDScreens.empty())
        return;
    const bool shift = controller >= mModel.mScreens;
    if (shift && mModel.mMultiCCSwitches != 0) {
        const UWORD rotary = UWORD(controller - mModel.mScreens);
        if (rotary < mModel.mMultiCCSwitches)
            SetContinuousControllerLatching(rotary, IsRotaryLatching(rotary));
    }
    if (controller >= mCCSettingManagers.size())
        return;
    // A manager that holds that setting already, with its links in place, keeps them: taken down
    // and made again, they would send the unit its range twice and lose a move made between.
    cIPCtlrSoftCCSettingManager& manager = *mCCSettingManagers[controller];
    if (mControllerRelink[controller] || manager.GetSetting() != *setting) {
        mControllerRelink[controller] = false;
        manager.NewSetting(*setting);
    }
    mLCDScreens[controller % mLCDScreens.size()]->ContinuousControllerFunctionChanged(&manager, shift);
}

bool cIPCtlrManager::IsRotaryLatching(UWORD rotary) const
{
    const cIPCtlrContinuousControllerSetting* setting =
        CurrentControllerSetting(UWORD(rotary + mModel.mMultiCCSwitches));
    return setting != nullptr && (setting->GetFunction() == CCF_SOURCE_SELECTOR_SOURCE ||
                                  setting->GetFunction() == CCF_SCENE_SELECT);
}

void cIPCtlrManager::SetContinuousControllerLatching(UWORD rotary, bool on)
{
    if (rotary >= mModel.mMultiCCSwitches)
        return;
    PrepareOwnParameterMessage(UWORD(mModel.mLatchingSwitchBase + rotary), 1);
    mMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

// A controller's push switch timed out: both controllers of its strip, its own and its shift one,
// are told, and the switch is shown in its new state.
void cIPCtlrManager::SetCCSwitchState(UWORD controller, bool on)
{
    if (mModel.mScreens == 0) {
        if (controller < mCCSettingManagers.size())
            mCCSettingManagers[controller]->RotarySwitchStateChanged(on, true);
        return;
    }
    const UWORD rotary = UWORD(controller % mModel.mScreens);
    for (size_t c = rotary; c < mCCSettingManagers.size(); c += mModel.mScreens)
        mCCSettingManagers[c]->RotarySwitchStateChanged(on, true);
    if (rotary >= mModel.mMultiCCSwitches)
        return;
    mMultiCCStates[rotary] = on;
    PrepareOwnParameterMessage(UWORD(mModel.mMultiCCSwitchBase + rotary), 1);
    mMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cIPCtlrManager::MultiCCSwitchStateChanged(UWORD rotary, bool on)
{
    if (rotary >= mMultiCCStates.size())
        return;
    mMultiCCStates[rotary] = on;
    if (rotary < mLCDScreens.size())
        mLCDScreens[rotary]->RotarySwitchStateChanged(on);
    // The strip's controllers, its own and its shift one, may browse with the switch.
    const size_t step = std::max<size_t>(mModel.mScreens, 1);
    for (size_t controller = rotary; controller < mCCSettingManagers.size(); controller += step)
        mCCSettingManagers[controller]->RotarySwitchStateChanged(on, false);
}

namespace {

// A setting that uses the audio level gives the unit fader positions 0 to 255 along the fader law.
bool IsNonLinear(const cIPCtlrContinuousControllerSetting& setting)
{
    return setting.GetUseAudioLevel();
}

bool IsBrowsing(eIPCtlrContinuousControllerFunction function)
{
    return function == CCF_SOURCE_SELECTOR_SOURCE || function == CCF_SCENE_SELECT;
}

// A level works its strip's gain; a source selector level the gain of the selected source.
bool IsGainCCFunction(eIPCtlrContinuousControllerFunction function)
{
    return function == CCF_INPUT_LEVEL || function == CCF_MIX_LEVEL || function == CCF_DCA_LEVEL ||
           function == CCF_SOURCE_SELECTOR_LEVEL;
}

} // namespace

// Whether the controller `other` works the same parameter as `moved`: gains by the channel
// whose gain they work, sends by their function, channel and mix, pans by function and channel.
// A source selector level follows, and is followed by, gains only: matched by channel alone, a
// pan on the selected source would move the level controller to the pan's value, and the level
// would move a pan or a send of that channel to a gain.
bool cIPCtlrManager::ControlsTheSameThing(UWORD moved, UWORD other) const
{
    const cIPCtlrContinuousControllerSetting* a = CurrentControllerSetting(moved);
    const cIPCtlrContinuousControllerSetting* b = CurrentControllerSetting(other);
    if (a == nullptr || b == nullptr)
        return false;
    const auto gainChannel = [this](UWORD controller, const cIPCtlrContinuousControllerSetting& setting) {
        if (setting.GetFunction() != CCF_SOURCE_SELECTOR_LEVEL)
            return setting.GetChannelStripKey();
        const cIPCtlrSoftCCSettingManager* manager = GetSoftCCSettingManager(controller);
        return manager != nullptr ? manager->GetSourceSelectorOutput() : sChannelStripKey();
    };
    if (IsGainCCFunction(a->GetFunction()) && IsGainCCFunction(b->GetFunction())) {
        const sChannelStripKey channel = gainChannel(moved, *a);
        return channel.mChannelStripType != CST_NONE && channel == gainChannel(other, *b);
    }
    if (a->GetFunction() != b->GetFunction() || a->GetChannelStripKey() != b->GetChannelStripKey())
        return false;
    if (IsSendCCFunction(a->GetFunction()))
        return a->GetSecondChannelStripKey() == b->GetSecondChannelStripKey();
    return a->GetFunction() == CCF_PAN;
}

// The unit's controller moved: its screen shows the value unless it browses, the value goes on
// to the controlled parameter, and every other controller on the same parameter follows.
void cIPCtlrManager::ContinuousControllerValueChanged(const cKVNetMessage& message)
{
    const UWORD controller = UWORD(message.mMethod - mModel.mControllerValueBase);
    // Before the soft controllers are made there is no position to keep.
    if (message.GetLength() < 2 || controller >= mControllerPositions.size()) {
        DebugErrTrace(TRACE_HERE, "%s - controller %d value refused: %d bytes", GetName(), int(controller),
                      int(message.GetLength()));
        return;
    }
    const UWORD received = message.GetDataBufferUWORD(0);
    mControllerPositions[controller] = received;
    const cIPCtlrContinuousControllerSetting* setting = CurrentControllerSetting(controller);
    if (setting == nullptr)
        return;
    const UWORD value = IsNonLinear(*setting) ? GetFaderLawTable()[received & 0xFF] : received;
    TellValue(controller, *setting, value, message.mConnectionId == GetUnitConnectionId());
    PrepareOwnParameterMessage(UWORD(mModel.mControllerEchoBase + controller), 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);

    const cFaderLookup faderLaw(FADER_LAW_LAST_POSITION);
    for (UWORD other = 0; other < mModel.mControllers; ++other) {
        const cIPCtlrContinuousControllerSetting* follower = other != controller ? CurrentControllerSetting(other) : nullptr;
        if (follower == nullptr || !ControlsTheSameThing(controller, other))
            continue;
        if (other < mModel.mScreens && other < mLCDScreens.size())
            mLCDScreens[other]->ContinuousControllerValueChanged(value, false, false);
        mControllerPositions[other] = IsNonLinear(*follower) ? faderLaw.GetIndex(value) : value;
        PrepareOwnParameterMessage(UWORD(mModel.mControllerValueBase + other), 2);
        mMessage.SetDataBufferUWORD(mControllerPositions[other], 0);
        InformOtherObjects(mMessage);
    }
    InformOtherObjects(message);
}

// A browsing controller's value goes to its setting manager, which shows what it browses; any
// other controller's to its strip's screen.
void cIPCtlrManager::TellValue(UWORD controller, const cIPCtlrContinuousControllerSetting& setting, UWORD value,
                               bool fromUnit)
{
    if (IsBrowsing(setting.GetFunction())) {
        if (controller < mCCSettingManagers.size())
            mCCSettingManagers[controller]->CCValueChanged(value);
    } else if (!mLCDScreens.empty()) {
        mLCDScreens[controller % mLCDScreens.size()]->ContinuousControllerValueChanged(value, fromUnit,
                                                                                     controller >= mModel.mScreens);
    }
}

// The range of the controller's current-layer setting: a source selector browses its sources,
// a setting that uses the audio level moves along the fader positions, 0 to 255, and any other
// setting over its own range.
cIPCtlrManager::sControllerRange cIPCtlrManager::CurrentControllerRange(UWORD controller) const
{
    const cIPCtlrContinuousControllerSetting* setting = CurrentControllerSetting(controller);
    if (setting == nullptr)
        return sControllerRange();
    if (setting->GetFunction() == CCF_SOURCE_SELECTOR_SOURCE) {
        const cIPCtlrSoftCCSettingManager* manager = GetSoftCCSettingManager(controller);
        const UWORD sources = manager != nullptr ? manager->GetNumberOfSources() : 0;
        return {0, UWORD(sources * cIPCtlrSoftCCSettingManager::kSourceStep - 1), false};
    }
    if (IsNonLinear(*setting))
        return {0, 255, setting->GetUseAudioTaper()};
    return {setting->GetMinimum(), setting->GetMaximum(), setting->GetUseAudioTaper()};
}

void cIPCtlrManager::WriteControllerRange(const sControllerRange& range, cKVNetMessage& message)
{
    message.SetLength(5);
    message.SetDataBufferUWORD(range.mMinimum, 0);
    message.SetDataBufferUWORD(range.mMaximum, 2);
    message.SetDataBufferUBYTE(range.mTaper ? 1 : 0, 4);
}

// The controlled parameter changed: the screen shows it and the unit's controller moves there.
void cIPCtlrManager::ContinuousControllerEchoValueChanged(const cKVNetMessage& message)
{
    const UWORD controller = UWORD(message.mMethod - mModel.mControllerEchoBase);
    const cIPCtlrContinuousControllerSetting* setting = CurrentControllerSetting(controller);
    if (message.GetLength() < 2 || setting == nullptr || controller >= mControllerPositions.size()) {
        DebugErrTrace(TRACE_HERE, "%s - controller %d echo refused: %d bytes", GetName(), int(controller),
                      int(message.GetLength()));
        return;
    }
    const UWORD value = message.GetDataBufferUWORD(0);
    mControllerPositions[controller] =
        IsNonLinear(*setting) ? cFaderLookup(FADER_LAW_LAST_POSITION).GetIndex(value) : value;
    TellValue(controller, *setting, value, message.mConnectionId == GetUnitConnectionId());
    PrepareOwnParameterMessage(UWORD(mModel.mControllerValueBase + controller), 2);
    mMessage.SetDataBufferUWORD(mControllerPositions[controller], 0);
    InformOtherObjects(mMessage);
    InformOtherObjects(message);
}

void cIPCtlrManager::DeleteControls()
{
    // The controls tell the screens nothing as they go; the screens go after them.
    mCCSettingManagers.clear();
    mSoftSwitches.clear();
    mSoftLEDs.clear();
    mLCDScreens.clear();
    mSoftContinuousControllers = 0;
    mSoftControlsInitialised = false;
}

// --- Layers, brightness, default mix ------------------------------------------------------------

void cIPCtlrManager::SetNumberOfLayers(UBYTE layers)
{
    if (layers > mModel.mMaximumLayers) {
        DebugErrTrace(TRACE_HERE, "NumberOfLayers is more than the maximum possible value");
        return;
    }
    if (layers == 0) {
        DebugErrTrace(TRACE_HERE, "NumberOfLayers is less than the minimum possible value");
        return;
    }
    mSettingsChanged = true;
    if (layers == *mNumberOfLayers)
        return;
    *mNumberOfLayers = layers;
    if (mCurrentLayer >= layers || mPendingLayer >= layers) {
        mCurrentLayer = 0;
        mPendingLayer = 0;
        InformCurrentLayer();
        SetAllControlsDirty();
    }
}

void cIPCtlrManager::SetAndInformNumberOfLayers(UBYTE layers)
{
    SetNumberOfLayers(layers);
    InformNumberOfLayers();
}

void cIPCtlrManager::SetDefaultMixChannel(sChannelStripKey channel)
{
    *mDefaultMixType = UBYTE(channel.mChannelStripType);
    *mDefaultMixNumber = channel.mChannelStripTypeNumber;
    mSettingsChanged = true;
}

void cIPCtlrManager::SetAndInformDefaultMixChannel(sChannelStripKey channel)
{
    SetDefaultMixChannel(channel);
    InformDefaultMixChannel();
}

void cIPCtlrManager::BrightnessSwitchPressed(bool pressed)
{
    if (!pressed)
        return;
    *mBrightness = *mBrightness >= kHighestBrightness ? 0 : UWORD(*mBrightness + 1);
    mSettingsChanged = true;
    InformOtherObjectsOfBrightnessValue();
}

void cIPCtlrManager::WriteBrightness(cKVNetMessage& message) const
{
    const UWORD value = UWORD(*mBrightness << 8);
    message.SetLength(6);
    message.SetDataBufferUWORD(value, 0);
    message.SetDataBufferUWORD(value, 2);
    message.SetDataBufferUWORD(value, 4);
}

void cIPCtlrManager::InformOtherObjectsOfBrightnessValue()
{
    PrepareOwnParameterMessage(BRIGHTNESS, 6);
    WriteBrightness(mMessage);
    InformOtherObjects(mMessage);
}

void cIPCtlrManager::InformNumberOfLayers()
{
    PrepareOwnParameterMessage(NUMBER_OF_LAYERS, 1);
    mMessage.SetDataBufferUBYTE(*mNumberOfLayers, 0);
    InformOtherObjects(mMessage);
}

void cIPCtlrManager::InformDefaultMixChannel()
{
    PrepareOwnParameterMessage(DEFAULT_MIX_CHANNEL, 2);
    mMessage.SetDataBufferUBYTE(*mDefaultMixType, 0);
    mMessage.SetDataBufferUBYTE(*mDefaultMixNumber, 1);
    InformOtherObjects(mMessage);
}

void cIPCtlrManager::InformLayer(UBYTE layer)
{
    PrepareOwnParameterMessage(CURRENT_LAYER, 1);
    mMessage.SetDataBufferUBYTE(layer, 0);
    InformOtherObjects(mMessage);
}

void cIPCtlrManager::LayerChanged(const cKVNetMessage& message)
{
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) < *mNumberOfLayers) {
        mPendingLayer = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    }
    InformLayer(mPendingLayer);
}

void cIPCtlrManager::LCDViewSwitchPressed(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - LCD view refused: no payload", GetName());
        return;
    }
    const UBYTE view = message.GetDataBufferUBYTE(0);
    if (view <= NumberView)
        mLCDView = view;
    for (const auto& screen : mLCDScreens)
        screen->CurrentViewChanged(view);
}

// --- Messages -----------------------------------------------------------------------------------

void cIPCtlrManager::ActionTick()
{
    if (ActionTickBase())
        return;
    const cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr && builder->IsBusy())
        return;
    if (mPendingLayer != mCurrentLayer && !SwitchLayer())
        return;
    UpdateDirtyControls();
    // Nothing left for the ticks: a message, a control marked dirty or the connect cycle wakes
    // the manager again. An idle console has dozens of them.
    if (mPendingLayer == mCurrentLayer && !mControlsDirty)
        RestFromTicks();
}

// A parameter of a range by layer: the layer is the offset over the count, the index the rest.
// False when the method is on no such range.
bool cIPCtlrManager::FindSettingSlot(UWORD method, sSettingSlot& slot) const
{
    const sIPCtlrManagerModel& m = mModel;
    const struct
    {
        sSettingSlot::eKind mKind;
        UWORD mBase;
        UWORD mCount;
    } ranges[] = {
        {sSettingSlot::KEY, m.mKeySettingsBase, m.mKeys},
        {sSettingSlot::LED, m.mLEDSettingsBase, m.mLEDs},
        {sSettingSlot::CONTROLLER, m.mControllerSettingsBase, m.mControllers},
    };
    for (const auto& range : ranges) {
        const UWORD parameters = UWORD(m.mMaximumLayers * range.mCount);
        if (range.mCount == 0 || !sIPCtlrManagerModel::InRange(method, range.mBase, parameters))
            continue;
        slot.mKind = range.mKind;
        slot.mLayer = UWORD((method - range.mBase) / range.mCount);
        slot.mIndex = UWORD((method - range.mBase) % range.mCount);
        return true;
    }
    return false;
}

// A setting message on a range by layer. False when the method is on no such range.
bool cIPCtlrManager::SettingFromMessage(const cKVNetMessage& message)
{
    sSettingSlot slot;
    if (!FindSettingSlot(message.mMethod, slot))
        return false;
    switch (slot.mKind) {
    case sSettingSlot::KEY:
        SwitchSettingFromMessage(UWORD(message.mMethod - mModel.mKeySettingsBase), message);
        break;
    case sSettingSlot::LED:
        LEDSettingFromMessage(UWORD(message.mMethod - mModel.mLEDSettingsBase), message);
        break;
    case sSettingSlot::CONTROLLER:
        ContinuousControllerSettingFromMessage(message);
        break;
    }
    return true;
}

void cIPCtlrManager::SwitchSettingFromMessage(UWORD offset, const cKVNetMessage& message)
{
    SoftSettingFromMessage(true, offset, message);
}

void cIPCtlrManager::LEDSettingFromMessage(UWORD offset, const cKVNetMessage& message)
{
    SoftSettingFromMessage(false, offset, message);
}

void cIPCtlrManager::SoftSettingFromMessage(bool key, UWORD offset, const cKVNetMessage& message)
{
    const UWORD count = key ? mModel.mKeys : mModel.mLEDs;
    const UWORD layer = UWORD(offset / count);
    const UWORD index = UWORD(offset % count);
    if (layer >= mLayers.size())
        return;
    // Without a factory of its side, a key or LED setting is only passed on.
    const auto setting = mSoftSettingFactory != nullptr ? mSoftSettingFactory->FromKVNetMessage(message) : nullptr;
    if (setting != nullptr) {
        if (key)
            NewSoftSwitchSetting(setting.get(), UBYTE(layer), index);
        else
            NewSoftLEDSetting(setting.get(), UBYTE(layer), index);
    }
    InformOtherObjects(message);
}

void cIPCtlrManager::ContinuousControllerSettingFromMessage(const cKVNetMessage& message)
{
    const UWORD offset = UWORD(message.mMethod - mModel.mControllerSettingsBase);
    const UWORD layer = UWORD(offset / mModel.mControllers);
    const UWORD index = UWORD(offset % mModel.mControllers);
    if (layer >= mLayers.size())
        return;
    UWORD payloadOffset = 0;
    const auto setting = cIPCtlrCCSettingUtility::FromKVNetMessage(message, payloadOffset);
    if (setting != nullptr)
        NewContinuousControllerSetting(setting.get(), UBYTE(layer), index);
    InformOtherObjects(message);
}

bool cIPCtlrManager::IsStoredSettingSlot(const sSettingSlot& slot) const
{
    const UWORD count = slot.mKind == sSettingSlot::KEY   ? mModel.mKeys
                        : slot.mKind == sSettingSlot::LED ? mModel.mLEDs
                                                          : mModel.mControllers;
    if (slot.mLayer < mLayers.size() && slot.mIndex < count)
        return true;
    DebugErrTrace(TRACE_HERE, "%s - no setting %d of layer %d", GetName(), int(slot.mIndex), int(slot.mLayer));
    return false;
}

UWORD cIPCtlrManager::SettingParameter(const sSettingSlot& slot) const
{
    switch (slot.mKind) {
    case sSettingSlot::KEY: return UWORD(mModel.mKeySettingsBase + slot.mLayer * mModel.mKeys + slot.mIndex);
    case sSettingSlot::LED: return UWORD(mModel.mLEDSettingsBase + slot.mLayer * mModel.mLEDs + slot.mIndex);
    case sSettingSlot::CONTROLLER: break;
    }
    return UWORD(mModel.mControllerSettingsBase + slot.mLayer * mModel.mControllers + slot.mIndex);
}

void cIPCtlrManager::StoreSetting(const sSettingSlot& slot, const cSoftSetting* soft,
                                  const cIPCtlrContinuousControllerSetting* controller)
{
    if ((soft == nullptr && controller == nullptr) || !IsStoredSettingSlot(slot))
        return;
    cIPCtlrLayerData& data = *mLayers[slot.mLayer];
    std::vector<bool>* dirty = &mControllerDirty;
    switch (slot.mKind) {
    case sSettingSlot::KEY:
        data.NewSoftSwitchSetting(soft, slot.mIndex);
        dirty = &mKeyDirty;
        break;
    case sSettingSlot::LED:
        data.NewSoftLEDSetting(soft, slot.mIndex);
        dirty = &mLEDDirty;
        break;
    case sSettingSlot::CONTROLLER:
        data.NewSoftContinuousControllerSetting(controller, slot.mIndex);
        break;
    }
    mSettingsChanged = true;
    if (slot.mLayer == mCurrentLayer)
        MarkDirty(*dirty, slot.mIndex);
}

void cIPCtlrManager::NewSoftSwitchSetting(const cSoftSetting* setting, UBYTE layer, UWORD key)
{
    StoreSetting({sSettingSlot::KEY, layer, key}, setting, nullptr);
}

void cIPCtlrManager::NewSoftLEDSetting(const cSoftSetting* setting, UBYTE layer, UWORD led)
{
    StoreSetting({sSettingSlot::LED, layer, led}, setting, nullptr);
}

void cIPCtlrManager::NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UBYTE layer,
                                                    UWORD controller)
{
    StoreSetting({sSettingSlot::CONTROLLER, layer, controller}, nullptr, setting);
}

void cIPCtlrManager::InformOtherObjectsOfNewSetting(const sSettingSlot& slot)
{
    if (!IsStoredSettingSlot(slot))
        return;
    PrepareOwnParameterMessage(SettingParameter(slot), 0);
    if (PackStoredSetting(slot, mMessage))
        InformOtherObjects(mMessage);
}

void cIPCtlrManager::InformOtherObjectsOfNewSwitchSetting(UBYTE layer, UWORD key)
{
    InformOtherObjectsOfNewSetting({sSettingSlot::KEY, layer, key});
}

void cIPCtlrManager::InformOtherObjectsOfNewLEDSetting(UBYTE layer, UWORD led)
{
    InformOtherObjectsOfNewSetting({sSettingSlot::LED, layer, led});
}

void cIPCtlrManager::InformOtherObjectsOfNewCCSetting(UBYTE layer, UWORD controller)
{
    InformOtherObjectsOfNewSetting({sSettingSlot::CONTROLLER, layer, controller});
}

bool cIPCtlrManager::PackStoredSetting(const sSettingSlot& slot, cKVNetMessage& message) const
{
    if (slot.mLayer >= mLayers.size())
        return false;
    const cIPCtlrLayerData& data = *mLayers[slot.mLayer];
    if (slot.mKind == sSettingSlot::CONTROLLER) {
        data.GetContinuousControllerSetting(UBYTE(slot.mIndex)).SetLengthAndPackMessage(message);
        return true;
    }
    const cSoftSetting* setting =
        slot.mKind == sSettingSlot::KEY ? data.GetSoftSwitchSetting(slot.mIndex) : data.GetSoftLEDSetting(slot.mIndex);
    if (setting == nullptr)
        return false;
    setting->SetLengthAndPackMessage(message);
    return true;
}

void cIPCtlrManager::EntrypointMessage(cKVNetMessage& message)
{
    // Whatever a message changes, the next tick looks at it.
    WakeForTicks();
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
            SetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mSettingsChanged) {
            ReplyFail(message);
            return;
        }
        GetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mSettingsChanged = false;
        return;
    case LCD_VIEW:
        LCDViewSwitchPressed(message);
        InformOtherObjects(message);
        return;
    case BRIGHTNESS_SWITCH:
        BrightnessSwitchPressed(message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0);
        return;
    case NUMBER_OF_LAYERS:
        if (message.GetLength() >= 1)
            SetNumberOfLayers(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case DEFAULT_MIX_CHANNEL:
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "%s - default mix channel refused: %d bytes", GetName(), int(message.GetLength()));
            return;
        }
        SetDefaultMixChannel({eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)});
        InformOtherObjects(message);
        return;
    case CURRENT_LAYER:
        LayerChanged(message);
        return;
    default:
        break;
    }
    if (SettingFromMessage(message))
        return;
    if (sIPCtlrManagerModel::InRange(method, mModel.mControllerValueBase, mModel.mControllers)) {
        ContinuousControllerValueChanged(message);
        return;
    }
    if (sIPCtlrManagerModel::InRange(method, mModel.mControllerRangeBase, mModel.mControllers)) {
        DebugErrTrace(TRACE_HERE, "Mgr is master of ranges - should not get this message");
        return;
    }
    if (sIPCtlrManagerModel::InRange(method, mModel.mKeyStateBase, mModel.mKeys)) {
        SoftSwitchStateChanged(message);
        InformOtherObjects(message);
        return;
    }
    if (sIPCtlrManagerModel::InRange(method, mModel.mMultiCCSwitchBase, mModel.mMultiCCSwitches)) {
        if (message.GetLength() >= 1)
            MultiCCSwitchStateChanged(UWORD(method - mModel.mMultiCCSwitchBase), message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return;
    }
    if (sIPCtlrManagerModel::InRange(method, mModel.mControllerEchoBase, mModel.mControllers)) {
        ContinuousControllerEchoValueChanged(message);
        return;
    }
    cIPCtlrManagerBase::EntrypointMessage(message);
}

void cIPCtlrManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    AddressMessageTo(connectionId, handle, destinationMethod);
    switch (sourceMethod) {
    case BRIGHTNESS:
        WriteBrightness(mMessage);
        break;
    case NUMBER_OF_LAYERS:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(*mNumberOfLayers, 0);
        break;
    case DEFAULT_MIX_CHANNEL:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(*mDefaultMixType, 0);
        mMessage.SetDataBufferUBYTE(*mDefaultMixNumber, 1);
        break;
    case CURRENT_LAYER:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mCurrentLayer, 0);
        break;
    default:
        if (sIPCtlrManagerModel::InRange(sourceMethod, mModel.mMultiCCSwitchBase, mModel.mMultiCCSwitches)) {
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(GetMultiCCSwitchState(UWORD(sourceMethod - mModel.mMultiCCSwitchBase)), 0);
        } else if (sIPCtlrManagerModel::InRange(sourceMethod, mModel.mLatchingSwitchBase, mModel.mMultiCCSwitches)) {
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(IsRotaryLatching(UWORD(sourceMethod - mModel.mLatchingSwitchBase)), 0);
        } else if (sIPCtlrManagerModel::InRange(sourceMethod, mModel.mControllerValueBase, mModel.mControllers)) {
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(GetControllerPosition(UWORD(sourceMethod - mModel.mControllerValueBase)), 0);
        } else if (sIPCtlrManagerModel::InRange(sourceMethod, mModel.mControllerRangeBase, mModel.mControllers)) {
            WriteControllerRange(CurrentControllerRange(UWORD(sourceMethod - mModel.mControllerRangeBase)), mMessage);
        } else if (sIPCtlrManagerModel::InRange(sourceMethod, mModel.mKeyStateBase, mModel.mKeys)) {
            const size_t key = sourceMethod - mModel.mKeyStateBase;
            const cSoftControl* control = key < mSoftSwitches.size() ? mSoftSwitches[key].get() : nullptr;
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(control != nullptr && control->GetSwitchState() ? 1 : 0, 0);
        } else if (sIPCtlrManagerModel::InRange(sourceMethod, mModel.mLEDColourBase, mModel.mLEDs)) {
            const size_t led = sourceMethod - mModel.mLEDColourBase;
            const cSoftControl* control = led < mSoftLEDs.size() ? mSoftLEDs[led].get() : nullptr;
            const bool lit = control != nullptr && control->GetLEDState();
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(lit ? UBYTE(control->GetColour()) : 0, 0);
        } else if (sSettingSlot slot; FindSettingSlot(sourceMethod, slot)) {
            // A layer the manager has not set up has no setting to send.
            if (!PackStoredSetting(slot, mMessage))
                return;
        } else {
            cIPCtlrManagerBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        break;
    }
    SyscallSendMessage(mMessage);
}

// --- The status record --------------------------------------------------------------------------

UWORD cIPCtlrManager::StatusLength() const
{
    size_t length = kStatusHeadLength;
    for (UBYTE layer = 0; layer < *mNumberOfLayers && layer < mLayers.size(); ++layer) {
        const cIPCtlrLayerData& data = *mLayers[layer];
        for (UWORD key = 0; key < mModel.mKeys; ++key)
            length += data.GetSoftSwitchSetting(key)->GetSizeofData();
        for (UWORD led = 0; led < mModel.mLEDs; ++led)
            length += data.GetSoftLEDSetting(led)->GetSizeofData();
        length += size_t(mModel.mControllers) * cIPCtlrContinuousControllerSetting::kMessageLength;
    }
    return UWORD(length);
}

void cIPCtlrManager::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(StatusLength());
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mMessage.SetDataBufferUBYTE(*mNumberOfLayers, 1);
    mMessage.SetDataBufferUBYTE(*mDefaultMixType, 2);
    mMessage.SetDataBufferUBYTE(*mDefaultMixNumber, 3);
    mMessage.SetDataBufferUWORD(*mBrightness, 4);
    UWORD offset = kStatusHeadLength;
    for (UBYTE layer = 0; layer < *mNumberOfLayers && layer < mLayers.size(); ++layer) {
        const cIPCtlrLayerData& data = *mLayers[layer];
        for (UWORD key = 0; key < mModel.mKeys; ++key)
            data.GetSoftSwitchSetting(key)->PackMessage(mMessage, offset);
        for (UWORD led = 0; led < mModel.mLEDs; ++led)
            data.GetSoftLEDSetting(led)->PackMessage(mMessage, offset);
        for (UWORD controller = 0; controller < mModel.mControllers; ++controller)
            data.GetContinuousControllerSetting(UBYTE(controller)).PackMessage(mMessage, offset);
    }
    ReplyOK(request);
}

// The record is read whole before anything is applied: a record refused anywhere (its version,
// a setting of the layers it is read for running past its end) changes nothing.
void cIPCtlrManager::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch, Version  = %d",
                      message.GetLength() >= 1 ? int(message.GetDataBufferUBYTE(0)) : -1);
        return;
    }
    if (message.GetLength() < kStatusHeadLength) {
        DebugErrTrace(TRACE_HERE, "%s - status record refused: %d bytes", GetName(), int(message.GetLength()));
        return;
    }
    // A count the model cannot take keeps the stored one (SetNumberOfLayers traces it); the
    // settings are read for the layers the controller has after it.
    const UBYTE received = message.GetDataBufferUBYTE(1);
    const UBYTE layers = received == 0 || received > mModel.mMaximumLayers ? *mNumberOfLayers : received;
    if (layers > mLayers.size()) {
        DebugErrTrace(TRACE_HERE, "%s - status record of %d layers refused", GetName(), int(layers));
        return;
    }
    const cSoftSettingFactoryBase& factory =
        mSoftSettingFactory != nullptr ? *mSoftSettingFactory : FallbackSoftSettingFactory();
    std::vector<sLayerRecord> records(layers);
    UWORD offset = kStatusHeadLength;
    for (sLayerRecord& record : records) {
        for (UWORD key = 0; key < mModel.mKeys; ++key)
            record.mKeys.push_back(factory.FromKVNetMessage(message, offset));
        for (UWORD led = 0; led < mModel.mLEDs; ++led)
            record.mLEDs.push_back(factory.FromKVNetMessage(message, offset));
        for (UWORD controller = 0; controller < mModel.mControllers; ++controller)
            record.mControllers.push_back(cIPCtlrCCSettingUtility::FromKVNetMessage(message, offset));
        const auto refused = [](const auto& settings) {
            return std::any_of(settings.begin(), settings.end(), [](const auto& s) { return s == nullptr; });
        };
        if (refused(record.mKeys) || refused(record.mLEDs) || refused(record.mControllers)) {
            DebugErrTrace(TRACE_HERE, "%s - status record refused: a setting ends outside it", GetName());
            return;
        }
    }

    SetNumberOfLayers(received);
    InformNumberOfLayers();
    const sChannelStripKey mix{eChannelStripType(message.GetDataBufferUBYTE(2)), message.GetDataBufferUBYTE(3)};
    const bool mixExists = mHelpers != nullptr && mHelpers->GetMixerConfiguration().DoesMixChannelExist(mix);
    SetAndInformDefaultMixChannel(mixExists ? mix : sChannelStripKey{CST_NONE, 0});
    *mBrightness = std::min<UWORD>(message.GetDataBufferUWORD(4), kHighestBrightness);
    InformOtherObjectsOfBrightnessValue();
    for (UBYTE layer = 0; layer < layers; ++layer) {
        const cIPCtlrLayerData& data = *mLayers[layer];
        const sLayerRecord& record = records[layer];
        for (UWORD key = 0; key < mModel.mKeys; ++key) {
            if (*record.mKeys[key] == *data.GetSoftSwitchSetting(key))
                continue;
            NewSoftSwitchSetting(record.mKeys[key].get(), layer, key);
            InformOtherObjectsOfNewSwitchSetting(layer, key);
        }
        for (UWORD led = 0; led < mModel.mLEDs; ++led) {
            if (*record.mLEDs[led] == *data.GetSoftLEDSetting(led))
                continue;
            NewSoftLEDSetting(record.mLEDs[led].get(), layer, led);
            InformOtherObjectsOfNewLEDSetting(layer, led);
        }
        for (UWORD controller = 0; controller < mModel.mControllers; ++controller) {
            if (*record.mControllers[controller] == data.GetContinuousControllerSetting(UBYTE(controller)))
                continue;
            NewContinuousControllerSetting(record.mControllers[controller].get(), layer, controller);
            InformOtherObjectsOfNewCCSetting(layer, controller);
        }
    }
    mSettingsChanged = true;
}

// --- Links to the unit --------------------------------------------------------------------------

void cIPCtlrManager::Link(UWORD sourceParameter, const char* sourcePath, UWORD destinationParameter,
                          const char* destinationPath, UBYTE remove, bool sync, bool bothWays)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return;
    sParameterLinkingCommand command;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(destinationPath);
    command.mSync = sync ? 1 : 0;
    command.mRemove = remove;
    command.mDataGram = 0;
    command.mBidirect = bothWays ? 1 : 0;
    builder->AddLinkCommandToList(command, bothWays);
}

// One link between a parameter of this manager and one of the unit's objects, numbered from 01
// when number is not 0.
void cIPCtlrManager::LinkToUnit(const char* objectName, int number, UWORD ownParameter, UWORD unitParameter,
                                bool fromUnit, bool bothWays, UBYTE remove, bool sync)
{
    char path[sParameterLinkingCommand::kPathSize];
    if (number != 0)
        std::snprintf(path, sizeof(path), "%s/%s %02d", GetTargetHostName(), objectName, number);
    else
        std::snprintf(path, sizeof(path), "%s/%s", GetTargetHostName(), objectName);
    if (fromUnit)
        Link(unitParameter, path, ownParameter, GetName(), remove, sync, bothWays);
    else
        Link(ownParameter, GetName(), unitParameter, path, remove, sync, bothWays);
}

void cIPCtlrManager::CreateAssignments(UBYTE remove)
{
    const sIPCtlrManagerModel& m = mModel;
    for (UWORD key = 0; key < m.mKeys; ++key)
        LinkToUnit("IP Controller Soft Switch", key + 1, UWORD(m.mKeyStateBase + key), PARAMETER_BASE, true,
                   false, remove);
    for (UWORD led = 0; led < m.mLEDs; ++led)
        LinkToUnit("IP Controller Soft LED", led + 1, UWORD(m.mLEDColourBase + led), PARAMETER_BASE, false,
                   false, remove);
    for (UWORD rotary = 0; rotary < m.mMultiCCSwitches; ++rotary)
        LinkToUnit("IP Controller Multi CC Switch", rotary + 1, UWORD(m.mMultiCCSwitchBase + rotary),
                   PARAMETER_BASE, true, true, remove);
    for (UWORD rotary = 0; rotary < m.mMultiCCSwitches; ++rotary)
        LinkToUnit("IP Controller Latching Switch Control", rotary + 1, UWORD(m.mLatchingSwitchBase + rotary),
                   PARAMETER_BASE, false, false, remove);
    for (UWORD controller = 0; controller < m.mControllers; ++controller) {
        LinkToUnit("IP Controller Continuous Ctlr", controller + 1, UWORD(m.mControllerValueBase + controller),
                   PARAMETER_BASE, true, true, remove);
        LinkToUnit("IP Controller Continuous Ctlr", controller + 1, UWORD(m.mControllerRangeBase + controller),
                   UWORD(PARAMETER_BASE + 2), false, false, remove);
    }
    for (size_t screen = 0; screen < mLCDScreens.size(); ++screen) {
        char path[sParameterLinkingCommand::kPathSize];
        std::snprintf(path, sizeof(path), "%s/IP Controller LCD Screen %02d", GetTargetHostName(), int(screen + 1));
        mLCDScreens[screen]->LinkToLCDScreen(path, remove);
    }
    LinkToUnit("IP Controller Brightness Object", 0, BRIGHTNESS, PARAMETER_BASE, false, false, remove);
    if (GetManagerType() != IP_CONTROLLER_REMKO && m.mMaximumLayers != 0)
        LinkToUnit("IP Controller Brightness Switch", 0, BRIGHTNESS_SWITCH, PARAMETER_BASE, true, false, remove,
                   false);
    // The next ticks build everything again and send it to the unit.
    SetAllControlsDirty();
}
