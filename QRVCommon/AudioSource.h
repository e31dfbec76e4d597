#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMetaType>

class cKVNetMessage;

// The kinds of signal a patch can take. Numbers of the stereo bus kinds count sides: stereo
// bus k is 2k (left) and 2k + 1 (right). Stored as 32 bits; one byte on the wire.
enum eAudioSourceType : ULONG {
    SOURCE_LOCAL_INPUT = 0,
    SOURCE_VLX_INPUT = 1,
    SOURCE_IO_PORT_1_INPUT = 2,
    SOURCE_IO_PORT_2_INPUT = 3,
    SOURCE_IO_PORT_3_INPUT = 4,
    SOURCE_QSNAKE_1_INPUT = 5,
    SOURCE_QSNAKE_2_INPUT = 6,
    SOURCE_DIRECT_OUT = 7,
    SOURCE_INSERT_A_SEND = 8,
    SOURCE_INSERT_B_SEND = 9,
    SOURCE_RESERVED_10 = 10,
    SOURCE_RESERVED_11 = 11,
    SOURCE_MONO_GROUP = 12,
    SOURCE_STEREO_GROUP = 13,
    SOURCE_MONO_AUX = 14,
    SOURCE_STEREO_AUX = 15,
    SOURCE_MAIN = 16,
    SOURCE_MONO_MATRIX = 17,
    SOURCE_STEREO_MATRIX = 18,
    SOURCE_PAFL = 19,
    SOURCE_MUTED_CHANNEL = 20,
    SOURCE_MONO_GROUP_INSERT_SEND = 21,
    SOURCE_STEREO_GROUP_INSERT_SEND = 22,
    SOURCE_MONO_AUX_INSERT_SEND = 23,
    SOURCE_STEREO_AUX_INSERT_SEND = 24,
    SOURCE_MAIN_INSERT_SEND = 25,
    SOURCE_MONO_MATRIX_INSERT_SEND = 26,
    SOURCE_STEREO_MATRIX_INSERT_SEND = 27,
    SOURCE_FX_RETURN = 28,
    SOURCE_FX_SEND = 29,
    SOURCE_MONO_WEDGE = 30,
    SOURCE_RESERVED_31 = 31,
    SOURCE_RESERVED_32 = 32,
    SOURCE_STEREO_IEM = 33,
    SOURCE_FPGA_SIGNAL_GENERATOR = 34,
    SOURCE_MIXER_OUTPUT = 35,
    SOURCE_DELAY_UNIT_OUTPUT = 36,
    SOURCE_MONITOR_DSP = 37,
    SOURCE_VIRTUAL_SOUNDCHECK_INPUT = 38,
    SOURCE_DYNAMICS_UNIT = 39,
    SOURCE_INPUT_CHANNEL_FEED = 40,
    SOURCE_IMX6 = 41,

    // The UI model's patching names the same kinds by what the user patches: a source is the
    // output of a thing, the local I/O is the Korvo's, the digital links are Velox and Linx and
    // the dynamics unit is Tessa. These are the rack's kinds under those names, not new kinds.
    SOURCE_KORVO_INPUT = SOURCE_LOCAL_INPUT,
    SOURCE_VELOX_INPUT = SOURCE_VLX_INPUT,
    SOURCE_LINX_12_INPUT = SOURCE_QSNAKE_1_INPUT,
    SOURCE_LINX_34_INPUT = SOURCE_QSNAKE_2_INPUT,
    SOURCE_INPUT_DIRECT_OUTPUT = SOURCE_DIRECT_OUT,
    SOURCE_INPUT_INSERT_SEND_A = SOURCE_INSERT_A_SEND,
    SOURCE_INPUT_INSERT_SEND_B = SOURCE_INSERT_B_SEND,
    SOURCE_MIX_OUTPUT = SOURCE_RESERVED_10,
    SOURCE_MIX_INSERT_SEND = SOURCE_RESERVED_11,
    SOURCE_MONO_GROUP_OUTPUT = SOURCE_MONO_GROUP,
    SOURCE_STEREO_GROUP_OUTPUT = SOURCE_STEREO_GROUP,
    SOURCE_MONO_AUX_OUTPUT = SOURCE_MONO_AUX,
    SOURCE_STEREO_AUX_OUTPUT = SOURCE_STEREO_AUX,
    SOURCE_MAIN_OUTPUT = SOURCE_MAIN,
    SOURCE_MONO_MATRIX_OUTPUT = SOURCE_MONO_MATRIX,
    SOURCE_STEREO_MATRIX_OUTPUT = SOURCE_STEREO_MATRIX,
    SOURCE_PAFL_OUTPUT = SOURCE_PAFL,
    SOURCE_FX_UNIT_OUTPUT = SOURCE_FX_RETURN,
    SOURCE_FX_SEND_OUTPUT = SOURCE_FX_SEND,
    SOURCE_WEDGE_OUTPUT = SOURCE_MONO_WEDGE,
    SOURCE_IEM_OUTPUT = SOURCE_STEREO_IEM,
    SOURCE_MONITOR_DSP_OUTPUT = SOURCE_MONITOR_DSP,
    SOURCE_TESSA_OUTPUT = SOURCE_DYNAMICS_UNIT,
};

