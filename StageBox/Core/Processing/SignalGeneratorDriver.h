#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>

class cDSPM5637x;
class cNonVolatileStorageManager;
class cSignalGeneratorManager;

// The hardware end of the rack's signal generator: words in the monitor DSP's Y memory. It
// creates and owns "Signal Generator Manager".
class cSignalGeneratorDriver
{
public:
    static constexpr ULONG kOscillatorAddress = 68;
    static constexpr ULONG kFilterAddress = 2222;
    static constexpr ULONG kSineGainAddress = 2232;
    static constexpr ULONG kNoiseGainAddress = 2233;

    cSignalGeneratorDriver(cDSPM5637x* dsp, cNonVolatileStorageManager& storage);
    ~cSignalGeneratorDriver();

    cSignalGeneratorDriver(const cSignalGeneratorDriver&) = delete;
    cSignalGeneratorDriver& operator=(const cSignalGeneratorDriver&) = delete;

    void NewGainCoeffs(SLONG sineGain, SLONG noiseGain);
    void NewOscCoeffs(SLONG coefficient, SLONG initialTap);
    void NewFilterCoeffs(const SLONG words[10]);

    cSignalGeneratorManager* GetManager() const { return mManager.get(); }

private:
    void Write(ULONG address, SLONG word);

    cDSPM5637x* mDSP;
    std::unique_ptr<cSignalGeneratorManager> mManager;
};
