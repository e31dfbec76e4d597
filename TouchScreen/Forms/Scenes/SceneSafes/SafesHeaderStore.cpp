#include "TouchScreen/Forms/Scenes/SceneSafes/SafesHeaderStore.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

namespace {

// Marks a header and every header under it for the sweep.
void ReleaseTree(cSceneSafeHeader* header)
{
    header->setOrphan();
    for (cSceneSafeHeader* child : header->childHeaders()) {
        if (child != nullptr)
            ReleaseTree(child);
    }
}

template <typename tHeader>
void SweepMarkedIn(QHash<QString, tHeader*>& store)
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

} // namespace

template <typename tHeader>
tHeader* cSafesHeaderStore::Get(QHash<QString, tHeader*>& store, const QString& key, const QString& displayName,
                                const QString& name, UBYTE type, UBYTE index, const NodeList* children,
                                tMakeHeader make)
{
    tHeader* header = store.value(key);
    if (header != nullptr) {
        if (header->orphan())
            header->adopt();
        header->setDisplayName(displayName);
        return header;
    }
    header = static_cast<tHeader*>(make(QString(displayName), QString(name), type, index, children, mModel));
    store.insert(key, header);
    return header;
}

template <typename tHeader>
tHeader* cSafesHeaderStore::GroupOf(QHash<QString, tHeader*>& store, const QString& displayName, const QString& name,
                                    const NodeList& children, tMakeHeader make)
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
    // The views count a group's children in eight bits; a configuration asking for more is
    // left out rather than shown wrong.
    if (present.size() > cSceneSafeHeader::kMaxChildren) {
        DebugErrTrace(TRACE_HERE, "Too many children");
        for (cSceneSafeHeader* child : qAsConst(headers))
            ReleaseTree(child);
        return nullptr;
    }
    return Get(store, HashHeaders(headers), displayName, name, 0, 0, &present, make);
}

cSceneSafeColumnHeader* cSafesHeaderStore::Column(const QString& displayName, const QString& name, UBYTE type,
                                                  UBYTE index, tMakeHeader make)
{
    return Get(mColumnHeaders, HashHeaderData(type, index), displayName, name, type, index, nullptr, make);
}

cSceneSafeRowHeader* cSafesHeaderStore::Row(const QString& displayName, const QString& name, UBYTE type, UBYTE index,
                                            tMakeHeader make)
{
    return Get(mRowHeaders, HashHeaderData(type, index), displayName, name, type, index, nullptr, make);
}

cSceneSafeColumnHeader* cSafesHeaderStore::ColumnGroupOf(const QString& displayName, const QString& name,
                                                         const NodeList& children, tMakeHeader make)
{
    return GroupOf(mColumnHeaders, displayName, name, children, make);
}

cSceneSafeRowHeader* cSafesHeaderStore::RowGroupOf(const QString& displayName, const QString& name,
                                                   const NodeList& children, tMakeHeader make)
{
    return GroupOf(mRowHeaders, displayName, name, children, make);
}

cSceneSafeColumnHeader* cSafesHeaderStore::ColumnLeaf(const QString& name, UBYTE type, UBYTE index, tMakeHeader make)
{
    return Column(name, name, type, index, make);
}

cSceneSafeRowHeader* cSafesHeaderStore::RowLeaf(const QString& name, UBYTE type, UBYTE index, tMakeHeader make)
{
    return Row(name, name, type, index, make);
}

template <typename tHeader>
tHeader* cSafesHeaderStore::Group(QHash<QString, tHeader*>& store, const QString& name,
                                  const QVector<cSceneSafeHeader*>& children, tMakeHeader make)
{
    if (children.isEmpty())
        return nullptr;
    if (children.size() == 1)
        return static_cast<tHeader*>(children.first());
    NodeList nodes;
    for (cSceneSafeHeader* child : children)
        nodes.append(child);
    return GroupOf(store, name, name, nodes, make);
}

cSceneSafeColumnHeader* cSafesHeaderStore::ColumnGroup(const QString& name, const QVector<cSceneSafeHeader*>& children,
                                                       tMakeHeader make)
{
    return Group(mColumnHeaders, name, children, make);
}

cSceneSafeRowHeader* cSafesHeaderStore::RowGroup(const QString& name, const QVector<cSceneSafeHeader*>& children,
                                                 tMakeHeader make)
{
    return Group(mRowHeaders, name, children, make);
}

void cSafesHeaderStore::SweepMarked()
{
    SweepMarkedIn(mColumnHeaders);
    SweepMarkedIn(mRowHeaders);
}
