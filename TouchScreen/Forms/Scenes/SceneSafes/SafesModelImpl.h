#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxy.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class cSurfaceHardwareDiscoveryBase;

// Marks a header and every header under it for removal: a rebuild that finds it again adopts it.
inline void MarkHeaderTree(cSceneSafeHeader* header)
{
    header->setOrphan();
    for (cSceneSafeHeader* child : header->childHeaders()) {
        if (child != nullptr)
            MarkHeaderTree(child);
    }
}

// The headers of one grid by key, through which the grid's builders get each header: a header
// whose key recurs is the same object as before (adopted, and given its display name anew), a new
// key makes a new header with the grid's model as its parent. It deletes no header itself.
template <typename tColumnType, typename tRowType>
class cNodeManager
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;

    explicit cNodeManager(cSafesModel* model) : mModel(model) {}

    // The leaf of (type, index).
    tColumnHeader* MakeColumnHeader(const QString& displayName, const QString& name, tColumnType type, UBYTE index)
    {
        return Leaf<tColumnHeader>(mColumnHeaders, displayName, name, type, index);
    }
    tColumnHeader* MakeColumnHeader(const QString& name, tColumnType type, UBYTE index)
    {
        return MakeColumnHeader(name, name, type, index);
    }
    tRowHeader* MakeRowHeader(const QString& displayName, const QString& name, tRowType type, UBYTE index)
    {
        return Leaf<tRowHeader>(mRowHeaders, displayName, name, type, index);
    }
    tRowHeader* MakeRowHeader(const QString& name, tRowType type, UBYTE index)
    {
        return MakeRowHeader(name, name, type, index);
    }
    // A channel's leaf shows the channel's name and follows its renames; its node name is the
    // channel's unique name.
    tColumnHeader* MakeProxyColumnHeader(cChannelProxy* proxy, tColumnType type, UBYTE index)
    {
        return FollowName(proxy, MakeColumnHeader(proxy->name(), proxy->GetConsistentUniqueName(), type, index));
    }
    tRowHeader* MakeProxyRowHeader(cChannelProxy* proxy, tRowType type, UBYTE index)
    {
        return FollowName(proxy, MakeRowHeader(proxy->name(), proxy->GetConsistentUniqueName(), type, index));
    }
    // The group over the children: the same children in the same order give the same header.
    // Null children are left out. Null when the configuration asks for more children than a group
    // holds: the views count a group's children in eight bits, so such a group is left out (its
    // children released) rather than shown wrong.
    tColumnHeader* MakeColumnGroup(const QString& displayName, const QString& name, const NodeList& children)
    {
        return GroupOf<tColumnHeader>(mColumnHeaders, displayName, name, children);
    }
    tColumnHeader* MakeColumnGroup(const QString& name, const NodeList& children)
    {
        return MakeColumnGroup(name, name, children);
    }
    tRowHeader* MakeRowGroup(const QString& displayName, const QString& name, const NodeList& children)
    {
        return GroupOf<tRowHeader>(mRowHeaders, displayName, name, children);
    }
    tRowHeader* MakeRowGroup(const QString& name, const NodeList& children)
    {
        return MakeRowGroup(name, name, children);
    }
    tColumnHeader* MakeProxyColumnGroup(cChannelProxy* proxy, const NodeList& children)
    {
        return FollowName(proxy, MakeColumnGroup(proxy->name(), proxy->GetConsistentUniqueName(), children));
    }

    // Deletes, later, every header still marked for removal once the trees are rebuilt, and
    // forgets its key: columns first, then rows.
    void SweepMarked()
    {
        SweepMarkedIn(mColumnHeaders);
        SweepMarkedIn(mRowHeaders);
    }

