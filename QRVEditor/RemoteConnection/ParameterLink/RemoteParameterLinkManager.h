#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cAudioCoreDM;
class cRemoteOptionCardManager;
class cSurface;

// Makes every remote link of one connection, area by area in a fixed order, re-makes the
// configuration-dependent ones when a configuration changes, and switches the editor's own
// local side effects off while the live system supplies them. Created by the connection when it
// reaches its linking step; deleting it removes no link (the links end with the connection).
// Main thread only.
class cRemoteParameterLinkManager
{
public:
    // The editor's own rack and surface, whose local dependencies are switched off while
    // connected; null members where there is none (no application object in this pass).
    struct sEditorLocalSides
    {
        cAudioCoreDM* mRackAudioCore = nullptr;
        cSurface* mSurface = nullptr;
    };
    using tEditorLocalSidesProvider = std::function<sEditorLocalSides()>;

    static constexpr int kNumberOfOrderedAreas = 52;

    // Creates the 52 ordered areas and the three held apart; the option card manager goes to
    // the option card area only. The provider is asked for the local sides at each switch, so a
    // pass's application object is never kept beyond its life.
    explicit cRemoteParameterLinkManager(cRemoteOptionCardManager* optionCardManager,
                                         tEditorLocalSidesProvider localSides = {});
    ~cRemoteParameterLinkManager();

    cRemoteParameterLinkManager(const cRemoteParameterLinkManager&) = delete;
    cRemoteParameterLinkManager& operator=(const cRemoteParameterLinkManager&) = delete;

    // Under the messages-poll lock: the local rack's dependencies switched off (and the local
    // surface's when suppressSurfaceLinks, a connection to a surface and its rack), then every
    // link but the metering: ganging, IP controllers, then the 52 in order. The prefixes are
    // "host/"; the surface's is "/" without a live surface.
    void CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix, bool localIsMaster,
                           bool suppressSurfaceLinks);
    // Under the messages-poll lock: the metering links alone, once the others are processed.
    void CreateMeteringAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                                   bool localIsMaster);

    // A configuration change while connected: always the removal first, then the creation.
    // Mixer passes include the ganging area; input passes only the 52.
    void CreateMixerConfigDependentAssignments();
    void RemoveMixerConfigDependentAssignments();
    void CreateInputConfigDependentAssignments();
    void RemoveInputConfigDependentAssignments();

    // The local sides get their own dependencies back: the rack's once the connection is
    // cleaned up, the surface's when the live surface goes while the rack stays.
    void ReEnableSurpressedLocalLinks();
    void ReEnableSurpressedSurfaceLinks();

    // The requests every area queued so far, metering included.
    ULONG GetLinkRequestCount() const;
    // Every area's requests go there instead of the system builder.
    void SetLinkRequestRecorder(const cRemoteParameterLink::tLinkRequestRecorder& recorder);

private:
    template <typename Function>
    void ForEachOrderedArea(Function function);
    sEditorLocalSides LocalSides() const;

    std::vector<std::unique_ptr<cRemoteParameterLink>> mAreas;
    std::unique_ptr<cRemoteParameterLink> mChannelGanging;
    std::unique_ptr<cRemoteParameterLink> mIPCtlrManager;
    std::unique_ptr<cRemoteParameterLink> mMetering;
    tEditorLocalSidesProvider mLocalSides;
};
