#include "tests/StageBox/MIDIOutput.h"

#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

namespace {
constexpr size_t kMIDIOutputRoom = 1 << 16;
constexpr size_t kMIDIOutputMessages = 4096;
} // namespace

cMIDIOutput::cMIDIOutput(cKVNetTestSystem& system, cStageBoxMIDIManager& manager)
    : cNetObject("MIDI Output Recorder", 2, false, false)
    , mSystem(system)
{
    mBytes.reserve(kMIDIOutputRoom);
    mLengths.reserve(kMIDIOutputMessages);
    mSystem.DeliverAll();
    AddListener(mSystem, manager, cMIDIManager::kOffNodeMIDIParameter, *this, cMIDIManager::kOffNodeMIDIParameter,
                false);
}

cMIDIOutput::~cMIDIOutput()
{
    Unregister();
}

void cMIDIOutput::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cMIDIManager::kOffNodeMIDIParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE* bytes = message.GetDataBufferPointer();
    if (bytes == nullptr || mBytes.size() + message.GetLength() > kMIDIOutputRoom || mLengths.size() == kMIDIOutputMessages)
        return;
    mBytes.insert(mBytes.end(), bytes, bytes + message.GetLength());
    mLengths.push_back(message.GetLength());
}

std::vector<std::vector<UBYTE>> cMIDIOutput::Messages()
{
    mSystem.DeliverAll();
    std::vector<std::vector<UBYTE>> messages;
    size_t start = 0;
    for (size_t length : mLengths) {
        messages.emplace_back(mBytes.begin() + long(start), mBytes.begin() + long(start + length));
        start += length;
    }
    return messages;
}

void cMIDIOutput::Clear()
{
    mSystem.DeliverAll();
    mBytes.clear();
    mLengths.clear();
}

std::vector<UBYTE> MIDIMute(UBYTE channel, UBYTE note, bool mute)
{
    return {UBYTE(0x90 | channel), note, UBYTE(mute ? 0x7F : 0x3F), note, 0x00};
}

std::vector<UBYTE> MIDINRPN(UBYTE channel, UBYTE number, UBYTE parameter, UBYTE value)
{
    return {UBYTE(0xB0 | channel), 99, number, 98, parameter, 6, value};
}

std::vector<UBYTE> MIDISendLevel(UBYTE channel, UBYTE number, UBYTE destinationChannel, UBYTE destinationNumber,
                                 UBYTE value)
{
    std::vector<UBYTE> bytes = {0xF0};
    bytes.insert(bytes.end(), cStageBoxMIDIManager::kSysExIdentifier.begin(),
                 cStageBoxMIDIManager::kSysExIdentifier.end());
    bytes.insert(bytes.end(), {0x01, 0x00, channel, 13, number, destinationChannel, destinationNumber, value, 0xF7});
    return bytes;
}
