#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"

#include <QList>

// Empties the list first, so no view sees an item being deleted, then deletes its items.
template <typename tItem>
void DeleteListItems(QQmlObjectListModel<tItem>& list)
{
    const QList<tItem*> items = list.toList();
    list.clear();
    qDeleteAll(items);
}
