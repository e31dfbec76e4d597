#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QHash>
#include <QString>
#include <QVector>

class QObject;

// The headers of one grid by key, whatever the grid's types: a header whose key recurs is the
// same object as before, a new key makes a new header through the maker the grid's typed node
// manager hands in.
class cSafesHeaderStore
{
public:
    // Makes a header of the grid's type, with the type value and index of a leaf.
    // Makes a header of the grid's type: a leaf of the type value and index, or (with children,
    // perhaps none) a group over them.
    using tMakeHeader = cSceneSafeHeader* (*)(QString&& displayName, QString&& name, UBYTE type, UBYTE index,
                                              const NodeList* children, QObject* parent);

    // Every header is made with the grid's model as its parent.
    explicit cSafesHeaderStore(QObject* model) : mModel(model) {}

    // The leaf of (type, index), or the group over the children: the registered header of that
    // key, adopted and given the display name, else a new one. Null children are left out; a
    // group of more than 128 children is refused (null) and its children are released.
    cSceneSafeColumnHeader* Column(const QString& displayName, const QString& name, UBYTE type, UBYTE index,
                                   tMakeHeader make);
    cSceneSafeRowHeader* Row(const QString& displayName, const QString& name, UBYTE type, UBYTE index,
                             tMakeHeader make);
    cSceneSafeColumnHeader* ColumnGroupOf(const QString& displayName, const QString& name, const NodeList& children,
                                          tMakeHeader make);
    cSceneSafeRowHeader* RowGroupOf(const QString& displayName, const QString& name, const NodeList& children,
                                    tMakeHeader make);

    // The same with the name as both names.
    cSceneSafeColumnHeader* ColumnLeaf(const QString& name, UBYTE type, UBYTE index, tMakeHeader make);
    cSceneSafeRowHeader* RowLeaf(const QString& name, UBYTE type, UBYTE index, tMakeHeader make);
    // A group of one header would share its key: the header stands alone instead. A group of
    // none is no header.
    cSceneSafeColumnHeader* ColumnGroup(const QString& name, const QVector<cSceneSafeHeader*>& children,
                                        tMakeHeader make);
    cSceneSafeRowHeader* RowGroup(const QString& name, const QVector<cSceneSafeHeader*>& children, tMakeHeader make);

    // Deletes, later, every header still marked for removal once the trees are rebuilt: columns
    // first, then rows.
    void SweepMarked();

private:
    template <typename tHeader>
    tHeader* Get(QHash<QString, tHeader*>& store, const QString& key, const QString& displayName, const QString& name,
                 UBYTE type, UBYTE index, const NodeList* children, tMakeHeader make);
    template <typename tHeader>
    tHeader* GroupOf(QHash<QString, tHeader*>& store, const QString& displayName, const QString& name,
                     const NodeList& children, tMakeHeader make);
    template <typename tHeader>
    tHeader* Group(QHash<QString, tHeader*>& store, const QString& name, const QVector<cSceneSafeHeader*>& children,
                   tMakeHeader make);

    QHash<QString, cSceneSafeColumnHeader*> mColumnHeaders;
    QHash<QString, cSceneSafeRowHeader*> mRowHeaders;
    QObject* const mModel;
};
