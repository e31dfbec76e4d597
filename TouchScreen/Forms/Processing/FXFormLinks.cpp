// The FX screen's console-wide drivers and their links: the global direct-output settings the
// bottom strip names, the surface's PAFL number and each unit's return EQ in/out state. A driver
// leaves the registry when it is deleted, which drops its links on both sides: removals queued
// for a driver about to go would reach the builder after it and find nothing to remove.
#include "TouchScreen/Forms/Processing/FXForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/LinkCommandHandOff.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/FXReturnTargets.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr UBYTE kMakeLink = 0;
constexpr UBYTE kSynchronised = 1;
constexpr const char* kDirectOutputsObject = "Global Direct Outputs";
constexpr const char* kBankSwitcherObject = "Bank Switcher Manager";
constexpr UWORD kSurfacePAFLParameter = 0x1015;
constexpr UWORD kReturnEQInParameter = 0x1005;
constexpr UWORD kDriverValueParameter = 0x1000;
constexpr UBYTE kRemoveLink = 255;
constexpr UWORD kDirectOutputLevelParameter = 0x1001;
// The range of a mix's send level.
constexpr UWORD kSendLevelLowest = 0x5800;
constexpr UWORD kSendLevelHighest = 0x8A00;

// Source and target types the strip's controls follow.
constexpr int kDirectOutputSource = 7;
constexpr int kFXSendSource = 29;
constexpr int kTargetInputChannel = 8;
constexpr int kTargetFXReturn = 12;
bool IsMixOutputSource(int type)
{
    return type >= 12 && type <= 18;
}
bool IsInsertSendSource(int type)
{
    return type == 8 || type == 9 || (type >= 21 && type <= 27);
}
bool IsInsertReturnTarget(int type)
{
    return type == INSERT_A_RETURN_TARGET || type == INSERT_B_RETURN_TARGET
        || (type >= MONO_GROUP_INSERT_RETURN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET);
}
constexpr int kInputInsertASend = 8;
constexpr int kInputInsertBSend = 9;
bool IsMixInsertSend(int type)
{
    return type >= 21 && type <= 27;
}

const cStageBoxDiscoveryObject* RackDiscovery()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

// The mix number of a strip in the rack's mixer configuration, or -1 when the mix does not exist.
int MixNumber(const sChannelStripKey& key)
{
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    if (rack == nullptr || !rack->GetMixerConfiguration().DoesMixChannelExist(key))
        return -1;
    return int(rack->GetMixerConfiguration().GetNumberOfMixChannel(key));
}

// The strip a mix output belongs to: the point's own, else the bus the source names.
sChannelStripKey SourceStrip(const cAudioSendPoint& point)
{
    if (point.GetChannelStripKey().mChannelStripType != CST_NONE)
        return point.GetChannelStripKey();
    // Mix outputs 12 to 18 in order; a stereo bus has two legs.
    static const struct
    {
        eChannelStripType type;
        int legs;
    } kStrips[] = {{CST_MONO_GROUP, 1}, {CST_STEREO_GROUP, 2}, {CST_MONO_AUX, 1}, {CST_STEREO_AUX, 2},
                   {CST_MAIN, 1},       {CST_MONO_MATRIX, 1}, {CST_STEREO_MATRIX, 2}};
    sChannelStripKey key;
    const int type = int(point.GetSourceType());
    if (IsMixOutputSource(type)) {
        key.mChannelStripType = kStrips[type - 12].type;
        key.mChannelStripTypeNumber = UBYTE(point.GetSourceNumber() / kStrips[type - 12].legs);
    }
    return key;
}

bool IsInputPairStereo(int input)
{
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    const int pair = input / 2;
    return rack != nullptr && pair >= 0 && pair < NUMBER_OF_INPUT_PAIRS &&
           rack->GetInputConfiguration().mIsStereo[pair] != 0;
}

const char* DriverPath(QObject* wrapper)
{
    cNetObject* object = nullptr;
    if (auto* control = qobject_cast<cUserControlDriverWrapper*>(wrapper))
        object = control->GetAudioObject();
    else if (auto* button = qobject_cast<cSwitchControlDriverWrapper*>(wrapper))
        object = button->GetAudioObject();
    return object != nullptr ? object->GetName() : "";
}

