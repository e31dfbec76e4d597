#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperSceneRecord.h"

#include <cstring>

namespace {

constexpr UWORD kVirtualSoundCheckPatchLength = 2 * NUMBER_OF_PATCH_INPUT_CHANNELS * AUDIO_SOURCE_WIRE_LENGTH;

} // namespace

void cChannelMapper::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    mTracking = message.GetDataBufferUBYTE(0) != 0;
    mSceneDirty.Clear();
}

bool cChannelMapper::HasPayload(const cKVNetMessage& message, UWORD length) const
{
    return CheckParameterPayloadLength(*this, message, length);
}

const sAudioSource* cChannelMapper::TableOfMethod(UWORD method, UWORD& count) const
{
    count = 0;
    if (method == kInputPatchMethod) {
        count = NUMBER_OF_PATCH_INPUT_CHANNELS;
        return mInputPatch;
    }
    if (method >= kMixExternalInputPatchBaseMethod && method < kMixExternalInputPatchBaseMethod + NUMBER_OF_MIX_PATCH_KINDS) {
        const UBYTE kind = UBYTE(method - kMixExternalInputPatchBaseMethod);
        count = GetMixPatchKindInfo(eMixPatchKind(kind)).mTableSize;
        return mMixExternalInputs[kind];
    }
    if (method >= kMixInsertReturnPatchBaseMethod && method < kMixInsertReturnPatchBaseMethod + NUMBER_OF_MIX_PATCH_KINDS) {
        const UBYTE kind = UBYTE(method - kMixInsertReturnPatchBaseMethod);
        count = GetMixPatchKindInfo(eMixPatchKind(kind)).mTableSize;
        return mMixInsertReturns[kind];
    }
    if (method >= kIOPortOutputPatchBaseMethod && method < kIOPortOutputPatchBaseMethod + NUMBER_OF_PATCH_IO_PORTS) {
        count = NUMBER_OF_PATCH_IO_PORT_OUTPUTS;
        return mIOPortOutputs[method - kIOPortOutputPatchBaseMethod];
    }
    if (method >= kQSnakeOutputPatchBaseMethod && method < kQSnakeOutputPatchBaseMethod + NUMBER_OF_PATCH_QSNAKE_LINKS) {
        count = NUMBER_OF_PATCH_QSNAKE_OUTPUTS;
        return mQSnakeOutputs[method - kQSnakeOutputPatchBaseMethod];
    }
    switch (method) {
    case kLocalOutputPatchMethod:
        count = NUMBER_OF_PATCH_LOCAL_OUTPUTS;
        return mLocalOutputs;
    case kInsertAReturnPatchMethod:
        count = NUMBER_OF_PATCH_INPUT_CHANNELS;
        return mInsertAReturns;
    case kInsertBReturnPatchMethod:
        count = NUMBER_OF_PATCH_INPUT_CHANNELS;
        return mInsertBReturns;
    case kVLXOutputPatchMethod:
        count = NUMBER_OF_PATCH_VLX_OUTPUTS;
        return mVLXOutputs;
    case kAuvoOutputPatchMethod:
        count = NUMBER_OF_PATCH_AUVO_OUTPUTS;
        return mAuvoOutputs;
    case kFXUnitInputPatchMethod:
        count = NUMBER_OF_PATCH_FX_UNIT_INPUTS;
        return mFXUnitInputs;
    case kTalkbackPatchMethod:
        count = 1;
        return mTalkbackSource;
    case kExternalTalkToPAFLPatchMethod:
        count = NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL;
        return mExternalTalkToPAFL;
    case kDynamicsUnitPatchMethod:
        count = NUMBER_OF_PATCH_DYNAMICS_UNITS;
        return mDynamicsUnitInputs;
    case kiMX6PatchMethod:
        count = NUMBER_OF_PATCH_IMX6_OUTPUTS;
        return miMX6Outputs;
    default:
        return nullptr;
    }
}

