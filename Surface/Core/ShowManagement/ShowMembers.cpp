#include "Surface/Core/ShowManagement/DefaultArchiverRestorer.h"
#include "Surface/Core/ShowManagement/LibraryArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowMemberPlaces.h"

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
    members.mMainSet.push_back(std::make_unique<cLibraryArchiverRestorer>());
    AddDefault(members, "cCustomMeteringArchiverRestorer", true);
    AddDefault(members, "cQuickNameArchiverRestorer", true);
    AddDefault(members, "cPreferencesArchiverRestorer", true);
    AddDefault(members, "cSignalGeneratorArchiverRestorer", false);
    AddDefault(members, "cTalkbackArchiverRestorer", true);
    AddDefault(members, "Input PEQ Attributes Archiver Restorer", false);
    AddDefault(members, "Mix PEQ Attributes Archiver Restorer", false);
    AddDefault(members, "cAudioClockSourceArchiverRestorer", false);
    AddDefault(members, "cWordClockOutArchiverRestorer", false);
    AddDefault(members, "cMeteringSourcesGlobalArchiverRestorer", false);
    AddDefault(members, "cSurfaceAESSampleRateArchiverRestorer", true);
    AddDefault(members, "cMIDISettingsArchiverRestorer", false);
    AddDefault(members, "Surface Word Clock BNC Controller Archiver Restorer", true);
    AddDefault(members, "StageBox Word Clock BNC Controller Archiver Restorer", false);
    AddDefault(members, "cRoleManagerArchiverRestorer", true);
    AddDefault(members, "cGainTrackingArchiverRestorer", false);
    AddDefault(members, "cFollowPanSettingsArchiverRestorer", false);
    AddSceneSafesMembers(members, manager);
    AddDefault(members, "cBankSwitcherManagerArchiverRestorer", true);
    AddDefault(members, "South Processing Config Archive Restorer", true);
    AddDefault(members, "South Settings Config Archive Restorer", true);
    AddDefault(members, "cEastPageArchiverRestorer", true);
    AddDefault(members, "cPAFLSettingsArchiverRestorer", true);
    AddDefault(members, "cPreAmpOptionArchiverRestorer", false);
    AddSceneMembers(members, manager);
    AddDefault(members, "cProcessingOrderingArchiverRestorer", false);
    AddDefault(members, "Surface IP Controller Archiver Restorer", true);
    AddDefault(members, "StageBox IP Controller Archiver Restorer", false);
    AddDefault(members, "cExternalScreenArchiverRestorer", true);
    AddDefault(members, "cVirtualSoundCheckArchiverRestorer", false);
    AddDefault(members, "cExternalDeviceManagerArchiverRestorer", false);
    AddDefault(members, "cAMMPAFLSourcePointArchiverRestorer", false);
    members.mRemainingSet.push_back(std::make_unique<cDefaultArchiverRestorer>("cMeteringRepeaterArchiverRestorer", true));
    return members;
}
