#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class cNonVolatileStorageManager;

// The rack's audio core built as the rack root builds it, on a messaging system that is already
// up: the rack identity (installed as gRKIdentification while the rack lives), the update filter,
// the MAC addresses and the four expander-link status managers first, then the storage and the
// core, then the core's net objects; the core is torn down under the messages-poll lock, as the application
// deletes the rack root. Built again on the same storage file, it is a rack restart.
class cCoreTestRack
{
public:
    static constexpr qint64 kStorageSize = 0x200000;
    // Enough to make every link the core asks for, some ten times over; a link that waits for
    // ever costs a second or two, not the test's whole time.
    static constexpr unsigned long kBuildMessages = 5000000;
    enum eWhen { CTR_BUILD_NOW, CTR_BUILD_LATER };

    cCoreTestRack(const QString& storagePath, const sMixerConfigurationSettings& configuration,
                  const sIPStereoConfigurationData& stereo = {}, eWhen when = CTR_BUILD_NOW);
    ~cCoreTestRack();

    cCoreTestRack(const cCoreTestRack&) = delete;
    cCoreTestRack& operator=(const cCoreTestRack&) = delete;

    // Tears down what was built and builds the storage and the core again.
    void Build();
    void TearDown();
    bool IsBuilt() const { return mCore != nullptr; }

    // Delivers what is queued on the calling thread, at most that many messages (a link waiting
    // for an object that is not there keeps posting); the count delivered.
    static unsigned long DeliverAll(unsigned long maximumMessages = 100000);
    // Whether the system builder has made every link it was asked for.
    static bool IsBuilderIdle();

    cAudioCoreDM& Core() const { return *mCore; }
    cNonVolatileStorageManager& Storage() const { return *mStorage; }
    cRKIdentification& Identity() { return mIdentity; }
    cUSBManager& USB() { return mUSB; }
    cDSPManager& DSPs() { return mDSPs; }
    cStageBoxSceneSafesOrRecallFilter& UpdateFilter() { return mUpdateFilter; }
    // The filter the core's objects are recalled through.
    cStageBoxSceneSafesOrRecallFilter& RecallFilter() const { return mCore->mEffectiveRecallFilter; }

private:
    QString mStoragePath;
    cRKIdentification mIdentity;
    cRKIdentification* mPreviousIdentity;
    cUSBManager mUSB;
    cDSPManager mDSPs;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cStageBoxMacAddressManager mMacAddresses{0x0019C3000000ull};
    cQSnakeStatusManager mRackStatus{QSNAKE_LOCATION_RACK};
    std::array<cQSnakeStatusManager, cAudioCoreDM::kNumberOfOptionSlots> mPortBStatus{
        {cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_1}, cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_2},
         cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_3}}};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cAudioCoreDM> mCore;
};
