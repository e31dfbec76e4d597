#pragma once

#include "StageBox/Core/Processing/ProcessingIntermediate.h"

// The link point of a channel's or stereo pair's preamp model: all eleven parameters. The
// right-hand unit of a pair is linked without synchronising.
class cPreampModelIntermediate : public cProcessingIntermediate
{
public:
    cPreampModelIntermediate(const char* name, const char* firstUnit, const char* secondUnit);

    void EntrypointMessage(cKVNetMessage& message) override;

    // Each stores its parameter's copy; false, traced, for a short payload.
    bool NewMode(const cKVNetMessage& message);
    bool NewIn(const cKVNetMessage& message);
    bool NewStage1ValveType(const cKVNetMessage& message);
    bool NewHarmonicGain(const cKVNetMessage& message);
    bool NewStage2ValveType(const cKVNetMessage& message);
    bool NewHiDrive(const cKVNetMessage& message);
    bool NewStage2Bias(const cKVNetMessage& message);
    bool NewHF(const cKVNetMessage& message);
    bool NewOutTrim(const cKVNetMessage& message);
    bool NewSingleStageType(const cKVNetMessage& message);
    bool NewSingleStageDrive(const cKVNetMessage& message);
};
