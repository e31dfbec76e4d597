#include "TouchScreen/Forms/IO/PatchingMatrixChannelRowHeaderRegion.h"

#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

cPatchingMatrixChannelRowHeaderRegion::cPatchingMatrixChannelRowHeaderRegion(double cellSize,
                                                                             ePatchScreenGroupings grouping,
                                                                             ePatchingMatrixType type,
                                                                             QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(QUrl(QStringLiteral("qrc:/IO/RowHeaderCell.qml")), cellSize, grouping, type,
                                     parent)
{
}

cPatchingMatrixChannelRowHeaderRegion::~cPatchingMatrixChannelRowHeaderRegion()
{
    CleanupCells();
}

cIORow* cPatchingMatrixChannelRowHeaderRegion::RowFromData(QObject* data) const
{
    const auto it = mRowMap.find(data);
    if (it == mRowMap.end())
        return nullptr;
    return RowFromRowNumber(it->second);
}

int cPatchingMatrixChannelRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    return mRows.indexOf(row);
}

void cPatchingMatrixChannelRowHeaderRegion::ClearRowMap()
{
    mRowMap.clear();
}

void cPatchingMatrixChannelRowHeaderRegion::CleanupCells()
{
    DropWaitingCells();
    ReleaseCells(mCells);
    mCells.clear();
    for (QQuickItem* header : qAsConst(mGroupHeaders))
        header->deleteLater();
    mGroupHeaders.clear();
}

void cPatchingMatrixChannelRowHeaderRegion::CreateCells()
{
    if (mGroupHeaderComponent == nullptr)
        mGroupHeaderComponent = MakeComponent(QUrl(QStringLiteral("qrc:/IO/ChannelGroupHeader.qml")));
    const ePatchingMatrixType type = GetMatrixType();
    const bool output = type == PATCHING_MATRIX_OUTPUT;
    // Cells in the pool may still point at the old rows until they are given new ones.
    for (cIORow* old : qAsConst(mRows))
        old->deleteLater();
    mRows = cPatchingMatrixRegion::GetChannelsForTab(GetChannelType(), type, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    int visible = 0;
    for (int index = 0; index < mRows.size(); ++index) {
        cIORow* row = mRows.at(index);
        mRowMap[row->GetRaw()] = index;
        if (row->IsVisible() || output)
            ++visible;
    }
    mRowCount = mRows.size();
    mVisibleRows = visible;
    CreateRowCells();
    QQuickItem* header = CreateItem(mGroupHeaderComponent, {{"titleText", cIORow::GetChannelTypeName(GetChannelType())},
                                                            {"heightInCells", visible}});
    if (header != nullptr)
        mGroupHeaders.append(header);
    setSize(QSizeF(3 * GetCellSize(), visible * GetCellSize()));
}

#include "moc_PatchingMatrixChannelRowHeaderRegion.cpp"
