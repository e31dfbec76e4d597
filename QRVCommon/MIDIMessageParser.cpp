#include "QRVCommon/MIDIMessageParser.h"

#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "KVNet/Core/DebugTrace.h"

namespace {
constexpr UBYTE kSysExStart = 0xF0;
constexpr UBYTE kSysExEnd = 0xF7;
constexpr UBYTE kFirstSystemStatus = 0xF0;
} // namespace

int cMIDIMessageParser::DataBytesFor(UBYTE status)
{
    if (status < 0x80)
        return -1;
    if (status < kFirstSystemStatus) {
        const UBYTE kind = status & 0xF0;
        return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    }
    switch (status) {
    case 0xF1: // time code quarter frame
    case 0xF3: // song select
        return 1;
    case 0xF2: // song position
        return 2;
    default:
        return 0;
    }
}

void cMIDIMessageParser::Reset()
{
    mRunningStatus = 0;
    mDataExpected = 0;
    mDataReceived = 0;
    mInSysEx = false;
    mSysExTooLong = false;
    mSysEx.clear();
}

std::vector<UBYTE> cMIDIMessageParser::UnfinishedSysEx() const
{
    return mInSysEx && !mSysExTooLong ? mSysEx : std::vector<UBYTE>();
}

void cMIDIMessageParser::Parse(const UBYTE* bytes, size_t count, const tMessageHandler& handler)
{
    if (bytes == nullptr)
        return;
    for (size_t index = 0; index < count; ++index) {
        const UBYTE byte = bytes[index];
        if (cMIDIRunningStatusFixer::IsSystemRealTime(byte)) {
            handler(&byte, 1);
            continue;
        }
        if (byte >= 0x80) {
            TakeStatus(byte, handler);
            continue;
        }
        if (mInSysEx) {
            if (mSysEx.size() < kMaximumSysExLength)
                mSysEx.push_back(byte);
            else
                mSysExTooLong = true;
            continue;
        }
        if (mRunningStatus == 0)
            continue; // a data byte with no status to belong to
        if (mDataReceived == mDataExpected) {
            // Running status: the same status again, not written.
            mMessage[0] = mRunningStatus;
            mDataReceived = 0;
        }
        mMessage[1 + mDataReceived++] = byte;
        if (mDataReceived == mDataExpected) {
            handler(mMessage, UWORD(1 + mDataExpected));
            // System common messages take no running status.
            if (mRunningStatus >= kFirstSystemStatus)
                mRunningStatus = 0;
        }
    }
}

void cMIDIMessageParser::TakeStatus(UBYTE status, const tMessageHandler& handler)
{
    if (mInSysEx) {
        mInSysEx = false;
        if (status == kSysExEnd && !mSysExTooLong) {
            mSysEx.push_back(kSysExEnd);
            handler(mSysEx.data(), UWORD(mSysEx.size()));
        } else if (mSysExTooLong) {
            DebugErrTrace(TRACE_HERE, "MIDI system exclusive message longer than %u bytes dropped",
                          unsigned(kMaximumSysExLength));
        }
        mSysEx.clear();
        mSysExTooLong = false;
        if (status == kSysExEnd)
            return;
    }
    if (status == kSysExStart) {
        mRunningStatus = 0;
        mInSysEx = true;
        mSysEx.assign(1, kSysExStart);
        return;
    }
    if (status == kSysExEnd) {
        mRunningStatus = 0; // an end without a start
        return;
    }
    mMessage[0] = status;
    mDataExpected = DataBytesFor(status);
    mDataReceived = 0;
    if (mDataExpected == 0) {
        mRunningStatus = 0;
        handler(mMessage, 1);
        return;
    }
    mRunningStatus = status;
}
