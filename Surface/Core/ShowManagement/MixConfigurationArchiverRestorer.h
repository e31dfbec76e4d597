#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cStageBoxDiscoveryObjectBase;

// The rack's mixer configuration in a show: "MixConfig/MixConfig.dat", the 13-byte record form.
// Held apart by the show file manager, which reads the show's configuration itself
// (ExtractMixerConfigurationSettings) in the first pass of a recall; Restore does nothing.
class cMixConfigurationArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "MixConfig";
    static constexpr const char* kFile = "MixConfig.dat";

    explicit cMixConfigurationArchiverRestorer(const cStageBoxDiscoveryObjectBase& rackDiscovery);

    void Archive(const QDir& directory) override;
    void Restore(const QDir&, UBYTE) override {}
    const char* GetMemberName() const override { return "cMixConfigurationArchiverRestorer"; }

    // All zero when the file is missing or unreadable.
    sMixerConfigurationSettings ExtractMixerConfigurationSettings(const QDir& directory) const;
    // The same, telling whether the show held a whole record (an all-zero one would pass for a
    // configuration of no buses).
    bool ExtractMixerConfigurationSettings(const QDir& directory, sMixerConfigurationSettings& settings) const;

private:
    const cStageBoxDiscoveryObjectBase& mRackDiscovery;
};
