#pragma once

#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <memory>

class cRemoteOptionCardManager;

// What the manager hands every area it creates.
struct sRemoteParameterLinkContext
{
    // The live units' option cards; for the option card area only. Not owned.
    cRemoteOptionCardManager* mOptionCardManager = nullptr;
};

using tRemoteParameterLinkFactory = std::unique_ptr<cRemoteParameterLink> (*)(const sRemoteParameterLinkContext& context);

// One factory per area, each defined in the area's own source file. The first 52 in the order
// the manager creates them and makes their links; a new area gets a factory here and a row in
// the manager's table.

// Parametric EQ attributes of input-type and mix-type channels.
std::unique_ptr<cRemoteParameterLink> MakePEQAttributesRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The rack's mix mixer.
std::unique_ptr<cRemoteParameterLink> MakeMixMixerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The rack's input mixer.
std::unique_ptr<cRemoteParameterLink> MakeInputMixerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Processing of the mix channels.
std::unique_ptr<cRemoteParameterLink> MakeMixProcessingRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Channel names and colours of every channel type.
std::unique_ptr<cRemoteParameterLink> MakeNameAndColourRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The surface's bank switcher manager.
std::unique_ptr<cRemoteParameterLink> MakeBankSwitcherRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The rack's channel mapper.
std::unique_ptr<cRemoteParameterLink> MakeChannelMapperRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The sixteen FX units and the global tap tempo.
std::unique_ptr<cRemoteParameterLink> MakeFXManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Processing of the input channels.
std::unique_ptr<cRemoteParameterLink> MakeInputProcessingRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The FX send mixer.
std::unique_ptr<cRemoteParameterLink> MakeFXSendMixerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The FX return mixer.
std::unique_ptr<cRemoteParameterLink> MakeFXReturnMixerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The parametric EQs of the FX returns.
std::unique_ptr<cRemoteParameterLink> MakeFXReturnPEQRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The surface's soft controls.
std::unique_ptr<cRemoteParameterLink> MakeSoftkeyRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Output socket polarity of rack and surface.
std::unique_ptr<cRemoteParameterLink> MakeOutputPolarityRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Analogue input preamps of rack, surface and expanders.
std::unique_ptr<cRemoteParameterLink> MakePreampRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Digital inputs of the surface and the expander links.
std::unique_ptr<cRemoteParameterLink> MakeDigitalInputsRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Digital outputs of the expander links.
std::unique_ptr<cRemoteParameterLink> MakeDigitalOutputsRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The expander link objects of rack and surface.
std::unique_ptr<cRemoteParameterLink> MakeQSnakeNetObjectRemoteParameterLink(const sRemoteParameterLinkContext& context);
// DCA levels and mutes.
std::unique_ptr<cRemoteParameterLink> MakeDCALevelsAndMutesRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Global direct output settings.
std::unique_ptr<cRemoteParameterLink> MakeDirectOutputRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The signal generator.
std::unique_ptr<cRemoteParameterLink> MakeSignalGenRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Audio clock source and clock lock state.
std::unique_ptr<cRemoteParameterLink> MakeAudioClockSourceRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Word clock output and word clock connectors.
std::unique_ptr<cRemoteParameterLink> MakeWordClockRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The surface's AES sample rate.
std::unique_ptr<cRemoteParameterLink> MakeSurfaceAESSampleRateRemoteParameterLink(const sRemoteParameterLinkContext& context);
// PAFL settings.
std::unique_ptr<cRemoteParameterLink> MakePAFLSettingsRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The monitor mixer.
std::unique_ptr<cRemoteParameterLink> MakeMonitorMixerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Talkback trim, latching and high-pass filter.
std::unique_ptr<cRemoteParameterLink> MakeTalkbackSettingsRemoteParameterLink(const sRemoteParameterLinkContext& context);
// MIDI settings and the MMC mediator.
std::unique_ptr<cRemoteParameterLink> MakeMIDISettingsRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Custom metering names.
std::unique_ptr<cRemoteParameterLink> MakeCustomMeteringManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The scene managers.
std::unique_ptr<cRemoteParameterLink> MakeSceneManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The scene safe managers.
std::unique_ptr<cRemoteParameterLink> MakeSceneSafeManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The library file manager.
std::unique_ptr<cRemoteParameterLink> MakeLibraryManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The monitor manager.
std::unique_ptr<cRemoteParameterLink> MakeMonitorManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The surface's MIDI strips.
std::unique_ptr<cRemoteParameterLink> MakeMIDIStripRemoteParameterLink(const sRemoteParameterLinkContext& context);
// LED brightness.
std::unique_ptr<cRemoteParameterLink> MakeDimmerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The soft rotaries.
std::unique_ptr<cRemoteParameterLink> MakeSoftRotariesControlManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The south panel's processing and settings configuration.
std::unique_ptr<cRemoteParameterLink> MakeSouthConfigManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Event log server, clients and touch-screen echoes.
std::unique_ptr<cRemoteParameterLink> MakeEventLogRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The last show recalled.
std::unique_ptr<cRemoteParameterLink> MakeLastShowRecalledManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The insertable dynamics units.
std::unique_ptr<cRemoteParameterLink> MakeDynamicsRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The source select controllers.
std::unique_ptr<cRemoteParameterLink> MakeSourceSelectRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Option card set-up and status objects per slot.
std::unique_ptr<cRemoteParameterLink> MakeOptionCardRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The user profiles.
std::unique_ptr<cRemoteParameterLink> MakeUserProfileRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Status of the high-capacity audio links.
std::unique_ptr<cRemoteParameterLink> MakeVeloxStatusRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Power supply status of rack and surface.
std::unique_ptr<cRemoteParameterLink> MakePSUStatusMonitorRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Date and time.
std::unique_ptr<cRemoteParameterLink> MakeDateTimeManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The automatic mic mixer.
std::unique_ptr<cRemoteParameterLink> MakeAutoMicMixerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The rack's role manager and role scene safe managers.
std::unique_ptr<cRemoteParameterLink> MakeRoleManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The surface's role manager and role scene safe managers.
std::unique_ptr<cRemoteParameterLink> MakeSurfaceRoleManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Follow pan settings.
std::unique_ptr<cRemoteParameterLink> MakeFollowPanSettingsRemoteParameterLink(const sRemoteParameterLinkContext& context);
// The external device manager.
std::unique_ptr<cRemoteParameterLink> MakeExternalDeviceRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Global metering sources.
std::unique_ptr<cRemoteParameterLink> MakeMeteringSourcesGlobalRemoteParameterLink(const sRemoteParameterLinkContext& context);

// Held apart by the manager: ganging and IP controllers are linked before the 52, metering only
// through CreateMeteringAssignments.
// Channel ganging.
std::unique_ptr<cRemoteParameterLink> MakeChannelGangingRemoteParameterLink(const sRemoteParameterLinkContext& context);
// IP remote controller and GPIO unit managers of rack and surface.
std::unique_ptr<cRemoteParameterLink> MakeIPCtlrManagerRemoteParameterLink(const sRemoteParameterLinkContext& context);
// Metering sources, as datagrams through the metering repeater.
std::unique_ptr<cRemoteParameterLink> MakeMeteringRemoteParameterLink(const sRemoteParameterLinkContext& context);
