#include "StageBox/Core/Hardware/RKIdentification.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/NetworkSettings.h"
#include "QRVCommon/Surface/Discovery/UnitTypeSettings.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"


#include <cstdio>
#include <cstring>
#include <string>

cRKIdentification* gRKIdentification = nullptr;

namespace {

constexpr int kNumberOfParameters = 7;
constexpr UBYTE kFlagFromNewLink = 0xFF;
constexpr UWORD kStartSentinel = 25300;
constexpr UWORD kEndSentinel = 4639;

const char* ModelName(SLONG unitType)
{
    static const char* const kModels[] = {"QRVRakoAStagebox", "QRVRakoBStagebox", "QRVRakoCStagebox",
                                          "QRVTeloAStagebox", "QRVTeloBStagebox", "QRVTeloCStagebox",
                                          "QRVRakoZStagebox"};
    if (unitType < 1 || unitType > SLONG(sizeof(kModels) / sizeof(kModels[0]))) {
        DebugErrTrace(TRACE_HERE, "Unknown UnitType: %d", int(unitType));
        return "QRVUnknownStagebox";
    }
    return kModels[unitType - 1];
}

void TraceMixerConfiguration(const char* label, const sMixerConfigurationSettings& c)
{
    char text[256];
    std::snprintf(text, sizeof(text),
                  "%s Mixer Configuration: MG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, MC = %d, "
                  "MSt = %s, P = %d, MM = %d, SM = %d",
                  label, int(c.mNumberOfMonoGroups), int(c.mNumberOfStereoGroups), int(c.mNumberOfMonoFXSends),
                  int(c.mNumberOfStereoFXSends), int(c.mNumberOfMonoAuxes), int(c.mNumberOfStereoAuxes),
                  int(c.mMainMixMode), c.mMainLRStereo ? "true" : "false", int(c.mNumberOfPAFLs),
                  int(c.mNumberOfMonoMatrices), int(c.mNumberOfStereoMatrices));
    DebugDiagnosticTrace(TRACE_HERE, "%s", text);
}

// Surfaces find the rack's identity by its name. A process that builds more than one rack side
// (test benches) gives each further identity a numbered name instead of failing to register it.
std::string IdentityName()
{
    const std::string name = "RK Box Identification";
    if (gRegistryRouter == nullptr || gRegistryRouter->FindObjectByName(name.c_str()) == nullptr)
        return name;
    for (int n = 2;; ++n) {
        const std::string numbered = name + " " + std::to_string(n);
        if (gRegistryRouter->FindObjectByName(numbered.c_str()) == nullptr)
            return numbered;
    }
}

} // namespace

cRKIdentification::cRKIdentification()
    : cRKBoxIdentificationBase(IdentityName().c_str(), kNumberOfParameters)
    , mMixerConfiguration{10, 0, 0, 0, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1}
{
    mUnitType = SLONG(UnitTypeSettings::ReadStoredRackUnitType());
}

cRKIdentification::~cRKIdentification()
{
    Unregister();
}

void cRKIdentification::LoadMixerConfiguration(cNonVolatileStorageManager& storage)
{
    const UWORD mixerLength = sMixerConfigurationSettings::GetKVNetMessageLength();
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredMixerConfiguration = storage.AllocateBBSRAM(mixerLength);
    mStoredInputStereoConfiguration = storage.AllocateBBSRAM(NUMBER_OF_INPUT_PAIRS);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        cKVNetMessage stored(mixerLength);
        stored.SetDataBufferBytes(mStoredMixerConfiguration, mixerLength, 0);
        sMixerConfigurationSettings settings = mMixerConfiguration;
        settings.UnpackKVNetMessage(stored, 0);
        // A stored record no build accepts is as good as none: the defaults stay.
        if (settings.IsValid()) {
            mMixerConfiguration = settings;
            std::memcpy(mInputStereoConfiguration.mIsStereo, mStoredInputStereoConfiguration, NUMBER_OF_INPUT_PAIRS);
        } else {
            DebugErrTrace(TRACE_HERE, "Not a valid mixer configuration");
        }
    }
    StoreConfigurations();
    *mStartSentinel = kStartSentinel;
    *mEndSentinel = kEndSentinel;
}

void cRKIdentification::StoreConfigurations()
{
    if (mStoredMixerConfiguration == nullptr)
        return;
    const UWORD mixerLength = sMixerConfigurationSettings::GetKVNetMessageLength();
    cKVNetMessage packed(mixerLength);
    mMixerConfiguration.PackKVNetMessage(packed, 0);
    packed.GetDataBufferBytes(mStoredMixerConfiguration, mixerLength, 0);
    std::memcpy(mStoredInputStereoConfiguration, mInputStereoConfiguration.mIsStereo, NUMBER_OF_INPUT_PAIRS);
}

