#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>

// The rack's identity and storage file, a listener for informs, and the messaging run time:
// what the scene safe and role managers need around them.
class RackScenesFixture : public ::testing::Test
{
protected:
    static constexpr qint64 kStorageSize = 0x200000;

    RackScenesFixture()
    {
        gRKIdentification = &mIdentity;
        OpenStorage();
        mListener = std::make_unique<cRecordingNetObject>("Scene Safe Test Listener", 0x400);
        mSystem.DeliverAll();
    }
    ~RackScenesFixture() override
    {
        mListener.reset();
        mStorage.reset();
        gRKIdentification = nullptr;
    }

    // Maps the storage file again, as a restart does; owners must be gone.
    void OpenStorage()
    {
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true);
    }
    void SetStereoPair(UBYTE pair)
    {
        sIPStereoConfigurationData stereo = mIdentity.GetInputStereoConfiguration();
        stereo.mIsStereo[pair] = 1;
        mIdentity.SetInputStereoConfiguration(stereo);
    }

    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingNetObject> mListener;
};