constexpr ULONG NUMBER_OF_AUDIO_SOURCE_TYPES = 42;

// The kinds of patch target. The right-hand kinds are derived from the kind before them and
// never travel. The numbers are the rack channel mapper's, which defines this vocabulary: the
// buses' external inputs come before their insert returns. The UI model's patching names every
// kind and never its number, so each point keeps its role whatever the number.
enum eAudioTargetType : ULONG {
    INVALID_TARGET = 0,
    LOCAL_OUTPUT_TARGET = 1,
    VLX_OUTPUT_TARGET = 2,
    IO_PORT_1_OUTPUT_TARGET = 3,
    IO_PORT_2_OUTPUT_TARGET = 4,
    IO_PORT_3_OUTPUT_TARGET = 5,
    QSNAKE_1_OUTPUT_TARGET = 6,
    QSNAKE_2_OUTPUT_TARGET = 7,
    INPUT_CHANNEL_TARGET = 8,
    VIRTUAL_SOUNDCHECK_INPUT_TARGET = 9,
    INSERT_A_RETURN_TARGET = 10,
    INSERT_B_RETURN_TARGET = 11,
    FX_RETURN_CHANNEL_TARGET = 12,
    MONO_GROUP_EXTERNAL_INPUT_TARGET = 13,
    STEREO_GROUP_EXTERNAL_INPUT_TARGET = 14,
    STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET = 15,
    MONO_AUX_EXTERNAL_INPUT_TARGET = 16,
    STEREO_AUX_EXTERNAL_INPUT_TARGET = 17,
    STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET = 18,
    MAIN_EXTERNAL_INPUT_TARGET = 19,
    MONO_MATRIX_EXTERNAL_INPUT_TARGET = 20,
    STEREO_MATRIX_EXTERNAL_INPUT_TARGET = 21,
    STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET = 22,
    MONO_GROUP_INSERT_RETURN_TARGET = 23,
    STEREO_GROUP_INSERT_RETURN_TARGET = 24,
    STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET = 25,
    MONO_AUX_INSERT_RETURN_TARGET = 26,
    STEREO_AUX_INSERT_RETURN_TARGET = 27,
    STEREO_AUX_INSERT_RETURN_RIGHT_TARGET = 28,
    MAIN_INSERT_RETURN_TARGET = 29,
    MONO_MATRIX_INSERT_RETURN_TARGET = 30,
    STEREO_MATRIX_INSERT_RETURN_TARGET = 31,
    STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET = 32,
    FX_UNIT_INPUT_TARGET = 33,
    TALKBACK_INPUT_TARGET = 34,
    PAFL_EXTERNAL_INPUT_TARGET = 35,
    AUVO_OUTPUT_TARGET = 36,
    DYNAMICS_UNIT_INPUT_TARGET = 37,

