#pragma once

#include "QRVCommon/Scene.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

// A scene of the rack side, with the rack's recall filter.
class cStageBoxScene : public cScene
{
public:
    cStageBoxScene() = default;
    cStageBoxScene(const cStageBoxScene&) = default;
    cStageBoxScene& operator=(const cStageBoxScene&) = default;

    void StoreRecallFilters(QIODevice& device) const override;
    bool RestoreRecallFilters(QIODevice& device) override;
    void Reset() override;
    bool Read(QIODevice& device) override;

    cStageBoxSceneSafesOrRecallFilter mRecallFilter;
};
