#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

cPatchingMatrixRowHeaderRegion::cPatchingMatrixRowHeaderRegion(const QUrl& cellUrl, double cellSize,
                                                               ePatchScreenGroupings grouping,
                                                               ePatchingMatrixType type, QQuickItem* parent,
                                                               cSocket::eSocketLocation rowLocation)
    : cPatchingMatrixHeaderRegion(cellUrl, cellSize, type, parent)
    , mGrouping(grouping)
    , mRowLocation(rowLocation)
{
}

// The kinds run their own clean-up in their destructors, while their overrides still exist.
cPatchingMatrixRowHeaderRegion::~cPatchingMatrixRowHeaderRegion()
{
    qDeleteAll(mRows);
    mRows.clear();
}

cIORow* cPatchingMatrixRowHeaderRegion::RowFromRowNumber(int row) const
{
    if (row < 0 || row >= mRowCount || row >= mRows.size())
        return nullptr;
    return mRows.at(row);
}

void cPatchingMatrixRowHeaderRegion::DeleteRows()
{
    for (cIORow* row : qAsConst(mRows))
        row->deleteLater();
    mRows.clear();
    mRowCount = 0;
}

void cPatchingMatrixRowHeaderRegion::InputConfigurationChanged()
{
    if (mGrouping != PATCH_GROUPING_INPUT_CHANNELS && mGrouping != PATCH_GROUPING_IP_DIRECT_OUT)
        return;
    DeleteRows();
    CleanupCells();
    ClearRowMap();
    CreateCells();
}

void cPatchingMatrixRowHeaderRegion::MixerConfigurationChanged()
{
    if (mGrouping == PATCH_GROUPING_INPUT_CHANNELS || mGrouping == PATCH_GROUPING_IP_DIRECT_OUT)
        return;
    DeleteRows();
    for (QQuickItem* cell : qAsConst(mCells))
        cell->deleteLater();
    mCells.clear();
    ClearRowMap();
    CleanupCells();
    CreateCells();
}

void cPatchingMatrixRowHeaderRegion::CreateRowCells()
{
    if (!mCells.isEmpty() || HasWaitingCells())
        return;
    const bool output = GetMatrixType() == PATCHING_MATRIX_OUTPUT;
    int visible = 0;
    for (cIORow* row : qAsConst(mRows)) {
        RequestCell({{"output", output},
                     {"backend", QVariant::fromValue<QObject*>(CellBackend(row))},
                     {"row", visible},
                     {"x", GetCellSize()}},
                    this, true, [this](QQuickItem* cell) { mCells.append(cell); });
        if (row->IsVisible() || output)
            ++visible;
    }
}

#include "moc_PatchingMatrixRowHeaderRegion.cpp"
