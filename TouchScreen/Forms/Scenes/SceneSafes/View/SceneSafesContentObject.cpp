#include "TouchScreen/Forms/Scenes/SceneSafes/View/SceneSafesContentObject.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

namespace {

// The header band, in cells, which the zoom leaves alone.
constexpr double kHeaderCells = 4.0;

} // namespace

cSceneSafesContentObject::cSceneSafesContentObject(QObject* parent) : cZoomedContentObject(parent) {}

double cSceneSafesContentObject::Extent(const cSceneSafeHeader* root, double zoom)
{
    const double lines = root != nullptr ? double(root->rowCount()) : 0.0;
    return cIOScreenCellSize::mIOScreenCellSize * (kHeaderCells + zoom * (lines + 1.0));
}

double cSceneSafesContentObject::contentWidth(double zoom) const
{
    return Extent(mRootColumn.data(), zoom);
}

double cSceneSafesContentObject::contentHeight(double zoom) const
{
    return Extent(mRootRow.data(), zoom);
}

void cSceneSafesContentObject::setRootColumn(cSceneSafeHeader* header)
{
    if (header == mRootColumn)
        return;
    disconnect(mColumnConnection);
    mRootColumn = header;
    if (header != nullptr)
        mColumnConnection = connect(header, &cSceneSafeHeader::rowCountChanged, this,
                                    &cZoomedContentObject::contentWidthChanged);
    Q_EMIT rootColumnChanged(header);
}

void cSceneSafesContentObject::setRootRow(cSceneSafeHeader* header)
{
    if (header == mRootRow)
        return;
    disconnect(mRowConnection);
    mRootRow = header;
    if (header != nullptr)
        mRowConnection = connect(header, &cSceneSafeHeader::rowCountChanged, this,
                                 &cZoomedContentObject::contentHeightChanged);
    Q_EMIT rootRowChanged(header);
}

#include "moc_SceneSafesContentObject.cpp"
