#include "QRVCommon/SurfaceScene.h"

#include <QIODevice>

void cSurfaceScene::StoreRecallFilters(QIODevice& device) const
{
    device << mRecallFilter;
}

bool cSurfaceScene::RestoreRecallFilters(QIODevice& device)
{
    return ReadSurfaceSceneSafesOrRecallFilter(device, mRecallFilter);
}

void cSurfaceScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}
