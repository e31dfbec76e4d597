#include "IPController/Common/IPCtlrSoftCCSettingManager.h"

#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/KorvoSceneHeaderGetter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr UBYTE kLink = 0;
constexpr UBYTE kRemoveLink = 255;
constexpr UWORD kZerodBParameter = 0x1004;
constexpr UWORD kSceneManagerParameter = 0x1000;
constexpr UWORD kSelectorOutputParameter = 0x1001;
constexpr UWORD kSelectorSourceCountParameter = 0x1040;
constexpr UWORD kSelectorCurrentSourceParameter = 0x1041;
constexpr UWORD kSelectorSourceNameBase = 0x1016;
constexpr UWORD kSelectorSourceColourBase = 0x102A;
constexpr UWORD kChannelNameBase = 0x1000;
constexpr UWORD kHighestShownScenePosition = 49999;
constexpr UWORD kNumberOfScenes = 500;

// Where a strip type's names and colours are kept; the monitor strips count from their own base.
struct sNameColourManager
{
    eChannelStripType mType;
    const char* mObject;
    UWORD mNameBase;
    UWORD mColourBase;
};

constexpr sNameColourManager kNameColourManagers[] = {
    {CST_INPUT, "Input Channel Name Colour Manager", kChannelNameBase, 0x1080},
    {CST_MONO_GROUP, "Mono Group Channel Name Colour Manager", kChannelNameBase, 0x1040},
    {CST_STEREO_GROUP, "Stereo Group Channel Name Colour Manager", kChannelNameBase, 0x1020},
    {CST_MONO_AUX, "Mono Aux Channel Name Colour Manager", kChannelNameBase, 0x1040},
    {CST_STEREO_AUX, "Stereo Aux Channel Name Colour Manager", kChannelNameBase, 0x1020},
    {CST_MONO_FX_SEND, "Mono FX Send Channel Name Colour Manager", kChannelNameBase, 0x1010},
    {CST_STEREO_FX_SEND, "Stereo FX Send Channel Name Colour Manager", kChannelNameBase, 0x1010},
    {CST_MAIN, "Main Channel Name Colour Manager", kChannelNameBase, 0x1006},
    {CST_MONO_MATRIX, "Mono Matrix Channel Name Colour Manager", kChannelNameBase, 0x1040},
    {CST_STEREO_MATRIX, "Stereo Matrix Channel Name Colour Manager", kChannelNameBase, 0x1020},
    {CST_FX_RETURN, "FX Return Channel Name Colour Manager", kChannelNameBase, 0x1010},
    {CST_DCA, "DCA Channel Name Colour Manager", kChannelNameBase, 0x1018},
    {CST_MONO_WEDGE, "Monitor Channel Name Colour Manager", kChannelNameBase, 0x1002},
    // The IEM has one name and one colour, after the wedges'.
    {CST_STEREO_IEM, "Monitor Channel Name Colour Manager", 0x1001, 0x1003},
};

const sNameColourManager* NameColourManagerOf(eChannelStripType type)
{
    for (const sNameColourManager& manager : kNameColourManagers)
        if (manager.mType == type)
            return &manager;
    return nullptr;
}

// The strip types whose channels come and go with the mixer configuration.
bool IsMixType(eChannelStripType type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

} // namespace

cIPCtlrSoftCCSettingManager::cIPCtlrSoftCCSettingManager(
    const char* name, const cIPCtlrContinuousControllerSetting& setting, const char* destinationName,
    UWORD destinationParameter, const char* namePrefix, cIPCtlrManager& manager, eIPControllerManagerType managerType,
    UWORD managerIndex, UWORD controller, const cSoftControlAssignmentHelpers* helpers)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mSetting(setting)
    , mDestinationName(destinationName)
    , mDestinationParameter(destinationParameter)
    , mNamePrefix(namePrefix)
    , mManager(manager)
    , mManagerType(managerType)
    , mManagerIndex(managerIndex)
    , mController(controller)
    , mHelpers(helpers)
{
    MarkWholeValueParameter(CURRENT_SOURCE);
    MarkWholeValueParameter(SELECTED_SCENE);
    ConfigureFromSetting(kLink);
}

