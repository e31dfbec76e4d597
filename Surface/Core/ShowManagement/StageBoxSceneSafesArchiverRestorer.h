#pragma once

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "Surface/Core/ShowManagement/SceneSafesArchiverRestorerBase.h"

#include <memory>

// The rack's global or role safes in a show. The record travels in nine parts: the store version,
// the input, mix, FX, FX send, FX return, DCA and other safes, then the mixer configuration the
// safes were made for.
class cStageBoxSceneSafesArchiverRestorer final : public cSceneSafesArchiverRestorerBase
{
public:
    static constexpr const char* kGlobalFile = "StageBoxSceneSafes.dat";
    static constexpr const char* kRoleFile = "StageBoxRoleSceneSafes%1.dat";
    static constexpr UBYTE kNumberOfParts = 9;

    cStageBoxSceneSafesArchiverRestorer(const char* memberName, const char* managerPath, const QString& fileName);
    ~cStageBoxSceneSafesArchiverRestorer() override;

    const cStageBoxSceneSafesOrRecallFilter& GetSafes() const { return *mSafes; }

protected:
    void StartRecord() override { mPartCounter = 0; }
    bool GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, bool& failed) override;
    void AddSceneSafesOrRecallFilterToKVNetMessage() override;
    void WriteToStream(QIODevice& device) const override;
    bool ReadFromStream(QIODevice& device) override;

private:
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mSafes;
    UBYTE mPartCounter = 0;
};
