#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <QMetaType>

#include <cstdio>

namespace {

constexpr UWORD kLastMeter = 0x1080;
constexpr UWORD kLastActiveInput = 0x1100;
constexpr UWORD kAttenuationPerOpenMic = 0x1105;
constexpr UWORD kLastPriority = 0x1185;
constexpr UWORD kMode = 0x1186;
constexpr UWORD kHPFFrequency = 0x1187;
constexpr UWORD kLPFFrequency = 0x1188;
constexpr UWORD kChairOverrideGain = 0x1289;
constexpr UWORD kFirstBMO = 0x128A;
constexpr UWORD kLastBMO = 0x128D;
constexpr UWORD kLastMirrored = 0x1313;
// The rack's parameters of 0x1081 to 0x128D are 0x80 lower; from the chair threshold up they
// match; the PAFL source point is the rack's 0x1495.
constexpr UWORD kRackShiftedFirst = 0x1081;
constexpr UWORD kRackShiftedLast = 0x128D;
constexpr UWORD kRackShift = 0x80;
constexpr UWORD kRackMeterSource = 0x1002;
constexpr UWORD kRackPAFLSource = 0x1495;
constexpr UWORD kInputsPerSlotCount = cUIAutoMicMixerManager::kNumberOfSlots;

int InputsPerAMM(UBYTE number)
{
    return kInputsPerSlotCount / number;
}

bool IsAssigned(const sChannelStripKey& key)
{
    return key.mChannelStripType != CST_NONE || key.mChannelStripTypeNumber != 0;
}

int Index(UWORD method)
{
    return method - PARAMETER_BASE;
}

} // namespace

cUIAutoMicMixerManager::cUIAutoMicMixerManager()
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, true, false)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    for (UWORD method = PARAMETER_BASE; method <= kPAFLSource; ++method) {
        switch (method) {
        case kGateDepth:
            mValues[size_t(Index(method))] = SWORD(0xD800);
            break;
        case kHoldTime:
            mValues[size_t(Index(method))] = 150;
            break;
        case kMode:
            mValues[size_t(Index(method))] = 1;
            break;
        case kHPFFrequency:
            mValues[size_t(Index(method))] = 10699;
            break;
        case kLPFFrequency:
            mValues[size_t(Index(method))] = 56622;
            break;
        case kChairOverrideGain:
            mValues[size_t(Index(method))] = SWORD(0xF600);
            break;
        case kChairThreshold:
            mValues[size_t(Index(method))] = 5;
            break;
        default:
            if (method >= kFirstBMO && method <= kLastBMO)
                mValues[size_t(Index(method))] = 1;
        }
    }
    // The meters are the rack's: the packed block comes from its mixer alone, and each input's
    // meter only from the block, never from a sender of its own.
    FollowLinkedSources(kPackedMeters);
    FollowLinkedSources(kFirstMeter, kNumberOfInputs);
    CreateLinks();
}

cUIAutoMicMixerManager::~cUIAutoMicMixerManager()
{
    Unregister();
}

void cUIAutoMicMixerManager::CreateLinks()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the automatic mic mixer", GetName());
        return;
    }
    char rack[sParameterLinkingCommand::kPathSize];
    std::snprintf(rack, sizeof(rack), "%s%s", StageBoxUnitPrefix(), kRackObjectName);
    char meterSources[sParameterLinkingCommand::kPathSize];
    std::snprintf(meterSources, sizeof(meterSources), "%s%s", StageBoxUnitPrefix(), kRackMeterSourcesName);
    auto link = [&](const char* path, UWORD rackParameter, UWORD ownParameter, bool bidirectional) {
        builder->AddLinkCommandToList(CreateLinkingCommand(path, rackParameter, GetName(), ownParameter, bidirectional, 0, 1),
                                      bidirectional);
    };
    link(rack, kPackedMeters, kPackedMeters, false);
    for (UWORD method = kRackShiftedFirst; method <= kRackShiftedLast; ++method)
        link(rack, UWORD(method - kRackShift), method, true);
    for (UWORD method = kChairThreshold; method <= kLastMirrored; ++method)
        link(rack, method, method, true);
    link(meterSources, kRackMeterSource, kMeterSource, true);
    link(rack, kRackPAFLSource, kPAFLSource, true);
}

