#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeGridCell.h"

cSceneSafeGridCell::cSceneSafeGridCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row, bool exists,
                                       QObject* parent)
    : cSceneSafeCell(QString(), exists, parent), mColumnHeader(column), mRowHeader(row)
{
}

cSceneSafeGridCell::cSceneSafeGridCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                       const QVector<cSceneSafeNode*>& children, eOrientation orientation,
                                       QObject* parent)
    : cSceneSafeCell(QString(), children, orientation, true, parent), mColumnHeader(column), mRowHeader(row)
{
}

cSceneSafeGridCell::~cSceneSafeGridCell()
{
    if (mColumnHeader)
        mColumnHeader->removeChild(this);
    if (mRowHeader)
        mRowHeader->removeChild(this);
}

bool cSceneSafeGridCell::rowVisible() const
{
    return exists() && mRowHeader && mRowHeader->cellsVisible();
}

bool cSceneSafeGridCell::columnVisible() const
{
    return exists() && mColumnHeader && mColumnHeader->cellsVisible();
}
