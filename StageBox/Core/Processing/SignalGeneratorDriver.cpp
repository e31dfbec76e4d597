#include "StageBox/Core/Processing/SignalGeneratorDriver.h"

#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Processing/SignalGeneratorManager.h"

cSignalGeneratorDriver::cSignalGeneratorDriver(cDSPM5637x* dsp, cNonVolatileStorageManager& storage)
    : mDSP(dsp)
{
    mManager = std::make_unique<cSignalGeneratorManager>(*this, storage);
}

cSignalGeneratorDriver::~cSignalGeneratorDriver()
{
    mManager.reset();
}

void cSignalGeneratorDriver::Write(ULONG address, SLONG word)
{
    if (mDSP != nullptr)
        mDSP->WriteULONGYMem(address, ULONG(word));
}

void cSignalGeneratorDriver::NewGainCoeffs(SLONG sineGain, SLONG noiseGain)
{
    Write(kNoiseGainAddress, noiseGain);
    Write(kSineGainAddress, sineGain);
}

void cSignalGeneratorDriver::NewOscCoeffs(SLONG coefficient, SLONG initialTap)
{
    Write(kOscillatorAddress + 1, 0);
    Write(kOscillatorAddress + 2, initialTap);
    Write(kOscillatorAddress + 3, coefficient);
    Write(kOscillatorAddress, 0x555555);
}

void cSignalGeneratorDriver::NewFilterCoeffs(const SLONG words[10])
{
    for (ULONG i = 0; i < 10; ++i)
        Write(kFilterAddress + i, words[i]);
}
