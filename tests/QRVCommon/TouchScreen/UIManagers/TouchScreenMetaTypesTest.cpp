#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ThreadSanitizer.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QMLItems/MeterClipItem.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>
#include <QTimer>

namespace {
// Emits its signals on a thread of its own, so they reach the test's thread queued.
class cQueuedSender : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void Values(QList<UBYTE> values);
    void Key(sChannelStripKey key);
};

// What the registration had done when a screen's type came to its turn.
struct sScreenTurn
{
    bool mSettingsFirst = false;
    bool mAfterItsPredecessor = false;
    bool mBeforeItsSuccessor = false;
};
sScreenTurn gUSBAudioStateTurn;
sScreenTurn gTabInfoTurn;

QString CreationError(QQmlEngine& engine, const QByteArray& qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/test/Creation.qml"));
    std::unique_ptr<QObject> object(component.create());
    return component.errorString();
}

} // namespace

class TouchScreenMetaTypesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Two stand-ins for the screens' own types, one value type and one QML type.
        SetScreenTypeRegistration("eUSBAudioState", [] {
            gUSBAudioStateTurn.mSettingsFirst = qmlTypeId("UISettingsSingleton", 1, 0, "UISettings") >= 0;
            gUSBAudioStateTurn.mAfterItsPredecessor = QMetaType::type("eCompressType") != QMetaType::UnknownType;
            gUSBAudioStateTurn.mBeforeItsSuccessor = QMetaType::type("eSouthViewType") == QMetaType::UnknownType;
            return qRegisterMetaType<int>("eUSBAudioState");
        });
        SetScreenTypeRegistration("TabInfo", [] {
            gTabInfoTurn.mSettingsFirst = true;
            gTabInfoTurn.mAfterItsPredecessor = qmlTypeId("KVItems", 1, 0, "ZoomedContentObject") >= 0;
            gTabInfoTurn.mBeforeItsSuccessor = qmlTypeId("KVQml", 1, 0, "MeterClipItem") < 0;
            return qmlRegisterType<QObject>("KVQml", 1, 0, "TabInfo");
        });
        InstallTouchScreenMetaTypes();
        InstallTouchScreenMetaTypes();
        cQMLEngineManager::Instance()->Init();
    }
    static void TearDownTestSuite()
    {
        cQMLEngineManager::Instance()->Cleanup();
        cQMLEngineManager::DeleteInstance();
    }
};

TEST_F(TouchScreenMetaTypesTest, RegisteringTwiceIsHarmless)
{
    const int first = RegisterTouchScreenMetaTypes();
    EXPECT_EQ(RegisterTouchScreenMetaTypes(), first);
    EXPECT_EQ(first, qmlTypeId("KVQml", 1, 0, "MeterClipItem")) << "the last registration's id";
    EXPECT_NE(QMetaType::type("cPEQNetObjectPtr"), QMetaType::UnknownType);
    for (const char* name : {"cQMLContinuousControllerBackend*", "QQmlObjectListModel<cQMLListBoxBackend>*",
                             "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*"}) {
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    }
}