cUIAutoMicMixerManager::eValueForm cUIAutoMicMixerManager::FormOf(UWORD method)
{
    if ((method >= kFirstMeter && method <= kLastMeter) || method == kGateDepth ||
        (method >= kFirstPriority && method <= kLastPriority) || method == kChairOverrideGain)
        return FORM_GAIN;
    if (method == kHoldTime)
        return FORM_HOLD_TIME;
    if (method == kChairThreshold)
        return FORM_THRESHOLD;
    if (method == kAttenuationPerOpenMic)
        return FORM_BYTE;
    if (method == kHPFFrequency || method == kLPFFrequency)
        return FORM_WORD;
    if ((method >= kFirstActiveInput && method <= kLastActiveInput) || (method >= kMode && method <= kLastMirrored))
        return FORM_BOOL;
    return FORM_NONE;
}

UWORD cUIAutoMicMixerManager::WireLength(eValueForm form)
{
    return form == FORM_BOOL || form == FORM_BYTE ? 1 : 2;
}

SLONG cUIAutoMicMixerManager::KeepForm(eValueForm form, const cKVNetMessage& message)
{
    switch (form) {
    case FORM_GAIN:
        return UWORDToGain(message.GetDataBufferUWORD(0));
    case FORM_BOOL:
        return UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    case FORM_BYTE:
        return message.GetDataBufferUBYTE(0);
    case FORM_HOLD_TIME:
        return message.GetDataBufferUWORD(0) >> 1;
    case FORM_THRESHOLD:
        return (SLONG(message.GetDataBufferUWORD(0)) - 0x8000) / 16;
    default:
        return message.GetDataBufferUWORD(0);
    }
}

void cUIAutoMicMixerManager::WriteWire(eValueForm form, SLONG kept, cKVNetMessage& message)
{
    message.SetLength(WireLength(form));
    switch (form) {
    case FORM_GAIN:
        message.SetDataBufferUWORD(GainToUWORD(GAIN(kept)), 0);
        break;
    case FORM_BOOL:
    case FORM_BYTE:
        message.SetDataBufferUBYTE(UBYTE(kept), 0);
        break;
    case FORM_HOLD_TIME:
        message.SetDataBufferUWORD(UWORD(kept * 2), 0);
        break;
    case FORM_THRESHOLD:
        message.SetDataBufferUWORD(UWORD(UWORD(kept * 16) ^ 0x8000), 0);
        break;
    default:
        message.SetDataBufferUWORD(UWORD(kept), 0);
    }
}

void cUIAutoMicMixerManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    if (!IsOwnParameter(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method) {
    case kPackedMeters:
        UnpackAndForwardMeters(message);
        return;
    case kNumberOfAMMs: {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const UBYTE number = message.GetDataBufferUBYTE(0);
        // As for a local change: another number cannot lay out the slots.
        if (!NumberOfAMMsIsValid(number))
            return;
        {
            std::lock_guard<std::mutex> lock(mDataMutex);
            mNumberOfAMMs = number;
        }
        Q_EMIT NumberOfAMMsChanged(number);
        return;
    }
    case kAssignments:
        SetAMMInputs(message);
        return;
    case kMeterSource:
    case kPAFLSource: {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const UBYTE point = message.GetDataBufferUBYTE(0);
        {
            std::lock_guard<std::mutex> lock(mDataMutex);
            if (method == kMeterSource)
                mMeterSource = eMeterType(point);
            else
                mPAFLSource = point;
        }
        if (method == kMeterSource)
            Q_EMIT AMMMeterSourceChanged(point);
        else
            Q_EMIT AMMInputPAFLSourceChanged(point);
        return;
    }
    default:
        break;
    }
    const eValueForm form = FormOf(method);
    if (!CheckParameterPayloadLength(*this, message, WireLength(form)))
        return;
    mValues[size_t(Index(method))] = KeepForm(form, message);
    InformOtherObjects(message);
}

void cUIAutoMicMixerManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod) || sourceMethod == kPackedMeters || sourceMethod == kNumberOfAMMs ||
        sourceMethod == kAssignments) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    if (sourceMethod == kMeterSource || sourceMethod == kPAFLSource) {
        mMessage.SetLength(1);
        std::lock_guard<std::mutex> lock(mDataMutex);
        mMessage.SetDataBufferUBYTE(sourceMethod == kMeterSource ? UBYTE(mMeterSource) : mPAFLSource, 0);
    } else {
        WriteWire(FormOf(sourceMethod), mValues[size_t(Index(sourceMethod))], mMessage);
    }
    SyscallSendMessage(mMessage);
}

void cUIAutoMicMixerManager::UnpackAndForwardMeters(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kPackedMetersLength))
        return;
    for (int input = 0; input < kNumberOfInputs; ++input) {
        const GAIN gain = message.GetDataBufferSWORD(2 * input);
        SLONG& kept = mValues[size_t(Index(UWORD(kFirstMeter + input)))];
        if (kept == gain)
            continue;
        kept = gain;
        PrepareOwnParameterMessage(UWORD(kFirstMeter + input), 2);
        mMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
        InformOtherObjects(mMessage);
    }
}

