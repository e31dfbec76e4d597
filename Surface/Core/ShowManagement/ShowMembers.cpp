#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/AMMPAFLSourcePointArchiverRestorer.h"
#include "Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/CustomMeteringArchiverRestorer.h"
#include "Surface/Core/ShowManagement/EastPageArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ExternalDeviceManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ExternalScreenArchiverRestorer.h"
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "Surface/Core/ShowManagement/LibraryArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringSourcesGlobalArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreferencesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/QuickNameArchiverRestorer.h"
#include "Surface/Core/ShowManagement/RoleManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SouthConfigManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"
#include "Surface/Core/ShowManagement/VirtualSoundCheckArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowMemberPlaces.h"
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockBNCControllerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

#include <memory>
#include <string>

// The show's members in archive and restore order: the order of the show and its 1,049 progress
// steps.

sShowMembers CreateShowMembers(cShowFileManager& manager, std::unique_ptr<cGainTrackingArchiverRestorer> gainTracking)
{
    sShowMembers members;
    const std::string rack = manager.Services().mRackDiscovery->GetUnitPrefix();
    cStageBoxDiscoveryObjectBase& discovery = *manager.Services().mRackDiscovery;
    members.mMainSet.push_back(std::make_unique<cLibraryArchiverRestorer>());
    members.mMainSet.push_back(std::make_unique<cCustomMeteringArchiverRestorer>(manager.Services().mSurfaceFiles));
    members.mMainSet.push_back(std::make_unique<cQuickNameArchiverRestorer>(manager.Services().mSurfaceFiles));
    members.mMainSet.push_back(std::make_unique<cPreferencesArchiverRestorer>(manager.Services().mSurfaceFiles));
    members.mMainSet.push_back(std::make_unique<cSignalGeneratorArchiverRestorer>(rack.c_str(), discovery));
    members.mMainSet.push_back(std::make_unique<cTalkbackArchiverRestorer>(&manager));
    members.mMainSet.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        rack.c_str(), "Input PEQ Attributes Archiver Restorer", cPEQAttributesArchiverRestorer::kInputTargetName));
    members.mMainSet.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        rack.c_str(), "Mix PEQ Attributes Archiver Restorer", cPEQAttributesArchiverRestorer::kMixTargetName));
    members.mMainSet.push_back(std::make_unique<cAudioClockSourceArchiverRestorer>(rack.c_str()));
    members.mMainSet.push_back(std::make_unique<cWordClockOutArchiverRestorer>(rack.c_str()));
    members.mMainSet.push_back(std::make_unique<cMeteringSourcesGlobalArchiverRestorer>(rack.c_str()));
    members.mMainSet.push_back(std::make_unique<cSurfaceAESSampleRateArchiverRestorer>());
    members.mMainSet.push_back(std::make_unique<cMIDISettingsArchiverRestorer>(*manager.Services().mRackDiscovery));
    members.mMainSet.push_back(std::make_unique<cWordClockBNCControllerArchiverRestorer>(
        "Surface Word Clock BNC Controller Archiver Restorer", true, rack.c_str()));
    members.mMainSet.push_back(std::make_unique<cWordClockBNCControllerArchiverRestorer>(
        "StageBox Word Clock BNC Controller Archiver Restorer", false, rack.c_str()));
    members.mMainSet.push_back(std::make_unique<cRoleManagerArchiverRestorer>(&manager));
    if (gainTracking == nullptr)
        gainTracking = std::make_unique<cGainTrackingArchiverRestorer>(discovery);
    members.mMainSet.push_back(std::move(gainTracking));
    members.mMainSet.push_back(std::make_unique<cFollowPanSettingsArchiverRestorer>(rack.c_str()));
    AddSceneSafesMembers(members, manager);
    members.mMainSet.push_back(std::make_unique<cBankSwitcherManagerArchiverRestorer>());
    members.mMainSet.push_back(std::make_unique<cSouthConfigManagerArchiverRestorer>(
        "South Processing Config Archive Restorer", cSouthConfigManagerArchiverRestorer::SOUTH_PROCESSING_SCREEN));
    members.mMainSet.push_back(std::make_unique<cSouthConfigManagerArchiverRestorer>(
        "South Settings Config Archive Restorer", cSouthConfigManagerArchiverRestorer::SOUTH_SETTINGS_SCREEN));
    members.mMainSet.push_back(std::make_unique<cEastPageArchiverRestorer>());
    members.mMainSet.push_back(std::make_unique<cPAFLSettingsArchiverRestorer>(&manager));
    members.mMainSet.push_back(std::make_unique<cPreAmpOptionArchiverRestorer>(rack.c_str()));
    AddSceneMembers(members, manager);
    members.mMainSet.push_back(std::make_unique<cProcessingOrderingArchiverRestorer>(rack.c_str()));
    members.mMainSet.push_back(std::make_unique<cIPCtlrArchiverRestorer>(
        "Surface IP Controller Archiver Restorer", std::string(), "Surface IP Ctlr Manager Holder", "Surface"));
    members.mMainSet.push_back(std::make_unique<cIPCtlrArchiverRestorer>(
        "StageBox IP Controller Archiver Restorer", rack, "StageBox IP Ctlr Manager Holder", "Stagebox"));
    members.mMainSet.push_back(std::make_unique<cExternalScreenArchiverRestorer>(manager.Services().mSurfaceFiles));
    members.mMainSet.push_back(std::make_unique<cVirtualSoundCheckArchiverRestorer>(rack));
    members.mMainSet.push_back(std::make_unique<cExternalDeviceManagerArchiverRestorer>(rack));
    members.mMainSet.push_back(std::make_unique<cAMMPAFLSourcePointArchiverRestorer>(rack));
    members.mRemainingSet.push_back(std::make_unique<cMeteringRepeaterArchiverRestorer>());
    return members;
}

sShowMembers CreateShowMembers(cShowFileManager& manager)
{
    return CreateShowMembers(manager, nullptr);
}