cIPCtlrSoftCCSettingManager::~cIPCtlrSoftCCSettingManager()
{
    Unregister();
}

void cIPCtlrSoftCCSettingManager::RemoveLinks()
{
    if (mLinked)
        ConfigureFromSetting(kRemoveLink);
}

void cIPCtlrSoftCCSettingManager::NewSetting(const cIPCtlrContinuousControllerSetting& setting)
{
    RemoveLinks();
    mSetting = setting;
    mCurrentSource = 0;
    mPendingSource = 0;
    mSelectedScene = 0;
    ConfigureFromSetting(kLink);
}

bool cIPCtlrSoftCCSettingManager::MixerConfigurationDependent() const
{
    return IsMixType(mSetting.GetChannelStripKey().mChannelStripType) ||
           IsMixType(mSetting.GetSecondChannelStripKey().mChannelStripType) ||
           IsSourceSelectorCCFunction(mSetting.GetFunction());
}

bool cIPCtlrSoftCCSettingManager::InputConfigurationDependent() const
{
    return mSetting.GetChannelStripKey().mChannelStripType == CST_INPUT;
}

cIPCtlrLCDScreenManager* cIPCtlrSoftCCSettingManager::Screen() const
{
    const int screens = mManager.GetNumberOfLCDScreens();
    return screens > 0 ? mManager.GetLCDScreen(int(mController % screens)) : nullptr;
}

// --- Links --------------------------------------------------------------------------------------

// Paths the configuration leaves empty name no object: nothing is asked for.
void cIPCtlrSoftCCSettingManager::Link(UWORD sourceParameter, const char* sourcePath, UWORD destinationParameter,
                                       const char* destinationPath, UBYTE remove, bool sync, bool bothWays)
{
    if (sourcePath[0] != '\0' && destinationPath[0] != '\0')
        CreateAssignmentsUtility(sourcePath, sourceParameter, destinationPath, destinationParameter, bothWays, remove,
                                 sync ? 1 : 0);
}

void cIPCtlrSoftCCSettingManager::SendRange(UWORD minimum, UWORD maximum, bool taper)
{
    mManager.SetContinuousControllerRange(mController, minimum, maximum, taper);
}

void cIPCtlrSoftCCSettingManager::LinkChannelNameAndColour(sChannelStripKey strip, UBYTE remove)
{
    const sNameColourManager* manager = NameColourManagerOf(strip.mChannelStripType);
    if (manager == nullptr || mHelpers == nullptr || int(mController) >= mManager.GetNumberOfLCDScreens())
        return;
    char object[sParameterLinkingCommand::kPathSize];
    mHelpers->GetRackObjectName(object, manager->mObject);
    char screen[sParameterLinkingCommand::kPathSize];
    std::snprintf(screen, sizeof(screen), "%s LCD Screen Manager %02d", mNamePrefix.c_str(), int(mController + 1));
    const bool iem = strip.mChannelStripType == CST_STEREO_IEM;
    const UWORD number = iem ? 0 : strip.mChannelStripTypeNumber;
    Link(UWORD(manager->mNameBase + number), object, cIPCtlrLCDScreenManager::CHANNEL_NAME_INPUT, screen, remove,
         true, false);
    Link(UWORD(manager->mColourBase + number), object, cIPCtlrLCDScreenManager::CHANNEL_COLOUR_INPUT, screen,
         remove, true, false);
}

void cIPCtlrSoftCCSettingManager::LinkMeter(sChannelStripKey strip, UBYTE remove)
{
    const UWORD meter = mHelpers != nullptr ? mHelpers->GetMeterParameter(strip) : 0;
    if (meter == 0)
        return;
    char screen[sParameterLinkingCommand::kPathSize];
    std::snprintf(screen, sizeof(screen), "%s LCD Screen Manager %02d", mNamePrefix.c_str(), int(mController + 1));
    Link(meter, mManager.GetMeteringRepeaterName(), cIPCtlrLCDScreenManager::CHANNEL_METER_INPUT, screen, remove,
         false, false);
}