// Rests while no local change waits to go out; MarkToSend wakes it for the next tick.
void cUIAutoMicMixerManager::ActionTick()
{
    if (!mToSend.load()) {
        RestFromTicks();
        return;
    }
    std::unique_lock<std::mutex> send(mSendMutex, std::try_to_lock);
    if (!send.owns_lock() || !mToSend.load())
        return;
    std::lock_guard<std::mutex> data(mDataMutex);
    if (mNumberChanged) {
        PrepareOwnParameterMessage(kNumberOfAMMs, 1);
        mMessage.SetDataBufferUBYTE(mNumberOfAMMs, 0);
        InformOtherObjects(mMessage);
        mNumberChanged = false;
    }
    if (mMeterSourceChanged) {
        PrepareOwnParameterMessage(kMeterSource, 1);
        mMessage.SetDataBufferUBYTE(UBYTE(mMeterSource), 0);
        InformOtherObjects(mMessage);
        mMeterSourceChanged = false;
    }
    if (mPAFLSourceChanged) {
        PrepareOwnParameterMessage(kPAFLSource, 1);
        mMessage.SetDataBufferUBYTE(mPAFLSource, 0);
        InformOtherObjects(mMessage);
        mPAFLSourceChanged = false;
    }
    if (mAssignmentsChanged) {
        PrepareOwnParameterMessage(kAssignments, kAssignmentsLength);
        WriteAssignments(mMessage);
        InformOtherObjects(mMessage);
        mAssignmentsChanged = false;
    }
    mToSend = false;
}

void cUIAutoMicMixerManager::WriteAssignments(cKVNetMessage& message) const
{
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        const sChannelStripKey& key = KeyOfSlot(slot);
        message.SetDataBufferUWORD(key.mChannelStripType == CST_INPUT ? UWORD(key.mChannelStripTypeNumber)
                                                                       : kUnassignedSlot,
                                   2 * slot);
    }
}

sChannelStripKey& cUIAutoMicMixerManager::KeyOfSlot(int slot)
{
    const int perAMM = InputsPerAMM(mNumberOfAMMs);
    return mAssignments[size_t(slot / perAMM)][size_t(slot % perAMM)];
}

const sChannelStripKey& cUIAutoMicMixerManager::KeyOfSlot(int slot) const
{
    const int perAMM = InputsPerAMM(mNumberOfAMMs);
    return mAssignments[size_t(slot / perAMM)][size_t(slot % perAMM)];
}

void cUIAutoMicMixerManager::MarkToSend()
{
    {
        std::lock_guard<std::mutex> send(mSendMutex);
        mToSend = true;
    }
    // Local changes come from the GUI thread, without the messages-poll lock.
    WakeForTicksFromAnyThread();
}

void cUIAutoMicMixerManager::SetNumberOfAMMs(UBYTE number)
{
    // Only 1, 2 or 4 mixers divide the 64 inputs: any other number would lay the slots out by
    // zero or past the table.
    if (!NumberOfAMMsIsValid(number))
        return;
    {
        std::lock_guard<std::mutex> lock(mDataMutex);
        if (number == mNumberOfAMMs)
            return;
        mNumberOfAMMs = number;
        mNumberChanged = true;
    }
    MarkToSend();
    Q_EMIT NumberOfAMMsChanged(number);
}

void cUIAutoMicMixerManager::SetAMMMeterSourcePoint(eMeterType point)
{
    {
        std::lock_guard<std::mutex> lock(mDataMutex);
        if (point == mMeterSource)
            return;
        mMeterSource = point;
        mMeterSourceChanged = true;
    }
    MarkToSend();
    Q_EMIT AMMMeterSourceChanged(UBYTE(point));
}

void cUIAutoMicMixerManager::SetAMMInputPAFLSourcePoint(UBYTE point)
{
    {
        std::lock_guard<std::mutex> lock(mDataMutex);
        if (point == mPAFLSource)
            return;
        mPAFLSource = point;
        mPAFLSourceChanged = true;
    }
    MarkToSend();
    Q_EMIT AMMInputPAFLSourceChanged(point);
}

void cUIAutoMicMixerManager::SetAMMInput(eAMMNumber amm, UBYTE input, const sChannelStripKey& key)
{
    PerformInputToAMMAssignTasks({sInputToAMMAssignTask{amm, input, key}});
}

