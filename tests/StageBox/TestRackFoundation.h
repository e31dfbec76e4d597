#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"

#include <QtGlobal>

#include <memory>

class cDCALevelsAndMutes;
class cFollowPanSettings;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
class cTemporaryStorageFile;

// Two mono groups, one stereo group, one mono FX send, two mono auxes, one stereo FX send, one
// stereo aux, LR mains (paired), two PAFL buses, one mono and one stereo matrix: mono groups 0,
// 1; stereo group 2/3; mono FX send 4; mono auxes 5, 6; stereo FX send 7/8; stereo aux 9/10;
// mains 11/12; PAFL 13/14 and 15/16; mono matrix 17; stereo matrix 18/19.
sMixerConfigurationSettings StandardTestMixerConfiguration();

// What every test rack of the mix engine stands on, built on one storage file in the audio
// core's order: the storage, the control group object and, when asked for, the follow-pan
// settings. Built again on the same file, as a rack restart does.
class cTestRackFoundation
{
public:
    enum eContents { TRF_STORAGE_AND_CONTROL_GROUPS, TRF_WITH_FOLLOW_PAN_SETTINGS };
    enum eWhen { TRF_BUILD_NOW, TRF_BUILD_LATER };

    cTestRackFoundation(const cTemporaryStorageFile& file, qint64 storageSize,
                        const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                        const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                        const sMixerConfigurationSettings& configuration, eContents contents, eWhen when);
    ~cTestRackFoundation();

    cTestRackFoundation(const cTestRackFoundation&) = delete;
    cTestRackFoundation& operator=(const cTestRackFoundation&) = delete;

    // Tears down what was built and builds it again; whatever stands on it must be gone first.
    void Build();
    // In the reverse order of building.
    void TearDown();

    cNonVolatileStorageManager& Storage() const { return *mStorage; }
    cDCALevelsAndMutes& DCA() const { return *mDCA; }
    cFollowPanSettings& FollowPanSettings() const { return *mFollowPanSettings; }

private:
    const cTemporaryStorageFile& mFile;
    qint64 mStorageSize;
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
    const sMixerConfigurationSettings& mConfiguration;
    eContents mContents;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cFollowPanSettings> mFollowPanSettings;
};