void cIPCtlrSoftCCSettingManager::SourceSelectorPath(char* path, size_t size) const
{
    std::snprintf(path, size, "%sSource Select Controller %02d", mManager.GetHostPrefix().c_str(),
                  int(mSetting.GetSourceSelector()) + 1);
}

void cIPCtlrSoftCCSettingManager::ConfigureFromSetting(UBYTE remove)
{
    const eIPCtlrContinuousControllerFunction function = mSetting.GetFunction();
    const sChannelStripKey strip = mSetting.GetChannelStripKey();
    const sChannelStripKey mix = mSetting.GetSecondChannelStripKey();
    const bool removing = remove != kLink;
    mLinked = !removing;
    const UWORD ownDestination = mDestinationParameter;
    const char* destination = mDestinationName.c_str();
    char source[sParameterLinkingCommand::kPathSize] = {};
    UWORD sourceParameter = 0;
    bool bothWays = true;
    bool nameAndColour = true;
    bool meter = false;

    switch (function) {
    case CCF_UNUSED:
        if (mHelpers != nullptr)
            mHelpers->GetZerodBNetObjectName(source);
        sourceParameter = kZerodBParameter;
        bothWays = false;
        nameAndColour = false;
        if (!removing && Screen() != nullptr)
            Screen()->SetLCDChannelColour(0);
        break;
    case CCF_INPUT_LEVEL:
    case CCF_MIX_LEVEL:
    case CCF_DCA_LEVEL:
        if (mHelpers == nullptr || !mHelpers->ChannelExists(strip))
            return;
        mHelpers->GetGainNetObjectName(source, strip);
        sourceParameter = mHelpers->GetGainParameter(strip);
        meter = function == CCF_INPUT_LEVEL || mHelpers->GetMeterParameter(strip) != 0;
        break;
    case CCF_AUX_SEND_LEVEL:
    case CCF_FX_SEND_LEVEL:
    case CCF_MATRIX_SEND_LEVEL:
        if (mHelpers == nullptr || !mHelpers->ChannelExists(strip))
            return;
        mHelpers->GetSendGainNetObjectName(source, strip, mix);
        sourceParameter = mHelpers->GetSendGainParameter(strip, mix);
        meter = true;
        break;
    case CCF_PAN:
        if (mHelpers == nullptr || !mHelpers->ChannelExists(strip))
            return;
        mHelpers->GetPanNetObjectName(source, strip);
        sourceParameter = mHelpers->GetPanParameter(strip);
        break;
    case CCF_AUX_SEND_PAN:
    case CCF_FX_SEND_PAN:
    case CCF_MATRIX_SEND_PAN:
        if (mHelpers == nullptr || !mHelpers->ChannelExists(strip))
            return;
        mHelpers->GetSendPanNetObjectName(source, strip, mix);
        sourceParameter = mHelpers->GetSendPanParameter(strip, mix);
        break;
    case CCF_GAIN:
        return;
    case CCF_SOURCE_SELECTOR_LEVEL:
        if (removing)
            LinkOutputChannel(remove);
        SourceSelectorPath(source, sizeof(source));
        sourceParameter = kSelectorOutputParameter;
        destination = GetName();
        bothWays = false;
        nameAndColour = false;
        break;
    case CCF_SOURCE_SELECTOR_SOURCE:
        if (removing)
            LinkSources(remove);
        SourceSelectorPath(source, sizeof(source));
        sourceParameter = kSelectorSourceCountParameter;
        destination = GetName();
        bothWays = false;
        nameAndColour = false;
        break;
    case CCF_SCENE_SELECT:
        mSelectedScene = UWORD(mSetting.GetMinimum() / kSceneStep);
        SendRange(mSetting.GetMinimum(), mSetting.GetMaximum(), mSetting.GetUseAudioTaper());
        if (mHelpers != nullptr)
            Link(SELECTED_SCENE, GetName(), kSceneManagerParameter, mHelpers->GetSceneManagerName().c_str(), remove,
                 false, false);
        return;
    default:
        return;
    }
    // A strip the configuration lacks has no parameter of that kind: nothing is linked.
    if (IsLevelCCFunction(function) || IsPanCCFunction(function)) {
        if (source[0] == '\0' || sourceParameter == 0)
            return;
    }

    if (mSetting.GetUseAudioLevel())
        SendRange(0, 255, false);
    else
        SendRange(mSetting.GetMinimum(), mSetting.GetMaximum(), mSetting.GetUseAudioTaper());
    const UWORD destinationParameter = function == CCF_SOURCE_SELECTOR_LEVEL    ? UWORD(SOURCE_SELECTOR_OUTPUT)
                                       : function == CCF_SOURCE_SELECTOR_SOURCE ? UWORD(NUMBER_OF_SOURCES)
                                                                                 : ownDestination;
    Link(sourceParameter, source, destinationParameter, destination, remove, true, bothWays);
    if (nameAndColour)
        LinkChannelNameAndColour(strip, remove);
    if (meter)
        LinkMeter(strip, remove);
}

