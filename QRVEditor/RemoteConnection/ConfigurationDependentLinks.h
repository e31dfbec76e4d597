#pragma once

// The links that depend on the mixer or the input configuration: when either changes while
// connected, its links are taken down and made again for the new configuration. Implemented by
// whatever keeps the connection's remote links.
class cConfigurationDependentLinks
{
public:
    virtual ~cConfigurationDependentLinks() = default;

    virtual void RemoveMixerConfigDependentAssignments() = 0;
    virtual void CreateMixerConfigDependentAssignments() = 0;
    virtual void RemoveInputConfigDependentAssignments() = 0;
    virtual void CreateInputConfigDependentAssignments() = 0;
};