private:
    template <typename tHeader, typename tBase>
    static tHeader* Reuse(const QHash<QString, tBase*>& store, const QString& key, const QString& displayName)
    {
        auto* header = static_cast<tHeader*>(store.value(key));
        if (header != nullptr) {
            if (header->orphan())
                header->adopt();
            header->setDisplayName(displayName);
        }
        return header;
    }

    template <typename tHeader, typename tBase, typename tType>
    tHeader* Leaf(QHash<QString, tBase*>& store, const QString& displayName, const QString& name, tType type,
                  UBYTE index)
    {
        const QString key = HashHeaderData(UBYTE(type), index);
        if (tHeader* header = Reuse<tHeader>(store, key, displayName))
            return header;
        auto* header = new tHeader(QString(displayName), QString(name), type, index, mModel);
        store.insert(key, header);
        return header;
    }

    template <typename tHeader, typename tBase>
    tHeader* GroupOf(QHash<QString, tBase*>& store, const QString& displayName, const QString& name,
                     const NodeList& children)
    {
        NodeList present;
        present.reserve(children.size());
        QVector<cSceneSafeHeader*> headers;
        headers.reserve(children.size());
        for (cSceneSafeNode* child : children) {
            if (child != nullptr) {
                present.append(child);
                headers.append(static_cast<cSceneSafeHeader*>(child));
            }
        }
        if (present.size() > cSceneSafeHeader::kMaxChildren) {
            DebugErrTrace(TRACE_HERE, "Too many children");
            for (cSceneSafeHeader* child : qAsConst(headers))
                MarkHeaderTree(child);
            return nullptr;
        }
        const QString key = HashHeaders(headers);
        if (tHeader* header = Reuse<tHeader>(store, key, displayName))
            return header;
        auto* header = new tHeader(QString(displayName), QString(name), present, mModel);
        store.insert(key, header);
        return header;
    }

    template <typename tBase>
    static void SweepMarkedIn(QHash<QString, tBase*>& store)
    {
        for (auto it = store.begin(); it != store.end();) {
            if (it.value()->orphan()) {
                it.value()->deleteLater();
                it = store.erase(it);
            } else {
                ++it;
            }
        }
    }

    template <typename tHeader>
    static tHeader* FollowName(cChannelProxy* proxy, tHeader* header)
    {
        if (header != nullptr)
            QObject::connect(proxy, &cChannelProxy::nameChanged, header, &cSceneSafeHeader::setDisplayName,
                             Qt::UniqueConnection);
        return header;
    }

    QHash<QString, cSceneSafeColumnHeader*> mColumnHeaders;
    QHash<QString, cSceneSafeRowHeader*> mRowHeaders;
    cSafesModel* const mModel;
};

template <typename tColumnType, typename tRowType>
class cSafesModelImpl;

template <typename tColumnType, typename tRowType>
cSceneSafeCellImpl<tColumnType, tRowType>* GetOrCreateCell(cSceneSafeColumnHeaderImpl<tColumnType>* column,
                                                           cSceneSafeRowHeaderImpl<tRowType>* row,
                                                           cSceneSafeNode::eOrientation orientation, CellModel& cells,
                                                           const NodeList& children);

// Links a cell to its parent cells, making them where they are missing: (parent of its column
// header, its row header) and (its column header, parent of its row header).
template <typename tColumnType, typename tRowType>
void CreateParentCells(cSceneSafeCellImpl<tColumnType, tRowType>* cell, CellModel& cells)
{
    cSceneSafeColumnHeaderImpl<tColumnType>* column = cell->ColumnHeaderImpl();
    cSceneSafeRowHeaderImpl<tRowType>* row = cell->RowHeaderImpl();
    // A header that has lost its parent header leaves its cell without that parent cell, so a
    // stale link to a swept cell cannot hide the all cell.
    if (auto* parent = static_cast<cSceneSafeColumnHeaderImpl<tColumnType>*>(column->parentHeader()))
        cell->setColumnParentNode(GetOrCreateCell(parent, row, cSceneSafeNode::Column, cells, {cell}));
    else
        cell->setColumnParentNode(nullptr);
    if (auto* parent = static_cast<cSceneSafeRowHeaderImpl<tRowType>*>(row->parentHeader()))
        cell->setRowParentNode(GetOrCreateCell(column, parent, cSceneSafeNode::Row, cells, {cell}));
    else
        cell->setRowParentNode(nullptr);
}