void cRKIdentification::SetDSPVersion(const char* text)
{
    std::memset(mDSPVersion, 0, sizeof(mDSPVersion));
    if (text != nullptr)
        std::strncpy(mDSPVersion, text, kDSPVersionLength);
}

void cRKIdentification::SetJumperFlags(const std::array<UBYTE, kNumberOfJumpers>& flags)
{
    for (int n = 0; n < kNumberOfJumpers; ++n)
        mJumpers[n] = flags[n] != 0 ? 1 : 0;
}

void cRKIdentification::SetACDM(cRKIdentificationListener* audioCore)
{
    mAudioCore = audioCore;
    PrepareOwnParameterMessage(kAudioCoreExists, 1);
    mMessage.SetDataBufferUBYTE(mAudioCore != nullptr ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

bool cRKIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    if (!settings.IsValid()) {
        DebugErrTrace(TRACE_HERE, "Not a valid mixer configuration");
        return false;
    }
    if (mMixerConfiguration == settings)
        return false;
    const sMixerConfigurationSettings previous = mMixerConfiguration;
    TraceMixerConfiguration("Old", previous);
    mMixerConfiguration = settings;
    StoreConfigurations();
    TraceMixerConfiguration("New", mMixerConfiguration);
    if (mAudioCore != nullptr)
        mAudioCore->NewMixerConfiguration(previous);
    return true;
}

bool cRKIdentification::SetInputStereoConfiguration(const sIPStereoConfigurationData& pairs)
{
    // A connection's sync sends the pairing it already has: rebuilding for it would delete the
    // input intermediates that every shown form is linked to.
    if (std::memcmp(mInputStereoConfiguration.mIsStereo, pairs.mIsStereo, NUMBER_OF_INPUT_PAIRS) == 0)
        return false;
    const sIPStereoConfigurationData previous = mInputStereoConfiguration;
    mInputStereoConfiguration = pairs;
    StoreConfigurations();
    if (mAudioCore != nullptr)
        mAudioCore->NewInputStereoConfiguration(previous);
    return true;
}

bool cRKIdentification::IsInputPairStereo(UBYTE pair) const
{
    if (pair >= NUMBER_OF_INPUT_PAIRS) {
        DebugErrTrace(TRACE_HERE, "Input pair out of range: %d", int(pair));
        return false;
    }
    return mInputStereoConfiguration.mIsStereo[pair] != 0;
}

void cRKIdentification::GetBoxType(const cKVNetMessage& request)
{
    char text[64];
    const int length = std::snprintf(text, sizeof(text), "%s %s", ModelName(mUnitType), kFirmwareVersion);
    mMessage.SetLength(UWORD(length + 1));
    for (int n = 0; n <= length; ++n)
        mMessage.SetDataBufferUBYTE(UBYTE(text[n]), n);
    ReplyOK(request);
}

void cRKIdentification::GetNetworkSettings(const cKVNetMessage& request)
{
    mMessage.SetLength(sNetworkSettings::kMessageLength);
    sNetworkSettings(mDHCP != 0, mIPAddress, mSubnetMask, mGateway).Pack(mMessage, 0);
    ReplyOK(request);
}

void cRKIdentification::PackMixerConfiguration(UBYTE flag)
{
    const UWORD length = sMixerConfigurationSettings::GetKVNetMessageLength();
    mMessage.SetLength(UWORD(length + 1));
    mMixerConfiguration.PackKVNetMessage(mMessage, 0);
    mMessage.SetDataBufferUBYTE(flag, length);
}

void cRKIdentification::PackInputStereoConfiguration(UBYTE flag)
{
    sInputConfigurationSettings packed;
    std::memcpy(packed.mIsStereo, mInputStereoConfiguration.mIsStereo, NUMBER_OF_INPUT_PAIRS);
    const UWORD length = sInputConfigurationSettings::GetKVNetMessageLength();
    mMessage.SetLength(UWORD(length + 1));
    packed.PackKVNetMessage(mMessage, 0);
    mMessage.SetDataBufferUBYTE(flag, length);
}

// Surfaces and live units send these, so a short payload or a record the rack refuses goes no
// further: passing a refused record on would make every surface rebuild for a configuration the
// rack does not hold.
void cRKIdentification::SetMixerConfigurationFromMessage(cKVNetMessage& message, bool fromLink)
{
    const UWORD length = sMixerConfigurationSettings::GetKVNetMessageLength();
    if (!message.IsInPayload(0, length + 1)) {
        DebugErrTrace(TRACE_HERE, "Mixer configuration refused: %d-byte message", int(message.GetLength()));
        return;
    }
    sMixerConfigurationSettings settings = mMixerConfiguration;
    settings.UnpackKVNetMessage(message, 0);
    if (!settings.IsValid()) {
        DebugErrTrace(TRACE_HERE, "Not a valid mixer configuration");
        return;
    }
    const UBYTE flag = message.GetDataBufferUBYTE(length);
    // Links hear the record first, then the audio core rebuilds for it.
    const sMixerConfigurationSettings previous = mMixerConfiguration;
    const bool changed = !(previous == settings);
    if (fromLink) {
        InformOtherObjects(message);
    } else {
        PrepareOwnParameterMessage(kMixerConfiguration, UWORD(length + 1));
        settings.PackKVNetMessage(mMessage, 0);
        mMessage.SetDataBufferUBYTE(flag, length);
        InformOtherObjects(mMessage);
    }
    if (changed && SetMixerConfiguration(settings) && mSceneListener != nullptr)
        mSceneListener->NewMixerConfiguration(flag != 0);
}

void cRKIdentification::SetInputStereoConfigurationFromMessage(cKVNetMessage& message, bool fromLink)
{
    const UWORD length = sInputConfigurationSettings::GetKVNetMessageLength();
    if (!message.IsInPayload(0, length + 1)) {
        DebugErrTrace(TRACE_HERE, "Input stereo configuration refused: %d-byte message", int(message.GetLength()));
        return;
    }
    sInputConfigurationSettings unpacked;
    unpacked.UnpackKVNetMessage(message, 0);
    const UBYTE flag = message.GetDataBufferUBYTE(length);
    sIPStereoConfigurationData pairs;
    std::memcpy(pairs.mIsStereo, unpacked.mIsStereo, NUMBER_OF_INPUT_PAIRS);
    // Passed on even when it is the pairing held: a show recall waits for the rack's report of
    // the pairing it sent, whether or not that changed anything.
    if (fromLink) {
        InformOtherObjects(message);
    } else {
        PrepareOwnParameterMessage(kInputStereoConfiguration, UWORD(length + 1));
        unpacked.PackKVNetMessage(mMessage, 0);
        mMessage.SetDataBufferUBYTE(flag, length);
        InformOtherObjects(mMessage);
    }
    if (SetInputStereoConfiguration(pairs) && flag == 0 && mSceneListener != nullptr)
        mSceneListener->NewInputStereoConfiguration();
}

void cRKIdentification::GetDSPVersion(const cKVNetMessage& request)
{
    mMessage.SetLength(kDSPVersionLength + 1);
    for (int n = 0; n <= kDSPVersionLength; ++n)
        mMessage.SetDataBufferUBYTE(UBYTE(mDSPVersion[n]), n);
    ReplyOK(request);
}

void cRKIdentification::GetJumperSettings(const cKVNetMessage& request)
{
    mMessage.SetLength(kNumberOfJumpers);
    for (int n = 0; n < kNumberOfJumpers; ++n)
        mMessage.SetDataBufferUBYTE(mJumpers[n], n);
    ReplyOK(request);
}

void cRKIdentification::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kGetDSPVersion:
        GetDSPVersion(message);
        return;
    case kSetMixerConfiguration:
        SetMixerConfigurationFromMessage(message, false);
        return;
    case kMixerConfiguration:
        SetMixerConfigurationFromMessage(message, true);
        return;
    case kSetInputStereoConfiguration:
        SetInputStereoConfigurationFromMessage(message, false);
        return;
    case kInputStereoConfiguration:
        SetInputStereoConfigurationFromMessage(message, true);
        return;
    case kSyncFileSystem:
        SyncFS();
        return;
    case kLoadOfflineExpander:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "Expander to load refused: empty message");
            return;
        }
        if (mExpanderDeviceManager == nullptr) {
            DebugErrTrace(TRACE_HERE, "No expander link to load expander %d", int(message.GetDataBufferUBYTE(0)));
            return;
        }
        mExpanderDeviceManager->LoadOfflineQSnakeDevice(message.GetDataBufferUBYTE(0));
        return;
    case kGetJumperSettings:
        GetJumperSettings(message);
        return;
    case kAudioCoreExists:
        // Only this identity knows whether its audio core exists.
        return;
    default:
        cRKBoxIdentificationBase::EntrypointMessage(message);
        return;
    }
}

void cRKIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kAudioCoreExists:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mAudioCore != nullptr ? 1 : 0, 0);
        break;
    case kMixerConfiguration:
        PackMixerConfiguration(kFlagFromNewLink);
        break;
    case kInputStereoConfiguration:
        PackInputStereoConfiguration(kFlagFromNewLink);
        break;
    default:
        cRKBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
