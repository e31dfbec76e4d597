#include "fuzz/Surface/Messages/SurfaceMessageFuzzEntry.h"

#include "KVNet/Core/QueuedDelivery.h"
#include "fuzz/Surface/Messages/IPControllersFuzzEntry.h"
#include "fuzz/Surface/Messages/SurfaceRecordsFuzzEntry.h"
#include "fuzz/Surface/Messages/SurfaceSettingsFuzzEntry.h"
#include "fuzz/Surface/Messages/SurfaceSoftControlsFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentityFiles.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "tests/support/RecordingNetObject.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/Services/MasterMIDIStripMatcher.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/Surface/Core/BankSwitching/RackStandIns.h"
#include "tests/Surface/Core/UserAccessStandIn.h"
#include "tests/support/TemporaryStorageFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr ULONG kDeliveries = 100000;

class cFuzzMirror : public cChannelMapperDiscovery
{
public:
    cFuzzMirror()
        : cChannelMapperDiscovery(kObjectName, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    ~cFuzzMirror() override { Unregister(); }
    void VirtualSoundCheckUpdated() override {}
    void VirtualSoundCheckUpdated(UBYTE) override {}
};

class cFuzzLayout : public cSurfaceHardwareDiscoveryBase
{
public:
    cFuzzLayout() { SetUnitType(UNIT_TYPE_VARO_A); }
};

// This process's discovery on a rack of its own, kept for the whole run as the surface's is.
cStageBoxDiscoveryObject& ConnectedDiscovery()
{
    cDiscovery::Instance()->Connect("", nullptr, true);
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

// The surface's objects, built once: building a board for every input would be most of the run.
struct sSurfaceObjects
{
    sSurfaceObjects()
        : mRackMapper("Channel Mapper", 0x130)
        , mRackOptions("PreAmp Option Manager", 128)
        , mRackIdentity("RK Box Identification", 8)
        , mRackSelectors("Channel Selector Manager", 1)
        , mRackMIDI("MIDI Manager", 1)
        , mIdentity(nullptr, nullptr, UNIT_TYPE_VARO_A, sSurfaceIdentityFiles())
        , mDiscovery(ConnectedDiscovery())
        , mOptions("", nullptr)
        , mCards("Fuzz Option Card Discovery", 2, 1, kCards)
        , mBoard(mLayout, mUSB, false)
    {
        // A long run would otherwise keep every message they were ever sent.
        for (cRecordingNetObject* standIn : {&mRackMapper, &mRackOptions, &mRackIdentity, &mRackSelectors, &mRackMIDI})
            standIn->SetKeepingReceived(false);
    }

    static constexpr UBYTE kCards[2] = {17, 27};
    // The rack objects the mirrors and the discovery link to (the assigns reach 0x1126 of the
    // channel mapper), so that every link is made and none waits: a link to an object that is
    // not there would be sought again at every delivery of every later input.
    cRecordingNetObject mRackMapper;
    cRecordingNetObject mRackOptions;
    cRecordingNetObject mRackIdentity;
    cRecordingNetObject mRackSelectors;
    cRecordingNetObject mRackMIDI;
    cSurfaceIdentification mIdentity;
    // This process's discovery object, which the copy, paste and reset names read too.
    cStageBoxDiscoveryObject& mDiscovery;
    cFuzzMirror mMirror;
    cPreAmpOptionDiscovery mOptions;
    cOptionCardDiscoveryNetObject mCards;
    cFuzzLayout mLayout;
    cUSBManager mUSB{"/dev/kv_processing"};
    cSwitchLEDUSBDriver mBoard;
};

// The fader banks on the same board and rack discovery: the three bank switchers, their manager,
// the channel colours, the DCA strips and the unused strip, with every permission granted so that
// the keys reach what they guard. Targets from kStripModelTargets on choose among them.
constexpr UBYTE kStripModelTargets = 0xC0;
// What a strip model target's element byte chooses, by its remainder: the banks, the manager,
// the colours, the unused strip, the strips of each kind (the quotient their number), the channel
// selector lite; and two that bring the rack a new mixer or input configuration (a record too
// short for one: an expander's status change).
constexpr UBYTE kElementKinds = 16;
constexpr UBYTE kNewMixerConfiguration = 14;
constexpr UBYTE kNewInputConfiguration = 15;

// The storage file of the objects below, which are kept for the process: removed at its exit.
const cTemporaryStorageFile& KeptStorageFile()
{
    static const cTemporaryStorageFile file;
    return file;
}

struct sStripModel
{
    explicit sStripModel(sSurfaceObjects& objects)
    {
        mAccess.GrantAll();
        for (cRecordingNetObject* standIn : {&mSafes, &mNamesColours, &mMIDIOut})
            standIn->SetKeepingReceived(false);
        sMixerConfigurationSettings mixer{};
        mixer.mNumberOfMonoGroups = 2;
        mixer.mNumberOfStereoAuxes = 2;
        mixer.mNumberOfMonoFXSends = 2;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainLRStereo = true;
        mixer.mNumberOfPAFLs = 2;
        cKVNetMessage configuration(12);
        mixer.PackKVNetMessage(configuration, 0);
        objects.mDiscovery.StoreMixerConfiguration(configuration);
        mLeftFaders = std::make_unique<cMotorFaderUSBDriver>(objects.mLayout, mLeftMotorUSB, mStorage, BANK_LEFT);
        mRightFaders = std::make_unique<cMotorFaderUSBDriver>(objects.mLayout, mRightMotorUSB, mStorage, BANK_RIGHT);
        mRotaries = std::make_unique<cRotaryUSBDriver>(objects.mLayout, objects.mUSB, objects.mBoard);
        const cQSnakeStatusManager* const noPorts[3] = {};
        mManager = std::make_unique<cBankSwitcherManager>(objects.mDiscovery, &objects.mBoard,
                                                          std::vector<cDisplayADriver*>(), objects.mLayout, nullptr,
                                                          nullptr, noPorts, noPorts, mStorage);
        mManager->GetSurfaceChannels()->SetChannelMapper(&objects.mMirror);
        mManager->InitialEnquiryComplete(nullptr);
        const cQSnakeStatusManager* const noSlots[2] = {};
        mSelector = std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::kObjectName, &objects.mBoard,
                                                           mRotaries.get(), &objects.mMirror, &objects.mOptions,
                                                           nullptr, noSlots, nullptr);
        mManager->CreateGEQAssignments();
        cCopyPasteResetHelpers::Instance()->SetHelpers(&objects.mMirror, &objects.mLayout,
                                                       nullptr, nullptr, noSlots, noPorts);
        mCopyPaste = std::make_unique<cCopyPasteResetManager>();
        mMixAssignments = std::make_unique<cMixAssignmentsCopyPasteResetManager>(
            mManager.get(), *mManager->GetSurfaceChannels(), objects.mDiscovery.GetInputConfiguration());
        mKeys = std::make_unique<cCopyPasteResetSwitchInterpreter>(objects.mLayout);
    }

    // A configuration the rack reports under the strips: eleven payload bytes, taken when valid.
    void Reconfigure(sSurfaceObjects& objects, const cKVNetMessage& message, bool inputs)
    {
        if (inputs) {
            if (message.GetLength() < sInputConfigurationSettings::GetKVNetMessageLength())
                return;
            objects.mDiscovery.StoreInputStereoConfiguration(message);
            mManager->NewInputConfiguration();
            mSelector->NewInputStereoConfiguration();
            mCopyPaste->NewInputConfiguration();
            mMixAssignments->SetInputConfigurationSettings(objects.mDiscovery.GetInputConfiguration());
            return;
        }
        // A record too short for a configuration is an expander's status change instead, its
        // first byte any location, as the rack's discovery reports it.
        if (message.GetLength() >= 1 && message.GetLength() < sMixerConfigurationSettings::GetKVNetMessageLength()) {
            const eQSnakeLocation location = eQSnakeLocation(message.GetDataBufferUBYTE(0));
            mManager->GetSurfaceChannels()->QSnakeDeviceStatusChanging(location);
            mSelector->QSnakeDeviceStatusChanging(location);
            mManager->GetSurfaceChannels()->QSnakeDeviceStatusChanged(location);
            mSelector->QSnakeDeviceStatusChanged(location);
            return;
        }
        if (message.GetLength() < sMixerConfigurationSettings::GetKVNetMessageLength() ||
            !objects.mDiscovery.StoreMixerConfiguration(message))
            return;
        mManager->NewMixerConfiguration(false);
        mSelector->NewMixerConfiguration();
        mCopyPaste->NewMixerConfiguration();
    }

    UWORD Handle(UBYTE element) const
    {
        const cSurfaceChannels& channels = *mManager->GetSurfaceChannels();
        const cNetObject* object = nullptr;
        const UBYTE number = UBYTE(element / kElementKinds);
        switch (element % kElementKinds) {
        case 0:
        case 1:
        case 2:
            object = mManager->GetBankSwitcher(eBank(element % kElementKinds));
            break;
        case 3:
            object = mManager.get();
            break;
        case 4:
            object = gRegistryRouter->FindObjectByName(cSurfaceChannelColours::kObjectName);
            break;
        case 5:
            object = number == 0 ? channels.GetUnusedStrip()
                                 : channels.GetChannel(CST_MIDI_STRIP, UBYTE((number - 1) % cSurfaceChannels::kNumberOfMIDIStrips));
            break;
        case 6:
            object = channels.GetChannel(CST_DCA, UBYTE(number % NUMBER_OF_DCAS));
            break;
        case 7:
            object = channels.GetChannel(CST_INPUT, number);
            break;
        case 8:
            object = channels.GetChannel(number % 2 != 0 ? CST_STEREO_GROUP : CST_MONO_GROUP, UBYTE(number / 2));
            break;
        case 9: {
            const eChannelStripType kinds[4] = {CST_MONO_AUX, CST_STEREO_AUX, CST_MONO_FX_SEND, CST_STEREO_FX_SEND};
            object = channels.GetChannel(kinds[number % 4], UBYTE(number / 4));
            break;
        }
        case 10: {
            const eChannelStripType kinds[3] = {CST_MAIN, CST_MONO_MATRIX, CST_STEREO_MATRIX};
            object = channels.GetChannel(kinds[number % 3], UBYTE(number / 3));
            break;
        }
        case 11:
            object = channels.GetChannel(CST_FX_RETURN, UBYTE(number % cSurfaceChannels::kNumberOfFXReturns));
            break;
        case 12:
            object = channels.GetChannel(number % 2 != 0 ? CST_STEREO_IEM : CST_MONO_WEDGE, 0);
            break;
        default: {
            const cNetObject* const others[] = {mSelector.get(), mCopyPaste.get(), mMixAssignments.get(), mKeys.get(),
                                                &mMatcher};
            object = others[number % 5];
            break;
        }
        }
        return object != nullptr ? object->GetHandle() : INVALID_HANDLE;
    }

    cUserAccessStandIn mAccess;
    // The rack's objects and the surface's function keys the banks link to, so that no link
    // waits and every delivery ends.
    cRackStandIns mRack;
    cRecordingNetObject mSwitchManager{"Surface Switch Manager", 8};
    // What the MIDI strips link to; the matcher is fuzzed itself, its patterns and its stream.
    cRecordingNetObject mSafes{"Surface Scene Safe Manager", 0x100};
    cRecordingNetObject mNamesColours{"MIDI Strip Name Colour Manager", 0x40};
    cRecordingNetObject mMIDIOut{"Surface MIDI Manager", 4};
    cMasterMIDIStripMatcher mMatcher;
    const cTemporaryStorageFile& mFile = KeptStorageFile();
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x100000, false, true};
    // The board's faders and rotaries, which the banks' positions link to.
    cUSBManager mLeftMotorUSB{"/dev/kv_motor_left"};
    cUSBManager mRightMotorUSB{"/dev/kv_motor_right"};
    std::unique_ptr<cMotorFaderUSBDriver> mLeftFaders;
    std::unique_ptr<cMotorFaderUSBDriver> mRightFaders;
    std::unique_ptr<cRotaryUSBDriver> mRotaries;
    std::unique_ptr<cBankSwitcherManager> mManager;
    std::unique_ptr<cChannelSelectorLite> mSelector;
    std::unique_ptr<cCopyPasteResetManager> mCopyPaste;
    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mMixAssignments;
    std::unique_ptr<cCopyPasteResetSwitchInterpreter> mKeys;
};

