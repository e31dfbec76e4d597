#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"

#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"

#include <QtQml>

int RegisterIOPatchingQmlTypes()
{
    static const int lastId = [] {
        return qmlRegisterType<cIOPatchingContentObject>("KVItems", 1, 0, "IOPatchingContentObject");
    }();
    return lastId;
}
