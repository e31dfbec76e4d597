#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

#include <map>

// The row header of a grouping of channels (and, in the output matrix's "PAFL" grouping, PAFL
// legs): a rotated group title beside one cell per row.
class cPatchingMatrixChannelRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT

public:
    cPatchingMatrixChannelRowHeaderRegion(double cellSize, ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                          QQuickItem* parent);
    ~cPatchingMatrixChannelRowHeaderRegion() override;

    cIORow* RowFromData(QObject* data) const override;
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowMap() override;
    // Rows that take a row of their own: the right leg of a pair shares its left leg's in the
    // input and virtual soundcheck matrices.
    int GetVisibleRowCount() const { return mVisibleRows; }

public Q_SLOTS:
    void CleanupCells() override;
    void CreateCells() override;

private:
    std::map<QObject*, int> mRowMap;
    QQmlComponent* mGroupHeaderComponent = nullptr;
    int mVisibleRows = 0;
};
