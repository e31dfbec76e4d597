#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

#include <cstdint>

// The reverbs "Classic", "Hall", "EMT" and "Room": one DSP program whose reflection words each
// program fills with its own model, and the decay, level, echo, shape, diffusion and
// modulation words they share.
class cFXReverbFamily : public cFXEffectFamily
{
public:
    // How long the return stays muted before the reflection words are rewritten.
    static constexpr int64_t kReflectionWaitMs = 160;

    // Parameter types of the reverb programs.
    enum eReverbParameterType : ULONG
    {
        kTypePredelay = 1,
        kTypeDecayTime = 2,
        kTypeSourceDiffusion = 6,
        kTypeSize = 7,
        kTypeShape = 8,
        kTypeRefDetail = 9,
        kTypeDiffusion = 10,
        kTypeLevel = 11,
        kTypeEchoTime = 12,
        kTypeLFDecay = 13,
        kTypeColour = 14,
        kTypeModDepth = 18,
        kTypeModSpeed = 19,
        kTypeDecayDelay = 20,
        kTypeEMTDecayTime = 21,
    };

    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void Decay();
    void Levels();
    void EchoTimes();
    void Shape();
    void RefDetail();
    void DecayDiffusion();
    void SourceDiffusion();
    void RevModulation();

    void ReflectionModelPlate();
    void ReflectionModelHall();
    void ReflectionModelEMT();
    void ReflectionModelRoom();

    // True while a reflection rewrite must wait: the first call mutes the return and starts
    // the wait, later calls answer true until the wait is over.
    bool ParameterStateMachineIsWaiting();
    // The wait alone; when it is over, this unit's program is stopped for the rewrite.
    bool ReflectionModelStartServices();

private:
    struct sTap;

    // A tap below 8190 samples writes its length and gain, a longer one zero to both; answers
    // whether it was written.
    bool SizeLimitedLoad(UWORD lengthWord, UWORD gainWord, SLONG length, SLONG gain);
    void WriteDiffuser(UWORD totalWord, const SLONG lengths[4]);
    void WriteTaps(const sTap* taps, int count);
    void FinishReflections(const SLONG outputDiffuser[4]);
    void ClearReflectionConfiguration();
    int PredelaySamples(ULONG subType);
    int SizeStep(ULONG subType);

    int64_t mWaitStart = 0;
};
