#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/MicPreController.h"
#include "TouchScreen/Forms/IO/SocketPopupsQml.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/KVDriversQmlTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml>

#include <memory>
#include <vector>

namespace {

// A popup as the I/O screen opens one: on a touch-screen-sized view whose "_config" offers the
// back ends and permissions, over the graphics factory's pictures, drawn on the tests'
// virtual display as the program draws it. The system is the suite's: every case puts back what
// it makes of the sockets (fitted, missing, of another type or slot) and the preamp pad it works.
class SocketPopupsTest : public cOfflineSuiteTest
{
protected:
    // The popups are drawn by the graphics factory on the touch screen's shared engine, as in the
    // program; the engine, with everything its views made, goes with the suite, after the system.
    static void SetUpTestSuite()
    {
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        cOfflineSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineSuiteTest::TearDownTestSuite();
        cQMLEngineManager::DeleteInstance();
    }

    SocketPopupsTest()
        : mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
        , mSocketsAtStart(SocketStates())
        , mPadAtStart(PadOfFirstInput(cControlData(mRecord)))
    {
        InitSocketPopupsQml();
        RegisterKVDriversQmlTypes();
        qmlRegisterUncreatableType<cSocketProxy>("KVDrivers", 1, 0, "Socket", QStringLiteral("Sockets come from the model"));
        mMicPre = std::make_unique<cMicPreController>(cControlData(mRecord));
        mAESIn = std::make_unique<cAESInSRCBypassController>(cControlData(mRecord));
        mRates = std::make_unique<cDigitalOutputSRCListBoxBackend>(cControlData(mRecord), "Un Digital Out SRC Rate Select");
        mConfig.insert(QStringLiteral("micPreController"), QVariant::fromValue<QObject*>(mMicPre.get()));
        mConfig.insert(QStringLiteral("aesInSRCBypassController"), QVariant::fromValue<QObject*>(mAESIn.get()));
        mConfig.insert(QStringLiteral("digitalOutputSRCListBoxBackend"), QVariant::fromValue<QObject*>(mRates.get()));
        mSoundCheck = std::make_unique<cVirtualSoundCheckBackend>(cControlData(mRecord));
        mConfig.insert(QStringLiteral("soundCheckBackend"), QVariant::fromValue<QObject*>(mSoundCheck.get()));
        mConfig.insert(QStringLiteral("haveInputPreAmpPermission"), true);
        mConfig.insert(QStringLiteral("haveAudioPermission"), true);
        mConfig.insert(QStringLiteral("haveOutputInsertFXRoutingPermission"), true);
        mConfig.insert(QStringLiteral("tftConnectable"), false);
        mView.Context()->setContextProperty(QStringLiteral("_config"), &mConfig);
        mView.Context()->setContextProperty(QStringLiteral("socket"), nullptr);
        mView.resize(1024, 768);
    }
    ~SocketPopupsTest() override
    {
        WaitForImages();
        Close();
        mSoundCheck.reset();
        mRates.reset();
        mAESIn.reset();
        mMicPre.reset();
        PutSocketsBack(mSocketsAtStart);
        PutPadBack(cControlData(mRecord), mPadAtStart);
        cControlData(mRecord).DestroyControlData();
    }

    // What a case may make of a socket, as the rack's reports would.
    struct sSocketState
    {
        cSocketProxy* mProxy;
        bool mExists;
        cSocket::eSocketType mType;
        bool mOtherTypeFitted;
        cSocket::eQSnakeSlotType mSlot;
    };
    static std::vector<sSocketState> SocketStates()
    {
        std::vector<sSocketState> states;
        for (cSocket::eDirection direction : {cSocket::Input, cSocket::Output})
            for (int location = 0; location < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++location)
                if (const cSocketProxyList* list = Holder().GetSocketProxyManager()->GetSockets(
                        direction, cSocket::eSocketLocation(location)))
                    for (int index = 0; index < list->size(); ++index) {
                        cSocketProxy* proxy = list->At(index);
                        states.push_back({proxy, proxy->Exists(), proxy->SocketType(), proxy->OtherTypeFitted(),
                                          proxy->SlotType()});
                    }
        return states;
    }
    static void PutSocketsBack(const std::vector<sSocketState>& states)
    {
        for (const sSocketState& state : states) {
            state.mProxy->setSlotType(state.mSlot);
            state.mProxy->setOtherTypeFitted(state.mOtherTypeFitted);
            state.mProxy->SetSocketType(state.mType);
            state.mProxy->setExists(state.mExists);
        }
        Settle();
    }
    // The pad of Korvo local input 1, whose popup the cases open, through a controller of its own.
    static bool PadOfFirstInput(const cControlData& record)
    {
        cMicPreController reader(record);
        reader.link(Proxy(cSocket::Input, cSocket::LOC_KORVO_LOCAL, 0));
        Settle();
        const bool pad = reader.pad();
        reader.unlink();
        Settle();
        return pad;
    }
    static void PutPadBack(const cControlData& record, bool pad)
    {
        cMicPreController writer(record);
        writer.link(Proxy(cSocket::Input, cSocket::LOC_KORVO_LOCAL, 0));
        Settle();
        if (writer.pad() != pad)
            writer.setPad(pad);
        Settle();
        writer.unlink();
        Settle();
    }

