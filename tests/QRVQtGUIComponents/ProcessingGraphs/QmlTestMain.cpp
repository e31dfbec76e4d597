#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"

#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// The leak checker of the sanitizer build reads these: under X the platform plugin and its D-Bus
// connection keep what they made until the process ends, which is not a leak of ours. Qt Quick
// keeps the pointer device it makes for every touch device (the pinch tests touch) for as long
// as the process runs; Qt is built without frame pointers, so the sanitizer's fast unwinder
// names only its library.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libxcb\n"
           "leak:libQt5XcbQpa.so\n"
           "leak:libfontconfig.so\n"
           "leak:libQt5Quick.so\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n";
}

// Gives the QML tests the graphs' types and resources, and the folder their pictures go to.
class cProcessingGraphsQmlSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        RegisterProcessingGraphsQmlTypes();
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("picturesDir"), QStringLiteral(PICTURES_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ProcessingGraphsQml, cProcessingGraphsQmlSetup)

#include "QmlTestMain.moc"
