#include "QRVCommon/SurfaceScene.h"

#include <QIODevice>

#include <memory>

void cSurfaceScene::StoreRecallFilters(QIODevice& device) const
{
    device << mRecallFilter;
}

bool cSurfaceScene::RestoreRecallFilters(QIODevice& device)
{
    // Read aside: a stream that turns out unreadable half-way leaves the filter as it was.
    const std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> read(new cSurfaceSceneSafesOrRecallFilter(mRecallFilter));
    if (!ReadSurfaceSceneSafesOrRecallFilter(device, *read))
        return false;
    mRecallFilter = *read;
    return true;
}

void cSurfaceScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

bool cSurfaceScene::Read(QIODevice& device)
{
    // A filter read whole before the data turned out unreadable would otherwise leave the
    // refused file's mixer configuration behind, since a reset keeps the configuration.
    const std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> before(new cSurfaceSceneSafesOrRecallFilter(mRecallFilter));
    if (cScene::Read(device))
        return true;
    mRecallFilter = *before;
    mRecallFilter.Reset();
    return false;
}
