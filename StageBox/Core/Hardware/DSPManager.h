#pragma once

#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <memory>

// The rack's DSP cores: two monitor cores and eight FX cores, FX core n running FX units 2n and
// 2n + 1. A rack without DSP cores answers null, and a driver given null writes nothing.
class cDSPManager
{
public:
    static constexpr UBYTE kNumberOfMonitorDSPs = 2;
    static constexpr UBYTE kNumberOfFxDSPs = 8;

    explicit cDSPManager(bool withCores = true);
    ~cDSPManager();

    cDSPManager(const cDSPManager&) = delete;
    cDSPManager& operator=(const cDSPManager&) = delete;

    cDSPM5637x* GetMonitorDSP(UBYTE core) const;
    cDSPM5637x* GetFxDSP(UBYTE n) const;

private:
    std::unique_ptr<cDSPM5637x> mMonitorDSPs[kNumberOfMonitorDSPs];
    std::unique_ptr<cDSPM5637x> mFxDSPs[kNumberOfFxDSPs];
};
