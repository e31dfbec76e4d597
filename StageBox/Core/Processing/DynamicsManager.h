#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"
#include "StageBox/Core/Processing/DynamicsUnit.h"

#include <memory>

class cChannelMapper;

// The rack's "Dynamics Manager": builds the pool of 64 dynamics units, pairs units 2k and
// 2k + 1 into a stereo unit when the channel mapper patches the two legs of a stereo insert send
// into them, and hands out the units' recall safes. It follows the channel mapper's dynamics
// input patch through a link to its parameter.
class cDynamicsManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Dynamics Manager";
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UBYTE kNumberOfUnits = cFPGADynProc::kNumberOfUnits;

    // The channel mapper may be null: every pair then stays mono and nothing is patched.
    cDynamicsManager(cFPGADynProc& fpga, cChannelMapper* channelMapper, cNonVolatileStorageManager& storage);
    ~cDynamicsManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void NewInputStereoConfiguration() { ValidateStereoStatus(); }
    void NewMixerConfiguration() { ValidateStereoStatus(); }
    void SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter);
    void ValidateStereoStatus();

    // unit 0 to 63; null, with a trace, beyond.
    cDynamicsUnit* GetUnit(UBYTE unit) const;

private:
    bool IsPairStereo(UBYTE pair) const;

    cChannelMapper* mChannelMapper;
    std::unique_ptr<cDynamicsUnit> mUnits[kNumberOfUnits];
};
