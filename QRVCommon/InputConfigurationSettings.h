#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class QTextStream;

// The input channels are configured in adjacent pairs: pair i is inputs 2i and 2i + 1.
constexpr int NUMBER_OF_INPUT_PAIRS = 64;

// The input stereo configuration as holders keep it: one byte per input pair, non-zero when the
// pair works as one stereo channel (writers use 0 and 1). Copied as a plain 64-byte block.
struct sIPStereoConfigurationData
{
    UBYTE mIsStereo[NUMBER_OF_INPUT_PAIRS] = {};

    // Raw bytes are compared, so 1 and 2 differ although both mean stereo.
    bool operator!=(const sIPStereoConfigurationData& other) const;
};

// The same 64 bytes as they are exchanged: in messages and as the show's input configuration
// file.
struct sInputConfigurationSettings
{
    UBYTE mIsStereo[NUMBER_OF_INPUT_PAIRS] = {};

    // Raw bytes are compared.
    bool operator==(const sInputConfigurationSettings& other) const;
    bool operator!=(const sInputConfigurationSettings& other) const { return !(*this == other); }

    static UWORD GetKVNetMessageLength() { return NUMBER_OF_INPUT_PAIRS; }
    // Both return offset + 64. When the 64 bytes do not lie inside the message's payload (whose
    // length is the caller's) nothing is written or read, the refusal is traced and the offset
    // comes back unchanged.
    UWORD PackKVNetMessage(cKVNetMessage& message, UWORD offset) const;
    UWORD UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset);
};

// The text form: a version line "1", then one line per pair with the byte in decimal.
QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings);
// Another version leaves the record as it was. A value line that is not a number, or is
// missing, reads as 0 (mono); a number keeps only its low byte.
QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings);
