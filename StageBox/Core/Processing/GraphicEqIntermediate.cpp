#include "StageBox/Core/Processing/GraphicEqIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cGraphicEqIntermediate::cGraphicEqIntermediate(const char* name, const char* unitName, const char* secondUnitName)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mUnitName(unitName != nullptr ? unitName : "")
    , mSecondUnitName(secondUnitName != nullptr ? secondUnitName : "")
{
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
        cGraphicEQUnit::DefaultWords(b, mBands[b].mWords);
    CreateAssignments();
}

cGraphicEqIntermediate::~cGraphicEqIntermediate()
{
    Unregister();
}

void cGraphicEqIntermediate::CreateAssignments()
{
    const char* unit = mUnitName.c_str();
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
        CreateAssignmentsUtility(unit, UWORD(cGraphicEQUnit::kFirstFaderMethod + b), GetName(),
                                 UWORD(kFirstFaderMethod + b), true, 0, 0);
    CreateAssignmentsUtility(unit, cGraphicEQUnit::kBypassMethod, GetName(), kBypassMethod, true, 0, 0);
    CreateAssignmentsUtility(unit, cGraphicEQUnit::kTypeMethod, GetName(), kTypeMethod, true, 0, 0);
    CreateAssignmentsUtility(unit, cGraphicEQUnit::kBandCoefficientsMethod, GetName(), kGraphDataMethod, false, 0, 0);
    if (!mSecondUnitName.empty()) {
        const char* second = mSecondUnitName.c_str();
        for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
            CreateAssignmentsUtility(unit, UWORD(cGraphicEQUnit::kFirstBandRelayMethod + b), GetName(),
                                     UWORD(kFirstBandRelayMethod + b), false, 0, 0);
        for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
            CreateAssignmentsUtility(GetName(), UWORD(kFirstBandRelayMethod + b), second,
                                     UWORD(cGraphicEQUnit::kFirstBandRelayMethod + b), false, 0, 0);
        CreateAssignmentsUtility(GetName(), kBypassMethod, second, cGraphicEQUnit::kBypassMethod, false, 0, 0);
        CreateAssignmentsUtility(GetName(), kTypeMethod, second, cGraphicEQUnit::kTypeMethod, false, 0, 0);
        CreateAssignmentsUtility(GetName(), kSettingsMethod, second, cGraphicEQUnit::kSettingsMethod, false, 0, 0);
    }
    CreateAssignmentsUtility(unit, cGraphicEQUnit::kSettingsMethod, GetName(), kSettingsMethod, true, 0, 1);
}

void cGraphicEqIntermediate::PassOnFromSender(const cKVNetMessage& sender, UWORD method)
{
    // The sender's connection and handle make InformOtherObjects skip the unit, which already
    // holds the value: told it back, the unit would recalculate its bands and mark itself changed
    // for a record that applies without recalculation.
    mMessage.mConnectionId = sender.mConnectionId;
    mMessage.mSource = sender.mSource;
    mMessage.mMethod = method;
    InformOtherObjects(mMessage);
}

void cGraphicEqIntermediate::InformGraphInvalidate(const cKVNetMessage& sender)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(0, 0);
    PassOnFromSender(sender, kGraphInvalidateMethod);
}

void cGraphicEqIntermediate::SendGraphData(UBYTE band)
{
    mMessage.SetLength(cGraphicEQUnit::kBandCoefficientsLength);
    mMessage.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < 5; ++i)
        mMessage.SetDataBufferULONG(mBands[band].mWords[i], 1 + 4 * i);
}

void cGraphicEqIntermediate::GraphicSet(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, cGraphicEQUnit::kSettingsLength))
        return;
    bool graphChanged = false;
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        const cGraphicEQUnit::sBand incoming =
            cGraphicEQUnit::ReadBandBlock(message, 2 + cGraphicEQUnit::kBandBlockLength * b);
        if (incoming.mFader != mBands[b].mFader) {
            mBands[b].mFader = incoming.mFader;
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(incoming.mFader, 0);
            PassOnFromSender(message, UWORD(kFirstFaderMethod + b));
        }
        bool wordsChanged = false;
        for (int i = 0; i < 5; ++i)
            wordsChanged = wordsChanged || incoming.mWords[i] != mBands[b].mWords[i];
        if (wordsChanged) {
            for (int i = 0; i < 5; ++i)
                mBands[b].mWords[i] = incoming.mWords[i];
            SendGraphData(b);
            PassOnFromSender(message, kGraphDataMethod);
            graphChanged = true;
        }
    }
    const UBYTE bypass = message.GetDataBufferUBYTE(0);
    if (bypass != mBypass) {
        mBypass = bypass;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(bypass, 0);
        PassOnFromSender(message, kBypassMethod);
        graphChanged = true;
    }
    const UBYTE type = message.GetDataBufferUBYTE(1);
    if (type != mType) {
        mType = type;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(type, 0);
        PassOnFromSender(message, kTypeMethod);
    }
    if (graphChanged)
        InformGraphInvalidate(message);
    InformOtherObjects(message);
}

void cGraphicEqIntermediate::NewBandCoeffData(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, cGraphicEQUnit::kBandCoefficientsLength))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= kGraphicEQNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Graphic EQ band out of range = %d", int(band));
        return;
    }
    bool changed = false;
    for (int i = 0; i < 5; ++i) {
        const ULONG word = message.GetDataBufferULONG(1 + 4 * i);
        changed = changed || word != mBands[band].mWords[i];
        mBands[band].mWords[i] = word;
    }
    if (!changed)
        return;
    InformOtherObjects(message);
    InformGraphInvalidate(message);
}

void cGraphicEqIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kSettingsMethod) {
        GraphicSet(message);
        return;
    }
    if (method == kGraphDataMethod) {
        NewBandCoeffData(message);
        return;
    }
    if (method == kBypassMethod || method == kTypeMethod) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        (method == kBypassMethod ? mBypass : mType) = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    }
    if (method >= kFirstBandRelayMethod && method < kFirstBandRelayMethod + kGraphicEQNumberOfBands) {
        // Only a whole band block goes on to the right leg, which refuses a short one.
        if (CheckParameterPayloadLength(*this, message, cGraphicEQUnit::kBandBlockLength))
            InformOtherObjects(message);
        return;
    }
    if (method >= kFirstFaderMethod && method < kFirstFaderMethod + kGraphicEQNumberOfBands) {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        mBands[method - kFirstFaderMethod].mFader = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cGraphicEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod == kBypassMethod || sourceMethod == kTypeMethod || sourceMethod == kGraphInvalidateMethod) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(
            sourceMethod == kBypassMethod ? mBypass : (sourceMethod == kTypeMethod ? mType : 0), 0);
    } else if (sourceMethod >= kFirstFaderMethod && sourceMethod < kFirstFaderMethod + kGraphicEQNumberOfBands) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mBands[sourceMethod - kFirstFaderMethod].mFader, 0);
    } else if (sourceMethod == kGraphDataMethod) {
        for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
            SendGraphData(b);
            AddressMessageTo(connectionId, handle, destinationMethod);
            SyscallSendMessage(mMessage);
        }
        return;
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
