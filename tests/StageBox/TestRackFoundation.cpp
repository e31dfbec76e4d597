#include "tests/StageBox/TestRackFoundation.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "tests/support/TemporaryStorageFile.h"

sMixerConfigurationSettings StandardTestMixerConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 1;
    configuration.mNumberOfStereoFXSends = 1;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mNumberOfStereoAuxes = 1;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 1;
    configuration.mNumberOfMonoMatrices = 1;
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}

cTestRackFoundation::cTestRackFoundation(const cTemporaryStorageFile& file, qint64 storageSize,
                                         const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                         const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                                         const sMixerConfigurationSettings& configuration, eContents contents, eWhen when)
    : mFile(file)
    , mStorageSize(storageSize)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mConfiguration(configuration)
    , mContents(contents)
{
    if (when == TRF_BUILD_NOW)
        Build();
}

cTestRackFoundation::~cTestRackFoundation()
{
    TearDown();
}

void cTestRackFoundation::Build()
{
    TearDown();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), mStorageSize, false, true);
    mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, mRecallFilter, mUpdateFilter, mConfiguration);
    if (mContents == TRF_WITH_FOLLOW_PAN_SETTINGS)
        mFollowPanSettings = std::make_unique<cFollowPanSettings>(*mStorage, mConfiguration);
}

void cTestRackFoundation::TearDown()
{
    mFollowPanSettings.reset();
    mDCA.reset();
    mStorage.reset();
}
