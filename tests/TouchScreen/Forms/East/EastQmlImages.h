#pragma once

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"

#include <QCoreApplication>
#include <QEvent>

// The graphics factory's images for the setup's QML, as the program installs them at start-up:
// without them its panel and buttons draw as blanks. Once per suite, with the engine it makes.
inline void InstallEastQmlImages()
{
    cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                    [] { return new cQMLFactoryImageProvider; });
}

// The shared engine the setup's views made goes with the suite, as it goes with the program's
// window: nothing of it is left to the end of the process.
inline void TakeDownEastQmlEngine()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cQMLEngineManager::DeleteInstance();
}
