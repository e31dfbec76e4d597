#include "TouchScreen/Forms/IO/SocketPopupsQml.h"

#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/MicPreController.h"

#include <QtQml>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitSocketPopupsResourcesOnce()
{
    Q_INIT_RESOURCE(IOSocketPopups);
}

void InitSocketPopupsQml()
{
    static const bool initialised = [] {
        InitQMLControlsResources();
        InitSocketPopupsResourcesOnce();
        const QString reason = QStringLiteral("Made only by the patching matrix widget");
        qmlRegisterUncreatableType<cMicPreController>("KVItems", 1, 0, "MicPreController", reason);
        qmlRegisterUncreatableType<cAESInSRCBypassController>("KVItems", 1, 0, "AESInSRCBypassController", reason);
        qmlRegisterUncreatableType<cDigitalOutputSRCListBoxBackend>("KVItems", 1, 0, "DigitalOutputSRCListBoxBackend",
                                                                    reason);
        return true;
    }();
    Q_UNUSED(initialised);
}
