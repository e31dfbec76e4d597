#include "QRVEditor/Graphics/GraphicsGlobals.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVQtGUIComponents/ProjectDrawingUtility.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
bool sQmlInstalled = false;
}

void InitGraphicsGlobals()
{
    if (gProjectGraphicsFactory != nullptr || gProjectSwitchImageFactory != nullptr || gUISettings != nullptr || gDrawingUtility != nullptr) {
        DebugErrTrace(TRACE_HERE, "Graphics globals are already initialised");
        return;
    }
    gProjectGraphicsFactory = new cProjectGraphicsFactory;
    gProjectSwitchImageFactory = new cProjectSwitchImageFactory;
    gUISettings = new cUISettings;
    gDrawingUtility = new cProjectDrawingUtility;
    if (!sQmlInstalled) {
        sQmlInstalled = true;
        cQMLEngineManager* engineManager = cQMLEngineManager::Instance();
        engineManager->AddImageProvider(QStringLiteral("graphicsfactory"), [] { return new cQMLFactoryImageProvider; });
        engineManager->AddTypeRegistration(&cUISettings::RegisterQmlSingleton);
    }
}

void UnInitGraphicsGlobals()
{
    // Switch image sets are drawn by the graphics factory: they go before it.
    cSwitchImageFactory::DeleteInstance();
    delete gProjectSwitchImageFactory;
    gProjectSwitchImageFactory = nullptr;
    cGraphicsFactory::DeleteInstance();
    delete gProjectGraphicsFactory;
    gProjectGraphicsFactory = nullptr;
    if (gUISettings != nullptr) {
        cUISettings* settings = gUISettings;
        gUISettings = nullptr;
        settings->deleteLater();
        // The main loop has ended, so no loop would pick the deletion up: deliver it now.
        QCoreApplication::sendPostedEvents(settings, QEvent::DeferredDelete);
    }
    delete gDrawingUtility;
    gDrawingUtility = nullptr;
}
