#include "TouchScreen/Forms/IO/PatchingMatrixRackFXRowHeaderRegion.h"

#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/IOMatrixModels.h"

namespace {

constexpr int kOutputsPerUnit = 2;

} // namespace

cPatchingMatrixRackFXRowHeaderRegion::cPatchingMatrixRackFXRowHeaderRegion(double cellSize,
                                                                           ePatchScreenGroupings grouping,
                                                                           ePatchingMatrixType type,
                                                                           QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(QUrl(QStringLiteral("qrc:/IO/RackFXHeader.qml")), cellSize, grouping, type,
                                     parent)
{
}

cPatchingMatrixRackFXRowHeaderRegion::~cPatchingMatrixRackFXRowHeaderRegion()
{
    CleanupCells();
}

cIORow* cPatchingMatrixRackFXRowHeaderRegion::RowFromData(QObject*) const
{
    return nullptr;
}

int cPatchingMatrixRackFXRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    return row != nullptr ? int(row->SourceNumber()) : -1;
}

void cPatchingMatrixRackFXRowHeaderRegion::CleanupCells()
{
    DropWaitingCells();
    ReleaseCells(mCells);
    mCells.clear();
}

void cPatchingMatrixRackFXRowHeaderRegion::CreateCells()
{
    const bool output = GetMatrixType() == PATCHING_MATRIX_OUTPUT;
    const cFXRack* rack = IOMatrixModels::FXRack();
    // A second build without a configuration change keeps the rows it has.
    if (mRows.isEmpty() && rack != nullptr) {
        for (int unit = 0; unit < cFXRack::kNumberOfFXUnits; ++unit) {
            cFXUnit* fx = rack->GetFXUnit(UBYTE(unit));
            if (fx == nullptr)
                continue;
            for (int output = 0; output < kOutputsPerUnit; ++output)
                mRows.append(new cFXUnitIORow(fx, output, nullptr));
        }
    }
    int unitRow = 0;
    for (int index = kOutputsPerUnit - 1; index < mRows.size(); index += kOutputsPerUnit) {
        cIORow* row = mRows.at(index);
        RequestCell({{"output", output}, {"backend", QVariant::fromValue<QObject*>(row)}, {"row", unitRow}}, this, true,
                    [this](QQuickItem* cell) { mCells.append(cell); });
        if (row->IsVisible() || output)
            ++unitRow;
    }
    mRowCount = mRows.size();
    setSize(QSizeF(3 * GetCellSize(), mRowCount * GetCellSize()));
}

#include "moc_PatchingMatrixRackFXRowHeaderRegion.cpp"