// The strip model's records come as the library's methods (a method byte below 20), and its
// parameters reach past 0x10DF: the target's low three bits choose a page of 224 parameters.
UWORD StripModelMethod(UBYTE target, UBYTE method)
{
    if (method < NUMBER_OF_LIBRARY_METHODS)
        return method;
    if (method < 0x20)
        return UWORD(NON_PARAMETER_BASE + method);
    return UWORD(PARAMETER_BASE + (target & 0x07) * 0xE0 + method - 0x20);
}

sStripModel& StripModel(sSurfaceObjects& objects)
{
    static sStripModel* model = [&objects] {
        auto* made = new sStripModel(objects);
        DeliverQueuedUntilSettled(kDeliveries);
        return made;
    }();
    return *model;
}

sSurfaceObjects& Objects()
{
    static sSurfaceObjects* objects = [] {
        auto* made = new sSurfaceObjects;
        DeliverQueuedUntilSettled(kDeliveries);
        return made;
    }();
    return *objects;
}

UWORD TargetHandle(sSurfaceObjects& objects, UBYTE target, UBYTE element)
{
    if (target >= kStripModelTargets)
        return StripModel(objects).Handle(element);
    switch (target % 6) {
    case 0:
        return objects.mIdentity.GetHandle();
    case 1:
        return objects.mDiscovery.GetHandle();
    case 2:
        return objects.mMirror.GetHandle();
    case 3:
        return objects.mOptions.GetHandle();
    case 4:
        return objects.mCards.GetHandle();
    default: {
        const std::vector<std::string>& names = objects.mBoard.GetElementNames();
        const cNetObject* object = gRegistryRouter->FindObjectByName(names[element % names.size()].c_str());
        return object != nullptr ? object->GetHandle() : INVALID_HANDLE;
    }
    }
}

