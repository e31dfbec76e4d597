#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

struct sMixerConfigurationSettings;

// The rack's MIDI control map: five MIDI channels from the base channel, each note (or NRPN
// number) of which names one channel strip, and the scaling between MIDI values and levels.
namespace StageBoxMIDIStrips {

constexpr UBYTE kNumberOfChannels = 5;
constexpr UBYTE kNumberOfInputs = 128;
constexpr UBYTE kNumberOfMixes = 64;
constexpr UBYTE kNumberOfDCAs = 32;
constexpr UBYTE kNumberOfDCALevels = 24;
constexpr UBYTE kNumberOfFXReturns = 16;
constexpr UBYTE kNumberOfFXSends = 16;

// The strip at (channel offset 0 to 4, number); CST_NONE when the pair names none.
sChannelStripKey StripAt(UBYTE channelOffset, UBYTE number);
// The channel offset and number of a strip; a strip type outside the map traces and gives 0.
UBYTE ChannelOffsetOf(const sChannelStripKey& strip);
UBYTE NumberOf(const sChannelStripKey& strip);
// Whether the strip exists on a rack of this configuration.
bool IsValid(const sChannelStripKey& strip, const sMixerConfigurationSettings& configuration);
bool IsMix(eChannelStripType type);
bool IsFXSend(eChannelStripType type);
// The other main of a stereo pair (0 and 1, 4 and 5) when the mains are stereo; false otherwise.
bool PairedMain(UBYTE main, const sMixerConfigurationSettings& configuration, UBYTE& other);

// A MIDI value as a level: 0 is off, 1 to 127 span 0x4A81 to 0x89FF.
UWORD LevelFromMIDI(UBYTE value);
// A level as a MIDI value, always 0 to 127.
UBYTE MIDIFromLevel(UWORD level);

} // namespace StageBoxMIDIStrips
