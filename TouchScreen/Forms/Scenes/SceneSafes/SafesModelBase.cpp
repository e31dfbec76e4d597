#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelBase.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

void MarkTree(cSceneSafeHeader* header)
{
    header->setOrphan();
    for (cSceneSafeHeader* child : header->childHeaders()) {
        if (child != nullptr)
            MarkTree(child);
    }
}

QVector<cSceneSafeHeader*> PrepareTree(cSceneSafeHeader* root)
{
    if (root == nullptr)
        return {};
    root->SetupSiblings();
    root->UpdateAllUnfoldedOrRoot();
    root->RecalculateOffsets();
    return root->Leaves();
}

} // namespace

cSafesModelBase::cSafesModelBase(const QString& name, cUISceneSafeManager* uiSceneSafeManager, QObject* parent)
    : cSafesModel(parent), mHeaders(std::make_unique<cSafesHeaderStore>(this)),
      mUISceneSafeManager(uiSceneSafeManager)
{
    setObjectName(QStringLiteral("cSafesModel %1").arg(name));
}

cSafesModelBase::~cSafesModelBase()
{
    // Every header and cell is the model's: the grid goes whole.
    const QList<cSceneSafeNode*> nodes = findChildren<cSceneSafeNode*>();
    for (cSceneSafeNode* node : nodes)
        node->setGoing();
    delete mColumnRoot.data();
    delete mRowRoot.data();
    mHeaders.reset();
    mCellModel.clear();
}

void cSafesModelBase::Rebuild(const cChannelProxyManager* channelProxies, const cSurfaceHardwareDiscoveryBase& hardware)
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

QString cSafesModelBase::GetCellNameForHash(const QString& key) const
{
    const cSceneSafeCell* cell = mCellModel.value(key);
    return cell != nullptr ? cell->name() : QStringLiteral("Unknown");
}

void cSafesModelBase::CreateModel()
{
    const QVector<cSceneSafeHeader*> columnLeaves = PrepareTree(mColumnRoot);
    const QVector<cSceneSafeHeader*> rowLeaves = PrepareTree(mRowRoot);

    for (cSceneSafeCell* cell : qAsConst(mCellModel))
        cell->setOrphan();
    for (cSceneSafeHeader* column : columnLeaves) {
        for (cSceneSafeHeader* row : rowLeaves)
            CreateCell(static_cast<cSceneSafeColumnHeader*>(column), static_cast<cSceneSafeRowHeader*>(row));
    }
    SweepCells();
    FindAllCell();

    for (cSceneSafeCell* cell : qAsConst(mCellModel))
        cell->setParent(this);
    tSafeCellIndex& index = CellIndex();
    for (cSceneSafeCell* cell : qAsConst(mCellModel)) {
        cell->rowHeader()->addChild(cell);
        cell->columnHeader()->addChild(cell);
        if (!cell->hasChildren()) {
            const sSafeCellPlace place = PlaceOf(cell);
            index[place.mColumnType][place.mColumnIndex][place.mRowType][place.mRowIndex] = cell;
        }
    }
}

void cSafesModelBase::CreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row)
{
    if (column->hasChildHeaders() || row->hasChildHeaders()) {
        DebugErrTrace(TRACE_HERE, "CreateCell on non-leaf headers: %s, %s", column->name().toLocal8Bit().constData(),
                      row->name().toLocal8Bit().constData());
        return;
    }
    cSceneSafeCell* cell = GetOrCreateCell(column, row, cSceneSafeNode::Column, {});
    row->addChild(cell);
    column->addChild(cell);
}

cSceneSafeCell* cSafesModelBase::GetOrCreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                                 cSceneSafeNode::eOrientation orientation,
                                                 const QVector<cSceneSafeNode*>& children)
{
    const QString key = HashHeaderPair(column, row);
    cSceneSafeCell* cell = mCellModel.value(key);
    if (cell == nullptr) {
        if (children.isEmpty())
            cell = NewLeafCell(column, row);
        else
            cell = NewAggregateCell(column, row, children, orientation);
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
    if (cell->orphan()) {
        cell->adopt();
        CreateParentCells(cell);
    }
    return cell;
}

void cSafesModelBase::CreateParentCells(cSceneSafeCell* cell)
{
    cSceneSafeColumnHeader* column = cell->columnHeader();
    cSceneSafeRowHeader* row = cell->rowHeader();
    // A header that has lost its parent header leaves its cell without that parent cell, so
    // a stale link to a swept cell cannot hide the all cell.
    if (auto* parent = static_cast<cSceneSafeColumnHeader*>(column->parentHeader()))
        cell->setColumnParentNode(GetOrCreateCell(parent, row, cSceneSafeNode::Column, {cell}));
    else
        cell->setColumnParentNode(nullptr);
    if (auto* parent = static_cast<cSceneSafeRowHeader*>(row->parentHeader()))
        cell->setRowParentNode(GetOrCreateCell(column, parent, cSceneSafeNode::Row, {cell}));
    else
        cell->setRowParentNode(nullptr);
}

void cSafesModelBase::SweepCells()
{
    tSafeCellIndex& index = CellIndex();
    for (auto it = mCellModel.begin(); it != mCellModel.end();) {
        cSceneSafeCell* cell = it.value();
        if (!cell->orphan()) {
            ++it;
            continue;
        }
        if (!cell->hasChildren()) {
            const sSafeCellPlace place = PlaceOf(cell);
            auto& cells = index[place.mColumnType][place.mColumnIndex][place.mRowType];
            if (cells.value(place.mRowIndex) == cell)
                cells.remove(place.mRowIndex);
        }
        // Out of the surviving headers' aggregates now, not when the event loop deletes it.
        cell->columnHeader()->removeChild(cell);
        cell->rowHeader()->removeChild(cell);
        cell->deleteLater();
        it = mCellModel.erase(it);
    }
}

void cSafesModelBase::FindAllCell()
{
    for (cSceneSafeCell* cell : qAsConst(mCellModel)) {
        if (cell->isAllNode() || (cell->columnParentNode() == nullptr && cell->rowParentNode() == nullptr)) {
            mAllNode = cell;
            cell->setAllNode();
            Q_EMIT allNodeChanged();
            return;
        }
    }
    mAllNode = nullptr;
    DebugErrTrace(TRACE_HERE, "All cell not found");
}
