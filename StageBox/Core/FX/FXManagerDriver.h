#pragma once

#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cFXGlobalTapTempo;
class cMonitorManager;
class cNonVolatileStorageManager;

// One FX unit's driver as the editor's rack carries it: it keeps the unit's recall flag and its
// wet/dry bypass; no effect runs in the editor.
class cFXManagerDriver
{
public:
    cFXManagerDriver(cDSPM5637x* dsp, UBYTE fxUnit, cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                     cMonitorManager* monitorManager);
    virtual ~cFXManagerDriver();

    cFXManagerDriver(const cFXManagerDriver&) = delete;
    cFXManagerDriver& operator=(const cFXManagerDriver&) = delete;

    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    bool GetRecallFilter() const { return mRecallFilter; }
    void BypassWetDry(bool bypass) { mWetDryBypassed = bypass; }
    bool IsWetDryBypassed() const { return mWetDryBypassed; }
    UBYTE GetFXUnit() const { return mFXUnit; }

private:
    UBYTE mFXUnit;
    bool mRecallFilter = false;
    bool mWetDryBypassed = false;
};
