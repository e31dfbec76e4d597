#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchTriggerListener.h"
#include "KVNet/Core/DebugTrace.h"

cMIDIMatchBranchNodeEndpoint::cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                                           const std::vector<sMIDIMatchNibble>& nibbles)
    : mListener(listener)
    , mIdentifier(identifier)
    , mNibbles(nibbles)
{
}

void cMIDIMatchBranchNodeEndpoint::TriggerAction(const std::vector<UBYTE>& nibbles) const
{
    if (mListener == nullptr) {
        DebugErrTrace(TRACE_HERE, "MIDI match %d has no listener", mIdentifier);
        return;
    }
    std::vector<UBYTE> bytes;
    bytes.reserve(nibbles.size() / 2);
    // A trailing half byte cannot form a byte and is left out.
    for (size_t index = 0; index + 1 < nibbles.size(); index += 2)
        bytes.push_back(static_cast<UBYTE>((nibbles[index] << 4) | (nibbles[index + 1] & 0x0F)));
    mListener->MIDIMatchTriggered(mIdentifier, bytes);
}

std::string cMIDIMatchBranchNodeEndpoint::GetStringToMatch() const
{
    static const char kMIDIMatchHexDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(mNibbles.size());
    for (const sMIDIMatchNibble& nibble : mNibbles)
        text.push_back(nibble.mWildcard ? '*' : kMIDIMatchHexDigits[nibble.mValue & 0x0F]);
    return text;
}
