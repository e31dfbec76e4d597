#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ZoomedContentObject.h"

class cQuickMatrix;

// Tells the pinch-zoom area of an I/O matrix screen how big its content is at a zoom: the matrix
// and the bands of its row and column headers ("IOPatchingContentObject" of "KVItems" 1.0). The
// matrix's implicit size already holds one spare cell.
class cIOPatchingContentObject : public cZoomedContentObject
{
    Q_OBJECT
    Q_PROPERTY(cQuickMatrix* contentMatrix READ contentMatrix WRITE setContentMatrix NOTIFY contentMatrixChanged)
    Q_PROPERTY(int columnHeaderHeight READ columnHeaderHeight WRITE setColumnHeaderHeight NOTIFY
                   columnHeaderHeightChanged)
    Q_PROPERTY(int rowHeaderWidth READ rowHeaderWidth WRITE setRowHeaderWidth NOTIFY rowHeaderWidthChanged)

public:
    explicit cIOPatchingContentObject(QObject* parent = nullptr);
    ~cIOPatchingContentObject() override;

    cQuickMatrix* contentMatrix() const { return mContentMatrix; }
    // In cells.
    int columnHeaderHeight() const { return mColumnHeaderHeight; }
    int rowHeaderWidth() const { return mRowHeaderWidth; }

    double contentWidth(double zoom) const override;
    double contentHeight(double zoom) const override;

public Q_SLOTS:
    void setContentMatrix(cQuickMatrix* contentMatrix);
    void setColumnHeaderHeight(int ColumnHeaderHeight);
    void setRowHeaderWidth(int RowHeaderWidth);

Q_SIGNALS:
    void contentMatrixChanged(cQuickMatrix* contentMatrix);
    void columnHeaderHeightChanged(int ColumnHeaderHeight);
    void rowHeaderWidthChanged(int RowHeaderWidth);

private:
    cQuickMatrix* mContentMatrix = nullptr;
    int mColumnHeaderHeight = 0;
    int mRowHeaderWidth = 0;
};