UWORD cChannelMapper::PatchTableMessageLength(UWORD method) const
{
    if (method == kVirtualSoundCheckPatchMethod)
        return kVirtualSoundCheckPatchLength;
    UWORD count = 0;
    TableOfMethod(method, count);
    return UWORD(count * AUDIO_SOURCE_WIRE_LENGTH);
}

void cChannelMapper::FillInMessageData(UWORD offset, const sAudioSource* table, UWORD count)
{
    for (UWORD n = 0; n < count; ++n)
        WriteAudioSource(mMessage, table[n], UWORD(offset + n * AUDIO_SOURCE_WIRE_LENGTH));
}

void cChannelMapper::InformObjectsOfChannelPatch(UWORD method, const sAudioSource* table, UWORD count)
{
    PrepareOwnParameterMessage(method, UWORD(count * AUDIO_SOURCE_WIRE_LENGTH));
    FillInMessageData(0, table, count);
    InformOtherObjects(mMessage);
}

void cChannelMapper::AnnounceByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cChannelMapper::InformTableAfterPatch(const cKVNetMessage& received, UWORD method, const sAudioSource* table,
                                           UWORD count)
{
    const UWORD length = method == kVirtualSoundCheckPatchMethod ? kVirtualSoundCheckPatchLength
                                                                 : UWORD(count * AUDIO_SOURCE_WIRE_LENGTH);
    PrepareOwnParameterMessage(method, length);
    if (method == kVirtualSoundCheckPatchMethod) {
        FillInMessageData(0, mVirtualInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS);
        FillInMessageData(UWORD(NUMBER_OF_PATCH_INPUT_CHANNELS * AUDIO_SOURCE_WIRE_LENGTH), mVirtualSoundCheckOutputs,
                   NUMBER_OF_PATCH_INPUT_CHANNELS);
    } else {
        FillInMessageData(0, table, count);
    }
    // Passed on as received when it is what is stored, so its sender is not told it again;
    // otherwise every link, the sender too, learns what is stored instead.
    if (received.GetLength() == length
        && std::memcmp(received.GetDataBufferPointer(), mMessage.GetDataBufferPointer(), length) == 0)
        InformOtherObjects(received);
    else
        InformOtherObjects(mMessage);
}