// A rack parameter shown by a driver, both ways and synchronised.
void AppendLink(QList<sParameterLinkingCommand>& list, const std::string& rackPath, int parameter, QObject* driver)
{
    list.append(CreateLinkingCommand(rackPath.c_str(), UWORD(parameter), DriverPath(driver), kDriverValueParameter,
                                     true, kMakeLink, kSynchronised));
}

std::string NumberedPath(const char* pattern, int number)
{
    char name[96];
    std::snprintf(name, sizeof(name), pattern, number);
    return RackObjectPath(name);
}

// The faders of the bottom strip run along the console's fader law, off to +10 dB.
const cFaderLookup& StripFaderLaw()
{
    static const cFaderLookup law(FADER_LAW_LAST_POSITION);
    return law;
}

void TraceIfNotEmpty(const QList<sParameterLinkingCommand>& list, const char* operation, int unit)
{
    if (!list.isEmpty())
        DebugErrTrace(TRACE_HERE, "%s called for FXUnit:%d but the QList was not empty", operation, unit);
}


} // namespace

std::string cFXForm::ReturnEQPath(int unit)
{
    char name[96];
    std::snprintf(name, sizeof(name), "Parametric EQ, FX Return %02d - Intermediate", unit + 1);
    return RackObjectPath(name);
}

void cFXForm::CreateConsoleDrivers()
{
    const eTouchScreenType screen = GetTouchScreenType();
    cMessagesPollLocker lock;
    mDirectOutSourceDriver = new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Direct Out Source").mName, nullptr, nullptr);
    mDirectOutFollowFaderDriver =
        new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Direct Out Follow Fader").mName, nullptr, nullptr);
    mDirectOutFollowMuteDriver =
        new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Direct Out Follow Mute").mName, nullptr, nullptr);
    mSurfacePAFLDriver = new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Surface PAFL Driver").mName, nullptr, nullptr);
}

void cFXForm::ConnectConsoleDrivers()
{
    connect(mDirectOutSourceDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutSource, Qt::QueuedConnection);
    connect(mDirectOutFollowFaderDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowFader,
            Qt::QueuedConnection);
    connect(mDirectOutFollowMuteDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowMute,
            Qt::QueuedConnection);
    connect(mSurfacePAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::SurfacePAFLChanged, Qt::QueuedConnection);
}

void cFXForm::LinkConsoleDrivers(UBYTE remove)
{
    const std::string directOutputs = RackObjectPath(kDirectOutputsObject);
    mDirectOutSourceDriver->Link(directOutputs.c_str(), 0x1000, remove, kSynchronised, true);
    mDirectOutFollowFaderDriver->Link(directOutputs.c_str(), 0x1001, remove, kSynchronised, true);
    mDirectOutFollowMuteDriver->Link(directOutputs.c_str(), 0x1002, remove, kSynchronised, true);
    const std::string bankSwitcher = SurfaceObjectPath(kBankSwitcherObject);
    mSurfacePAFLDriver->Link(bankSwitcher.c_str(), kSurfacePAFLParameter, remove, kSynchronised, true);
    for (int n = 0; n < kNumberOfUnits; ++n)
        if (cSwitchControlDriverWrapper* state = mStrips[size_t(n)].mEQStateDriver)
            state->Link(ReturnEQPath(n).c_str(), kReturnEQInParameter, remove, kSynchronised);
}

void cFXForm::CreateStaticAssignments()
{
    LinkConsoleDrivers(kMakeLink);
}

void cFXForm::DeleteConsoleDrivers()
{
    if (mDirectOutSourceDriver == nullptr)
        return;
    cMessagesPollLocker lock;
    for (cSwitchWidgetDriver** driver :
         {&mDirectOutSourceDriver, &mDirectOutFollowFaderDriver, &mDirectOutFollowMuteDriver, &mSurfacePAFLDriver}) {
        delete *driver;
        *driver = nullptr;
    }
}

