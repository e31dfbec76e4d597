#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

#include "TouchScreen/Forms/IO/QuickMatrix.h"

cIOPatchingContentObject::cIOPatchingContentObject(QObject* parent)
    : cZoomedContentObject(parent)
{
}

cIOPatchingContentObject::~cIOPatchingContentObject() = default;

double cIOPatchingContentObject::contentWidth(double zoom) const
{
    const double matrix = mContentMatrix != nullptr ? mContentMatrix->implicitWidth() : 0.0;
    return (matrix + double(cIOScreenCellSize::mIOScreenCellSize) * mRowHeaderWidth) * zoom;
}

double cIOPatchingContentObject::contentHeight(double zoom) const
{
    const double matrix = mContentMatrix != nullptr ? mContentMatrix->implicitHeight() : 0.0;
    return (matrix + double(cIOScreenCellSize::mIOScreenCellSize) * mColumnHeaderHeight) * zoom;
}

void cIOPatchingContentObject::setContentMatrix(cQuickMatrix* contentMatrix)
{
    if (contentMatrix == mContentMatrix)
        return;
    if (mContentMatrix != nullptr)
        disconnect(mContentMatrix, nullptr, this, nullptr);
    mContentMatrix = contentMatrix;
    if (mContentMatrix != nullptr) {
        connect(mContentMatrix, &QQuickItem::implicitWidthChanged, this, &cZoomedContentObject::contentWidthChanged);
        connect(mContentMatrix, &QQuickItem::implicitHeightChanged, this, &cZoomedContentObject::contentHeightChanged);
        // A matrix deleted before the screen lets go of it must not be read.
        connect(mContentMatrix, &QObject::destroyed, this, [this] { setContentMatrix(nullptr); });
    }
    Q_EMIT contentMatrixChanged(mContentMatrix);
    Q_EMIT contentWidthChanged();
    Q_EMIT contentHeightChanged();
}

void cIOPatchingContentObject::setColumnHeaderHeight(int ColumnHeaderHeight)
{
    if (ColumnHeaderHeight == mColumnHeaderHeight)
        return;
    mColumnHeaderHeight = ColumnHeaderHeight;
    Q_EMIT columnHeaderHeightChanged(mColumnHeaderHeight);
}

void cIOPatchingContentObject::setRowHeaderWidth(int RowHeaderWidth)
{
    if (RowHeaderWidth == mRowHeaderWidth)
        return;
    mRowHeaderWidth = RowHeaderWidth;
    Q_EMIT rowHeaderWidthChanged(mRowHeaderWidth);
}

#include "moc_IOPatchingContentObject.cpp"
