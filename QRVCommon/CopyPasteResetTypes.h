#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMetaType>

// A block of channel settings that can be copied, pasted or reset as one: a whole channel, its mix
// assignments or one of its processing blocks. The values are those the QML screens see and the
// surface's request bytes carry, so they never change. The type stays an int so that a value from
// QML outside the range is refused as it is, not folded onto a valid target.
enum eCopyPasteResetTarget : int
{
    NO_TARGET = 0,
    CHANNEL_TARGET = 1,
    MIX_ASSIGNMENTS_TARGET = 2,
    INPUT_DIRECT_OUT_TARGET = 3,
    PREAMP_AND_DIGITAL_ATTENUATOR_TARGET = 4,
    PREAMP_TARGET = 5,
    DIGITAL_ATTENUATOR_TARGET = 6,
    STEREO_IMAGE_TARGET = 7,
    PREAMP_MODEL_TARGET = 8,
    HPF_LPF_TARGET = 9,
    HPF_TARGET = 10,
    LPF_TARGET = 11,
    GATE_TARGET = 12,
    GATE_SC_TARGET = 13,
    CHANNEL_PEQ_TARGET = 14,
    CHANNEL_PEQ_LF_GAIN_TARGET = 15,
    CHANNEL_PEQ_LM_GAIN_TARGET = 16,
    CHANNEL_PEQ_HM_GAIN_TARGET = 17,
    CHANNEL_PEQ_HF_GAIN_TARGET = 18,
    GEQ_TARGET = 19,
    COMPRESSOR_TARGET = 20,
    FX_UNIT_PEQ_TARGET = 21,
    FX_UNIT_PEQ_LF_GAIN_TARGET = 22,
    FX_UNIT_PEQ_LM_GAIN_TARGET = 23,
    FX_UNIT_PEQ_HM_GAIN_TARGET = 24,
    FX_UNIT_PEQ_HF_GAIN_TARGET = 25,
    METERING_BALLISTICS_TARGET = 26,
    DYNAMICS_INSERT_A_TARGET = 27,
    DYNAMICS_INSERT_B_TARGET = 28,
    AMM_PRIORITY_TARGET = 29,
    NUMBER_OF_COPY_PASTE_RESET_TARGETS = 30,
    LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS = NUMBER_OF_COPY_PASTE_RESET_TARGETS
};

// The operation the user has armed; the frames over the controls show while one is pending.
enum eCopyPasteResetTask : int
{
    NO_TASK = 0,
    COPY_TASK = 1,
    PASTE_TASK = 2,
    RESET_TASK = 3,
    LOCAL_NUMBER_OF_TASKS = 4
};

// A refusal, as the linked objects are told it.
enum eCopyPasteResetStatus : UBYTE { COPY_FAILED_STATUS = 1, PASTE_FAILED_STATUS = 3, RESET_FAILED_STATUS = 5 };

// One net object that holds a block's settings.
enum eCopyPasteResetDataType : UBYTE {
    NO_DATA_TYPE = 0,
    PREAMP_DATA = 1,
    DIGITAL_ATTENUATOR_DATA = 2,
    STEREO_IMAGE_DATA = 3,
    PREAMP_MODEL_DATA = 4,
    HPF_DATA = 5,
    LPF_DATA = 6,
    GATE_DATA = 7,
    GATE_SC_DATA = 8,
    GATE_SC_SOURCE_DATA = 9,
    PEQ_DATA = 10,
    PEQ_LF_GAIN_DATA = 11,
    PEQ_LM_GAIN_DATA = 12,
    PEQ_HM_GAIN_DATA = 13,
    PEQ_HF_GAIN_DATA = 14,
    GEQ_DATA = 15,
    COMPRESSOR_DATA = 16,
    COMPRESSOR_SC_SOURCE_DATA = 17,
    DELAY_DATA = 18,
    DIRECT_OUT_DATA = 19,
    MIX_ASSIGNMENTS_DATA = 20,
    MIDI_STRIP_DATA = 21,
    FX_UNIT_PEQ_DATA = 22,
    FX_UNIT_PEQ_LF_GAIN_DATA = 23,
    FX_UNIT_PEQ_LM_GAIN_DATA = 24,
    FX_UNIT_PEQ_HM_GAIN_DATA = 25,
    FX_UNIT_PEQ_HF_GAIN_DATA = 26,
    METERING_DATA = 27,
    DYNAMICS_INSERT_A_DATA = 28,
    DYNAMICS_INSERT_B_DATA = 29,
    AMM_DATA = 30,
    NUMBER_OF_COPY_PASTE_RESET_DATA_TYPES = 31,
};

Q_DECLARE_METATYPE(eCopyPasteResetTarget)
Q_DECLARE_METATYPE(eCopyPasteResetTask)