void cUIAutoMicMixerManager::PerformInputToAMMAssignTasks(const QList<sInputToAMMAssignTask>& tasks)
{
    {
        std::lock_guard<std::mutex> lock(mDataMutex);
        for (const sInputToAMMAssignTask& task : tasks) {
            if (task.mAMM >= kMaximumAMMs || task.mInput >= kNumberOfSlots) {
                DebugErrTrace(TRACE_HERE, "Invalid AMM input: AMM %d, input %d", int(task.mAMM), int(task.mInput));
                continue;
            }
            mAssignments[task.mAMM][task.mInput] = task.mKey;
        }
        mAssignmentsChanged = true;
    }
    MarkToSend();
    Q_EMIT AMMInputsChanged();
}

void cUIAutoMicMixerManager::FlushChangesToNetwork()
{
    MarkToSend();
}

bool cUIAutoMicMixerManager::SetAMMInputs(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kAssignmentsLength))
        return false;
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        const UWORD value = message.GetDataBufferUWORD(2 * slot);
        if (value != kUnassignedSlot && value >= kNumberOfInputs) {
            DebugErrTrace(TRACE_HERE, "AMM assignments refused: slot %d names input %d", slot, int(value));
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mDataMutex);
        for (int slot = 0; slot < kNumberOfSlots; ++slot) {
            const UWORD value = message.GetDataBufferUWORD(2 * slot);
            KeyOfSlot(slot) = value == kUnassignedSlot ? sChannelStripKey() : sChannelStripKey{CST_INPUT, UBYTE(value)};
        }
    }
    Q_EMIT AMMInputsChanged();
    return true;
}

UBYTE cUIAutoMicMixerManager::GetNumberOfAMMs() const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    return mNumberOfAMMs;
}

eMeterType cUIAutoMicMixerManager::GetAMMMeterSourcePoint() const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    return mMeterSource;
}

UBYTE cUIAutoMicMixerManager::GetAMMInputPAFLSourcePoint() const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    return mPAFLSource;
}

bool cUIAutoMicMixerManager::NumberOfAMMsIsValid(UBYTE number)
{
    if (number == 1 || number == 2 || number == 4)
        return true;
    DebugErrTrace(TRACE_HERE, "Invalid number of AMMs: %d", int(number));
    return false;
}

bool cUIAutoMicMixerManager::NumberOfAMMsWillUnassignInputs(UBYTE number) const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    const UBYTE current = mNumberOfAMMs;
    if (number == current)
        return false;
    if (!NumberOfAMMsIsValid(number))
        return true;
    if (number > current) {
        // Each mixer keeps fewer inputs: those past the new count go.
        for (int amm = 0; amm < current; ++amm)
            for (int input = InputsPerAMM(number); input < InputsPerAMM(current); ++input)
                if (IsAssigned(mAssignments[size_t(amm)][size_t(input)]))
                    return true;
        return false;
    }
    for (int amm = number; amm < current; ++amm)
        for (int input = 0; input < InputsPerAMM(current); ++input)
            if (IsAssigned(mAssignments[size_t(amm)][size_t(input)]))
                return true;
    return false;
}

cUIAutoMicMixerManager::eAMMNumber cUIAutoMicMixerManager::GetAMMNumberFromIndex(UBYTE slot) const
{
    if (slot >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid AMM channel index: %d", int(slot));
        return AMM_NONE;
    }
    std::lock_guard<std::mutex> lock(mDataMutex);
    return eAMMNumber(slot / InputsPerAMM(mNumberOfAMMs));
}

cUIAutoMicMixerManager::eAMMNumber cUIAutoMicMixerManager::GetAMMNumberFromChannelStrip(const sChannelStripKey& key) const
{
    std::lock_guard<std::mutex> lock(mDataMutex);
    for (int slot = 0; slot < kNumberOfSlots; ++slot)
        if (KeyOfSlot(slot) == key)
            return eAMMNumber(slot / InputsPerAMM(mNumberOfAMMs));
    return AMM_NONE;
}

sChannelStripKey cUIAutoMicMixerManager::GetChannelStripKeyFromIndex(UBYTE slot) const
{
    if (slot >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid AMM channel index: %d", int(slot));
        return sChannelStripKey();
    }
    std::lock_guard<std::mutex> lock(mDataMutex);
    return KeyOfSlot(slot);
}

sChannelStripKey cUIAutoMicMixerManager::GetChannelStripKeyFromAMMChannel(eAMMNumber amm, UBYTE input) const
{
    if (amm >= kMaximumAMMs || input >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid AMM input: AMM %d, input %d", int(amm), int(input));
        return sChannelStripKey();
    }
    std::lock_guard<std::mutex> lock(mDataMutex);
    return mAssignments[amm][input];
}

#include "moc_UIAutoMicMixerManager.cpp"