void cChannelMapper::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        mSceneRecord->SetStatus(message, true);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mSceneRecord->GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        mSceneRecord->SetStatus(message, false);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        mSceneRecord->UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    if (!IsOwnParameter(method) || method == kTalkbackActiveMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HandleTalkbackMessage(message))
        return;

    const UWORD tableLength = PatchTableMessageLength(method);
    if (tableLength > 0 && !HasPayload(message, tableLength))
        return;

    bool checkFX = true;
    if (method == kInputPatchMethod) {
        InputChannelPatch(message);
    } else if (method == kVirtualSoundCheckPatchMethod) {
        VirtualInputChannelPatch(message);
        VirtualSoundCheckOutputPatch(message, UWORD(NUMBER_OF_PATCH_INPUT_CHANNELS * AUDIO_SOURCE_WIRE_LENGTH));
        checkFX = false;
    } else if (method == kLocalOutputPatchMethod) {
        LocalOutputPatch(message);
    } else if (method == kInsertAReturnPatchMethod) {
        IPChannelInsertReturn1Patch(message);
    } else if (method == kInsertBReturnPatchMethod) {
        IPChannelInsertReturn2Patch(message);
    } else if (method == kIOPortOutputPatchBaseMethod) {
        IOModule1OutputPatch(message);
    } else if (method == kIOPortOutputPatchBaseMethod + 1) {
        IOModule2OutputPatch(message);
    } else if (method == kIOPortOutputPatchBaseMethod + 2) {
        IOModule3OutputPatch(message);
    } else if (method == kVLXOutputPatchMethod) {
        VLXOutputPatch(message);
    } else if (method == kQSnakeOutputPatchBaseMethod) {
        QSnake1OutputPatch(message);
    } else if (method == kQSnakeOutputPatchBaseMethod + 1) {
        QSnake2OutputPatch(message);
    } else if (method == kAuvoOutputPatchMethod) {
        AuvoOutputPatch(message);
        checkFX = false;
    } else if (method >= kMixExternalInputPatchBaseMethod
               && method < kMixExternalInputPatchBaseMethod + NUMBER_OF_MIX_PATCH_KINDS) {
        using tHandler = bool (cChannelMapper::*)(const cKVNetMessage&);
        static constexpr tHandler kExternalInputPatches[NUMBER_OF_MIX_PATCH_KINDS] = {
            &cChannelMapper::MonoGroupExternalInputPatch,  &cChannelMapper::StereoGroupExternalInputPatch,
            &cChannelMapper::MonoAuxExternalInputPatch,    &cChannelMapper::StereoAuxExternalInputPatch,
            &cChannelMapper::MainExternalInputPatch,       &cChannelMapper::MonoMatrixExternalInputPatch,
            &cChannelMapper::StereoMatrixExternalInputPatch,
        };
        (this->*kExternalInputPatches[method - kMixExternalInputPatchBaseMethod])(message);
    } else if (method >= kMixInsertReturnPatchBaseMethod
               && method < kMixInsertReturnPatchBaseMethod + NUMBER_OF_MIX_PATCH_KINDS) {
        MixInsertReturnPatch(message, eMixPatchKind(method - kMixInsertReturnPatchBaseMethod));
    } else if (method == kFXUnitInputPatchMethod) {
        RackPatch(message);
    } else if (method == kTalkbackPatchMethod) {
        TalkbackPatch(message);
        checkFX = false;
    } else if (method == kExternalTalkToPAFLPatchMethod) {
        ExternalTalkToPAFLPatch(message);
        checkFX = false;
    } else if (method == kDynamicsUnitPatchMethod) {
        DynamicsUnitPatch(message);
        checkFX = false;
    } else if (method == kiMX6PatchMethod) {
        iMX6Patch(message);
        checkFX = false;
    } else {
        checkFX = false;
        if (method == kRangeStartMethod || method == kRangeEndMethod) {
            if (!HasPayload(message, 2))
                return;
            if (method == kRangeStartMethod)
                SetVirtualSoundCheckRangeStart(message.GetDataBufferUWORD(0));
            else
                SetVirtualSoundCheckRangeEnd(message.GetDataBufferUWORD(0));
            InformOtherObjects(message);
        } else if (method == kRangeEndPairMethod || method == kRangeStartPairMethod) {
            // The channel mapper's own announcements; nothing to take from them.
        } else if (method >= kVirtualInputActiveBaseMethod
                   && method < kVirtualInputActiveBaseMethod + NUMBER_OF_PATCH_INPUT_CHANNELS) {
            if (!HasPayload(message, 1))
                return;
            SetVirtualInputActiveState(UBYTE(method - kVirtualInputActiveBaseMethod),
                                       UBYTEToBool(message.GetDataBufferUBYTE(0)));
            InformOtherObjects(message);
        } else if (method == kVirtualSoundCheckModeMethod) {
            if (!HasPayload(message, 1))
                return;
            // Any byte is kept: a mode other than record or on routes as off.
            SetVirtualSoundCheckMode(eVirtualSoundCheckMode(message.GetDataBufferUBYTE(0)));
            InformOtherObjects(message);
        } else if (method == kSurfaceHeadphonePAFLMethod) {
            SetSurfaceHeadphonePAFLNumber(message);
        } else if (method == kVirtualSoundCheckPortMethod) {
            if (!HasPayload(message, 1))
                return;
            SetVirtualSoundCheckPort(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        } else {
            cNetObject::EntrypointMessage(message);
        }
        return;
    }

    if (checkFX)
        CheckForLongReturnsSendsAndInsertedFX();
    UWORD count = 0;
    const sAudioSource* table = TableOfMethod(method, count);
    InformTableAfterPatch(message, method, table, count);
}