// Every PAFL link carries the surface's PAFL number: a new number remakes the send and return
// links of every unit.
void cFXForm::SurfacePAFLChanged(UBYTE number)
{
    if (number == mPAFLNumber)
        return;
    cMessagesPollLocker lock;
    for (sUnitStrip& strip : mStrips) {
        RemoveLinks(strip.mSendLinks);
        RemoveLinks(strip.mReturnLinks);
    }
    mPAFLNumber = number;
    for (int n = 0; n < kNumberOfUnits; ++n) {
        CreateDynamicSendAssignments(n);
        CreateDynamicReturnAssignments(n);
    }
}

void cFXForm::CreateStripDrivers(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    const eTouchScreenType screen = GetTouchScreenType();
    const auto name = [screen, n](const char* pattern) {
        char stem[64];
        std::snprintf(stem, sizeof(stem), pattern, n + 1);
        return ApplyPrefix(screen, stem);
    };
    strip.mSendFaderDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, strip.mSendFader,
                                                           name("FXSend %d Control Fader").mName, &StripFaderLaw(),
                                                           GetExternalControllerManager());
    strip.mSendPAFLDriver = new cSwitchControlDriverWrapper(strip.mSendPAFL, name("FXSend %d Control PAFL").mName);
    strip.mSendMuteDriver = new cSwitchControlDriverWrapper(strip.mSendMute, name("FXSend %d Control Mute").mName);
    strip.mReturnFaderDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, strip.mReturnFader,
                                                             name("FXReturn %d Control Fader").mName, &StripFaderLaw(),
                                                             GetExternalControllerManager());
    strip.mReturnPAFLDriver = new cSwitchControlDriverWrapper(strip.mReturnPAFL, name("FXReturn %d Control PAFL").mName);
    strip.mReturnMuteDriver = new cSwitchControlDriverWrapper(strip.mReturnMute, name("FXReturn %d Control Mute").mName);
    strip.mEQStateDriver = new cSwitchControlDriverWrapper(strip.mEQStatePanel, name("FXSend %d Control PEQ In").mName);
    strip.mCurrentMixSendDriver = new cUserControlDriverWrapper(
        &FORMAT_GAIN_DB_1DP, strip.mCurrentMixSendLevel, name("FXCurrent Mix %d Control Current Mix Send Level").mName,
        kSendLevelLowest, kSendLevelHighest, true, GetExternalControllerManager(), cUserControl::LINEAR);
}

// Deleting a driver drops its links on both sides; the lists go with the form.
void cFXForm::DeleteStripDrivers()
{
    cMessagesPollLocker lock;
    for (sUnitStrip& strip : mStrips) {
        delete strip.mSendFaderDriver;
        delete strip.mSendPAFLDriver;
        delete strip.mSendMuteDriver;
        delete strip.mReturnFaderDriver;
        delete strip.mReturnPAFLDriver;
        delete strip.mReturnMuteDriver;
        delete strip.mCurrentMixSendDriver;
        delete strip.mEQStateDriver;
        strip.mEQStateDriver = nullptr;
        strip.mSendFaderDriver = strip.mReturnFaderDriver = strip.mCurrentMixSendDriver = nullptr;
        strip.mSendPAFLDriver = strip.mSendMuteDriver = strip.mReturnPAFLDriver = strip.mReturnMuteDriver = nullptr;
        strip.mSendLinks.clear();
        strip.mReturnLinks.clear();
        strip.mCurrentMixLinks.clear();
        strip.mInsertInLinks.clear();
    }
}

void cFXForm::MakeLinks(const QList<sParameterLinkingCommand>& list)
{
    for (const sParameterLinkingCommand& command : list)
        HandLinkCommandToSystemBuilder(command, command.mBidirect != 0);
}

void cFXForm::RemoveLinks(QList<sParameterLinkingCommand>& list)
{
    while (!list.isEmpty()) {
        sParameterLinkingCommand command = list.takeFirst();
        command.mRemove = kRemoveLink;
        HandLinkCommandToSystemBuilder(command, command.mBidirect != 0);
    }
}

