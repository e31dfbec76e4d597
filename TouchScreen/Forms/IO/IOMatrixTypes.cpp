#include "TouchScreen/Forms/IO/IOMatrixTypes.h"

#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"
#include "TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/QuickVirtualSoundCheckMatrix.h"

#include <QtGlobal>
#include <QtQml>

static void InitIOMatrixPagesResources()
{
    // A static library's resources are registered only when asked for by name.
    Q_INIT_RESOURCE(IOMatrixPages);
}

void RegisterIOMatrixTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    InitIOMatrixPagesResources();
    // The matrices' header cells are built on the parts start-up registers.
    RegisterIOPatchingQmlTypes();
    // The pages are built on the shared controls.
    InitQMLControlsResources();
    // The virtual soundcheck page reads the port list through the back end's property.
    qRegisterMetaType<cQMLListBoxBackend*>("cQMLListBoxBackend*");
    qmlRegisterType<cQuickInputMatrix>("KVItems", 1, 0, "InputMatrix");
    qmlRegisterType<cQuickOutputMatrix>("KVItems", 1, 0, "OutputMatrix");
    qmlRegisterType<cQuickTieLineMatrix>("KVItems", 1, 0, "TieLineMatrix");
    qmlRegisterType<cQuickVirtualSoundCheckMatrix>("KVItems", 1, 0, "VirtualSoundCheckMatrix");
}