void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    UWORD count = 0;
    const sAudioSource* table = TableOfMethod(sourceMethod, count);
    if (table != nullptr) {
        mMessage.SetLength(UWORD(count * AUDIO_SOURCE_WIRE_LENGTH));
        FillInMessageData(0, table, count);
    } else if (sourceMethod == kVirtualSoundCheckPatchMethod) {
        mMessage.SetLength(kVirtualSoundCheckPatchLength);
        FillInMessageData(0, mVirtualInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS);
        FillInMessageData(UWORD(NUMBER_OF_PATCH_INPUT_CHANNELS * AUDIO_SOURCE_WIRE_LENGTH), mVirtualSoundCheckOutputs,
                   NUMBER_OF_PATCH_INPUT_CHANNELS);
    } else if (sourceMethod == kRangeStartMethod || sourceMethod == kRangeEndMethod) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(sourceMethod == kRangeStartMethod ? UWORD(*mVirtualSoundCheckRangeStart + 1)
                                                                      : UWORD(*mVirtualSoundCheckRangeEnd),
                                    0);
    } else if (sourceMethod == kRangeEndPairMethod || sourceMethod == kRangeStartPairMethod) {
        mMessage.SetLength(5);
        const bool end = sourceMethod == kRangeEndPairMethod;
        mMessage.SetDataBufferUWORD(end ? UWORD(1) : UWORD(*mVirtualSoundCheckRangeStart + 1), 0);
        mMessage.SetDataBufferUWORD(end ? UWORD(*mVirtualSoundCheckRangeEnd) : UWORD(128), 2);
        mMessage.SetDataBufferUBYTE(0, 4);
    } else {
        UBYTE value = 0;
        if (sourceMethod >= kVirtualInputActiveBaseMethod
            && sourceMethod < kVirtualInputActiveBaseMethod + NUMBER_OF_PATCH_INPUT_CHANNELS)
            value = BoolToUBYTE(mVirtualInputActive[sourceMethod - kVirtualInputActiveBaseMethod]);
        else if (sourceMethod == kVirtualSoundCheckModeMethod)
            value = UBYTE(*mVirtualSoundCheckMode);
        else if (sourceMethod == kVirtualSoundCheckPortMethod)
            value = *mVirtualSoundCheckPort;
        else if (sourceMethod >= kTalkbackAssignBaseMethod
                 && sourceMethod < kTalkbackAssignBaseMethod + NUMBER_OF_PATCH_MIX_NUMBERS)
            value = BoolToUBYTE(mTalkbackAssigns[sourceMethod - kTalkbackAssignBaseMethod]);
        else if (sourceMethod == kTalkSwitch1Method || sourceMethod == kTalkSwitch2Method)
            value = BoolToUBYTE(mTalkSwitch[sourceMethod - kTalkSwitch1Method]);
        else if (sourceMethod == kTalkbackActiveMethod)
            value = BoolToUBYTE(GetTalkbackActive());
        else if (sourceMethod >= kSignalGeneratorAssignBaseMethod
                 && sourceMethod < kSignalGeneratorAssignBaseMethod + NUMBER_OF_PATCH_MIX_NUMBERS)
            value = BoolToUBYTE(mSignalGeneratorAssigns[sourceMethod - kSignalGeneratorAssignBaseMethod]);
        else if (sourceMethod >= kFXShortReturnBaseMethod && sourceMethod < kFXShortReturnBaseMethod + kNumberOfFXUnits)
            value = BoolToUBYTE(mFXHasShortReturn[sourceMethod - kFXShortReturnBaseMethod]);
        else if (sourceMethod >= kFXShortSendBaseMethod && sourceMethod < kFXShortSendBaseMethod + kNumberOfFXUnits)
            value = BoolToUBYTE(mFXHasShortSend[sourceMethod - kFXShortSendBaseMethod]);
        else {
            cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
