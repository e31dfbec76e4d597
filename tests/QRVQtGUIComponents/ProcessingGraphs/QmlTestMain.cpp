#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "tests/support/VirtualDisplay.h"

#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>

// The leak checker of the sanitizer build reads these: under X the platform plugin and its D-Bus
// connection keep what they made until the process ends, which is not a leak of ours. Qt Quick
// keeps the pointer device it makes for every touch device (the pinch tests touch) for as long
// as the process runs, and the X connection's event thread is never deleted; Qt is built without
// frame pointers, so the sanitizer's fast unwinder names only its library or the thread's
// constructor.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libxcb\n"
           "leak:libQt5XcbQpa.so\n"
           "leak:libfontconfig.so\n"
           "leak:libQt5Quick.so\n"
           "leak:QThread::QThread\n"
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

// On a virtual display of the process's own: Xvfb picks its display itself, where xvfb-run -a
// beside the window tests' own displays could pick one another server was taking.
int main(int argc, char** argv)
{
    if (!StartVirtualDisplay()) {
        std::fprintf(stderr, "Could not start a virtual display (Xvfb)\n");
        return 1;
    }
    cProcessingGraphsQmlSetup setup;
    const int result = quick_test_main_with_setup(argc, argv, "ProcessingGraphsQml", QUICK_TEST_SOURCE_DIR, &setup);
    StopVirtualDisplay();
    return result;
}

#include "QmlTestMain.moc"