void cFXForm::CreateDynamicSendAssignments(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    QList<sParameterLinkingCommand>& list = strip.mSendLinks;
    TraceIfNotEmpty(list, "CreateDynamicSendAssignments", n);
    cFXUnit* unit = Unit(n);
    const cAudioSendPoint* source = unit != nullptr ? unit->GetSendPointForFirstAudioReceivePoint() : nullptr;
    const int type = source != nullptr ? int(source->GetSourceType()) : -1;
    const int k = mPAFLNumber;
    if (IsMixOutputSource(type)) {
        const int m = MixNumber(SourceStrip(*source));
        if (m >= 0) {
            const std::string mixer = RackObjectPath("Mix Mixer");
            AppendLink(list, mixer, 0x2000 + m, strip.mSendFaderDriver);
            AppendLink(list, mixer, 0xA280 + 10 * m + k, strip.mSendPAFLDriver);
            AppendLink(list, mixer, 0x2040 + m, strip.mSendMuteDriver);
        }
    } else if (type == kFXSendSource) {
        const std::string mixer = RackObjectPath("FX Send Mixer");
        AppendLink(list, mixer, 0x1000 + n, strip.mSendFaderDriver);
        AppendLink(list, mixer, 0x1020 + 10 * n + k, strip.mSendPAFLDriver);
        AppendLink(list, mixer, 0x1010 + n, strip.mSendMuteDriver);
    } else if (type == kDirectOutputSource) {
        const int input = int(source->GetSourceNumber());
        const char* pattern = "Direct Output, Input Channel %02d";
        if (!IsInputPairStereo(input)) {
            AppendLink(list, NumberedPath(pattern, input + 1), kDirectOutputLevelParameter, strip.mSendFaderDriver);
        } else {
            // The fader follows the pair's left leg and sets the right one to match.
            const int left = input % 2 == 0 ? input + 1 : input;
            AppendLink(list, NumberedPath(pattern, left), kDirectOutputLevelParameter, strip.mSendFaderDriver);
            list.append(CreateLinkingCommand(DriverPath(strip.mSendFaderDriver), kDriverValueParameter,
                                             NumberedPath(pattern, left + 1).c_str(), kDirectOutputLevelParameter,
                                             false, kMakeLink, 0));
        }
    }
    MakeLinks(list);
}

void cFXForm::CreateDynamicReturnAssignments(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    QList<sParameterLinkingCommand>& list = strip.mReturnLinks;
    TraceIfNotEmpty(list, "CreateDynamicReturnAssignments", n);
    cFXUnit* unit = Unit(n);
    const cAudioReceivePoint* target = unit != nullptr ? unit->GetReceivePointForFirstAudioSendPoint() : nullptr;
    const int type = target != nullptr ? int(target->GetTargetType()) : -1;
    const int k = mPAFLNumber;
    if (IsMixInputTarget(type)) {
        const int m = MixNumber(target->GetChannelStripKey());
        if (m >= 0) {
            const std::string mixer = RackObjectPath("Mix Mixer");
            AppendLink(list, mixer, 0x2000 + m, strip.mReturnFaderDriver);
            AppendLink(list, mixer, 0xA280 + 10 * m + k, strip.mReturnPAFLDriver);
            AppendLink(list, mixer, 0x2040 + m, strip.mReturnMuteDriver);
        }
    } else if (type == kTargetInputChannel) {
        const sChannelStripKey& key = target->GetChannelStripKey();
        const int input = key.mChannelStripType == CST_INPUT ? int(key.mChannelStripTypeNumber)
                                                             : int(target->GetTargetNumber());
        const std::string mixer = RackObjectPath("Input Mixer");
        AppendLink(list, mixer, 0x3000 + input, strip.mReturnFaderDriver);
        AppendLink(list, mixer, 0x3500 + 10 * (input % 128) + k, strip.mReturnPAFLDriver);
        AppendLink(list, mixer, 0x3180 + input, strip.mReturnMuteDriver);
    } else if (type == kTargetFXReturn) {
        const std::string mixer = RackObjectPath("FX Return Mixer");
        AppendLink(list, mixer, 0x1800 + 2 * n, strip.mReturnFaderDriver);
        AppendLink(list, mixer, 0x1940 + 20 * n + k, strip.mReturnPAFLDriver);
        AppendLink(list, mixer, 0x1860 + 2 * n, strip.mReturnMuteDriver);
    }
    MakeLinks(list);
}

