#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchTriggerListener.h"
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "KVNet/Core/NetObject.h"

#include <map>
#include <memory>
#include <vector>

class cMIDIMatchManager;

// Matches received MIDI against the patterns the MIDI strips set, one per identifier (0 to
// 319): a pattern arrives on setting parameter 0x1000 + k, where the byte 0xFF stands for any
// value, and a match is reported on 0x1140 + k with the value received at the first 0xFF (0 when
// the pattern has none). Both the patterns and the received bytes are compared with running
// status expanded. Runs on the syscall thread.
class cMIDIStripMatcher : public cNetObject, public cMIDIMatchTriggerListener
{
public:
    static constexpr int kNumberOfIdentifiers = 320;
    static constexpr UWORD kSettingParameter = 0x1000;
    static constexpr UWORD kMatchParameter = 0x1140;
    static constexpr UBYTE kVariableByte = 0xFF;

    explicit cMIDIStripMatcher(const char* name);
    ~cMIDIStripMatcher() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override;

    // One received MIDI byte.
    void ProcessByte(UBYTE byte);

protected:
    virtual void MIDISettingMessageReceived(int identifier, const std::vector<UBYTE>& pattern);

private:
    std::unique_ptr<cMIDIMatchManager> mMIDIMatchManager;
    std::map<int, int> mValuePositions;
    cMIDIRunningStatusFixer mRunningStatusFixer;
    std::vector<UBYTE> mFixerInput = std::vector<UBYTE>(1);
    std::vector<UBYTE> mFixerOutput;
};

// "MIDI Strip Matcher": the surface's one matcher, which also keeps every identifier's pattern
// so that an object linking to a setting later is told it.
class cMasterMIDIStripMatcher : public cMIDIStripMatcher
{
public:
    static constexpr const char* kObjectName = "MIDI Strip Matcher";

    cMasterMIDIStripMatcher();
    ~cMasterMIDIStripMatcher() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // The setting form of the identifier's pattern: length, then the bytes; length 0 when unset.
    void PackMIDISettingMessage(int identifier, cKVNetMessage& message) const;

protected:
    void MIDISettingMessageReceived(int identifier, const std::vector<UBYTE>& pattern) override;

private:
    std::map<int, std::vector<UBYTE>> mSettings;
};