TEST_F(TouchScreenMetaTypesTest, EveryValueTypeOfTheUIModelIsKnownByItsName)
{
    RegisterTouchScreenMetaTypes();
    for (const char* name :
         {"UBYTE", "SBYTE", "UWORD", "SWORD", "ULONG", "SLONG", "GAIN", "sTraceEvent", "eTouchScreenApplicationState",
          "eTouchScreenConnectionFailedSubTypes", "eUserPermissions", "std::string", "eTFTSwitchStates",
          "cExternalControllerManagerBase::eControlType", "eLibraryLocation", "sChannelStripKey", "eChannelStripType",
          "QList<QList<sChannelStripKey> >", "eCopyPasteResetTask", "eCopyPasteResetTarget", "eCustomRotaryId",
          "sCustomRotaryDefinition", "QVector<int>", "QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>",
          "cFXUnit *", "QList<sTraceEvent>", "QList<UBYTE>", "eMeterType",
          "cMeteringSourcesSlaveQObject::eMeterLocation", "cValueUnitStrings", "eBank", "QList<float>",
          "eLCDBacklightColours", "cPEQDriverInterfacePtr", "cPEQNetObjectPtr", "eMonitorSourcePoint", "eShowLocation",
          "eShowArchiveRequestResult", "eShowArchiveCompleteResult", "eShowRecallRequestResult",
          "eShowRecallCompleteResult", "eShowDeleteResult", "eShowReNameResult", "eShowCopyResult",
          "eLoadShowResult", "eImportSceneResult", "sNotificationLookAndFeel", "eQuickNameType",
          "eFaderCalibrationPoint", "eCompressType", "eSouthViewType",
          "eSouthMeterBank", "sSonogramData", "eAudioChannelType", "eScreenState", "cQSnakeStatusManagerPtr",
          "eIPControllerType", "eIPControllerManagerType", "QQmlObjectListModel<cChannel>*", "eEventLogSources",
          "eIPConnectionState", "cQMLContinuousControllerBackend*", "cKVNetMessage",
          "QQmlObjectListModel<cQMLListBoxBackend>*", "cNotificationPopupProxy::ePopupPriority",
          "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*", "cQSnakeStatusManager::eQSnakeUnitType",
          "cQSnakeStatusManager::eQSnakeDevice", "eUpdateState", "eVeloxTxFormat", "cSocket::eQSnakeSlotType", "std::vector<UBYTE>",
          "sAudioSource", "DevCategory_t"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

// The screens above this library register their types through it, each in its place of the order,
// all after the UI settings singleton.
TEST_F(TouchScreenMetaTypesTest, TheScreensTypesComeInTheirPlaces)
{
    RegisterTouchScreenMetaTypes();
    for (const sScreenTurn* turn : {&gUSBAudioStateTurn, &gTabInfoTurn}) {
        EXPECT_TRUE(turn->mSettingsFirst);
        EXPECT_TRUE(turn->mAfterItsPredecessor);
        EXPECT_TRUE(turn->mBeforeItsSuccessor);
    }
    EXPECT_NE(QMetaType::type("eUSBAudioState"), QMetaType::UnknownType);
    EXPECT_GE(qmlTypeId("KVQml", 1, 0, "TabInfo"), 0);
}

TEST_F(TouchScreenMetaTypesTest, UncreatableTypesSayWhy)
{
    QQmlEngine& engine = *cQMLEngineManager::Instance()->Engine();
    EXPECT_TRUE(CreationError(engine, "import KVDrivers 1.0\nPEQNetObject {}\n")
                    .contains("Cannot instantiate this driver - use the wrapper"));
    EXPECT_TRUE(CreationError(engine, "import KVDrivers 1.0\nPEQDriverInterface {}\n")
                    .contains("Cannot instantiate this abstract interface"));
    EXPECT_TRUE(CreationError(engine, "import KVQml 1.0\nPEQQmlBandBase {}\n").contains("Cannot instantiate base class"));
    EXPECT_TRUE(CreationError(engine, "import KVDrivers 1.0\nChannel {}\n").contains("Cannot instantiate channels"));
    EXPECT_TRUE(CreationError(engine, "import KVQml 1.0\nPEQScaleText {}\n")
                    .contains("This type should not be used directly in qml"));
    EXPECT_TRUE(CreationError(engine, "import KVQml 1.0\nimport KVDrivers 1.0\nimport QtQml 2.15\n"
                                      "QtObject { property var a: PEQQmlBand {} property var b: HPFQmlBand {}\n"
                                      "property var c: MeterClipItem {} property var d: PEQQmlDriverWrapper {} }\n")
                    .isEmpty());
}

TEST_F(TouchScreenMetaTypesTest, ListsAndStripKeysTravelInQueuedSignals)
{
    cQueuedSender sender;
    QThread thread;
    sender.moveToThread(&thread);
    QList<UBYTE> values;
    sChannelStripKey key{};
    QEventLoop loop;
    int received = 0;
    QObject::connect(&sender, &cQueuedSender::Values, &loop, [&](QList<UBYTE> v) { values = v; if (++received == 2) loop.quit(); });
    QObject::connect(&sender, &cQueuedSender::Key, &loop, [&](sChannelStripKey k) { key = k; if (++received == 2) loop.quit(); });
    sChannelStripKey sent{};
    sent.mChannelStripTypeNumber = 7;
    // Queued before the thread starts, so the thread's start orders the call after what it reads.
    QMetaObject::invokeMethod(&sender, [&] {
        Q_EMIT sender.Values({1, 2, 3});
        Q_EMIT sender.Key(sent);
        ThreadFinishing(&thread);
    });
    thread.start();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    thread.quit();
    thread.wait();
    ThreadJoined(&thread);
    EXPECT_EQ(values, (QList<UBYTE>{1, 2, 3}));
    EXPECT_EQ(key.mChannelStripTypeNumber, 7);
}

TEST_F(TouchScreenMetaTypesTest, EqControlAndClipMeterLoadFromTheResources)
{
    cKVNetTestSystem system;
    QQmlEngine& engine = *cQMLEngineManager::Instance()->Engine();
    QQmlComponent control(&engine, QUrl("qrc:/QMLItems/PEQControl.qml"));
    ASSERT_TRUE(control.isReady()) << control.errorString().toStdString();
    QQmlComponent usage(&engine);
    usage.setData("import QtQuick 2.15\nimport KVQml 1.0\nimport \"qrc:/QMLItems\"\n"
                  "PEQControl { width: 653; height: 329; netObjectName: \"Un Loaded PEQ\"\n"
                  "  PEQQmlBand { type: PEQQmlBand.BELL }\n  HPFQmlBand {}\n}\n",
                  QUrl("qrc:/test/Usage.qml"));
    std::unique_ptr<QObject> root(usage.create());
    ASSERT_NE(root, nullptr) << usage.errorString().toStdString();
    auto* graph = root->property("graph").value<cPEQQmlBackEnd*>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Bands().size(), 2);
    ASSERT_NE(graph->driver(), nullptr);
    auto* peq = qobject_cast<cPEQNetObject*>(graph->driver());
    ASSERT_NE(peq, nullptr);
    EXPECT_EQ(peq->NumberOfBands(), 2);
    EXPECT_STREQ(peq->GetName(), "Un Loaded PEQ");
    EXPECT_EQ(graph->GraphWidth(), 649);
    EXPECT_EQ(graph->ScaleTexts().size(), 13);
    root.reset();

    QQmlComponent meter(&engine, QUrl("qrc:/QMLItems/ClipMeter.qml"));
    std::unique_ptr<QObject> clipMeter(meter.create());
    ASSERT_NE(clipMeter, nullptr) << meter.errorString().toStdString();
    clipMeter->setProperty("height", 100);
    clipMeter->setProperty("width", 10);
    clipMeter->setProperty("level", 0.25);
    auto* clip = clipMeter->findChild<cMeterClipItem*>();
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->clipHeight(), 75.0f);
    EXPECT_FLOAT_EQ(clip->radius(), 4.0f);
    EXPECT_EQ(clip->color().alpha(), 179);
}

TEST_F(TouchScreenMetaTypesTest, CompressorGraphAndPinchZoomLoadFromTheResources)
{
    cKVNetTestSystem system;
    QQmlEngine& engine = *cQMLEngineManager::Instance()->Engine();
    QQmlComponent graph(&engine, QUrl("qrc:/ProcessingGraphs/KVNetQRVCompGraph.qml"));
    ASSERT_TRUE(graph.isReady()) << graph.errorString().toStdString();
    std::unique_ptr<QObject> root(graph.create());
    ASSERT_NE(root, nullptr) << graph.errorString().toStdString();
    for (const char* driver : {"thresholdDriver", "makeupGainDriver", "ratioDriver", "depthDriver",
                               "briskAmpInputDriver", "briskAmpOutputDriver", "bypassDriver", "kneeDriver",
                               "typeDriver", "briskAmpRatioDriver", "briskAmpABDriver"})
        EXPECT_NE(root->findChild<QObject*>(QString::fromLatin1(driver)), nullptr) << driver;
    root->setProperty("width", 94);
    root->setProperty("height", 94);
    QObject* backEnd = root->property("backEnd").value<QObject*>();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->property("yPixelCoords").value<QList<qreal>>().size(), 92);
    root.reset();

    EXPECT_TRUE(CreationError(engine, "import KVItems 1.0\nPinchZoom { ZoomedContentObject {} }\n").isEmpty());
    EXPECT_TRUE(CreationError(engine, "import KVDrivers 1.0\nimport QtQml 2.15\n"
                                      "QtObject { property var a: QtSignalSlotLCDScreenDriver {}\n"
                                      "property var b: QtSignalSlotIPCtlrBrightnessDriver {} }\n")
                    .isEmpty());
    EXPECT_TRUE(CreationError(engine, "import KVQml 1.0\nQRVCompQmlBackEnd { ratio: 20 }\n").isEmpty());
}

#include "TouchScreenMetaTypesTest.moc"
