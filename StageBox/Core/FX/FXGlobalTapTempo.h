#pragma once

#include "KVNet/Core/NetObject.h"

class cDSPM5637x;
class cNonVolatileStorageManager;

// The tempo every FX unit with a tempo follows, "FX Global Tap Tempo". The editor's rack holds
// its parameters only; the recall flag is written by the audio core.
class cFXGlobalTapTempo : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;

    cFXGlobalTapTempo(cDSPM5637x* dsp, const char* name, cNonVolatileStorageManager& storage);
    ~cFXGlobalTapTempo() override;

    cFXGlobalTapTempo(const cFXGlobalTapTempo&) = delete;
    cFXGlobalTapTempo& operator=(const cFXGlobalTapTempo&) = delete;

    bool mRecallFilter = false;
};
