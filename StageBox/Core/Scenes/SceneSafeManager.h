#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

class cNonVolatileStorageManager;

// "Scene safe manager": the rack's global scene safes, which every recall leaves untouched on
// top of the scene's own filter.
class cSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;

    cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSceneSafeManager() override;

    const cStageBoxSceneSafesOrRecallFilter& GetSceneSafes() const { return mSceneSafes; }
    void SetSceneSafes(const cStageBoxSceneSafesOrRecallFilter& safes) { mSceneSafes = safes; }

    // The safes are kept per channel, so they stay with the configuration they were made for.
    void NewMixerConfiguration();

private:
    cStageBoxSceneSafesOrRecallFilter mSceneSafes;
};
