#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

// The row header of the sixteen rack FX units: two rows per unit, one header per unit.
class cPatchingMatrixRackFXRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT

public:
    cPatchingMatrixRackFXRowHeaderRegion(double cellSize, ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                         QQuickItem* parent);
    ~cPatchingMatrixRackFXRowHeaderRegion() override;

    // A unit's rows are not looked up by their unit.
    cIORow* RowFromData(QObject* data) const override;
    // A row's number is its source number, its index in the list.
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowMap() override {}

public Q_SLOTS:
    void CleanupCells() override;
    void CreateCells() override;
};