bool Bounded(const char* text)
{
    return std::strlen(text) <= size_t(sNetworkSettings::kTextLength);
}

} // namespace

sSurfaceMessageFuzzOutcome RunSurfaceMessageFuzzInput(const UBYTE* data, size_t size)
{
    sSurfaceMessageFuzzOutcome outcome;
    if (size == 0)
        return outcome;
    if ((data[0] & 1) == 0) {
        sNetworkSettings settings;
        ReadNetworkInterfaces(QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)), settings);
        outcome.mNetworkTextsBounded =
            Bounded(settings.mIPAddress) && Bounded(settings.mSubnetMask) && Bounded(settings.mGateway);
        outcome.mMessages = 1;
        return outcome;
    }
    if ((data[0] & 3) == 3) {
        outcome.mMessages = RunSurfaceRecordsFuzzInput(data + 1, size - 1);
        return outcome;
    }
    if ((data[0] & 31) == 9) {
        outcome.mMessages = RunSurfaceSettingsFuzzInput(data + 1, size - 1);
        return outcome;
    }
    if ((data[0] & 31) == 25) {
        outcome.mMessages = RunIPControllersFuzzInput(data + 1, size - 1);
        return outcome;
    }
    if ((data[0] & 7) == 5) {
        // The user keys link to the fader banks' manager and strips, built first so that their
        // names are not taken by stand-ins.
        StripModel(Objects());
        outcome.mMessages = RunSurfaceSoftControlsFuzzInput(data + 1, size - 1);
        return outcome;
    }
    sSurfaceObjects& objects = Objects();
    size_t offset = 1;
    while (offset + 4 <= size) {
        const UBYTE target = data[offset];
        const UBYTE method = data[offset + 1];
        const UBYTE element = data[offset + 2];
        const size_t length = std::min(size_t(data[offset + 3]), size - offset - 4);
        offset += 4;
        cKVNetMessage message{UWORD(length)};
        if (length != 0)
            message.SetDataBufferBytes(data + offset, int(length), 0);
        offset += length;
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = TargetHandle(objects, target, element);
        message.mSource = INVALID_HANDLE;
        message.mMethod = method < 0x20 ? UWORD(0x100 + method) : UWORD(0x1000 + method - 0x20);
        // Replies and library methods too: answers of the identity arrive as M_REPLY_OK.
        if (method == 0xFF)
            message.mMethod = M_REPLY_OK;
        if (target >= kStripModelTargets) {
            message.mMethod = StripModelMethod(target, method);
            const UBYTE kind = UBYTE(element % kElementKinds);
            if (kind == kNewMixerConfiguration || kind == kNewInputConfiguration) {
                StripModel(objects).Reconfigure(objects, message, kind == kNewInputConfiguration);
                DeliverQueuedUntilSettled(kDeliveries);
                ++outcome.mMessages;
                continue;
            }
        }
        if (message.mDestination == INVALID_HANDLE)
            continue;
        // What reaches the MIDI strip matcher is also the MIDI it hears.
        if (target >= kStripModelTargets && message.mDestination == StripModel(objects).mMatcher.GetHandle()) {
            for (size_t index = 0; index < length; ++index)
                StripModel(objects).mMatcher.ProcessByte(data[offset - length + index]);
        }
        SyscallSendMessage(message);
        DeliverQueuedUntilSettled(kDeliveries);
        ++outcome.mMessages;
    }
    return outcome;
}
