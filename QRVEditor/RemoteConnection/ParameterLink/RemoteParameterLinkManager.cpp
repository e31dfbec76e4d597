#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"

#include "KVNet/Core/Syscall.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "Surface/Core/Surface.h"

namespace {

// The order in which the areas are created and their links made; the values synchronised at
// connection arrive in this order.
constexpr tRemoteParameterLinkFactory kOrderedAreas[] = {
    MakePEQAttributesRemoteParameterLink,
    MakeMixMixerRemoteParameterLink,
    MakeInputMixerRemoteParameterLink,
    MakeMixProcessingRemoteParameterLink,
    MakeNameAndColourRemoteParameterLink,
    MakeBankSwitcherRemoteParameterLink,
    MakeChannelMapperRemoteParameterLink,
    MakeFXManagerRemoteParameterLink,
    MakeInputProcessingRemoteParameterLink,
    MakeFXSendMixerRemoteParameterLink,
    MakeFXReturnMixerRemoteParameterLink,
    MakeFXReturnPEQRemoteParameterLink,
    MakeSoftkeyRemoteParameterLink,
    MakeOutputPolarityRemoteParameterLink,
    MakePreampRemoteParameterLink,
    MakeDigitalInputsRemoteParameterLink,
    MakeDigitalOutputsRemoteParameterLink,
    MakeQSnakeNetObjectRemoteParameterLink,
    MakeDCALevelsAndMutesRemoteParameterLink,
    MakeDirectOutputRemoteParameterLink,
    MakeSignalGenRemoteParameterLink,
    MakeAudioClockSourceRemoteParameterLink,
    MakeWordClockRemoteParameterLink,
    MakeSurfaceAESSampleRateRemoteParameterLink,
    MakePAFLSettingsRemoteParameterLink,
    MakeMonitorMixerRemoteParameterLink,
    MakeTalkbackSettingsRemoteParameterLink,
    MakeMIDISettingsRemoteParameterLink,
    MakeCustomMeteringManagerRemoteParameterLink,
    MakeSceneManagerRemoteParameterLink,
    MakeSceneSafeManagerRemoteParameterLink,
    MakeLibraryManagerRemoteParameterLink,
    MakeMonitorManagerRemoteParameterLink,
    MakeMIDIStripRemoteParameterLink,
    MakeDimmerRemoteParameterLink,
    MakeSoftRotariesControlManagerRemoteParameterLink,
    MakeSouthConfigManagerRemoteParameterLink,
    MakeEventLogRemoteParameterLink,
    MakeLastShowRecalledManagerRemoteParameterLink,
    MakeDynamicsRemoteParameterLink,
    MakeSourceSelectRemoteParameterLink,
    MakeOptionCardRemoteParameterLink,
    MakeUserProfileRemoteParameterLink,
    MakeVeloxStatusRemoteParameterLink,
    MakePSUStatusMonitorRemoteParameterLink,
    MakeDateTimeManagerRemoteParameterLink,
    MakeAutoMicMixerRemoteParameterLink,
    MakeRoleManagerRemoteParameterLink,
    MakeSurfaceRoleManagerRemoteParameterLink,
    MakeFollowPanSettingsRemoteParameterLink,
    MakeExternalDeviceRemoteParameterLink,
    MakeMeteringSourcesGlobalRemoteParameterLink,
};
static_assert(sizeof(kOrderedAreas) / sizeof(kOrderedAreas[0]) == cRemoteParameterLinkManager::kNumberOfOrderedAreas,
              "every ordered area has its place");

} // namespace

cRemoteParameterLinkManager::cRemoteParameterLinkManager(cRemoteOptionCardManager* optionCardManager,
                                                         tEditorLocalSidesProvider localSides)
    : mLocalSides(std::move(localSides))
{
    sRemoteParameterLinkContext context;
    context.mOptionCardManager = optionCardManager;
    mAreas.reserve(kNumberOfOrderedAreas);
    for (tRemoteParameterLinkFactory factory : kOrderedAreas)
        mAreas.push_back(factory(context));
    mChannelGanging = MakeChannelGangingRemoteParameterLink(context);
    mIPCtlrManager = MakeIPCtlrManagerRemoteParameterLink(context);
    mMetering = MakeMeteringRemoteParameterLink(context);
}

