#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxy.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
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

    // The leaf of (type, index): the registered one, given the display name, or a new one.
    tColumnHeader* MakeColumnHeader(const QString& displayName, const QString& name, tColumnType type, UBYTE index)
    {
        return static_cast<tColumnHeader*>(
            mHeaders.Column(displayName, name, type, index, &Make<tColumnHeader, tColumnType>));
    }
    tColumnHeader* MakeColumnHeader(const QString& name, tColumnType type, UBYTE index)
    {
        return MakeColumnHeader(name, name, type, index);
    }
    tRowHeader* MakeRowHeader(const QString& displayName, const QString& name, tRowType type, UBYTE index)
    {
        return static_cast<tRowHeader*>(mHeaders.Row(displayName, name, type, index, &Make<tRowHeader, tRowType>));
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
    // Null when the configuration asks for more children than a group holds.
    tColumnHeader* MakeColumnGroup(const QString& displayName, const QString& name, const NodeList& children)
    {
        return static_cast<tColumnHeader*>(
            mHeaders.ColumnGroupOf(displayName, name, children, &Make<tColumnHeader, tColumnType>));
    }
    tColumnHeader* MakeColumnGroup(const QString& name, const NodeList& children)
    {
        return MakeColumnGroup(name, name, children);
    }
    tRowHeader* MakeRowGroup(const QString& displayName, const QString& name, const NodeList& children)
    {
        return static_cast<tRowHeader*>(mHeaders.RowGroupOf(displayName, name, children, &Make<tRowHeader, tRowType>));
    }
    tRowHeader* MakeRowGroup(const QString& name, const NodeList& children)
    {
        return MakeRowGroup(name, name, children);
    }
    tColumnHeader* MakeProxyColumnGroup(cChannelProxy* proxy, const NodeList& children)
    {
        return FollowName(proxy, MakeColumnGroup(proxy->name(), proxy->GetConsistentUniqueName(), children));
    }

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
    template <typename tHeader>
    static tHeader* FollowName(cChannelProxy* proxy, tHeader* header)
    {
        if (header != nullptr)
            QObject::connect(proxy, &cChannelProxy::nameChanged, header, &cSceneSafeHeader::setDisplayName,
                             Qt::UniqueConnection);
        return header;
    }

    template <typename tHeader, typename tType>
    static cSceneSafeHeader* Make(QString&& displayName, QString&& name, UBYTE type, UBYTE index,
                                  const NodeList* children, QObject* parent)
    {
        if (children != nullptr)
            return new tHeader(std::move(displayName), std::move(name), *children, parent);
        return new tHeader(std::move(displayName), std::move(name), static_cast<tType>(type), index, parent);
    }

    cSafesHeaderStore& mHeaders;
};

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

    // The headers of a strip type's channels (T::Construct of each mono channel or left leg) in
    // blocks of twelve.
    template <typename T>
    NodeList ConstructColumnGroups(const cChannelProxyList& proxies, const QString& prefix)
    {
        return ConstructGroups<T>(proxies, prefix, [this](const QString& name, const NodeList& block) {
            return static_cast<cSceneSafeNode*>(mNodeManager.MakeColumnGroup(name, block));
        });
    }
    template <typename T>
    NodeList ConstructRowGroups(const cChannelProxyList& proxies, const QString& prefix)
    {
        return ConstructGroups<T>(proxies, prefix, [this](const QString& name, const NodeList& block) {
            return static_cast<cSceneSafeNode*>(mNodeManager.MakeRowGroup(name, block));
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
            [this](int number) { return static_cast<cSceneSafeNode*>(T::Construct(&mNodeManager, UBYTE(number))); },
            [this](const QString& name, const NodeList& block) {
                return static_cast<cSceneSafeNode*>(mNodeManager.MakeColumnGroup(name, block));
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
            [this](int number) { return static_cast<cSceneSafeNode*>(T::Construct(&mNodeManager, UBYTE(number))); },
            [this](const QString& name, const NodeList& block) {
                return static_cast<cSceneSafeNode*>(mNodeManager.MakeRowGroup(name, block));
            });
    }
    // The leaves "format" of the numbers 1 to count (indices 0 to count - 1) of one type.
    NodeList NumberedRows(const char* format, tRowType type, int count)
    {
        NodeList rows;
        for (int i = 0; i < count; ++i)
            rows.append(mNodeManager.MakeRowHeader(QString::fromLatin1(format).arg(i + 1), type, UBYTE(i)));
        return rows;
    }
    NodeList NumberedColumns(const char* format, tColumnType type, int count)
    {
        NodeList columns;
        for (int i = 0; i < count; ++i)
            columns.append(mNodeManager.MakeColumnHeader(QString::fromLatin1(format).arg(i + 1), type, UBYTE(i)));
        return columns;
    }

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
            [this](cChannelProxy* proxy) { return static_cast<cSceneSafeNode*>(T::Construct(&mNodeManager, proxy)); },
            group);
    }

    tNodeManager mNodeManager;
};