bool cFXForm::IsCurrentMixChannelTypeRelivantForFXSendLevel() const
{
    const cChannel* mix = mCurrentMix.data();
    if (mix == nullptr || !mix->IsVisible())
        return false;
    const eChannelStripType type = mix->GetChannelStripKey().mChannelStripType;
    return type >= CST_MONO_AUX && type <= CST_STEREO_FX_SEND;
}

void cFXForm::CreateCurrentMixSendAssignments(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    QList<sParameterLinkingCommand>& list = strip.mCurrentMixLinks;
    TraceIfNotEmpty(list, "CreateCurrentMixSendAssignments", n);
    cFXUnit* unit = Unit(n);
    const cAudioReceivePoint* target = unit != nullptr ? unit->GetReceivePointForFirstAudioSendPoint() : nullptr;
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    if (target != nullptr && rack != nullptr && IsCurrentMixChannelTypeRelivantForFXSendLevel()) {
        const sChannelStripKey mixKey = mCurrentMix->GetChannelStripKey();
        const int b = int(rack->GetMixerConfiguration().GetBusNumberForMix(mixKey));
        const int c = mCurrentMix->GetMixNumber() != cChannel::kNoMixNumber ? int(mCurrentMix->GetMixNumber()) : -1;
        const int type = int(target->GetTargetType());
        if (type == MONO_GROUP_EXTERNAL_INPUT_TARGET || type == STEREO_GROUP_EXTERNAL_INPUT_TARGET) {
            const int m = MixNumber(target->GetChannelStripKey());
            if (m >= 0 && c >= 0)
                AppendLink(list, RackObjectPath("Mix Mixer"), 0x4280 + 64 * m + c, strip.mCurrentMixSendDriver);
        } else if (type == kTargetInputChannel) {
            const sChannelStripKey& key = target->GetChannelStripKey();
            const int input = key.mChannelStripType == CST_INPUT ? int(key.mChannelStripTypeNumber)
                                                                 : int(target->GetTargetNumber());
            AppendLink(list, RackObjectPath("Input Mixer"), 0x9A00 + 64 * input + b, strip.mCurrentMixSendDriver);
        } else if (type == kTargetFXReturn) {
            AppendLink(list, RackObjectPath("FX Return Mixer"), 0x3280 + 128 * n + b, strip.mCurrentMixSendDriver);
        }
    }
    MakeLinks(list);
}

namespace {

// The intermediate of the insert a send point feeds a unit from; empty when the point is no
// insert send or its channel does not exist.
std::string InsertPath(const cAudioSendPoint* source, bool checkPair)
{
    if (source == nullptr)
        return std::string();
    const int type = int(source->GetSourceType());
    if (IsMixInsertSend(type)) {
        const sChannelStripKey& key = source->GetChannelStripKey();
        const cStageBoxDiscoveryObject* rack = RackDiscovery();
        if (rack == nullptr)
            return std::string();
        const sMixerConfigurationSettings& configuration = rack->GetMixerConfiguration();
        const bool exists = key.mChannelStripType == CST_MAIN
                                ? configuration.IsMainChannelStripNumberValid(key.mChannelStripTypeNumber)
                                : configuration.DoesMixChannelExist(key);
        if (!exists)
            return std::string();
        return NumberedPath("Insert, Mix Channel %02d - Intermediate", int(configuration.GetNumberOfMixChannel(key)) + 1);
    }
    if (type != kInputInsertASend && type != kInputInsertBSend)
        return std::string();
    const int input = int(source->GetSourceNumber());
    // A stereo pair's insert belongs to its left leg.
    if (checkPair && input % 2 != 0 && IsInputPairStereo(input))
        return std::string();
    return NumberedPath(type == kInputInsertBSend ? "Insert 2, Input Channel %02d - Intermediate"
                                                  : "Insert 1, Input Channel %02d - Intermediate",
                        input + 1);
}

} // namespace

