#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"

#include "QRVQtGUIComponents/ProcessingGraphs/QRVCompQmlBackEnd.h"
#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ZoomedContentObject.h"

#include <QtQml>

// Q_INIT_RESOURCE names a function of the global namespace; a static library's resources are not
// loaded by themselves.
void InitProcessingGraphsQmlResources()
{
    Q_INIT_RESOURCE(ProcessingGraphsQml);
}

int RegisterProcessingGraphsQmlTypes()
{
    static const int lastId = [] {
        InitProcessingGraphsQmlResources();
        qmlRegisterType<cQRVCompQmlBackEnd>("KVQml", 1, 0, "QRVCompQmlBackEnd");
        qmlRegisterType<cQuickPinchZoom>("KVItems", 1, 0, "PinchZoom");
        return qmlRegisterType<cZoomedContentObject>("KVItems", 1, 0, "ZoomedContentObject");
    }();
    return lastId;
}
