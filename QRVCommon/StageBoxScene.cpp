#include "QRVCommon/StageBoxScene.h"

#include <QIODevice>

#include <memory>

void cStageBoxScene::StoreRecallFilters(QIODevice& device) const
{
    device << mRecallFilter;
}

bool cStageBoxScene::RestoreRecallFilters(QIODevice& device)
{
    // Read aside: a stream that turns out unreadable half-way leaves the filter as it was.
    const std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> read(new cStageBoxSceneSafesOrRecallFilter(mRecallFilter));
    if (!ReadStageBoxSceneSafesOrRecallFilter(device, *read))
        return false;
    mRecallFilter = *read;
    return true;
}

void cStageBoxScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

bool cStageBoxScene::Read(QIODevice& device)
{
    // A filter read whole before the data turned out unreadable would otherwise leave the
    // refused file's mixer configuration behind, since a reset keeps the configuration.
    const std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> before(new cStageBoxSceneSafesOrRecallFilter(mRecallFilter));
    if (cScene::Read(device))
        return true;
    mRecallFilter = *before;
    mRecallFilter.Reset();
    return false;
}
