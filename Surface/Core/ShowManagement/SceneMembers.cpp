#include "Common/Qt/SceneFolders.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowMemberPlaces.h"
#include "Surface/Core/ShowManagement/StageBoxSceneSafesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SurfaceSceneSafesArchiverRestorer.h"

#include <string>

void AddSceneSafesMembers(sShowMembers& members, cShowFileManager& manager)
{
    const std::string rack = manager.Services().mRackDiscovery->GetUnitPrefix();
    members.mMainSet.push_back(std::make_unique<cStageBoxSceneSafesArchiverRestorer>(
        "StageBox Scene Safe Archiver Restorer", (rack + "Scene safe manager").c_str(),
        QLatin1String(cStageBoxSceneSafesArchiverRestorer::kGlobalFile)));
    for (int role = 1; role <= 5; ++role) {
        const std::string name = "StageBox Role Scene Safe Archiver Restorer " + std::to_string(role);
        const std::string path = rack + "Role Scene Safe Manager " + std::to_string(role);
        members.mMainSet.push_back(std::make_unique<cStageBoxSceneSafesArchiverRestorer>(
            name.c_str(), path.c_str(), QString::fromLatin1(cStageBoxSceneSafesArchiverRestorer::kRoleFile).arg(role - 1)));
    }
    members.mMainSet.push_back(std::make_unique<cSurfaceSceneSafesArchiverRestorer>(
        "Surface Scene Safe Archiver Restorer", "Surface Scene Safe Manager",
        QLatin1String(cSurfaceSceneSafesArchiverRestorer::kGlobalFile)));
    for (int role = 1; role <= 5; ++role) {
        const std::string name = "Surface Role Scene Safe Archiver Restorer " + std::to_string(role);
        const std::string path = "Surface Role Scene Safe Manager " + std::to_string(role);
        members.mMainSet.push_back(std::make_unique<cSurfaceSceneSafesArchiverRestorer>(
            name.c_str(), path.c_str(), QString::fromLatin1(cSurfaceSceneSafesArchiverRestorer::kRoleFile).arg(role - 1)));
    }
}

void AddSceneMembers(sShowMembers& members, cShowFileManager& manager)
{
    cSceneManagerIntermediate* intermediate = manager.Services().mSceneFrontEnd;
    members.mMainSet.push_back(std::make_unique<cSceneArchiverRestorer>(intermediate, SCENE_DATA_TARGET_SURFACE));
    members.mMainSet.push_back(std::make_unique<cSceneArchiverRestorer>(intermediate, SCENE_DATA_TARGET_STAGEBOX));
    members.mMainSet.push_back(
        std::make_unique<cSceneMiscArchiverRestorer>(intermediate, cSceneFolders::ScenesDirectory()));
}
