#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"

namespace {
constexpr UBYTE kRunningStatusSysExStart = 0xF0;
constexpr UBYTE kRunningStatusFirstSystemCommon = 0xF1;
constexpr UBYTE kRunningStatusFirstChannelStatus = 0x80;
constexpr UBYTE kRunningStatusFirstOneDataByteStatus = 0xC0;
constexpr UBYTE kRunningStatusLastOneDataByteStatus = 0xDF;
} // namespace

void cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& input, std::vector<UBYTE>& output)
{
    output.clear();
    output.reserve(input.size());
    for (UBYTE byte : input) {
        if (IsSystemRealTime(byte)) {
            // Real-time bytes may sit anywhere, even inside a message, and change nothing.
        } else if (byte == kRunningStatusSysExStart) {
            ForgetRunningStatus(true);
        } else if (byte >= kRunningStatusFirstSystemCommon) {
            ForgetRunningStatus(false);
        } else if (byte >= kRunningStatusFirstChannelStatus) {
            mInSysEx = false;
            mRunningStatus = byte;
            mDataBytesPerMessage =
                (byte >= kRunningStatusFirstOneDataByteStatus && byte <= kRunningStatusLastOneDataByteStatus) ? 1 : 2;
            mDataBytesSinceStatus = 0;
        } else if (!mInSysEx && mRunningStatus != 0) {
            if (mDataBytesSinceStatus >= mDataBytesPerMessage) {
                output.push_back(mRunningStatus);
                mDataBytesSinceStatus = 0;
            }
            ++mDataBytesSinceStatus;
        }
        output.push_back(byte);
    }
}

void cMIDIRunningStatusFixer::ForgetRunningStatus(bool inSysEx)
{
    mInSysEx = inSysEx;
    mRunningStatus = 0;
    mDataBytesPerMessage = -1;
    mDataBytesSinceStatus = 0;
}