cRemoteParameterLinkManager::~cRemoteParameterLinkManager()
{
    // In creation order, then the three held apart.
    for (auto& area : mAreas)
        area.reset();
    mChannelGanging.reset();
    mIPCtlrManager.reset();
    mMetering.reset();
}

template <typename Function>
void cRemoteParameterLinkManager::ForEachOrderedArea(Function function)
{
    for (auto& area : mAreas)
        function(*area);
}

cRemoteParameterLinkManager::sEditorLocalSides cRemoteParameterLinkManager::LocalSides() const
{
    return mLocalSides ? mLocalSides() : sEditorLocalSides();
}

void cRemoteParameterLinkManager::CreateAssignments(const std::string& stageBoxPrefix,
                                                    const std::string& surfacePrefix, bool localIsMaster,
                                                    bool suppressSurfaceLinks)
{
    cMessagesPollLocker locker;
    const sEditorLocalSides sides = LocalSides();
    if (sides.mRackAudioCore != nullptr)
        sides.mRackAudioCore->SetSuppressEditorLocalDependencies(true);
    if (suppressSurfaceLinks && sides.mSurface != nullptr)
        sides.mSurface->SetSuppressEditorLocalDependencies(true);
    mChannelGanging->CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
    mIPCtlrManager->CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
    ForEachOrderedArea([&](cRemoteParameterLink& area) {
        area.CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
    });
}

void cRemoteParameterLinkManager::CreateMeteringAssignments(const std::string& stageBoxPrefix,
                                                            const std::string& surfacePrefix, bool localIsMaster)
{
    cMessagesPollLocker locker;
    mMetering->CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
}

void cRemoteParameterLinkManager::CreateMixerConfigDependentAssignments()
{
    mChannelGanging->CreateMixerConfigurationDependentAssignments();
    ForEachOrderedArea([](cRemoteParameterLink& area) { area.CreateMixerConfigurationDependentAssignments(); });
}

void cRemoteParameterLinkManager::RemoveMixerConfigDependentAssignments()
{
    mChannelGanging->RemoveMixerConfigurationDependentAssignments();
    ForEachOrderedArea([](cRemoteParameterLink& area) { area.RemoveMixerConfigurationDependentAssignments(); });
}

void cRemoteParameterLinkManager::CreateInputConfigDependentAssignments()
{
    ForEachOrderedArea([](cRemoteParameterLink& area) { area.CreateInputConfigurationDependentAssignments(); });
}

void cRemoteParameterLinkManager::RemoveInputConfigDependentAssignments()
{
    ForEachOrderedArea([](cRemoteParameterLink& area) { area.RemoveInputConfigurationDependentAssignments(); });
}

void cRemoteParameterLinkManager::ReEnableSurpressedLocalLinks()
{
    if (cAudioCoreDM* audioCore = LocalSides().mRackAudioCore)
        audioCore->SetSuppressEditorLocalDependencies(false);
}

void cRemoteParameterLinkManager::ReEnableSurpressedSurfaceLinks()
{
    if (cSurface* surface = LocalSides().mSurface)
        surface->SetSuppressEditorLocalDependencies(false);
}

ULONG cRemoteParameterLinkManager::GetLinkRequestCount() const
{
    ULONG count = mChannelGanging->GetLinkRequestCount() + mIPCtlrManager->GetLinkRequestCount() +
                  mMetering->GetLinkRequestCount();
    for (const auto& area : mAreas)
        count += area->GetLinkRequestCount();
    return count;
}

void cRemoteParameterLinkManager::SetLinkRequestRecorder(const cRemoteParameterLink::tLinkRequestRecorder& recorder)
{
    for (auto& area : mAreas)
        area->SetLinkRequestRecorder(recorder);
    mChannelGanging->SetLinkRequestRecorder(recorder);
    mIPCtlrManager->SetLinkRequestRecorder(recorder);
    mMetering->SetLinkRequestRecorder(recorder);
}