// The cell of the two headers under its key: a new one (a leaf existing as the grid's types say,
// or an aggregate over the children) with its parent cells, or the one there, given the children.
template <typename tColumnType, typename tRowType>
cSceneSafeCellImpl<tColumnType, tRowType>* GetOrCreateCell(cSceneSafeColumnHeaderImpl<tColumnType>* column,
                                                           cSceneSafeRowHeaderImpl<tRowType>* row,
                                                           cSceneSafeNode::eOrientation orientation, CellModel& cells,
                                                           const NodeList& children)
{
    using tCell = cSceneSafeCellImpl<tColumnType, tRowType>;
    const QString key = HashHeaderPair(column, row);
    auto* cell = static_cast<tCell*>(cells.value(key));
    if (cell == nullptr) {
        if (children.isEmpty()) {
            const bool exists = cSafesModelImpl<tColumnType, tRowType>::StaticExists(column->Type(), row->Type());
            cell = new tCell(column, row, exists, nullptr);
        } else {
            cell = new tCell(column, row, children, orientation, nullptr);
        }
        cells.insert(key, cell);
        CreateParentCells(cell, cells);
        return cell;
    }
    for (cSceneSafeNode* child : children) {
        if (orientation == cSceneSafeNode::Column)
            child->setColumnParentNode(cell);
        else
            child->setRowParentNode(cell);
        cell->addChild(child);
    }
    // An unmarked cell has already been linked in this pass.
    if (cell->orphan()) {
        cell->adopt();
        CreateParentCells(cell, cells);
    }
    return cell;
}

// Makes sure the cell of two leaf headers is in the table and hangs it under both.
template <typename tColumnType, typename tRowType>
void CreateCell(cSceneSafeColumnHeaderImpl<tColumnType>* column, cSceneSafeRowHeaderImpl<tRowType>* row,
                CellModel& cells)
{
    if (column->hasChildHeaders() || row->hasChildHeaders()) {
        DebugErrTrace(TRACE_HERE, "CreateCell on non-leaf headers: %s, %s", column->name().toLocal8Bit().constData(),
                      row->name().toLocal8Bit().constData());
        return;
    }
    cSceneSafeCellImpl<tColumnType, tRowType>* cell = GetOrCreateCell(column, row, cSceneSafeNode::Column, cells, {});
    row->addChild(cell);
    column->addChild(cell);
}

// One leg of a strip type as the blocks of twelve see it: its channel number and whether it is
// a mono channel or the left leg of a stereo pair, which alone get a header.
struct sSafesLeg
{
    int mNumber;
    bool mLeftHandSide;
};

// Gathers the headers of the legs in blocks of twelve channel numbers (1-12, 13-24, ...), each a
// group named "prefix first-last"; a stereo type's full block thus holds six headers. A lone
// header first in its list stands alone; a lone one further on (its left leg elsewhere) is none.
// tLeg gives an item's sSafesLeg, tLeaf its header, tGroup the group of a name and headers.
template <typename tItem, typename tLeg, typename tLeaf, typename tGroup>
NodeList GroupLegsInBlocks(const QVector<tItem>& items, const QString& prefix, tLeg leg, tLeaf leaf, tGroup group)
{
    NodeList result;
    int lefts = 0;
    for (const tItem& item : items)
        lefts += leg(item).mLeftHandSide ? 1 : 0;
    if (lefts == 0)
        return result;
    if (lefts == 1) {
        if (leg(items.first()).mLeftHandSide)
            result.append(leaf(items.first()));
        return result;
    }
    UBYTE start = static_cast<UBYTE>(leg(items.first()).mNumber + 1);
    NodeList block;
    for (const tItem& item : items) {
        const sSafesLeg l = leg(item);
        if (l.mLeftHandSide)
            block.append(leaf(item));
        if ((l.mNumber + 1) % 12 == 0 && !block.isEmpty()) {
            result.append(group(QStringLiteral("%1 %2-%3").arg(prefix).arg(start).arg(l.mNumber + 1), block));
            block.clear();
            start = static_cast<UBYTE>(l.mNumber + 2);
        }
    }
    const int last = leg(items.last()).mNumber + 1;
    if (last % 12 != 0 && !block.isEmpty())
        result.append(group(QStringLiteral("%1 %2-%3").arg(prefix).arg(start).arg(last), block));
    return result;
}

