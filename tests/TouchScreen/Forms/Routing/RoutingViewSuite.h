#pragma once

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Routing/RoutingScreenResources.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

// An offline system for routing views made on their own, without the screen's QML, on a
// processing screen's control record.
class cRoutingViewSuite : public cOfflineSuiteTest
{
public:
    static void SetUpTestSuite()
    {
        cOfflineSuiteTest::SetUpTestSuite();
        // The window the fixtures link brings the screen's QML; the view's model needs none, and
        // the images a loaded screen leaves in Qt Quick's pixmap cache outlive the leak check.
        RemoveRoutingScreenQml();
        // A shown view without a GL context of its own.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        sRecord = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_PROCESSING, nullptr);
    }
    static void TearDownTestSuite()
    {
        cControlData(sRecord).DestroyControlData();
        sRecord = nullptr;
        // The touch screen's one QML engine, made by the first view, goes with the suite.
        cQMLEngineManager::Instance()->Cleanup();
        cOfflineSuiteTest::TearDownTestSuite();
    }

protected:
    static cControlData Screen() { return cControlData(sRecord); }

private:
    static inline cControlData::cControlDataInternal* sRecord = nullptr;
};
