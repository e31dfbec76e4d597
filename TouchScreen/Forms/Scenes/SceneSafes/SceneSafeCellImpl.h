#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

// A cell of one grid with the grid's two typed headers. A leaf cell pairs two leaf headers; an
// aggregate cell pairs headers of which at least one is a group and has the cells under it as
// children. A cell has no name of its own. The headers are held weakly: a header that has gone
// reads as null.
template <typename tColumnType, typename tRowType>
class cSceneSafeCellImpl : public cSceneSafeCell
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;

    cSceneSafeCellImpl(tColumnHeader* column, tRowHeader* row, bool exists, QObject* parent)
        : cSceneSafeCell(QString(), exists, parent), mColumnHeader(column), mRowHeader(row)
    {
    }
    // Starts as existing; its existence then follows the children.
    cSceneSafeCellImpl(tColumnHeader* column, tRowHeader* row, const QVector<cSceneSafeNode*>& children,
                       eOrientation orientation, QObject* parent)
        : cSceneSafeCell(QString(), children, orientation, true, parent), mColumnHeader(column), mRowHeader(row)
    {
    }
    ~cSceneSafeCellImpl() override
    {
        if (mColumnHeader)
            mColumnHeader->removeChild(this);
        if (mRowHeader)
            mRowHeader->removeChild(this);
    }

    cSceneSafeColumnHeader* columnHeader() const override { return mColumnHeader.data(); }
    cSceneSafeRowHeader* rowHeader() const override { return mRowHeader.data(); }
    bool rowVisible() const override { return exists() && mRowHeader && mRowHeader->cellsVisible(); }
    bool columnVisible() const override { return exists() && mColumnHeader && mColumnHeader->cellsVisible(); }

    tColumnHeader* ColumnHeaderImpl() const { return mColumnHeader.data(); }
    tRowHeader* RowHeaderImpl() const { return mRowHeader.data(); }

private:
    QPointer<tColumnHeader> mColumnHeader;
    QPointer<tRowHeader> mRowHeader;
};
