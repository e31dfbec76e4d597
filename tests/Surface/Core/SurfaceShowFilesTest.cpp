#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/Core/SurfaceSceneFixture.h"

#include <gtest/gtest.h>

// The surface root makes its show file manager and scene import manager once it is connected.

namespace {

using SurfaceShowFilesTest = SurfaceSceneFixture;

TEST_F(SurfaceShowFilesTest, TheShowObjectsAreMadeOnceTheRackIsKnown)
{
    sShowFileLocations locations;
    locations.mUserShowDirectory = mRoot.path() + "/Shows/User/";
    locations.mInternalShowDirectory = mRoot.path() + "/Shows/Internal/";
    locations.mFactoryShowDirectory = mRoot.path() + "/Factory Shows/";
    locations.mTempShowDirectory = mRoot.path() + "/Tmp/TempShow/";
    locations.mDataDirectory = mRoot.path() + "/data/";

    mSurface->CreateShowFileManager(locations, nullptr, mRoot.path() + "/import/");
    EXPECT_EQ(mSurface->GetShowFileManager(), nullptr);
    EXPECT_TRUE(mSystem.Log().HasError("No show file manager: no rack discovery"));

    cDiscovery::Instance()->Connect("", nullptr, false);
    mSurface->InitialEnquiryComplete("");
    mSystem.DeliverAll();
    mSurface->CreateShowFileManager(locations, nullptr, mRoot.path() + "/import/");
    mSystem.DeliverAll();
    ASSERT_NE(mSurface->GetShowFileManager(), nullptr);
    ASSERT_NE(mSurface->GetSceneImportManager(), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName(cShowFileManager::kObjectName), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName(cSceneImportManager::kObjectName), nullptr);
    EXPECT_TRUE(QDir(locations.mInternalShowDirectory).exists());
    cShowFileManager* first = mSurface->GetShowFileManager();
    mSurface->CreateShowFileManager(locations, nullptr, mRoot.path() + "/import/");
    EXPECT_EQ(mSurface->GetShowFileManager(), first);
    EXPECT_TRUE(mSystem.Log().HasError("No show file manager: made already"));

    // The rack's reports outside a recall reach it and change nothing.
    mSurface->NewMixerConfiguration(true);
    mSurface->NewInputConfiguration();
    EXPECT_FALSE(first->IsRecalling());
    mSurface.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cShowFileManager::kObjectName), nullptr);
    cDiscovery::DeleteInstance();
}

} // namespace