void cFXForm::CreateInsertInAssignments(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    QList<sParameterLinkingCommand>& list = strip.mInsertInLinks;
    TraceIfNotEmpty(list, "CreateInsertInAssignments", n);
    cFXUnit* unit = Unit(n);
    if (unit != nullptr && strip.mInsertForm != nullptr) {
        const std::string first = InsertPath(unit->GetSendPointForFirstAudioReceivePoint(), true);
        if (!first.empty())
            list.append(strip.mInsertForm->CreateInsertLinkingCommand(first.c_str()));
        const cAudioReceivePoint* secondInput = unit->GetAudioReceivePoint(1);
        if (unit->IsFXDualMonoInsert() && secondInput != nullptr) {
            const std::string second = InsertPath(secondInput->GetSendPoint(), false);
            if (!second.empty())
                list.append(strip.mInsertForm->CreateInsertSecondLinkingCommand(second.c_str()));
        }
    }
    MakeLinks(list);
}

namespace {

// A strip's meter shown afresh: mono or stereo, then following the point, if it has one.
void RelinkStripMeter(cStereoReadyMeterDriverWrapper* driver, bool stereo, const std::optional<sMeterPoint>& point)
{
    driver->SetStereo(stereo);
    driver->UnlinkMeters();
    if (point)
        cGUIMeteringUtility::LinkToMeteringRepeater(driver, *point);
}

} // namespace

void cFXForm::ResetSendPointMeters(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    cFXUnit* unit = Unit(n);
    if (unit == nullptr || strip.mSendMeterDriver == nullptr)
        return;
    const cAudioSendPoint* source = unit->GetSendPointForFirstAudioReceivePoint();
    const bool stereo = cFXUnit::TreatSourceAsStereo(unit->GetAudioSourceForFirstAudioReceivePoint());
    const int type = source != nullptr ? int(source->GetSourceType()) : -1;
    if (IsInsertSendSource(type)) {
        if (strip.mInsertForm != nullptr) {
            strip.mInsertForm->ResetSendPointMeters(stereo);
            strip.mInsertForm->LinkSendPointMeters(unit, stereo);
        }
        return;
    }
    std::optional<sMeterPoint> point;
    const auto* channel = source != nullptr ? dynamic_cast<const cChannel*>(source->GetParent()) : nullptr;
    // What a unit takes from another unit or from a direct output is metered at the unit's input.
    if (source != nullptr &&
        (source->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT || (channel != nullptr && type == kDirectOutputSource)))
        point = sMeterPoint{stereo ? MT_FX_INPUT_0 : MT_FX_INPUT_2, UBYTE(n)};
    else if (channel != nullptr)
        point = channel->GetMainMeterPoint();
    RelinkStripMeter(strip.mSendMeterDriver, stereo, point);
}

void cFXForm::ResetReceivePointMeters(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    cFXUnit* unit = Unit(n);
    if (unit == nullptr || strip.mReturnMeterDriver == nullptr)
        return;
    const cAudioReceivePoint* target = unit->GetReceivePointForFirstAudioSendPoint();
    const bool stereo = cFXUnit::TreatTargetAsStereo(unit->GetAudioTargetForFirstAudioSendPoint());
    const int type = target != nullptr ? int(target->GetTargetType()) : -1;
    if (IsInsertReturnTarget(type)) {
        if (strip.mInsertForm != nullptr) {
            strip.mInsertForm->ResetReceivePointMeters(stereo);
            strip.mInsertForm->LinkReceivePointMeters(unit, stereo);
        }
        return;
    }
    std::optional<sMeterPoint> point;
    if (const auto* channel = target != nullptr ? dynamic_cast<const cChannel*>(target->GetParent()) : nullptr)
        point = channel->GetMainMeterPoint();
    RelinkStripMeter(strip.mReturnMeterDriver, stereo, point);
}

