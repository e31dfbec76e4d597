#include "fuzz/Common/MIDIMatchFuzzEntry.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchTriggerListener.h"
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"

#include <map>
#include <vector>

namespace {

constexpr UBYTE kMIDIMatchFuzzPatternCountMask = 0x07;
constexpr UBYTE kMIDIMatchFuzzWildcardBit = 0x80;
constexpr UBYTE kMIDIMatchFuzzValueMask = 0x1F;

class cMIDIMatchFuzzReader
{
public:
    cMIDIMatchFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }

    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    std::vector<UBYTE> Rest() const
    {
        return mOffset < mSize ? std::vector<UBYTE>(mData + mOffset, mData + mSize) : std::vector<UBYTE>();
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

// Checks every match against the patterns registered at the time.
class cMIDIMatchFuzzListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        ++mMatches;
        const auto found = mRegistered.find(identifier);
        if (found == mRegistered.end()) {
            mFit = false;
            return;
        }
        const std::vector<sMIDIMatchNibble>& nibbles = found->second;
        if (bytes.size() * 2 != nibbles.size()) {
            mFit = false;
            return;
        }
        for (size_t i = 0; i < nibbles.size(); ++i) {
            const UBYTE nibble = i % 2 == 0 ? UBYTE(bytes[i / 2] >> 4) : UBYTE(bytes[i / 2] & 0x0F);
            if (!nibbles[i].mWildcard && nibbles[i].mValue != nibble)
                mFit = false;
        }
    }

    std::map<int, std::vector<sMIDIMatchNibble>> mRegistered;
    unsigned long mMatches = 0;
    bool mFit = true;
};

std::vector<UBYTE> MIDIMatchFuzzRepairOneByOne(const std::vector<UBYTE>& stream)
{
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> repaired;
    std::vector<UBYTE> chunk;
    for (UBYTE byte : stream) {
        fixer.FixRunningStatus({byte}, chunk);
        repaired.insert(repaired.end(), chunk.begin(), chunk.end());
    }
    return repaired;
}

} // namespace

sMIDIMatchFuzzOutcome RunMIDIMatchFuzzInput(const UBYTE* data, size_t size)
{
    sMIDIMatchFuzzOutcome outcome;
    cMIDIMatchFuzzReader reader(data, size);
    cMIDIMatchFuzzListener listener;
    cMIDIMatchManager manager(&listener);

    const int patterns = reader.Byte() & kMIDIMatchFuzzPatternCountMask;
    for (int identifier = 0; identifier < patterns; ++identifier) {
        sMIDIMatchByteListIdentifier pattern;
        pattern.mIdentifier = identifier;
        const UBYTE count = reader.Byte();
        for (UBYTE n = 0; n < count; ++n) {
            const UBYTE code = reader.Byte();
            sMIDIMatchNibble nibble;
            nibble.mWildcard = (code & kMIDIMatchFuzzWildcardBit) != 0;
            nibble.mValue = nibble.mWildcard ? 0 : UBYTE(code & kMIDIMatchFuzzValueMask);
            pattern.mNibbles.push_back(nibble);
        }
        if (manager.AddMIDIMatchNibbleListIdentifierToTree(pattern)) {
            listener.mRegistered[identifier] = pattern.mNibbles;
            ++outcome.mPatternsRegistered;
        }
    }
    const UBYTE removals = reader.Byte();
    const std::vector<UBYTE> stream = reader.Rest();

    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> repaired;
    fixer.FixRunningStatus(stream, repaired);
    outcome.mSameWhenSplit = MIDIMatchFuzzRepairOneByOne(stream) == repaired;

    const size_t half = repaired.size() / 2;
    for (size_t i = 0; i < repaired.size(); ++i) {
        if (i == half) {
            for (int identifier = 0; identifier < patterns; ++identifier) {
                if ((removals >> identifier & 1) == 0)
                    continue;
                manager.RemoveMIDIMatchIdentifierFromTree(identifier);
                listener.mRegistered.erase(identifier);
            }
        }
        manager.ProcessByte(repaired[i]);
    }
    outcome.mMatches = listener.mMatches;
    outcome.mMatchesFitTheirPatterns = listener.mFit;
    return outcome;
}