// The model of one grid. The category class derived from it builds the two header trees through
// its node manager; the model keeps the cell table in step with them, reusing every header and
// cell whose key recurs so that unchanged parts keep their objects, their QML items and their safe
// states, and places the leaf cells in the UI scene safe manager's index.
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

    // Empty until the first Rebuild.
    cSafesModelImpl(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)
        : cSafesModel(parent), mNodeManager(new tNodeManager(this)), mUISceneSafeManager(uiSceneSafeManager)
    {
        setObjectName(QStringLiteral("cSafesModel %1").arg(ModelName()));
    }
    ~cSafesModelImpl() override
    {
        delete mColumnRoot;
        delete mRowRoot;
        delete mNodeManager;
        mCellModel.clear();
    }

    QString name() const override { return ModelName(); }
    CellModel cells() const override { return mCellModel; }
    cSceneSafeNode* columns() const override { return mColumnRoot; }
    cSceneSafeNode* rows() const override { return mRowRoot; }
    cSceneSafeCell* allNode() const override { return mAllNode; }

    void Rebuild(const cChannelProxyManager& channelProxies, const cSurfaceHardwareDiscoveryBase& hardware) override
    {
        if (mColumnRoot != nullptr)
            MarkHeaderTree(mColumnRoot);
        if (mRowRoot != nullptr)
            MarkHeaderTree(mRowRoot);
        mColumnRoot = CreateColumns(channelProxies, hardware);
        mRowRoot = CreateRows(channelProxies, hardware);
        mNodeManager->SweepMarked();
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
    virtual cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& channelProxies,
                                                  const cSurfaceHardwareDiscoveryBase& hardware) = 0;
    virtual cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& channelProxies,
                                            const cSurfaceHardwareDiscoveryBase& hardware) = 0;

    tNodeManager& NodeManager() { return *mNodeManager; }
    cUISceneSafeManager* UISceneSafeManager() const { return mUISceneSafeManager; }

    // The headers of a strip type's channels (T::Construct of each mono channel or left leg) in
    // blocks of twelve.
    template <typename T>
    NodeList ConstructColumnGroups(const cChannelProxyList& proxies, const QString& prefix)
    {
        return ConstructGroups<T>(proxies, prefix, [this](const QString& name, const NodeList& block) {
            return static_cast<cSceneSafeNode*>(mNodeManager->MakeColumnGroup(name, block));
        });
    }
    template <typename T>
    NodeList ConstructRowGroups(const cChannelProxyList& proxies, const QString& prefix)
    {
        return ConstructGroups<T>(proxies, prefix, [this](const QString& name, const NodeList& block) {
            return static_cast<cSceneSafeNode*>(mNodeManager->MakeRowGroup(name, block));
        });
    }
    // The same for the numbered items 0 to count - 1 without proxies (T::Construct of a number).
    template <typename T>
    NodeList ConstructNumberedColumnGroups(UBYTE count, const QString& prefix)
    {
        QVector<int> numbers;
        for (int i = 0; i < count; ++i)
            numbers.append(i);
        return GroupLegsInBlocks(
            numbers, prefix, [](int number) { return sSafesLeg{number, true}; },
            [this](int number) { return static_cast<cSceneSafeNode*>(T::Construct(mNodeManager, UBYTE(number))); },
            [this](const QString& name, const NodeList& block) {
                return static_cast<cSceneSafeNode*>(mNodeManager->MakeColumnGroup(name, block));
            });
    }

    template <typename T>
    NodeList ConstructNumberedRowGroups(UBYTE count, const QString& prefix)
    {
        QVector<int> numbers;
        for (int i = 0; i < count; ++i)
            numbers.append(i);
        return GroupLegsInBlocks(
            numbers, prefix, [](int number) { return sSafesLeg{number, true}; },
            [this](int number) { return static_cast<cSceneSafeNode*>(T::Construct(mNodeManager, UBYTE(number))); },
            [this](const QString& name, const NodeList& block) {
                return static_cast<cSceneSafeNode*>(mNodeManager->MakeRowGroup(name, block));
            });
    }
    // The leaves "format" of the numbers 1 to count (indices 0 to count - 1) of one type.
    NodeList NumberedRows(const char* format, tRowType type, int count)
    {
        NodeList rows;
        for (int i = 0; i < count; ++i)
            rows.append(mNodeManager->MakeRowHeader(QString::fromLatin1(format).arg(i + 1), type, UBYTE(i)));
        return rows;
    }
    NodeList NumberedColumns(const char* format, tColumnType type, int count)
    {
        NodeList columns;
        for (int i = 0; i < count; ++i)
            columns.append(mNodeManager->MakeColumnHeader(QString::fromLatin1(format).arg(i + 1), type, UBYTE(i)));
        return columns;
    }

