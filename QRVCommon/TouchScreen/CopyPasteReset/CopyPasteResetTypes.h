#pragma once

#include <QMetaType>

// A block of channel settings that can be copied, pasted or reset as one. The values are those
// the QML screens see, so they never change.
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
    LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS = 30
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

Q_DECLARE_METATYPE(eCopyPasteResetTarget)
Q_DECLARE_METATYPE(eCopyPasteResetTask)