void cFXForm::MixChannelChanged(cChannel* channel)
{
    if (channel == mCurrentMix.data())
        return;
    disconnect(mCurrentMixNameConnection);
    {
        cMessagesPollLocker lock;
        for (sUnitStrip& strip : mStrips)
            RemoveLinks(strip.mCurrentMixLinks);
        mCurrentMix = channel;
        if (IsCurrentMixChannelTypeRelivantForFXSendLevel()) {
            mCurrentMixNameConnection = connect(channel, &cChannel::ChannelNameChanged, this,
                                                &cFXForm::CurrentMixChannelNameChanged);
            for (int n = 0; n < kNumberOfUnits; ++n)
                CreateCurrentMixSendAssignments(n);
        }
    }
    CurrentMixChannelNameChanged();
    SetCurentMixComponentsVisible();
}

void cFXForm::CurrentMixChannelNameChanged()
{
    const bool relevant = IsCurrentMixChannelTypeRelivantForFXSendLevel();
    const QString type = relevant ? QStringLiteral("%1 %2").arg(mCurrentMix->GetChannelTypeShortName())
                                        .arg(int(mCurrentMix->GetChannelStripKey().mChannelStripTypeNumber) + 1)
                                  : QString();
    const QString name = relevant ? mCurrentMix->GetName() : QString();
    for (sUnitStrip& strip : mStrips) {
        strip.mCurrentMixType->SetText(type);
        strip.mCurrentMixName->SetText(name);
    }
}

void cFXForm::MixerConfigurationChanged(bool ShowRecall)
{
    Q_UNUSED(ShowRecall)
    {
        cMessagesPollLocker lock;
        for (int n = 0; n < kNumberOfUnits; ++n) {
            sUnitStrip& strip = mStrips[size_t(n)];
            ResetSendPointMeters(n);
            ResetReceivePointMeters(n);
            RemoveLinks(strip.mSendLinks);
            CreateDynamicSendAssignments(n);
            RemoveLinks(strip.mReturnLinks);
            CreateDynamicReturnAssignments(n);
            RemoveLinks(strip.mCurrentMixLinks);
            if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
                CreateCurrentMixSendAssignments(n);
            // The insert intermediates were renumbered with the mixes: their old links went with them.
            strip.mInsertInLinks.clear();
            CreateInsertInAssignments(n);
        }
    }
    ResetBottomPanels();
}

// The pairs' stereo flags change what direct outputs and input inserts feed.
void cFXForm::InputConfigurationChanged()
{
    {
        cMessagesPollLocker lock;
        for (int n = 0; n < kNumberOfUnits; ++n) {
            sUnitStrip& strip = mStrips[size_t(n)];
            ResetSendPointMeters(n);
            ResetReceivePointMeters(n);
            RemoveLinks(strip.mSendLinks);
            CreateDynamicSendAssignments(n);
            strip.mInsertInLinks.clear();
            CreateInsertInAssignments(n);
        }
    }
    ResetBottomPanels();
}

const QList<sParameterLinkingCommand>& cFXForm::GetSendLinks(int unit) const
{
    static const QList<sParameterLinkingCommand> none;
    return unit >= 0 && unit < kNumberOfUnits ? mStrips[size_t(unit)].mSendLinks : none;
}

const QList<sParameterLinkingCommand>& cFXForm::GetReturnLinks(int unit) const
{
    static const QList<sParameterLinkingCommand> none;
    return unit >= 0 && unit < kNumberOfUnits ? mStrips[size_t(unit)].mReturnLinks : none;
}

const QList<sParameterLinkingCommand>& cFXForm::GetCurrentMixLinks(int unit) const
{
    static const QList<sParameterLinkingCommand> none;
    return unit >= 0 && unit < kNumberOfUnits ? mStrips[size_t(unit)].mCurrentMixLinks : none;
}

const QList<sParameterLinkingCommand>& cFXForm::GetInsertInLinks(int unit) const
{
    static const QList<sParameterLinkingCommand> none;
    return unit >= 0 && unit < kNumberOfUnits ? mStrips[size_t(unit)].mInsertInLinks : none;
}

std::string cFXForm::SendFaderDriverName(int unit) const
{
    return unit >= 0 && unit < kNumberOfUnits ? std::string(DriverPath(mStrips[size_t(unit)].mSendFaderDriver))
                                              : std::string();
}
