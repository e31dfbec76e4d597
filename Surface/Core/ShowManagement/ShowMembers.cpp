#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/AMMPAFLSourcePointArchiverRestorer.h"
#include "Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/CustomMeteringArchiverRestorer.h"
#include "Surface/Core/ShowManagement/DefaultArchiverRestorer.h"
#include "Surface/Core/ShowManagement/EastPageArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ExternalDeviceManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ExternalScreenArchiverRestorer.h"
#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "Surface/Core/ShowManagement/LibraryArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreferencesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/QuickNameArchiverRestorer.h"
#include "Surface/Core/ShowManagement/RoleManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SouthConfigManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"
#include "Surface/Core/ShowManagement/VirtualSoundCheckArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowMemberPlaces.h"

#include <memory>
#include <string>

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
    const std::string rack = manager.Services().mRackDiscovery->GetUnitPrefix();
    members.mMainSet.push_back(std::make_unique<cLibraryArchiverRestorer>());
    members.mMainSet.push_back(std::make_unique<cCustomMeteringArchiverRestorer>(manager.Services().mSurfaceFiles));
    members.mMainSet.push_back(std::make_unique<cQuickNameArchiverRestorer>(manager.Services().mSurfaceFiles));
    members.mMainSet.push_back(std::make_unique<cPreferencesArchiverRestorer>(manager.Services().mSurfaceFiles));
    AddDefault(members, "cSignalGeneratorArchiverRestorer", false);
    members.mMainSet.push_back(std::make_unique<cTalkbackArchiverRestorer>(&manager));
    AddDefault(members, "Input PEQ Attributes Archiver Restorer", false);
    AddDefault(members, "Mix PEQ Attributes Archiver Restorer", false);
    AddDefault(members, "cAudioClockSourceArchiverRestorer", false);
    AddDefault(members, "cWordClockOutArchiverRestorer", false);
    AddDefault(members, "cMeteringSourcesGlobalArchiverRestorer", false);
    AddDefault(members, "cSurfaceAESSampleRateArchiverRestorer", true);
    members.mMainSet.push_back(std::make_unique<cMIDISettingsArchiverRestorer>(*manager.Services().mRackDiscovery));
    AddDefault(members, "Surface Word Clock BNC Controller Archiver Restorer", true);
    AddDefault(members, "StageBox Word Clock BNC Controller Archiver Restorer", false);
    members.mMainSet.push_back(std::make_unique<cRoleManagerArchiverRestorer>(&manager));
    AddDefault(members, "cGainTrackingArchiverRestorer", false);
    AddDefault(members, "cFollowPanSettingsArchiverRestorer", false);
    AddSceneSafesMembers(members, manager);
    members.mMainSet.push_back(std::make_unique<cBankSwitcherManagerArchiverRestorer>());
    members.mMainSet.push_back(std::make_unique<cSouthConfigManagerArchiverRestorer>(
        "South Processing Config Archive Restorer", cSouthConfigManagerArchiverRestorer::SOUTH_PROCESSING_SCREEN));
    members.mMainSet.push_back(std::make_unique<cSouthConfigManagerArchiverRestorer>(
        "South Settings Config Archive Restorer", cSouthConfigManagerArchiverRestorer::SOUTH_SETTINGS_SCREEN));
    members.mMainSet.push_back(std::make_unique<cEastPageArchiverRestorer>());
    members.mMainSet.push_back(std::make_unique<cPAFLSettingsArchiverRestorer>(&manager));
    AddDefault(members, "cPreAmpOptionArchiverRestorer", false);
    AddSceneMembers(members, manager);
    AddDefault(members, "cProcessingOrderingArchiverRestorer", false);
    members.mMainSet.push_back(std::make_unique<cIPCtlrArchiverRestorer>(
        "Surface IP Controller Archiver Restorer", std::string(), "Surface IP Ctlr Manager Holder", "Surface"));
    members.mMainSet.push_back(std::make_unique<cIPCtlrArchiverRestorer>(
        "StageBox IP Controller Archiver Restorer", rack, "StageBox IP Ctlr Manager Holder", "Stagebox"));
    members.mMainSet.push_back(std::make_unique<cExternalScreenArchiverRestorer>(manager.Services().mSurfaceFiles));
    members.mMainSet.push_back(std::make_unique<cVirtualSoundCheckArchiverRestorer>(rack));
    members.mMainSet.push_back(std::make_unique<cExternalDeviceManagerArchiverRestorer>(rack));
    members.mMainSet.push_back(std::make_unique<cAMMPAFLSourcePointArchiverRestorer>(rack));
    members.mRemainingSet.push_back(std::make_unique<cDefaultArchiverRestorer>("cMeteringRepeaterArchiverRestorer", true));
    return members;
}
