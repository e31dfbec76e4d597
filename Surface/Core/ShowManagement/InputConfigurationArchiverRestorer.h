#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cStageBoxDiscoveryObjectBase;

// The rack's input configuration in a show: "InputConfig/InputConfig.dat", 65 lines of text.
// Restoring sends it to the rack flagged as a show recall; the rack's report of it is what the
// first pass of a recall waits for.
class cInputConfigurationArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "InputConfig";
    static constexpr const char* kFile = "InputConfig.dat";

    explicit cInputConfigurationArchiverRestorer(cStageBoxDiscoveryObjectBase& rackDiscovery);

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    const char* GetMemberName() const override { return "cInputConfigurationArchiverRestorer"; }

    // Whether the last Restore sent a configuration (the rack will report one back).
    bool HasSentConfiguration() const { return mSent; }

private:
    cStageBoxDiscoveryObjectBase& mRackDiscovery;
    bool mSent = false;
};
