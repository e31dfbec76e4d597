#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <cstddef>
#include <memory>

// One unit of every channel processing block, with the intermediates, the global objects and
// the links they make, on the recording hardware and a storage file. Needs the messaging run
// time (InitialiseSyscall with a system builder) for its whole life.
class cProcessingFuzzRack
{
public:
    // The units an input can address, by its first byte (modulo the count).
    enum eTarget {
        PFT_INPUT_DELAY,
        PFT_PFL_DELAY,
        PFT_DELAY_SETTINGS,
        PFT_FPGA_TRIM,
        PFT_DSP_TRIM,
        PFT_DIRECT_OUTPUT,
        PFT_GLOBAL_DIRECT_OUTPUTS,
        PFT_PREAMP_MODEL,
        PFT_LEFT_STEREO_IMAGE,
        PFT_RIGHT_STEREO_IMAGE,
        PFT_STEREO_IMAGE_INTERMEDIATE,
        PFT_DELAY_INTERMEDIATE,
        PFT_PREAMP_MODEL_INTERMEDIATE,
        PFT_PROCESSING_ORDER,
        PFT_SIGNAL_GENERATOR,
        PFT_GAIN_TRACKING,
        PFT_PARAMETRIC_EQ,
        PFT_LOW_PASS_FILTER,
        PFT_FX_RETURN_EQ,
        PFT_PARAMETRIC_EQ_INTERMEDIATE,
        PFT_PEQ_ATTRIBUTES,
        PFT_HIGH_PASS_FILTER,
        PFT_HIGH_PASS_FILTER_INTERMEDIATE,
        PFT_GATE,
        PFT_GATE_INTERMEDIATE,
        PFT_COMPRESSOR,
        PFT_RIGHT_COMPRESSOR,
        PFT_COMPRESSOR_INTERMEDIATE,
        // Dynamics units 1 and 2 form a stereo pair (the insert sends of a stereo input pair are
        // patched into them); unit 3 is mono.
        PFT_DYNAMICS_UNIT,
        PFT_RIGHT_DYNAMICS_UNIT,
        PFT_MONO_DYNAMICS_UNIT,
        PFT_NUMBER_OF_TARGETS,
    };

    explicit cProcessingFuzzRack(const QString& storagePath);
    ~cProcessingFuzzRack();

    cProcessingFuzzRack(const cProcessingFuzzRack&) = delete;
    cProcessingFuzzRack& operator=(const cProcessingFuzzRack&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }

private:
    std::unique_ptr<sParts> mParts;
};

struct sProcessingFuzzOutcome
{
    // The input was a record sent with method 10 that the unit took: its record read back equals
    // the input's.
    bool mRecordApplied = false;
};

// Input: byte 0 picks the unit, byte 1 the method (10, 14, then each parameter, then commands
// 0x100 to 0x102), the rest is the payload, handed to the unit in a buffer of exactly its length.
// The messages it causes are delivered and two action ticks run; the recording hardware forgets
// its writes afterwards.
sProcessingFuzzOutcome RunProcessingFuzzInput(cProcessingFuzzRack& rack, const UBYTE* data, size_t size);
