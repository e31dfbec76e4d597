#pragma once

#include "KVNet/Core/NetObject.h"

#include <array>

// "Scene Custom MIDI": a string of MIDI bytes stored with every scene and sent to the rack's
// MIDI Manager, which passes it on to every MIDI destination, whenever the scene is recalled.
class cSceneCustomMIDI : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Scene Custom MIDI";
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kSetStringMethod = 1;
    static constexpr UWORD kMIDIOutParameter = 0x1001;
    static constexpr UBYTE kRecordVersion = 1;
    static constexpr UBYTE kMaximumLength = 50;

    // Links the string out to that MIDI manager's off-node MIDI.
    explicit cSceneCustomMIDI(const char* midiManagerName = "MIDI Manager");
    ~cSceneCustomMIDI() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void CreateAssignments(const char* midiManagerName);

    UBYTE GetLength() const { return mLength; }
    const UBYTE* GetBytes() const { return mBytes.data(); }

private:
    // Takes length and bytes at offset; false, and the string kept, when they are refused.
    bool TakeString(const cKVNetMessage& message, int offset);
    void SetStatus(const cKVNetMessage& message);
    void SendStatus(const cKVNetMessage& request);

    UBYTE mLength = 0;
    std::array<UBYTE, kMaximumLength> mBytes = {};
};
