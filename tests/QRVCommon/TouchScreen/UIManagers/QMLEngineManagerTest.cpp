#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLIncubationController.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickImageProvider>

#include <memory>

namespace {

double sScreenScaling = 1.0;

class QMLEngineManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sScreenScaling = 1.0;
        // As the application does once it knows the scaling: install where it is read, reload.
        cQMLEngineManager::Instance()->SetScalingLookups([] { return sScreenScaling; }, [] { return 0.75; });
        cQMLEngineManager::Instance()->ReloadScreenScaling();
    }
    void TearDown() override
    {
        cQMLEngineManager::Instance()->SetScalingLookups({}, {});
        cQMLEngineManager::DeleteInstance();
    }
};

std::unique_ptr<QObject> MakeIn(QQmlContext* context, const QByteArray& qml)
{
    QQmlComponent component(context->engine());
    component.setData(qml, QUrl("qrc:/test/Scaled.qml"));
    std::unique_ptr<QObject> object(component.create(context));
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
}

TEST(QMLEngineManagerMadeTest, TheFirstAskMakesTheEngineWithItsProperties)
{
    cQMLEngineManager::DeleteInstance();
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    QQmlEngine* engine = manager->GetEngine();
    ASSERT_NE(engine, nullptr) << "no QML view needed first";
    EXPECT_EQ(engine->incubationController(), manager->GetIncubationController());
    EXPECT_TRUE(engine->rootContext()->contextProperty(QStringLiteral("_editor")).toBool());
    EXPECT_EQ(engine->rootContext()->contextProperty(QStringLiteral("_tftActiveColour")).value<QColor>(),
              QColor(247, 173, 52, 255));
    cQQuickWidgetWithOwnContext view;
    EXPECT_EQ(view.engine(), engine);
    cQMLEngineManager::DeleteInstance();
}

TEST_F(QMLEngineManagerTest, EveryViewSharesTheEngineAndFollowsTheScaling)
{
    cQQuickWidgetWithOwnContext first;
    cQQuickWidgetWithOwnContext second;
    ASSERT_NE(first.engine(), nullptr);
    EXPECT_EQ(first.engine(), second.engine());
    EXPECT_EQ(first.engine(), cQMLEngineManager::Instance()->GetEngine());
    EXPECT_NE(first.Context(), second.Context());

    const QByteArray qml = "import QtQuick 2.0\nItem { property real scaling: _screenScalingFactor;"
                           " property real font: _fontScalingFactor; property bool editor: _editor;"
                           " property color blocking: _blockingLayerColour }\n";
    std::unique_ptr<QObject> one = MakeIn(first.Context(), qml);
    std::unique_ptr<QObject> two = MakeIn(second.Context(), qml);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->property("scaling").toDouble(), 1.0);
    EXPECT_EQ(one->property("font").toDouble(), 0.75);
    EXPECT_TRUE(one->property("editor").toBool());
    EXPECT_EQ(one->property("blocking").value<QColor>(), QColor(25, 25, 25, 170));

    sScreenScaling = 1.5;
    EXPECT_EQ(one->property("scaling").toDouble(), 1.0) << "the views keep the value until it is reloaded";
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();
    EXPECT_EQ(one->property("scaling").toDouble(), 1.5);
    EXPECT_EQ(two->property("scaling").toDouble(), 1.5);
}

// A provider installed after the first view made the engine serves that engine at once, and the
// next engine too; a name installed twice keeps its first maker.
TEST_F(QMLEngineManagerTest, AProviderAddedAfterTheEngineServesItAndTheNextOne)
{
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    manager->Init();
    QQmlEngine* first = manager->GetEngine();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->imageProvider(QStringLiteral("late")), nullptr);
    int made = 0;
    manager->AddImageProvider(QStringLiteral("late"), [&made] {
        ++made;
        return new QQuickImageProvider(QQmlImageProviderBase::Image);
    });
    EXPECT_NE(first->imageProvider(QStringLiteral("late")), nullptr);
    manager->AddImageProvider(QStringLiteral("late"), [] { return new QQuickImageProvider(QQmlImageProviderBase::Image); });
    EXPECT_EQ(made, 1);

    manager->Cleanup();
    manager->Init();
    ASSERT_NE(manager->GetEngine(), nullptr);
    EXPECT_NE(manager->GetEngine()->imageProvider(QStringLiteral("late")), nullptr);
    EXPECT_EQ(made, 2);
}

TEST_F(QMLEngineManagerTest, TheIncubationTimerRunsOnlyWhileObjectsIncubate)
{
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    manager->Init();
    cQMLIncubationController* controller = manager->GetIncubationController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(manager->GetEngine()->incubationController(), controller);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->GetTimerId(), 0) << "nothing pending, no timer";

    QQmlComponent component(manager->GetEngine());
    component.setData("import QtQuick 2.0\nItem { Repeater { model: 200; Item {} } }\n", QUrl("qrc:/test/Async.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    ASSERT_TRUE(incubator.isLoading());
    EXPECT_NE(controller->GetTimerId(), 0);
    EXPECT_GT(controller->incubatingObjectCount(), 0);

    QElapsedTimer clock;
    clock.start();
    while (incubator.isLoading() && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(incubator.isReady());
    std::unique_ptr<QObject> object(incubator.object());
    EXPECT_EQ(controller->GetTimerId(), 0) << "the timer stops once nothing incubates";
}

} // namespace
