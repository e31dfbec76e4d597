#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "Surface/Core/ShowManagement/DefaultArchiverRestorer.h"
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/LibraryArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringSourcesGlobalArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowMemberPlaces.h"
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockBNCControllerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

#include <memory>

// The show's members in archive and restore order. Members that do not carry their area yet hold
// their places as default members (one step, complete at once), so that the order of the others
// and the 1,049 progress steps of a show are the show's own.

namespace {

void AddDefault(sShowMembers& members, const char* name, bool partial)
{
    members.mMainSet.push_back(std::make_unique<cDefaultArchiverRestorer>(name, partial));
}

} // namespace

sShowMembers CreateShowMembers(cShowFileManager& manager)
{
    sShowMembers members;
    cStageBoxDiscoveryObjectBase& discovery = *manager.Services().mRackDiscovery;
    const char* rack = discovery.GetUnitPrefix();
    members.mMainSet.push_back(std::make_unique<cLibraryArchiverRestorer>());
    AddDefault(members, "cCustomMeteringArchiverRestorer", true);
    AddDefault(members, "cQuickNameArchiverRestorer", true);
    AddDefault(members, "cPreferencesArchiverRestorer", true);
    members.mMainSet.push_back(std::make_unique<cSignalGeneratorArchiverRestorer>(rack, discovery));
    AddDefault(members, "cTalkbackArchiverRestorer", true);
    members.mMainSet.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        rack, "Input PEQ Attributes Archiver Restorer", cPEQAttributesArchiverRestorer::kInputTargetName));
    members.mMainSet.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        rack, "Mix PEQ Attributes Archiver Restorer", cPEQAttributesArchiverRestorer::kMixTargetName));
    members.mMainSet.push_back(std::make_unique<cAudioClockSourceArchiverRestorer>(rack));
    members.mMainSet.push_back(std::make_unique<cWordClockOutArchiverRestorer>(rack));
    members.mMainSet.push_back(std::make_unique<cMeteringSourcesGlobalArchiverRestorer>(rack));
    members.mMainSet.push_back(std::make_unique<cSurfaceAESSampleRateArchiverRestorer>());
    AddDefault(members, "cMIDISettingsArchiverRestorer", false);
    members.mMainSet.push_back(std::make_unique<cWordClockBNCControllerArchiverRestorer>(
        "Surface Word Clock BNC Controller Archiver Restorer", true, rack));
    members.mMainSet.push_back(std::make_unique<cWordClockBNCControllerArchiverRestorer>(
        "StageBox Word Clock BNC Controller Archiver Restorer", false, rack));
    AddDefault(members, "cRoleManagerArchiverRestorer", true);
    members.mMainSet.push_back(std::make_unique<cGainTrackingArchiverRestorer>(discovery));
    members.mMainSet.push_back(std::make_unique<cFollowPanSettingsArchiverRestorer>(rack));
    AddSceneSafesMembers(members, manager);
    AddDefault(members, "cBankSwitcherManagerArchiverRestorer", true);
    AddDefault(members, "South Processing Config Archive Restorer", true);
    AddDefault(members, "South Settings Config Archive Restorer", true);
    AddDefault(members, "cEastPageArchiverRestorer", true);
    AddDefault(members, "cPAFLSettingsArchiverRestorer", true);
    members.mMainSet.push_back(std::make_unique<cPreAmpOptionArchiverRestorer>(rack));
    AddSceneMembers(members, manager);
    members.mMainSet.push_back(std::make_unique<cProcessingOrderingArchiverRestorer>(rack));
    AddDefault(members, "Surface IP Controller Archiver Restorer", true);
    AddDefault(members, "StageBox IP Controller Archiver Restorer", false);
    AddDefault(members, "cExternalScreenArchiverRestorer", true);
    AddDefault(members, "cVirtualSoundCheckArchiverRestorer", false);
    AddDefault(members, "cExternalDeviceManagerArchiverRestorer", false);
    AddDefault(members, "cAMMPAFLSourcePointArchiverRestorer", false);
    members.mRemainingSet.push_back(std::make_unique<cMeteringRepeaterArchiverRestorer>());
    return members;
}
