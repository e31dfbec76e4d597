#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr int kMk2StatusLinkStride = 12;
constexpr int kRedundancyOffset = 0;
constexpr int kInputSourceOffset = 4;
constexpr int kOutputStartOffset = 8;
constexpr int kLinkSettingsOffset = 16;
constexpr int kLinkSettingsStride = 5;
constexpr int kRateOffsetInLink = 4;

constexpr UBYTE FirstLink(UBYTE pair) { return UBYTE(pair * 2); }
constexpr UBYTE SecondLink(UBYTE pair) { return UBYTE(pair * 2 + 1); }
constexpr UBYTE PairOf(UBYTE link) { return UBYTE(link / 2); }

} // namespace

cPortBPlusMADIMk2UIStatus::cPortBPlusMADIMk2UIStatus(const char* name, const char* cardPath)
    : QObject(nullptr)
    , cNetObject(name, 3, false, false)
{
    connect(this, &cPortBPlusMADIMk2UIStatus::SetMADIStatusSignal, this, &cPortBPlusMADIMk2UIStatus::SetMADIStatus);
    connect(this, &cPortBPlusMADIMk2UIStatus::SetConfigSignal, this, &cPortBPlusMADIMk2UIStatus::SetConfig);
    CreateAssignments(cardPath);
}

cPortBPlusMADIMk2UIStatus::~cPortBPlusMADIMk2UIStatus()
{
    cMessagesPollLocker lock;
    Unregister();
}

void cPortBPlusMADIMk2UIStatus::CreateAssignments(const char* cardPath)
{
    if (cardPath == nullptr || cardPath[0] == '\0')
        return;
    CreateAssignmentsUtility(cardPath, kStatusParam, GetName(), kStatusParam, false, 0, 0);
    CreateAssignmentsUtility(cardPath, kConfigParam, GetName(), kConfigParam, true, 0, 1);
}

void cPortBPlusMADIMk2UIStatus::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kStatusParam)
        Q_EMIT SetMADIStatusSignal(message);
    else if (message.mMethod == kConfigParam)
        Q_EMIT SetConfigSignal(message);
    else
        cNetObject::EntrypointMessage(message);
}

bool cPortBPlusMADIMk2UIStatus::CheckLink(UBYTE link)
{
    if (link < kLinks)
        return true;
    DebugErrTrace(TRACE_HERE, "Link index out of range");
    return false;
}

bool cPortBPlusMADIMk2UIStatus::StatusFlag(UBYTE link, eStatusField field) const
{
    return CheckLink(link) && mLinks[link].mStatus[field];
}

bool cPortBPlusMADIMk2UIStatus::IgnoreFlag(UBYTE link, eIgnore flag) const
{
    return CheckLink(link) && mLinks[link].mIgnore[flag];
}

UBYTE cPortBPlusMADIMk2UIStatus::GetStatusChannelCount(UBYTE link) const
{
    return CheckLink(link) ? mLinks[link].mChannelCount : 0;
}

