#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesHeaderStore.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeGridCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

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
    static cSceneSafeHeader* Make(QString&& name, UBYTE type, UBYTE index, QObject* parent)
    {
        return new tHeader(std::move(name), static_cast<tType>(type), index, parent);
    }

    cSafesHeaderStore& mHeaders;
};

// The model of one grid. The category class derived from it builds the two header trees; the
// model keeps the cell table in step with them, reusing every header and cell whose key recurs
// so that unchanged parts keep their objects, their QML items and their safe states.
//
// Each instance supplies, by explicit specialisation, the static ModelName() (the tab title) and
// StaticExists(column type, row type) (whether a leaf cell of those types exists at all).
template <typename tColumnType, typename tRowType>
class cSafesModelImpl : public cSafesModel
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;
    using tCell = cSceneSafeCellImpl<tColumnType, tRowType>;
    using tNodeManager = cNodeManager<tColumnType, tRowType>;

    static QString ModelName();
    static bool StaticExists(tColumnType column, tRowType row);

    cSafesModelImpl(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)
        : cSafesModel(parent), mHeaders(std::make_unique<cSafesHeaderStore>(this)), mNodeManager(*mHeaders),
          mUISceneSafeManager(uiSceneSafeManager)
    {
        setObjectName(QStringLiteral("cSafesModel %1").arg(ModelName()));
    }
    ~cSafesModelImpl() override
    {
        delete mColumnRoot.data();
        delete mRowRoot.data();
        mHeaders.reset();
        mCellModel.clear();
    }

    QString name() const override { return ModelName(); }
    CellModel cells() const override { return mCellModel; }
    cSceneSafeNode* columns() const override { return mColumnRoot.data(); }
    cSceneSafeNode* rows() const override { return mRowRoot.data(); }
    cSceneSafeCell* allNode() const override { return mAllNode.data(); }

    void Rebuild(const cChannelProxyManager* channelProxies, const cSurfaceHardwareDiscoveryBase& hardware) override
    {
        if (mColumnRoot)
            MarkTree(mColumnRoot);
        if (mRowRoot)
            MarkTree(mRowRoot);
        mColumnRoot = CreateColumns(channelProxies, hardware);
        mRowRoot = CreateRows(channelProxies, hardware);
        mHeaders->SweepMarked();
        CreateModel();
        Q_EMIT columnsChanged();
        Q_EMIT rowsChanged();
        Q_EMIT cellsChanged();
    }

    QString GetCellNameForHash(const QString& key) const override
    {
        const cSceneSafeCell* cell = mCellModel.value(key);
        return cell != nullptr ? cell->name() : QStringLiteral("Unknown");
    }

protected:
    virtual cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager* channelProxies,
                                                  const cSurfaceHardwareDiscoveryBase& hardware) = 0;
    virtual cSceneSafeRowHeader* CreateRows(const cChannelProxyManager* channelProxies,
                                            const cSurfaceHardwareDiscoveryBase& hardware) = 0;

    tNodeManager& NodeManager() { return mNodeManager; }

