#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

// Values the fader banks' sources share.
namespace BankSwitching {

// The rack's meter source for the main meters and the strips' meters.
constexpr const char* kMeteringRepeater = "Metering Repeater";
// The highest strip type a stored or received assignment may name.
constexpr UBYTE kLastStripType = CST_MIDI_STRIP;
constexpr UBYTE kNumberOfFXUnits = 16;

} // namespace BankSwitching