bool cPortBPlusMADIMk2UIStatus::GetStatusSymbolError(UBYTE link) const { return StatusFlag(link, SYMBOL_ERROR); }
bool cPortBPlusMADIMk2UIStatus::GetStatusSignalOK(UBYTE link) const { return StatusFlag(link, SIGNAL_OK); }
bool cPortBPlusMADIMk2UIStatus::GetStatusClockOK(UBYTE link) const { return StatusFlag(link, CLOCK_OK); }
bool cPortBPlusMADIMk2UIStatus::GetStatusStreamLock(UBYTE link) const { return StatusFlag(link, STREAM_LOCK); }
bool cPortBPlusMADIMk2UIStatus::GetStatusStreamOK(UBYTE link) const { return StatusFlag(link, STREAM_OK); }
bool cPortBPlusMADIMk2UIStatus::GetStatusParityError(UBYTE link) const { return StatusFlag(link, PARITY_ERROR); }
bool cPortBPlusMADIMk2UIStatus::GetStatusParityInverted(UBYTE link) const
{
    return StatusFlag(link, PARITY_INVERTED);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusParityStuckLow(UBYTE link) const
{
    return StatusFlag(link, PARITY_STUCK_LOW);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusParityStuckHigh(UBYTE link) const
{
    return StatusFlag(link, PARITY_STUCK_HIGH);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusValidInverted(UBYTE link) const { return StatusFlag(link, VALID_INVERTED); }
bool cPortBPlusMADIMk2UIStatus::GetStatusActiveInverted(UBYTE link) const
{
    return StatusFlag(link, ACTIVE_INVERTED);
}
bool cPortBPlusMADIMk2UIStatus::GetIgnoreParity(UBYTE link) const { return IgnoreFlag(link, IGNORE_PARITY); }
bool cPortBPlusMADIMk2UIStatus::GetIgnoreValid(UBYTE link) const { return IgnoreFlag(link, IGNORE_VALID); }
bool cPortBPlusMADIMk2UIStatus::GetIgnoreActive(UBYTE link) const { return IgnoreFlag(link, IGNORE_ACTIVE); }
bool cPortBPlusMADIMk2UIStatus::GetIgnoreSymbolErrors(UBYTE link) const
{
    return IgnoreFlag(link, IGNORE_SYMBOL_ERRORS);
}

eRateMode cPortBPlusMADIMk2UIStatus::GetRateMode(UBYTE link) const
{
    return CheckLink(link) ? mLinks[link].mRate : RATE_MODE_48K;
}

UBYTE cPortBPlusMADIMk2UIStatus::GetOutputBlockIndex(UBYTE link) const
{
    return CheckLink(link) ? mLinks[link].mOutputStartBlock : 0;
}

UBYTE cPortBPlusMADIMk2UIStatus::GetInputBlockSource(UBYTE block) const
{
    if (block >= kBlocks) {
        DebugErrTrace(TRACE_HERE, "Input block index out of range");
        return 0;
    }
    return mInputSource[block];
}

bool cPortBPlusMADIMk2UIStatus::GetEnableRedundant(UBYTE pair) const
{
    if (pair >= kLinkPairs) {
        DebugErrTrace(TRACE_HERE, "Link pair index out of range");
        return false;
    }
    return mRedundant[pair];
}

void cPortBPlusMADIMk2UIStatus::EmitStatus(eStatusField field, UBYTE link)
{
    switch (field) {
    case SYMBOL_ERROR: Q_EMIT StatusSymbolErrorChanged(link); break;
    case SIGNAL_OK: Q_EMIT StatusSignalOKChanged(link); break;
    case CLOCK_OK: Q_EMIT StatusClockOKChanged(link); break;
    case STREAM_LOCK: Q_EMIT StatusStreamLockChanged(link); break;
    case STREAM_OK: Q_EMIT StatusStreamOKChanged(link); break;
    case PARITY_ERROR: Q_EMIT StatusParityErrorChanged(link); break;
    case PARITY_INVERTED: Q_EMIT StatusParityInvertedChanged(link); break;
    case PARITY_STUCK_LOW: Q_EMIT StatusParityStuckLowChanged(link); break;
    case PARITY_STUCK_HIGH: Q_EMIT StatusParityStuckHighChanged(link); break;
    case VALID_INVERTED: Q_EMIT StatusValidInvertedChanged(link); break;
    case ACTIVE_INVERTED: Q_EMIT StatusActiveInvertedChanged(link); break;
    case STATUS_FLAGS: break;
    }
}

void cPortBPlusMADIMk2UIStatus::EmitIgnore(eIgnore flag, UBYTE link)
{
    switch (flag) {
    case IGNORE_PARITY: Q_EMIT IgnoreParityChanged(link); break;
    case IGNORE_VALID: Q_EMIT IgnoreValidChanged(link); break;
    case IGNORE_ACTIVE: Q_EMIT IgnoreActiveChanged(link); break;
    case IGNORE_SYMBOL_ERRORS: Q_EMIT IgnoreSymbolErrorsChanged(link); break;
    case IGNORE_FLAGS: break;
    }
}

void cPortBPlusMADIMk2UIStatus::SetMADIStatus(cKVNetMessage message)
{
    if (message.GetLength() != kStatusLength) {
        DebugErrTrace(TRACE_HERE, "Unexpected message length");
        return;
    }
    for (UBYTE link = 0; link < kLinks; ++link) {
        sLink& state = mLinks[link];
        const int offset = 1 + kMk2StatusLinkStride * link;
        const UBYTE count = message.GetDataBufferUBYTE(offset);
        if (count != state.mChannelCount) {
            state.mChannelCount = count;
            Q_EMIT StatusChannelCountChanged(link);
        }
        for (int field = 0; field < STATUS_FLAGS; ++field) {
            const bool on = message.GetDataBufferUBYTE(offset + 1 + field) != 0;
            if (on != state.mStatus[field]) {
                state.mStatus[field] = on;
                EmitStatus(eStatusField(field), link);
            }
        }
    }
}

void cPortBPlusMADIMk2UIStatus::SetConfig(cKVNetMessage message)
{
    if (message.GetLength() != kConfigLength) {
        DebugErrTrace(TRACE_HERE, "Unexpected message length");
        return;
    }
    mApplying = true;
    for (UBYTE pair = 0; pair < kLinkPairs; ++pair) {
        const bool on = message.GetDataBufferUBYTE(kRedundancyOffset + pair) != 0;
        if (on != mRedundant[pair]) {
            mRedundant[pair] = on;
            Q_EMIT EnableRedundantChanged(pair);
        }
    }
    for (UBYTE block = 0; block < kBlocks; ++block) {
        UBYTE source = message.GetDataBufferUBYTE(kInputSourceOffset + block);
        if (source >= kLinks) {
            DebugErrTrace(TRACE_HERE, "Input block %d source link %d out of range", int(block), int(source));
            source = kLinks - 1;
        }
        if (source != mInputSource[block]) {
            mInputSource[block] = source;
            Q_EMIT InputBlockSourceLinkChanged(block);
        }
    }
    for (UBYTE link = 0; link < kLinks; ++link) {
        UBYTE start = message.GetDataBufferUBYTE(kOutputStartOffset + link);
        if (start >= kBlocks) {
            DebugErrTrace(TRACE_HERE, "Link %d output start block %d out of range", int(link), int(start));
            start = kBlocks - 1;
        }
        if (start != mLinks[link].mOutputStartBlock) {
            mLinks[link].mOutputStartBlock = start;
            Q_EMIT OutputStartBlockChanged(link);
        }
    }
    for (UBYTE link = 0; link < kLinks; ++link) {
        sLink& state = mLinks[link];
        const int offset = kLinkSettingsOffset + kLinkSettingsStride * link;
        for (int flag = 0; flag < IGNORE_FLAGS; ++flag) {
            const bool on = message.GetDataBufferUBYTE(offset + flag) != 0;
            if (on != state.mIgnore[flag]) {
                state.mIgnore[flag] = on;
                EmitIgnore(eIgnore(flag), link);
            }
        }
        UBYTE rate = message.GetDataBufferUBYTE(offset + kRateOffsetInLink);
        if (rate >= kRateModes) {
            DebugErrTrace(TRACE_HERE, "Link %d rate mode %d out of range", int(link), int(rate));
            rate = RATE_MODE_96K_SMUX;
        }
        if (rate != state.mRate) {
            state.mRate = eRateMode(rate);
            Q_EMIT RateModeChanged(link);
        }
    }
    mApplying = false;
}

void cPortBPlusMADIMk2UIStatus::SendConfig()
{
    if (mApplying)
        return;
    // A message of its own: the object's scratch message belongs to the syscall thread.
    cKVNetMessage message(kConfigLength);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    message.mMethod = kConfigParam;
    for (int pair = 0; pair < kLinkPairs; ++pair)
        message.SetDataBufferUBYTE(BoolToUBYTE(mRedundant[pair]), kRedundancyOffset + pair);
    for (int block = 0; block < kBlocks; ++block)
        message.SetDataBufferUBYTE(mInputSource[block], kInputSourceOffset + block);
    for (int link = 0; link < kLinks; ++link) {
        const sLink& state = mLinks[link];
        message.SetDataBufferUBYTE(state.mOutputStartBlock, kOutputStartOffset + link);
        const int offset = kLinkSettingsOffset + kLinkSettingsStride * link;
        for (int flag = 0; flag < IGNORE_FLAGS; ++flag)
            message.SetDataBufferUBYTE(BoolToUBYTE(state.mIgnore[flag]), offset + flag);
        message.SetDataBufferUBYTE(UBYTE(state.mRate), offset + kRateOffsetInLink);
    }
    cMessagesPollLocker lock;
    InformOtherObjects(message);
}

void cPortBPlusMADIMk2UIStatus::SetIgnore(UBYTE link, eIgnore flag, bool on)
{
    if (!CheckLink(link) || mLinks[link].mIgnore[flag] == on)
        return;
    mLinks[link].mIgnore[flag] = on;
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetIgnoreParity(UBYTE link, bool on) { SetIgnore(link, IGNORE_PARITY, on); }
void cPortBPlusMADIMk2UIStatus::SetIgnoreValid(UBYTE link, bool on) { SetIgnore(link, IGNORE_VALID, on); }
void cPortBPlusMADIMk2UIStatus::SetIgnoreActive(UBYTE link, bool on) { SetIgnore(link, IGNORE_ACTIVE, on); }
void cPortBPlusMADIMk2UIStatus::SetIgnoreSymbolErrors(UBYTE link, bool on)
{
    SetIgnore(link, IGNORE_SYMBOL_ERRORS, on);
}

bool cPortBPlusMADIMk2UIStatus::RunsAt48k(UBYTE link) const
{
    if (link >= kLinks) {
        DebugErrTrace(TRACE_HERE, "Link index out of range");
        return true;
    }
    return mLinks[link].mRate == RATE_MODE_48K;
}

void cPortBPlusMADIMk2UIStatus::SetBlockSource(UBYTE block, UBYTE link)
{
    if (mInputSource[block] == link)
        return;
    mInputSource[block] = link;
    Q_EMIT InputBlockSourceLinkChanged(block);
}

void cPortBPlusMADIMk2UIStatus::SetOutputStart(UBYTE link, UBYTE block)
{
    if (mLinks[link].mOutputStartBlock == block)
        return;
    mLinks[link].mOutputStartBlock = block;
    Q_EMIT OutputStartBlockChanged(link);
}

void cPortBPlusMADIMk2UIStatus::NormalizeRedundancy(UBYTE pair)
{
    if (mLinks[FirstLink(pair)].mRate == RATE_MODE_48K && !mRedundant[pair]) {
        mRedundant[pair] = true;
        Q_EMIT EnableRedundantChanged(pair);
    }
}

void cPortBPlusMADIMk2UIStatus::NormalizeInputRoutingForRedundantChange(UBYTE pair)
{
    for (UBYTE block = 0; block < kBlocks; ++block)
        if (mInputSource[block] == SecondLink(pair))
            SetBlockSource(block, FirstLink(pair));
}

void cPortBPlusMADIMk2UIStatus::NormalizeOutputRoutingForRedundantChange(UBYTE pair)
{
    if (pair >= kLinkPairs) {
        DebugErrTrace(TRACE_HERE, "Link pair index out of range");
        return;
    }
    if (mRedundant[pair])
        SetOutputStart(SecondLink(pair), mLinks[FirstLink(pair)].mOutputStartBlock);
}

void cPortBPlusMADIMk2UIStatus::NormalizeInputRoutingForRateChange(UBYTE pair)
{
    // Each block of a 48k source takes its partner block along, in this order.
    static constexpr UBYTE kSteps[][2] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}};
    for (const auto& step : kSteps) {
        const UBYTE source = mInputSource[step[0]];
        if (PairOf(source) == pair && RunsAt48k(source) && mInputSource[step[1]] != source)
            SetBlockSource(step[1], source);
    }
}

void cPortBPlusMADIMk2UIStatus::NormalizeOutputRoutingForRateChange(UBYTE pair)
{
    for (UBYTE link : {FirstLink(pair), SecondLink(pair)}) {
        const UBYTE start = mLinks[link].mOutputStartBlock;
        if (mLinks[link].mRate == RATE_MODE_48K && (start & 1) != 0)
            SetOutputStart(link, UBYTE(start - 1));
    }
}

void cPortBPlusMADIMk2UIStatus::SetRateMode(UBYTE pair, UBYTE mode)
{
    if (pair >= kLinkPairs) {
        DebugErrTrace(TRACE_HERE, "Link pair index out of range");
        return;
    }
    if (mode >= kRateModes) {
        DebugErrTrace(TRACE_HERE, "Uknown rate mode");
        return;
    }
    sLink& first = mLinks[FirstLink(pair)];
    sLink& second = mLinks[SecondLink(pair)];
    if (first.mRate == mode && second.mRate == mode)
        return;
    first.mRate = eRateMode(mode);
    second.mRate = eRateMode(mode);
    NormalizeRedundancy(pair);
    if (mRedundant[pair]) {
        NormalizeInputRoutingForRedundantChange(pair);
        NormalizeOutputRoutingForRedundantChange(pair);
    }
    NormalizeInputRoutingForRateChange(pair);
    NormalizeOutputRoutingForRateChange(pair);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetEnableRedundant(UBYTE pair, bool on)
{
    if (pair >= kLinkPairs) {
        DebugErrTrace(TRACE_HERE, "Link pair index out of range");
        return;
    }
    if (on == mRedundant[pair])
        return;
    mRedundant[pair] = on;
    if (mLinks[FirstLink(pair)].mRate == RATE_MODE_48K && !on) {
        // A 48k pair always runs redundant: the form is told to show it on again.
        mRedundant[pair] = true;
        Q_EMIT EnableRedundantChanged(pair);
    }
    NormalizeInputRoutingForRedundantChange(pair);
    NormalizeOutputRoutingForRedundantChange(pair);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetInputBlockSourceLink(UBYTE block, UBYTE link)
{
    if (block >= kBlocks) {
        DebugErrTrace(TRACE_HERE, "Input block index out of range");
        return;
    }
    if (link >= kLinks) {
        DebugErrTrace(TRACE_HERE, "Link index out of range");
        return;
    }
    if (mRedundant[PairOf(link)])
        link = FirstLink(PairOf(link));
    const bool paired = RunsAt48k(link) || RunsAt48k(mInputSource[block]);
    if (paired)
        block = UBYTE(block & ~1);
    if (mInputSource[block] == link)
        return;
    mInputSource[block] = link;
    Q_EMIT InputBlockSourceLinkChanged(block);
    if (paired)
        SetBlockSource(UBYTE(block + 1), link);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetLinkOutputStartBlock(UBYTE link, UBYTE block)
{
    if (block >= kBlocks) {
        DebugErrTrace(TRACE_HERE, "Output block index out of range");
        return;
    }
    if (link >= kLinks) {
        DebugErrTrace(TRACE_HERE, "Link index out of range");
        return;
    }
    const UBYTE pair = PairOf(link);
    const bool redundant = mRedundant[pair];
    if (redundant)
        link = FirstLink(pair);
    if (mLinks[link].mOutputStartBlock == block &&
        (!redundant || mLinks[SecondLink(pair)].mOutputStartBlock == block))
        return;
    mLinks[link].mOutputStartBlock = block;
    Q_EMIT OutputStartBlockChanged(link);
    if (redundant) {
        mLinks[SecondLink(pair)].mOutputStartBlock = block;
        Q_EMIT OutputStartBlockChanged(SecondLink(pair));
    }
    SendConfig();
}

#include "moc_PortBPlusMADIMk2UIStatus.cpp"
