#pragma once

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

// The graphics factory's images for the setup's QML, as the program installs them at start-up:
// without them its panel and buttons draw as blanks. The views draw with the software renderer,
// which needs no OpenGL on the test display. Once per process, before the first view.
inline void InstallEastQmlImages()
{
    static const bool installed = [] {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        return true;
    }();
    Q_UNUSED(installed)
}