// The selected source's channel: its gain works the controller, its meter feeds the screen.
void cIPCtlrSoftCCSettingManager::LinkOutputChannel(UBYTE remove)
{
    if (mHelpers == nullptr || !mHelpers->ChannelExists(mOutputChannel)) {
        cIPCtlrLCDScreenManager* screen = Screen();
        if (remove == kLink && screen != nullptr) {
            screen->SetMidAreaText1("");
            screen->SetMidAreaText2("");
            screen->GetView(NameView).SetMidAreaText2("");
            screen->SetSouthWidget(SouthText, TEXT_HALIGN_CENTRE, "", ButtonImageOff, 0);
            screen->SetLCDChannelColour(0);
        }
        return;
    }
    char gain[sParameterLinkingCommand::kPathSize];
    mHelpers->GetGainNetObjectName(gain, mOutputChannel);
    Link(mHelpers->GetGainParameter(mOutputChannel), gain, mDestinationParameter, mDestinationName.c_str(), remove,
         true, true);
    LinkMeter(mOutputChannel, remove);
}

void cIPCtlrSoftCCSettingManager::LinkSources(UBYTE remove)
{
    char selector[sParameterLinkingCommand::kPathSize];
    SourceSelectorPath(selector, sizeof(selector));
    for (UBYTE source = 0; source < mNumberOfSources; ++source) {
        Link(UWORD(kSelectorSourceNameBase + source), selector, UWORD(SOURCE_NAME_BASE + source), GetName(), remove,
             true, false);
        Link(UWORD(kSelectorSourceColourBase + source), selector, UWORD(SOURCE_COLOUR_BASE + source), GetName(),
             remove, true, false);
    }
    Link(kSelectorCurrentSourceParameter, selector, CURRENT_SOURCE, GetName(), remove, true, true);
}

// --- Messages -----------------------------------------------------------------------------------

void cIPCtlrSoftCCSettingManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == SOURCE_SELECTOR_OUTPUT)
        OutputChannelChanged(message);
    else if (method == NUMBER_OF_SOURCES)
        NumberOfSourcesChanged(message);
    else if (method == CURRENT_SOURCE)
        CurrentSourceChanged(message);
    else if (method >= SOURCE_NAME_BASE && method < SOURCE_NAME_BASE + kMaximumSources)
        SourceNameChanged(message);
    else if (method >= SOURCE_COLOUR_BASE && method < SOURCE_COLOUR_BASE + kMaximumSources)
        SourceColourChanged(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cIPCtlrSoftCCSettingManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    if (sourceMethod == CURRENT_SOURCE) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mCurrentSource, 0);
        SyscallSendMessage(mMessage);
    } else if (sourceMethod == SELECTED_SCENE) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mSelectedScene, 0);
        SyscallSendMessage(mMessage);
    }
}