    // The popup of that file over the socket, shown with its name as the title.
    QQuickItem* Open(const char* file, QObject* socket)
    {
        mView.Context()->setContextProperty(QStringLiteral("socket"), socket);
        const QString path = mFolder.filePath(QStringLiteral("%1%2.qml").arg(QLatin1String(file)).arg(mOpened++));
        QFile wrapper(path);
        EXPECT_TRUE(wrapper.open(QIODevice::WriteOnly));
        wrapper.write(QByteArray("import QtQuick 2.12\nimport \"qrc:/IO\"\nItem { width: 1024; height: 768\n  ") + file
                      + " { objectName: \"popup\"; backend: socket } }\n");
        wrapper.close();
        mView.setSource(QUrl::fromLocalFile(path));
        EXPECT_EQ(mView.status(), QQuickWidget::Ready) << ErrorText();
        QQuickItem* popup = Popup();
        if (popup != nullptr) {
            const QString title = socket != nullptr ? socket->property("Name").toString() : QStringLiteral("Socket");
            // Only the title and the message: the rest stays as the popup has it.
            const QVariant kept;
            QMetaObject::invokeMethod(popup, "showMessage", Q_ARG(QVariant, title),
                                      Q_ARG(QVariant, QStringLiteral("Not patched")), Q_ARG(QVariant, kept),
                                      Q_ARG(QVariant, kept), Q_ARG(QVariant, kept), Q_ARG(QVariant, kept),
                                      Q_ARG(QVariant, kept), Q_ARG(QVariant, kept), Q_ARG(QVariant, kept));
        }
        QCoreApplication::processEvents();
        WaitForImages();
        return popup;
    }
    // The view lets go of its popup, as the opener unloads it.
    void Close()
    {
        mView.QQuickWidget::setSource(QUrl());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The graphics factory's pictures load on the engine's image thread; a view torn down while a
    // picture is on its way leaves the reply behind.
    void WaitForImages()
    {
        QQuickItem* root = mView.rootObject();
        if (root == nullptr)
            return;
        auto loading = [root] {
            for (QQuickItem* item : root->findChildren<QQuickItem*>())
                if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
                    return true;
            return false;
        };
        for (int i = 0; i < 200 && loading(); ++i)
            QTest::qWait(5);
    }
    QQuickItem* Popup() const
    {
        return mView.rootObject() != nullptr ? mView.rootObject()->findChild<QQuickItem*>(QStringLiteral("popup")) : nullptr;
    }
    template <typename T = QQuickItem>
    T* Find(const char* name) const
    {
        return mView.rootObject() != nullptr ? mView.rootObject()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    std::string ErrorText() const
    {
        std::string text;
        for (const QQmlError& error : mView.errors())
            text += error.toString().toStdString() + "\n";
        return text;
    }
    void Picture(const char* name)
    {
        mView.show();
        QTest::qWait(50);
        SavePicture(&mView, name);
    }
    static cSocketProxy* Proxy(cSocket::eDirection direction, cSocket::eSocketLocation location, int index)
    {
        return Holder().GetSocketProxyManager()->GetSockets(direction, location)->At(index);
    }

    cControlData::cControlDataInternal* mRecord;
    const std::vector<sSocketState> mSocketsAtStart;
    const bool mPadAtStart;
    std::unique_ptr<cMicPreController> mMicPre;
    std::unique_ptr<cAESInSRCBypassController> mAESIn;
    std::unique_ptr<cDigitalOutputSRCListBoxBackend> mRates;
    std::unique_ptr<cVirtualSoundCheckBackend> mSoundCheck;
    QQmlPropertyMap mConfig;
    cQQuickWidgetWithOwnContext mView;
    QTemporaryDir mFolder;
    int mOpened = 0;
};

TEST_F(SocketPopupsTest, AnInputPopupLinksThePreampWhileOpen)
{
    cSocketProxy* socket = Proxy(cSocket::Input, cSocket::LOC_KORVO_LOCAL, 0);
    ASSERT_TRUE(socket->HasPreamp());
    ASSERT_NE(Open("InputSocketInfoPopup", socket), nullptr);
    EXPECT_TRUE(mMicPre->IsLinked());
    EXPECT_EQ(mMicPre->GetSocket(), socket);
    ASSERT_NE(Find("micPreControls"), nullptr);
    EXPECT_GT(Find("micPreControls")->height(), 0);
    ASSERT_NE(Find("padButton"), nullptr);
    EXPECT_EQ(Find("aesInControls")->height(), 0) << "an analogue input has no converter";
    EXPECT_EQ(Find("existenceWarning")->height(), 0);
    Picture("input-socket-popup");

    // The pad button works the controller.
    const bool pad = mMicPre->pad();
    QMetaObject::invokeMethod(Find("padButton"), "clicked");
    EXPECT_EQ(mMicPre->pad(), !pad);

    WaitForImages();
    Close();
    EXPECT_FALSE(mMicPre->IsLinked()) << "closing the popup unlinks";
}

TEST_F(SocketPopupsTest, AnAESPairCaptionsBothSocketsAndAMissingSocketSaysWhy)
{
    // The third socket of an expander link's digital input pair.
    cSocketProxy* third = Proxy(cSocket::Input, cSocket::LOC_KORVO_Q_SNAKE_12, 2);
    third->setExists(true);
    third->SetSocketType(cSocket::SOCKET_AES);
    ASSERT_TRUE(third->HasSRCBypass());
    ASSERT_NE(Open("InputSocketInfoPopup", third), nullptr);
    EXPECT_TRUE(mAESIn->IsLinked());
    auto* caption = Find("aesInCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->property("text").toString(), "AES In 3/4 SRC");
    EXPECT_EQ(Find("existenceWarning")->height(), 0);
    EXPECT_EQ(Find("micPreControls")->height(), 0);
    Picture("input-socket-popup-aes");
    cSocketProxy* fourth = Proxy(cSocket::Input, cSocket::LOC_KORVO_Q_SNAKE_12, 3);
    fourth->setExists(true);
    fourth->SetSocketType(cSocket::SOCKET_AES);
    ASSERT_NE(Open("InputSocketInfoPopup", fourth), nullptr);
    ASSERT_NE(Find("aesInCaption"), nullptr);
    EXPECT_EQ(Find("aesInCaption")->property("text").toString(), "AES In 3/4 SRC");

    // Once an output card is fitted in the expander's slot the socket is gone, and the popup says why.
    third->setExists(false);
    third->setOtherTypeFitted(true);
    third->setSlotType(cSocket::eQSnakeSlotType(1));
    ASSERT_NE(Open("InputSocketInfoPopup", third), nullptr);
    auto* warning = Find("existenceWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_GT(warning->height(), 0);
    QVariant text;
    QMetaObject::invokeMethod(Popup(), "existenceText", Q_RETURN_ARG(QVariant, text));
    EXPECT_EQ(text.toString(), "This input socket is not available because an output card is fitted instead.");
    Picture("input-socket-popup-missing");

    third->setSlotType(cSocket::eQSnakeSlotType(3));
    QMetaObject::invokeMethod(Popup(), "unavailableReason", Q_RETURN_ARG(QVariant, text));
    EXPECT_EQ(text.toString(), "of an unknown error.");
}

// The virtual soundcheck's back end finishes the sentence for its own sockets.
TEST_F(SocketPopupsTest, AMissingVirtualSoundCheckSocketSaysWhyFromTheBackEnd)
{
    cSocketProxy* socket = Proxy(cSocket::Input, cSocket::LOC_VIRTUAL_SOUND_CHECK, 5);
    ASSERT_NE(socket, nullptr);
    socket->setExists(false);
    ASSERT_NE(Open("InputSocketInfoPopup", socket), nullptr);
    QVariant text;
    QMetaObject::invokeMethod(Popup(), "existenceText", Q_RETURN_ARG(QVariant, text));
    EXPECT_EQ(text.toString(), "This input socket is not available because " + mSoundCheck->socketUnavailableReason(5));
    EXPECT_TRUE(text.toString().endsWith("selected for Revavir AzaviVezuz.")) << text.toString().toStdString();
}

TEST_F(SocketPopupsTest, AnOutputPopupNamesThePersonalMonitoringPartner)
{
    ASSERT_NE(Open("OutputSocketInfoPopup", nullptr), nullptr);
    struct sCase
    {
        int mIndex;
        int mPartner;
    };
    for (const sCase& c : {sCase{5, 5}, sCase{4, 6}, sCase{0, 2}}) {
        QVariant partner;
        QMetaObject::invokeMethod(Popup(), "partnerOutput", Q_RETURN_ARG(QVariant, partner), Q_ARG(QVariant, c.mIndex));
        EXPECT_EQ(partner.toInt(), c.mPartner) << c.mIndex;
    }

    cSocketProxy* monitor = Proxy(cSocket::Output, cSocket::LOC_KORVO_AUVO, 4);
    ASSERT_NE(monitor, nullptr);
    ASSERT_NE(Open("OutputSocketInfoPopup", monitor), nullptr);
    ASSERT_TRUE(monitor->Exists());
    auto* partner = Find("stereoLinkPartner");
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->property("text").toString(), "Stereo Link also affects Output 6");
    Picture("output-socket-popup");
}

// The shared controls the popups are built of, in the looks a person checks.
TEST_F(SocketPopupsTest, TheSharedControlsDrawTheFactorysLooks)
{
    const QString path = mFolder.filePath(QStringLiteral("Controls.qml"));
    QFile scene(path);
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write(R"(import QtQuick 2.12
import "qrc:/qml/controls"
Item { width: 1024; height: 768
  Panel { objectName: "panel"; x: 20; y: 20; width: 600; height: 300; style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"; title: "Panel"
    Row { x: 20; y: 60; spacing: 12
      FactoryButton { width: 80; height: 40; style: "MOMENTARY_DEFAULT"; text: "Momentary" }
      FactoryButton { width: 60; height: 30; style: "LATCHING_GREY_RED_PILL"; on: true }
      FactoryButton { width: 60; height: 30; style: "LATCHING_GREY_GREEN_PILL"; on: false }
      FactoryButton { width: 80; height: 30; style: "LATCHING_GREY_BLUE"; text: "Safe"; on: true }
      FactoryButton { width: 40; height: 40; style: "ROUND_ICON_DEFAULT_PLUS" }
    }
    Row { x: 20; y: 130; spacing: 12
      QtObject { id: half; property real value: -3 * 256; property real peak: 6 * 256; property real bottomOfMeter: -42 * 256; property real topOfMeter: 0 }
      FactoryMeter { objectName: "meter"; width: 10; height: 150; driver: half; style: "METER_STYLE_DEFAULT Mono" }
      FactoryMeter { width: 10; height: 150; driver: half; style: "GR_METER Mono"; inverted: true }
    }
  }
})");
    scene.close();
    mView.setSource(QUrl::fromLocalFile(path));
    ASSERT_EQ(mView.status(), QQuickWidget::Ready) << ErrorText();
    WaitForImages();
    ASSERT_NE(Find("meter"), nullptr);
    EXPECT_DOUBLE_EQ(Find("meter")->findChild<QQuickItem*>(QStringLiteral("meterLit"))->height(), 75);
    Picture("shared-controls");
}

TEST_F(SocketPopupsTest, AButtonWithoutPermissionShowsThePermissionPopup)
{
    mConfig.insert(QStringLiteral("haveInputPreAmpPermission"), false);
    cSocketProxy* socket = Proxy(cSocket::Input, cSocket::LOC_KORVO_LOCAL, 0);
    ASSERT_NE(Open("InputSocketInfoPopup", socket), nullptr);
    QQuickItem* pad = Find("padButton");
    ASSERT_NE(pad, nullptr);
    const bool before = mMicPre->pad();
    mView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mView));
    const QPointF centre = pad->mapToScene(QPointF(pad->width() / 2, pad->height() / 2));
    QTest::mouseClick(mView.quickWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(mMicPre->pad(), before);
    EXPECT_NE(Find("UserPermissionsPopup"), nullptr);
}

} // namespace
