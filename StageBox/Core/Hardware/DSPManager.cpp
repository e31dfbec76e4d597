#include "StageBox/Core/Hardware/DSPManager.h"

#include "KVNet/Core/DebugTrace.h"

cDSPManager::cDSPManager(bool withCores)
{
    if (!withCores)
        return;
    for (auto& core : mMonitorDSPs)
        core = std::make_unique<cDSPM5637x>();
    for (auto& core : mFxDSPs)
        core = std::make_unique<cDSPM5637x>();
}

cDSPManager::~cDSPManager() = default;

cDSPM5637x* cDSPManager::GetMonitorDSP(UBYTE core) const
{
    if (core >= kNumberOfMonitorDSPs) {
        DebugErrTrace(TRACE_HERE, "Monitor DSP out of range: %d", int(core));
        return nullptr;
    }
    return mMonitorDSPs[core].get();
}

cDSPM5637x* cDSPManager::GetFxDSP(UBYTE n) const
{
    if (n >= kNumberOfFxDSPs) {
        DebugErrTrace(TRACE_HERE, "FX DSP out of range: %d", int(n));
        return nullptr;
    }
    return mFxDSPs[n].get();
}
