#pragma once

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"

// The graphics factory's images for the setup's QML, as the program installs them at start-up:
// without them its panel and buttons draw as blanks. Once per process.
inline void InstallEastQmlImages()
{
    static const bool installed = [] {
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        return true;
    }();
    Q_UNUSED(installed)
}
