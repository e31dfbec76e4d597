#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"

#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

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