void cIPCtlrSoftCCSettingManager::OutputChannelChanged(const cKVNetMessage& message)
{
    if (message.GetLength() < 2) {
        DebugErrTrace(TRACE_HERE, "%s - source selector output refused: %d bytes", GetName(), int(message.GetLength()));
        return;
    }
    if (mSetting.GetFunction() != CCF_SOURCE_SELECTOR_LEVEL)
        return;
    LinkOutputChannel(kRemoveLink);
    mOutputChannel = {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    LinkOutputChannel(kLink);
}

void cIPCtlrSoftCCSettingManager::NumberOfSourcesChanged(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - number of sources refused: no payload", GetName());
        return;
    }
    if (mSetting.GetFunction() != CCF_SOURCE_SELECTOR_SOURCE)
        return;
    const UBYTE received = message.GetDataBufferUBYTE(0);
    if (received > kMaximumSources)
        DebugErrTrace(TRACE_HERE, "%s - %d sources, only %d kept", GetName(), int(received), int(kMaximumSources));
    // Links for sources that are no longer there go first.
    if (mNumberOfSources != 0)
        LinkSources(kRemoveLink);
    mNumberOfSources = std::min(received, kMaximumSources);
    LinkSources(kLink);
    SendRange(0, UWORD(mNumberOfSources * kSourceStep - 1), false);
}

void cIPCtlrSoftCCSettingManager::CurrentSourceChanged(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - current source refused: no payload", GetName());
        return;
    }
    mCurrentSource = message.GetDataBufferUBYTE(0);
    mPendingSource = mCurrentSource;
    ShowSource(mCurrentSource);
    mManager.SetContinuousControllerValue(mController, UWORD(mCurrentSource * kSourceStep));
}

void cIPCtlrSoftCCSettingManager::SourceNameChanged(const cKVNetMessage& message)
{
    const UWORD source = UWORD(message.mMethod - SOURCE_NAME_BASE);
    std::array<char, kSourceNameLength + 1>& name = mSourceNames[source];
    name.fill('\0');
    const int length = std::min<int>(message.GetLength(), kSourceNameLength);
    if (length > 0)
        message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(name.data()), length, 0);
    if (mSetting.GetFunction() == CCF_SOURCE_SELECTOR_SOURCE && mPendingSource < mNumberOfSources)
        ShowSource(mPendingSource);
}

void cIPCtlrSoftCCSettingManager::SourceColourChanged(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - source colour refused: no payload", GetName());
        return;
    }
    const UWORD source = UWORD(message.mMethod - SOURCE_COLOUR_BASE);
    mSourceColours[source] = message.GetDataBufferUBYTE(0);
    if (source == mCurrentSource && mSetting.GetFunction() == CCF_SOURCE_SELECTOR_SOURCE && Screen() != nullptr)
        Screen()->SetLCDChannelColour(mSourceColours[source]);
}

void cIPCtlrSoftCCSettingManager::InformCurrentSource()
{
    PrepareOwnParameterMessage(CURRENT_SOURCE, 1);
    mMessage.SetDataBufferUBYTE(mCurrentSource, 0);
    InformOtherObjects(mMessage);
}

// --- Browsing -----------------------------------------------------------------------------------

void cIPCtlrSoftCCSettingManager::ShowList(const char* title, const char* previous, const char* current,
                                           const char* next, UBYTE count)
{
    cIPCtlrLCDScreenManager* screen = Screen();
    if (screen == nullptr)
        return;
    if (mSwitchHeld) {
        screen->SetNorthWidget(NorthText, title, ButtonImageOff, count);
        screen->SetMidAreaText1(previous);
        screen->SetSouthWidget(SouthText, TEXT_HALIGN_CENTRE, next, ButtonImageOff, 0);
        screen->SetMidAreaText2(current);
    } else {
        screen->SetNorthWidget(NorthText, "", ButtonImageOff, count);
        screen->SetMidAreaText1("");
        screen->SetSouthWidget(SouthText, TEXT_HALIGN_CENTRE, "", ButtonImageOff, 0);
        screen->SetMidAreaText2(current);
        screen->GetView(NameView).SetMidAreaText2(current);
    }
}

void cIPCtlrSoftCCSettingManager::ShowSource(UBYTE source)
{
    if (source >= mNumberOfSources) {
        if (mNumberOfSources != 0)
            DebugErrTrace(TRACE_HERE, "Invalid Source, Source = %d, mNumberOfSources = %d", int(source),
                          int(mNumberOfSources));
        return;
    }
    const char* previous = source > 0 ? mSourceNames[source - 1].data() : "";
    const char* next = source + 1 < mNumberOfSources ? mSourceNames[source + 1].data() : "";
    ShowList("Source Sel", previous, mSourceNames[source].data(), next, mNumberOfSources);
    if (Screen() != nullptr)
        Screen()->SetLCDChannelColour(mSourceColours[source]);
}

