#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"

#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderCellPart.h"

#include <QtQml>

int RegisterIOPatchingQmlTypes()
{
    static const int lastId = [] {
        qmlRegisterType<cIOPatchingContentObject>("KVItems", 1, 0, "IOPatchingContentObject");
        return qmlRegisterType<cPatchingMatrixHeaderCellPart>("KVItems", 1, 0, "HeaderCellPart");
    }();
    return lastId;
}
