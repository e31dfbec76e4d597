#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class cNonVolatileStorageManager;

// The rack side built through its root on a messaging system that is already up, with its
// storage on the test's file and its data and scenes in "Data" beside it. The mixer and input
// stereo configurations are stored first, as a previous run would have left them, so the
// identity the root builds holds them. The rack is torn down under the messages-poll lock, as
// the application deletes the rack root; built again on the same storage file, it is a rack
// restart, and configurations changed meanwhile are kept.
class cCoreTestRack
{
public:
    static constexpr qint64 kStorageSize = cRKBox::kStorageSize;
    // Enough to make every link the core asks for, some ten times over; delivery stops early
    // once only a link waiting for a missing object is left.
    static constexpr unsigned long kBuildMessages = 5000000;
    enum eWhen { CTR_BUILD_NOW, CTR_BUILD_LATER };

    cCoreTestRack(const QString& storagePath, const sMixerConfigurationSettings& configuration,
                  const sIPStereoConfigurationData& stereo = {}, eWhen when = CTR_BUILD_NOW);
    ~cCoreTestRack();

    cCoreTestRack(const cCoreTestRack&) = delete;
    cCoreTestRack& operator=(const cCoreTestRack&) = delete;

    // Tears down what was built and builds the rack again.
    void Build();
    void TearDown();
    bool IsBuilt() const { return mRoot != nullptr && mRoot->GetAudioCore() != nullptr; }

    // Delivers what is queued on the calling thread, at most that many messages, stopping once
    // only a link waiting for an object that is not there keeps posting; the count delivered.
    static unsigned long DeliverAll(unsigned long maximumMessages = 100000);
    // Whether the system builder has made every link it was asked for.
    static bool IsBuilderIdle();

    // The rest only while the rack is built.
    cRKBox& Root() const { return *mRoot; }
    cAudioCoreDM& Core() const { return *mRoot->GetAudioCore(); }
    cNonVolatileStorageManager& Storage() const { return *mRoot->GetStorage(); }
    cRKIdentification& Identity() { return *mRoot->GetIdentification(); }
    cUSBManager& USB() { return *mRoot->GetUSBManager(); }
    cDSPManager& DSPs() { return *mRoot->GetDSPManager(); }
    // The scope of a manual scene update, which the scene manager hands to the core; tests set
    // it directly instead of running an update.
    cStageBoxSceneSafesOrRecallFilter& UpdateFilter();
    // The filter the core's objects are recalled through.
    cStageBoxSceneSafesOrRecallFilter& RecallFilter() const { return Core().mEffectiveRecallFilter; }

private:
    void StoreConfigurations(const sMixerConfigurationSettings& configuration,
                             const sIPStereoConfigurationData& stereo) const;

    // Names the rack's files; it outlives the root, whose expander status managers report to it.
    cRackTestApplication mApplication;
    // The identity that was installed before the rack; it is put back when the rack goes.
    cRKIdentification* mPreviousIdentity;
    std::unique_ptr<cRKBox> mRoot;
};
