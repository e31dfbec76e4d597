#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"

#include <QColor>

// What the EQ graphs share of their looks and read-outs.
namespace EQGraphLooks {

inline const cKVCCFormat kFrequencyReadoutFormat(cKVCCFormat::FREQ_HZ_COMPACT, cKVCCFormat::NO_DECIMAL_PLACES, true);
inline const cKVCCFormat kGainReadoutFormat(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, true);

// The bands' gain range, +-15 dB in 1/256 dB.
constexpr SWORD kBandGainLimit = 15 * 256;
// How long read-outs stay hidden after a change of the selected channel.
constexpr int kChannelChangeQuietMs = 200;

inline const QColor kBypassedOutline(82, 87, 92);
inline const QColor kBypassedFill(82, 87, 92, 150);

} // namespace EQGraphLooks