    // The UI model's patching names: the stereo kinds name their left side, the buses' external
    // inputs are "Ext In" and the local I/O, links and dynamics unit are named as on the front
    // panel. Each is the rack's kind of the same role (note MONO_GROUP_EXT_IN_TARGET is 13 and the
    // insert returns follow it, whatever order the UI's tables list them in).
    KORVO_OUTPUT_TARGET = LOCAL_OUTPUT_TARGET,
    VELOX_OUTPUT_TARGET = VLX_OUTPUT_TARGET,
    LINX_12_OUTPUT_TARGET = QSNAKE_1_OUTPUT_TARGET,
    LINX_34_OUTPUT_TARGET = QSNAKE_2_OUTPUT_TARGET,
    INPUT_CHANNEL_VIRTUAL_TARGET = VIRTUAL_SOUNDCHECK_INPUT_TARGET,
    INPUT_INSERT_RETURN_A_TARGET = INSERT_A_RETURN_TARGET,
    INPUT_INSERT_RETURN_B_TARGET = INSERT_B_RETURN_TARGET,
    FX_RETURN_TARGET = FX_RETURN_CHANNEL_TARGET,
    MONO_GROUP_EXT_IN_TARGET = MONO_GROUP_EXTERNAL_INPUT_TARGET,
    STEREO_GROUP_EXT_IN_LEFT_TARGET = STEREO_GROUP_EXTERNAL_INPUT_TARGET,
    STEREO_GROUP_EXT_IN_RIGHT_TARGET = STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET,
    MONO_AUX_EXT_IN_TARGET = MONO_AUX_EXTERNAL_INPUT_TARGET,
    STEREO_AUX_EXT_IN_LEFT_TARGET = STEREO_AUX_EXTERNAL_INPUT_TARGET,
    STEREO_AUX_EXT_IN_RIGHT_TARGET = STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET,
    MAIN_EXT_IN_TARGET = MAIN_EXTERNAL_INPUT_TARGET,
    MONO_MATRIX_EXT_IN_TARGET = MONO_MATRIX_EXTERNAL_INPUT_TARGET,
    STEREO_MATRIX_EXT_IN_LEFT_TARGET = STEREO_MATRIX_EXTERNAL_INPUT_TARGET,
    STEREO_MATRIX_EXT_IN_RIGHT_TARGET = STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET,
    STEREO_GROUP_INSERT_RETURN_LEFT_TARGET = STEREO_GROUP_INSERT_RETURN_TARGET,
    STEREO_AUX_INSERT_RETURN_LEFT_TARGET = STEREO_AUX_INSERT_RETURN_TARGET,
    STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET = STEREO_MATRIX_INSERT_RETURN_TARGET,
    TALKBACK_TARGET = TALKBACK_INPUT_TARGET,
    PAFL_INPUT_TARGET = PAFL_EXTERNAL_INPUT_TARGET,
    TESSA_INPUT_TARGET = DYNAMICS_UNIT_INPUT_TARGET,
};

// Off; record (the chosen port's outputs carry the input channels' sources); on (switched
// input channels play back from the chosen port). One byte on the wire, 32 bits stored.
enum eVirtualSoundCheckMode : ULONG {
    VirtualSoundCheckOff = 0,
    VirtualSoundCheckRecord = 1,
    VirtualSoundCheckOn = 2,
};

// One patch source: its kind and its 0-based number within the kind. Stored as an 8-byte
// image (type, number, two bytes of padding); on the wire 3 bytes: the type, then the number
// big-endian.
struct sAudioSource
{
    eAudioSourceType mSourceType = SOURCE_MUTED_CHANNEL;
    UWORD mSourceNumber = 0;

    bool operator==(const sAudioSource& other) const
    {
        return mSourceType == other.mSourceType && mSourceNumber == other.mSourceNumber;
    }
    bool operator!=(const sAudioSource& other) const { return !(*this == other); }
};

static_assert(sizeof(sAudioSource) == 8, "a source is stored as an 8-byte image");

// Carried by queued signals on both sides.
Q_DECLARE_METATYPE(sAudioSource)

// One patch target: its kind and its 0-based number within the kind.
struct sAudioTarget
{
    eAudioTargetType mTargetType = INVALID_TARGET;
    UWORD mTargetNumber = 0;

    bool operator==(const sAudioTarget& other) const
    {
        return mTargetType == other.mTargetType && mTargetNumber == other.mTargetNumber;
    }
    bool operator!=(const sAudioTarget& other) const { return !(*this == other); }
};

constexpr UWORD AUDIO_SOURCE_WIRE_LENGTH = 3;

// The caller has checked that the three bytes lie inside the payload.
sAudioSource ReadAudioSource(const cKVNetMessage& message, UWORD offset);
void WriteAudioSource(cKVNetMessage& message, const sAudioSource& source, UWORD offset);

// The send of an insert loop: insert A and B sends of input channels and the bus insert sends.
bool IsInsertSendSource(eAudioSourceType type);
// The outputs of mono buses, which feed both sides of a stereo target as they are.
bool IsMonoBusSource(eAudioSourceType type);
