#include "QRVCommon/StageBoxScene.h"

#include <QIODevice>

void cStageBoxScene::StoreRecallFilters(QIODevice& device) const
{
    device << mRecallFilter;
}

bool cStageBoxScene::RestoreRecallFilters(QIODevice& device)
{
    return ReadStageBoxSceneSafesOrRecallFilter(device, mRecallFilter);
}

void cStageBoxScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}
