#pragma once

#include "QRVCommon/Scene.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

// A scene of the surface side, with the surface's recall filter.
class cSurfaceScene : public cScene
{
public:
    cSurfaceScene() = default;
    cSurfaceScene(const cSurfaceScene&) = default;
    cSurfaceScene& operator=(const cSurfaceScene&) = default;

    void StoreRecallFilters(QIODevice& device) const override;
    bool RestoreRecallFilters(QIODevice& device) override;
    void Reset() override;
    bool Read(QIODevice& device) override;

    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
};
