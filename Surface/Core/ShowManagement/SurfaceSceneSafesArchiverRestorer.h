#pragma once

#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/ShowManagement/SceneSafesArchiverRestorerBase.h"

// The surface's global or role safes in a show. The record is one message: the store version,
// then the safes' message form.
class cSurfaceSceneSafesArchiverRestorer final : public cSceneSafesArchiverRestorerBase
{
public:
    static constexpr const char* kGlobalFile = "SurfaceSceneSafes.dat";
    static constexpr const char* kRoleFile = "SurfaceRoleSceneSafes%1.dat";

    cSurfaceSceneSafesArchiverRestorer(const char* memberName, const char* managerPath, const QString& fileName);
    ~cSurfaceSceneSafesArchiverRestorer() override;

    bool IsPartialRecallRestorer() const override { return true; }
    const cSurfaceSceneSafesOrRecallFilter& GetSafes() const { return mSafes; }

protected:
    bool GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, bool& failed) override;
    void AddSceneSafesOrRecallFilterToKVNetMessage() override;
    void WriteToStream(QIODevice& device) const override;
    bool ReadFromStream(QIODevice& device) override;

private:
    cSurfaceSceneSafesOrRecallFilter mSafes;
};