private:
    static void MarkTree(cSceneSafeHeader* header)
    {
        header->MarkForRemoval();
        for (cSceneSafeHeader* child : header->childHeaders())
            MarkTree(child);
    }

    static QVector<cSceneSafeHeader*> PrepareTree(cSceneSafeHeader* root)
    {
        if (root == nullptr)
            return {};
        root->SetupSiblings();
        root->UpdateAllUnfoldedOrRoot();
        root->RecalculateOffsets();
        return root->Leaves();
    }

    void CreateModel()
    {
        const QVector<cSceneSafeHeader*> columnLeaves = PrepareTree(mColumnRoot);
        const QVector<cSceneSafeHeader*> rowLeaves = PrepareTree(mRowRoot);

        for (cSceneSafeCell* cell : qAsConst(mCellModel))
            cell->MarkForRemoval();
        for (cSceneSafeHeader* column : columnLeaves) {
            for (cSceneSafeHeader* row : rowLeaves)
                CreateCell(static_cast<tColumnHeader*>(column), static_cast<tRowHeader*>(row));
        }
        SweepCells();
        FindAllCell();

        for (cSceneSafeCell* cell : qAsConst(mCellModel))
            cell->setParent(this);
        tSafeCellIndex& index = mUISceneSafeManager->GetCells<tColumnType, tRowType>();
        for (cSceneSafeCell* cell : qAsConst(mCellModel)) {
            tCell* typed = static_cast<tCell*>(cell);
            typed->RowHeaderImpl()->addChild(cell);
            typed->ColumnHeaderImpl()->addChild(cell);
            if (!cell->hasChildren()) {
                const tColumnHeader* column = typed->ColumnHeaderImpl();
                const tRowHeader* row = typed->RowHeaderImpl();
                index[column->Type()][column->Index()][row->Type()][row->Index()] = cell;
            }
        }
    }

    void CreateCell(tColumnHeader* column, tRowHeader* row)
    {
        if (column->hasChildHeaders() || row->hasChildHeaders()) {
            DebugErrTrace(TRACE_HERE, "CreateCell on non-leaf headers: %s, %s", column->name().toLocal8Bit().constData(),
                          row->name().toLocal8Bit().constData());
            return;
        }
        tCell* cell = GetOrCreateCell(column, row, cSceneSafeNode::Column, {});
        row->addChild(cell);
        column->addChild(cell);
    }

    tCell* GetOrCreateCell(tColumnHeader* column, tRowHeader* row, cSceneSafeNode::eOrientation orientation,
                           const QVector<cSceneSafeNode*>& children)
    {
        const QString key = HashHeaderPair(column, row);
        tCell* cell = static_cast<tCell*>(mCellModel.value(key));
        if (cell == nullptr) {
            if (children.isEmpty())
                cell = new tCell(column, row, StaticExists(column->Type(), row->Type()), nullptr);
            else
                cell = new tCell(column, row, children, orientation, nullptr);
            mCellModel.insert(key, cell);
            CreateParentCells(cell);
            return cell;
        }
        for (cSceneSafeNode* child : children) {
            if (orientation == cSceneSafeNode::Column)
                child->setColumnParentNode(cell);
            else
                child->setRowParentNode(cell);
            cell->addChild(child);
        }
        if (cell->IsMarkedForRemoval()) {
            cell->adopt();
            CreateParentCells(cell);
        }
        return cell;
    }

    void CreateParentCells(tCell* cell)
    {
        tColumnHeader* column = cell->ColumnHeaderImpl();
        tRowHeader* row = cell->RowHeaderImpl();
        // A header that has lost its parent header leaves its cell without that parent cell, so
        // a stale link to a swept cell cannot hide the all cell.
        if (auto* parent = static_cast<tColumnHeader*>(column->parentHeader()))
            cell->setColumnParentNode(GetOrCreateCell(parent, row, cSceneSafeNode::Column, {cell}));
        else
            cell->setColumnParentNode(nullptr);
        if (auto* parent = static_cast<tRowHeader*>(row->parentHeader()))
            cell->setRowParentNode(GetOrCreateCell(column, parent, cSceneSafeNode::Row, {cell}));
        else
            cell->setRowParentNode(nullptr);
    }

    void SweepCells()
    {
        tSafeCellIndex& index = mUISceneSafeManager->GetCells<tColumnType, tRowType>();
        for (auto it = mCellModel.begin(); it != mCellModel.end();) {
            tCell* cell = static_cast<tCell*>(it.value());
            if (!cell->IsMarkedForRemoval()) {
                ++it;
                continue;
            }
            tColumnHeader* column = cell->ColumnHeaderImpl();
            tRowHeader* row = cell->RowHeaderImpl();
            if (!cell->hasChildren()) {
                auto& cells = index[column->Type()][column->Index()][row->Type()];
                if (cells.value(row->Index()) == cell)
                    cells.remove(row->Index());
            }
            // Out of the surviving headers' aggregates now, not when the event loop deletes it.
            column->removeChild(cell);
            row->removeChild(cell);
            cell->deleteLater();
            it = mCellModel.erase(it);
        }
    }

    void FindAllCell()
    {
        for (cSceneSafeCell* cell : qAsConst(mCellModel)) {
            if (cell->IsAll() || (cell->columnParentNode() == nullptr && cell->rowParentNode() == nullptr)) {
                mAllNode = cell;
                cell->SetAll();
                Q_EMIT allNodeChanged();
                return;
            }
        }
        mAllNode = nullptr;
        DebugErrTrace(TRACE_HERE, "All cell not found");
    }

    std::unique_ptr<cSafesHeaderStore> mHeaders;
    tNodeManager mNodeManager;
    QPointer<cSceneSafeColumnHeader> mColumnRoot;
    QPointer<cSceneSafeRowHeader> mRowRoot;
    QPointer<cSceneSafeCell> mAllNode;
    cUISceneSafeManager* const mUISceneSafeManager;
    CellModel mCellModel;
};