private:
    // The cell table anew from the current header trees.
    void CreateModel()
    {
        const QVector<cSceneSafeHeader*> columnLeaves = PrepareTree(mColumnRoot);
        const QVector<cSceneSafeHeader*> rowLeaves = PrepareTree(mRowRoot);
        for (cSceneSafeCell* cell : qAsConst(mCellModel))
            cell->setOrphan();
        for (cSceneSafeHeader* column : columnLeaves) {
            for (cSceneSafeHeader* row : rowLeaves)
                CreateCell(static_cast<tColumnHeader*>(column), static_cast<tRowHeader*>(row), mCellModel);
        }
        SweepCells();
        tSafeCellIndex& index = mUISceneSafeManager->GetCells<tColumnType, tRowType>();
        for (cSceneSafeCell* node : qAsConst(mCellModel)) {
            auto* cell = static_cast<tCell*>(node);
            cell->setParent(this);
            cell->rowHeader()->addChild(cell);
            cell->columnHeader()->addChild(cell);
            if (!cell->hasChildren())
                IndexEntry(index, cell) = cell;
        }
        // Once every leaf cell is in the index: a listener of allNodeChanged finds the grid whole.
        FindAllCell();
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

    static cSceneSafeCell*& IndexEntry(tSafeCellIndex& index, const tCell* leaf)
    {
        const tColumnHeader* column = leaf->ColumnHeaderImpl();
        const tRowHeader* row = leaf->RowHeaderImpl();
        return index[column->Type()][column->Index()][row->Type()][row->Index()];
    }

    // Deletes, later, every cell still marked, with its index entry.
    void SweepCells()
    {
        tSafeCellIndex& index = mUISceneSafeManager->GetCells<tColumnType, tRowType>();
        for (auto it = mCellModel.begin(); it != mCellModel.end();) {
            auto* cell = static_cast<tCell*>(it.value());
            if (!cell->orphan()) {
                ++it;
                continue;
            }
            if (!cell->hasChildren()) {
                const tColumnHeader* column = cell->ColumnHeaderImpl();
                const tRowHeader* row = cell->RowHeaderImpl();
                auto& cells = index[column->Type()][column->Index()][row->Type()];
                if (cells.value(row->Index()) == cell)
                    cells.remove(row->Index());
            }
            // Out of the surviving headers' aggregates now, not when the event loop deletes it:
            // else the headers' states would still count a cell that is no longer in the grid.
            cell->columnHeader()->removeChild(cell);
            cell->rowHeader()->removeChild(cell);
            cell->deleteLater();
            it = mCellModel.erase(it);
        }
    }

    // The cell of the two root headers, the only one without parent cells.
    void FindAllCell()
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

    template <typename T, typename tGroup>
    NodeList ConstructGroups(const cChannelProxyList& proxies, const QString& prefix, tGroup group)
    {
        QVector<cChannelProxy*> items;
        for (auto it = proxies.constBegin(); it != proxies.constEnd(); ++it)
            items.append(*it);
        return GroupLegsInBlocks(
            items, prefix,
            [](cChannelProxy* proxy) {
                return sSafesLeg{proxy->GetKey().mChannelStripTypeNumber, proxy->IsLeftHandSide()};
            },
            [this](cChannelProxy* proxy) { return static_cast<cSceneSafeNode*>(T::Construct(mNodeManager, proxy)); },
            group);
    }


    tNodeManager* const mNodeManager;
    cSceneSafeColumnHeader* mColumnRoot = nullptr;
    cSceneSafeRowHeader* mRowRoot = nullptr;
    cSceneSafeCell* mAllNode = nullptr;
    cUISceneSafeManager* const mUISceneSafeManager;
    CellModel mCellModel;
};
