#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesHeaderStore.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeGridCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QString>
#include <QVector>

#include <utility>

// A cell of one grid as its model sees it: with the grid's typed headers.
template <typename tColumnType, typename tRowType>
class cSceneSafeCellImpl : public cSceneSafeGridCell
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;

    cSceneSafeCellImpl(tColumnHeader* column, tRowHeader* row, bool exists, QObject* parent)
        : cSceneSafeGridCell(column, row, exists, parent)
    {
    }
    cSceneSafeCellImpl(tColumnHeader* column, tRowHeader* row, const QVector<cSceneSafeNode*>& children,
                       eOrientation orientation, QObject* parent)
        : cSceneSafeGridCell(column, row, children, orientation, parent)
    {
    }

    tColumnHeader* ColumnHeaderImpl() const { return static_cast<tColumnHeader*>(columnHeader()); }
    tRowHeader* RowHeaderImpl() const { return static_cast<tRowHeader*>(rowHeader()); }
};

// The typed face of a grid's header store, through which the grid's builders get each header.
template <typename tColumnType, typename tRowType>
class cNodeManager
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;

    explicit cNodeManager(cSafesHeaderStore& headers) : mHeaders(headers) {}

    tColumnHeader* ColumnLeaf(const QString& name, tColumnType type, UBYTE index)
    {
        return static_cast<tColumnHeader*>(mHeaders.ColumnLeaf(name, type, index, &Make<tColumnHeader, tColumnType>));
    }
    tRowHeader* RowLeaf(const QString& name, tRowType type, UBYTE index)
    {
        return static_cast<tRowHeader*>(mHeaders.RowLeaf(name, type, index, &Make<tRowHeader, tRowType>));
    }
    tColumnHeader* ColumnGroup(const QString& name, const QVector<cSceneSafeHeader*>& children)
    {
        return static_cast<tColumnHeader*>(mHeaders.ColumnGroup(name, children, &Make<tColumnHeader, tColumnType>));
    }
    tRowHeader* RowGroup(const QString& name, const QVector<cSceneSafeHeader*>& children)
    {
        return static_cast<tRowHeader*>(mHeaders.RowGroup(name, children, &Make<tRowHeader, tRowType>));
    }

private:
    template <typename tHeader, typename tType>
    static cSceneSafeHeader* Make(QString&& name, UBYTE type, UBYTE index, const NodeList& children,
                                  QObject* parent)
    {
        if (!children.isEmpty())
            return new tHeader(QString(name), std::move(name), children, parent);
        return new tHeader(QString(name), std::move(name), static_cast<tType>(type), index, parent);
    }

    cSafesHeaderStore& mHeaders;
};

// The typed model of one grid: makes its cells with the grid's types and places its leaf cells
// in the grid's index; cSafesModelBase does the rest.
//
// Each instance supplies, by explicit specialisation, the static ModelName() (the tab title) and
// StaticExists(column type, row type) (whether a leaf cell of those types exists at all).
template <typename tColumnType, typename tRowType>
class cSafesModelImpl : public cSafesModelBase
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;
    using tCell = cSceneSafeCellImpl<tColumnType, tRowType>;
    using tNodeManager = cNodeManager<tColumnType, tRowType>;

    static QString ModelName();
    static bool StaticExists(tColumnType column, tRowType row);

    cSafesModelImpl(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)
        : cSafesModelBase(ModelName(), uiSceneSafeManager, parent), mNodeManager(Headers())
    {
    }

    QString name() const override { return ModelName(); }

protected:
    tNodeManager& NodeManager() { return mNodeManager; }

private:
    cSceneSafeCell* NewLeafCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row) override
    {
        auto* typedColumn = static_cast<tColumnHeader*>(column);
        auto* typedRow = static_cast<tRowHeader*>(row);
        return new tCell(typedColumn, typedRow, StaticExists(typedColumn->Type(), typedRow->Type()), nullptr);
    }
    cSceneSafeCell* NewAggregateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                     const QVector<cSceneSafeNode*>& children,
                                     cSceneSafeNode::eOrientation orientation) override
    {
        return new tCell(static_cast<tColumnHeader*>(column), static_cast<tRowHeader*>(row), children, orientation,
                         nullptr);
    }
    tSafeCellIndex& CellIndex() const override
    {
        cUISceneSafeManager* manager = UISceneSafeManager();
        return manager->GetCells<tColumnType, tRowType>();
    }
    sSafeCellPlace PlaceOf(const cSceneSafeCell* leaf) const override
    {
        const tCell* cell = static_cast<const tCell*>(leaf);
        const tColumnHeader* column = cell->ColumnHeaderImpl();
        const tRowHeader* row = cell->RowHeaderImpl();
        return {column->Type(), column->Index(), row->Type(), row->Index()};
    }

    tNodeManager mNodeManager;
};
