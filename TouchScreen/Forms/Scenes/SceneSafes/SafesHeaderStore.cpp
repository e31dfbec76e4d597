#include "TouchScreen/Forms/Scenes/SceneSafes/SafesHeaderStore.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

namespace {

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
tHeader* cSafesHeaderStore::Get(QHash<QString, tHeader*>& store, const QString& key, const QString& name, UBYTE type,
                                UBYTE index, const QVector<cSceneSafeHeader*>& children, tMakeHeader make)
{
    tHeader* header = store.value(key);
    if (header != nullptr) {
        if (header->orphan())
            header->adopt();
        header->setDisplayName(name);
    } else {
        NodeList nodes;
        nodes.reserve(children.size());
        for (cSceneSafeHeader* child : children)
            nodes.append(child);
        header = static_cast<tHeader*>(make(QString(name), type, index, nodes, mModel));
        store.insert(key, header);
    }
    return header;
}

cSceneSafeColumnHeader* cSafesHeaderStore::ColumnLeaf(const QString& name, UBYTE type, UBYTE index, tMakeHeader make)
{
    return Get(mColumnHeaders, HashHeaderData(type, index), name, type, index, {}, make);
}

cSceneSafeRowHeader* cSafesHeaderStore::RowLeaf(const QString& name, UBYTE type, UBYTE index, tMakeHeader make)
{
    return Get(mRowHeaders, HashHeaderData(type, index), name, type, index, {}, make);
}

template <typename tHeader>
tHeader* cSafesHeaderStore::Group(QHash<QString, tHeader*>& store, const QString& name,
                                  const QVector<cSceneSafeHeader*>& children, tMakeHeader make)
{
    if (children.isEmpty())
        return nullptr;
    if (children.size() == 1)
        return static_cast<tHeader*>(children.first());
    return Get(store, HashHeaders(children), name, 0, 0, children, make);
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