const char* cIPCtlrSoftCCSettingManager::SceneText(UWORD scene) const
{
    if (mSceneHeaders == nullptr || scene >= kNumberOfScenes)
        return "";
    const cSceneHeader* header = mSceneHeaders->GetSceneHeader(scene);
    return header != nullptr ? header->GetName() : "";
}

void cIPCtlrSoftCCSettingManager::ShowScene(UWORD scene)
{
    const UWORD first = UWORD(mSetting.GetMinimum() / kSceneStep);
    const UWORD last = UWORD(mSetting.GetMaximum() / kSceneStep);
    const char* previous = scene > first ? SceneText(UWORD(scene - 1)) : "";
    const char* next = scene < last ? SceneText(UWORD(scene + 1)) : "";
    ShowList("Scene Sel", previous, SceneText(scene), next, 0);
}

void cIPCtlrSoftCCSettingManager::CCValueChanged(UWORD value)
{
    const eIPCtlrContinuousControllerFunction function = mSetting.GetFunction();
    if (function == CCF_SCENE_SELECT) {
        mSelectedScene = UWORD(value / kSceneStep);
        if (value <= kHighestShownScenePosition)
            ShowScene(mSelectedScene);
    } else if (function == CCF_SOURCE_SELECTOR_SOURCE) {
        mPendingSource = UBYTE(std::min<UWORD>(value / kSourceStep, 0xFF));
        if (mPendingSource < mNumberOfSources)
            ShowSource(mPendingSource);
    } else {
        return;
    }
    mCountdown = kBrowseTicks;
}

void cIPCtlrSoftCCSettingManager::RotarySwitchStateChanged(bool pressed, bool timedOut)
{
    if (pressed == mSwitchHeld)
        return;
    mSwitchHeld = pressed;
    // Only a held switch times out.
    if (pressed)
        WakeForTicks();
    cIPCtlrLCDScreenManager* screen = Screen();
    const eIPCtlrContinuousControllerFunction function = mSetting.GetFunction();
    if (function == CCF_SOURCE_SELECTOR_SOURCE) {
        if (pressed) {
            mPendingSource = mCurrentSource;
            mCountdown = kBrowseTicks;
        } else if (timedOut) {
            mPendingSource = mCurrentSource;
            mManager.SetContinuousControllerValue(mController, UWORD(mCurrentSource * kSourceStep));
        } else if (mPendingSource != mCurrentSource) {
            mCurrentSource = mPendingSource;
            InformCurrentSource();
        }
        ShowSource(mCurrentSource);
    } else if (function == CCF_SCENE_SELECT) {
        if (pressed) {
            if (screen != nullptr) {
                mSavedChannelColour = screen->GetChannelColour();
                screen->SetLCDChannelColour(0);
                screen->CancelValueRestore();
            }
            mCountdown = kBrowseTicks;
            ShowScene(mSelectedScene);
            return;
        }
        if (!timedOut) {
            PrepareOwnParameterMessage(SELECTED_SCENE, 2);
            mMessage.SetDataBufferUWORD(mSelectedScene, 0);
            InformOtherObjects(mMessage);
        }
        if (screen != nullptr) {
            screen->SetLCDChannelColour(mSavedChannelColour);
            screen->SetMidAreaText1("");
            mManager.RefreshView(int(mController % mManager.GetNumberOfLCDScreens()));
        }
    }
}

void cIPCtlrSoftCCSettingManager::ActionTick()
{
    if (!mSwitchHeld) {
        RestFromTicks();
        return;
    }
    const eIPCtlrContinuousControllerFunction function = mSetting.GetFunction();
    if (function != CCF_SOURCE_SELECTOR_SOURCE && function != CCF_SCENE_SELECT)
        return;
    if (mCountdown > 0)
        --mCountdown;
    if (mCountdown == 0)
        mManager.SetCCSwitchState(mController, false);
}
