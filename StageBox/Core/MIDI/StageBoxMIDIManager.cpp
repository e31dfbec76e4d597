#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MIDI/StageBoxMIDIControls.h"
#include "StageBox/Core/MIDI/StageBoxMIDIStrips.h"

#include <QDateTime>

constexpr std::array<UBYTE, 5> cStageBoxMIDIManager::kSysExIdentifier;

cStageBoxMIDIManager::cStageBoxMIDIManager(const char* name, cStageBoxMIDIControls* controls,
                                           cNonVolatileStorageManager* storage, const char* sceneManagerName)
    : cMIDIManager(name, nullptr, kNumberOfParameters)
    , mControls(controls)
    , mClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    LoadBaseChannel(storage);
    SetAsMainMIDIManager();
    if (sceneManagerName != nullptr)
        Link(sceneManagerName);
}

cStageBoxMIDIManager::~cStageBoxMIDIManager()
{
    if (mControls != nullptr)
        mControls->RegisterMIDIManager(nullptr);
    Unregister();
}

void cStageBoxMIDIManager::LoadBaseChannel(cNonVolatileStorageManager* storage)
{
    if (storage == nullptr)
        return;
    mStoredFrontSentinel = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
    mStoredBaseChannel = storage->AllocateBBSRAM(sizeof(UBYTE));
    mStoredBackSentinel = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
    if (mStoredFrontSentinel == nullptr || mStoredBaseChannel == nullptr || mStoredBackSentinel == nullptr) {
        mStoredFrontSentinel = nullptr;
        mStoredBaseChannel = nullptr;
        mStoredBackSentinel = nullptr;
        return;
    }
    const bool kept = storage->AreSentinelsCorrect(mStoredFrontSentinel, kStorageFrontSentinel, mStoredBackSentinel,
                                                   kStorageBackSentinel, "MIDI Manager");
    if (kept && *mStoredBaseChannel <= kHighestBaseChannel) {
        SetBaseChannel(*mStoredBaseChannel);
        return;
    }
    SetBaseChannel(kDefaultBaseChannel);
    *mStoredFrontSentinel = kStorageFrontSentinel;
    *mStoredBackSentinel = kStorageBackSentinel;
    StoreBaseChannel();
}

void cStageBoxMIDIManager::StoreBaseChannel()
{
    if (mStoredBaseChannel != nullptr)
        *mStoredBaseChannel = GetMIDIChannel();
}

void cStageBoxMIDIManager::SetAsMainMIDIManager()
{
    if (mControls != nullptr)
        mControls->RegisterMIDIManager(this);
}

void cStageBoxMIDIManager::CreateAssignments(const char* sceneManagerName)
{
    if (sceneManagerName == nullptr) {
        DebugErrTrace(TRACE_HERE, "No scene manager to link the MIDI Manager to");
        return;
    }
    Link(sceneManagerName);
}

void cStageBoxMIDIManager::Link(const char* sceneManagerName)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s to %s", GetName(), sceneManagerName);
        return;
    }
    sParameterLinkingCommand command;
    command.mSourceParam = kSceneManagerRecallParameter;
    command.mDestParam = kSceneRecallParameter;
    command.SetSourcePath(sceneManagerName);
    command.SetDestinationPath(GetName());
    command.mSync = 1;
    builder->AddLinkCommandToList(command, true);
}

const sMixerConfigurationSettings& cStageBoxMIDIManager::Configuration() const
{
    // Without a rack identity no mix exists.
    static const sMixerConfigurationSettings kNoMixes = {};
    return gRKIdentification != nullptr ? gRKIdentification->GetMixerConfiguration() : kNoMixes;
}

bool cStageBoxMIDIManager::MIDIChannelIsValid(UBYTE status) const
{
    return IsChannelInRange(status & 0x0F);
}

bool cStageBoxMIDIManager::IsChannelInRange(UBYTE channel) const
{
    const UBYTE base = GetMIDIChannel();
    return channel >= base && channel < base + StageBoxMIDIStrips::kNumberOfChannels;
}

void cStageBoxMIDIManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kBaseChannelParameter: {
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "MIDI channel without its byte");
            return;
        }
        UBYTE channel = message.GetDataBufferUBYTE(0);
        if (channel > kHighestBaseChannel) {
            DebugErrTrace(TRACE_HERE, "MIDI Channel Out of range");
            channel = 0;
        }
        SetBaseChannel(channel);
        StoreBaseChannel();
        InformOtherObjects(message);
        return;
    }
    case kSceneRecallParameter:
        SceneRecalled(message);
        return;
    case kTempoParameter:
        DebugErrTrace(TRACE_HERE, "The MIDI Manager's tempo is not set from outside");
        return;
    default:
        cMIDIManager::EntrypointMessage(message);
    }
}

void cStageBoxMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod != kTempoParameter) {
        cMIDIManager::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mTempo, 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cStageBoxMIDIManager::ActionTick()
{
    if (IsStopped()) {
        RestFromTicks();
        return;
    }
    cMIDIManager::ActionTick();
    if (mAnythingPending)
        ApplyPending();
    if (mSceneRecallPending)
        RecallPendingScene();
    if (!HasTickWork())
        RestFromTicks();
}

bool cStageBoxMIDIManager::HasTickWork() const
{
    return !IsStopped() && (cMIDIManager::HasTickWork() || mAnythingPending || mSceneRecallPending);
}

void cStageBoxMIDIManager::SceneRecalled(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Scene recall without its scene number");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene >= kNumberOfScenes)
        return; // none, or one of the special scenes: no program names it
    mProgramBank = UBYTE(scene / 128);
    const UBYTE channel = GetMIDIChannel();
    const UBYTE bankSelect[3] = {UBYTE(0xB0 | channel), 0x00, mProgramBank};
    SendOffNodeMessage(bankSelect, sizeof(bankSelect));
    const UBYTE programChange[2] = {UBYTE(0xC0 | channel), UBYTE(scene % 128)};
    SendOffNodeMessage(programChange, sizeof(programChange));
}
