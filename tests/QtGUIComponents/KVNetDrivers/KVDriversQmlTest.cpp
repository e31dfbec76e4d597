#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "DriverTestSystem.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/KVDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QThread>

#include <memory>

#include <gtest/gtest.h>

namespace {

const char kQmlDrivers[] = R"(
import QtQml 2.15
import KVDrivers 1.0
QtObject {
    property QtObject fader: QtSignalSlotContinuousControllerDriver { netObjectName: "Un Test Fader" }
    property QtObject mute: QtSignalSlotSwitchDriver { netObjectName: "Un Test Mute" }
    property QtObject meter: QtSignalSlotMeterDriver { netObjectName: "Un Test Meter" }
    property QtObject title: QtSignalSlotStringDriver { netObjectName: "Un Test Title" }
    property QtObject format: KVCCFormat {
        kvCCType: KVCCFormat.GAIN_OFFSET_DB
        decimalPlaces: KVCCFormat.ONE_DECIMAL_PLACE
    }
    property string gainText: format.interpretValue(32768 + 3200) + format.interpretUnits(32768 + 3200)
}
)";

class KVDriversQmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterKVDriversQmlTypes();
        QQmlComponent component(&mEngine);
        component.setData(kQmlDrivers, QUrl());
        mRoot.reset(component.create());
        ASSERT_NE(mRoot, nullptr) << component.errorString().toStdString();
        mFader = qobject_cast<cQtSignalSlotContinuousControllerDriver*>(mRoot->property("fader").value<QObject*>());
        ASSERT_NE(mFader, nullptr);
        mSurfaceFader = MakeNetObject<cRecordingControllerDriver>("Test Surface Fader");
        mFader->Link("Test Surface Fader", 0x1000, 0, true);
        mSystem.WaitForLinks();
        mSurfaceFader->ClearWritten();
    }
    void TearDown() override
    {
        DeleteNetObject(mSurfaceFader);
        mRoot.reset();
    }

    void Evaluate(const char* expression)
    {
        QQmlExpression qml(mEngine.rootContext(), mRoot.get(), expression);
        qml.evaluate();
        ASSERT_FALSE(qml.hasError()) << qml.error().toString().toStdString();
    }

    cDriverTestSystem mSystem;
    QQmlEngine mEngine;
    std::unique_ptr<QObject> mRoot;
    cQtSignalSlotContinuousControllerDriver* mFader = nullptr;
    std::unique_ptr<cRecordingControllerDriver> mSurfaceFader;
};

TEST_F(KVDriversQmlTest, QmlMakesTheDriversAndFormatsOfTheModule)
{
    for (const char* name : {"Un Test Fader", "Un Test Mute", "Un Test Meter", "Un Test Title"})
        EXPECT_NE(HandleOfName(name), INVALID_HANDLE) << name;
    EXPECT_EQ(mFader->property("netObjectName").toString(), "Un Test Fader");
    EXPECT_EQ(mRoot->property("gainText").toString(), "12.5 dB");

    // The integer types of the drivers' properties and invokables reach QML.
    QQmlExpression bottom(mEngine.rootContext(), mRoot.get(), "meter.bottomOfMeter");
    EXPECT_EQ(bottom.evaluate().toInt(), -15360);
    Evaluate("fader.setRange(0, 100, false)");
    EXPECT_EQ(mFader->property("range").toInt(), 100);

    // The drivers go with their item, and their objects with them.
    mRoot.reset();
    for (const char* name : {"Un Test Fader", "Un Test Mute", "Un Test Meter", "Un Test Title"})
        EXPECT_EQ(HandleOfName(name), INVALID_HANDLE) << name;
}

TEST_F(KVDriversQmlTest, AValueSetInQmlLeavesOnceOnTheNextTick)
{
    Evaluate("fader.setValue(0.5)");
    mSystem.WaitTicks(3);
    EXPECT_EQ(mSurfaceFader->Written(), std::vector<UWORD>{0x8000});

    // Changed and changed back between two ticks: nothing to send.
    {
        cMessagesPollLocker tickWaits;
        Evaluate("fader.setValue(0.25)");
        Evaluate("fader.setValue(0.5)");
    }
    mSystem.WaitTicks(3);
    EXPECT_EQ(mSurfaceFader->Written().size(), 1u);
}

TEST_F(KVDriversQmlTest, ARemoteChangeReachesTheGuiThreadAndIsNotEchoed)
{
    std::vector<float> values;
    std::vector<QThread*> threads;
    QObject receiver;
    QObject::connect(mFader, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged), &receiver,
                     [&](float value) {
                         values.push_back(value);
                         threads.push_back(QThread::currentThread());
                     });
    mSurfaceFader->Move(0x4000);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !values.empty(); }));
    EXPECT_FLOAT_EQ(values.front(), 0x4000 / 65535.0f);
    EXPECT_EQ(threads.front(), QThread::currentThread());
    EXPECT_EQ(mFader->property("network_value").toInt(), 0x4000);

    mSystem.WaitTicks(3);
    EXPECT_TRUE(mSurfaceFader->Written().empty()) << "the fader sends back what it was told";
}

// A back end that hands QML a strip's peak lamps as one list of switch drivers.
class cPeakLampsBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* peakLEDDrivers READ PeakLEDDrivers CONSTANT)

public:
    cPeakLampsBackEnd()
    {
        for (const char* name : {"Un Test Peak 1", "Un Test Peak 2", "Un Test Peak 3"}) {
            mDrivers.push_back(std::make_unique<cQtSignalSlotSwitchDriver>(name));
            mLamps.append(mDrivers.back().get());
        }
    }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* PeakLEDDrivers() { return &mLamps; }

private:
    // The model adopts parentless items: the drivers go first, each leaving the list as it goes.
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> mLamps;
    std::vector<std::unique_ptr<cQtSignalSlotSwitchDriver>> mDrivers;
};

TEST_F(KVDriversQmlTest, QmlListsOfDriversShowTheirParameters)
{
    cPeakLampsBackEnd backEnd;
    mEngine.rootContext()->setContextProperty("stripBackEnd", &backEnd);
    QQmlComponent component(&mEngine);
    component.setData(R"(
import QtQuick 2.15
Item {
    property int lampCount: stripBackEnd.peakLEDDrivers.count
    property alias lamps: lamps
    Repeater {
        id: lamps
        model: stripBackEnd.peakLEDDrivers
        Item { property bool lit: qtObject.value; property int state: integerValue }
    }
}
)",
                      QUrl("qrc:/test/PeakLamps.qml"));
    std::unique_ptr<QObject> strip(component.create());
    ASSERT_NE(strip, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(strip->property("lampCount").toInt(), 3);

    PostToNamedObject("Un Test Peak 2", 0x1000, {1});
    QQmlExpression lit(mEngine.rootContext(), strip.get(), "lamps.itemAt(1).lit && lamps.itemAt(1).state == 1");
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return lit.evaluate().toBool(); }));
    QQmlExpression others(mEngine.rootContext(), strip.get(), "lamps.itemAt(0).lit || lamps.itemAt(2).lit");
    EXPECT_FALSE(others.evaluate().toBool());
    strip.reset();
}

} // namespace

#include "KVDriversQmlTest.moc"

