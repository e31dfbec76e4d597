#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QSizeF>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tBytes = std::vector<UBYTE>;

// The MADI Mk2 card form of the surface's port 5 in the suite's test dialog, linked to a stand-in
// of the card's status object.
class MADIMk2OptionCardFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // The view draws with the graphics factory's looks, as in the program.
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        cOfflineFormSuiteTest::SetUpTestSuite();
        const std::string name = std::string(SurfaceUnitPrefix()) + "Port B MADI Mk2 Status - Port 5";
        cMessagesPollLocker lock;
        sCard = std::make_unique<cRecordingNetObject>(name.c_str(), 3);
    }
    static void TearDownTestSuite()
    {
        {
            cMessagesPollLocker lock;
            sCard.reset();
        }
        cOfflineFormSuiteTest::TearDownTestSuite();
        // The engine, with everything its views made, goes with the suite, after the system.
        cQMLEngineManager::DeleteInstance();
    }

    MADIMk2OptionCardFormTest()
        : cOfflineFormSuiteTest(QSize(796, 521))
    {
        Settle();
        mCardForm = new cMADIMk2OptionCardForm(4, mForm, mForm);
        mCardForm->show();
        SettleAll();
        sCard->ClearReceived();
    }

    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // The card's status object reports a change of its parameter to the form's object.
    static void FromCard(UWORD parameter, const tBytes& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = sCard->GetHandle();
        message.mMethod = parameter;
        {
            cMessagesPollLocker lock;
            sCard->InformOtherObjects(message);
        }
        SettleAll();
    }
    static std::vector<tBytes> SentToCard()
    {
        std::vector<tBytes> sent;
        for (const cKVNetMessage& message : sCard->ReceivedWithMethod(cPortBPlusMADIMk2UIStatus::kConfigParam))
            sent.push_back(PayloadOf(message));
        return sent;
    }
    // Repeaters' items are children of the view's items, not of their QML parents' objects.
    static QQuickItem* Find(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = Find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* Item(const char* name) const { return Find(mCardForm->rootObject(), QLatin1String(name)); }
    // Every item of that name, in the view's order: the status page's columns are links 1 to 4.
    static void FindAll(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& found)
    {
        if (item == nullptr)
            return;
        if (item->objectName() == name)
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            FindAll(child, name, found);
    }
    std::vector<QQuickItem*> Items(const char* name) const
    {
        std::vector<QQuickItem*> found;
        FindAll(mCardForm->rootObject(), QLatin1String(name), found);
        return found;
    }
    // The text a list box or button item shows.
    static QString ShownText(QQuickItem* item)
    {
        for (QQuickItem* child : item->childItems())
            if (child->inherits("QQuickText"))
                return child->property("text").toString();
        return QString();
    }
    // The user's touch in the middle of a view item.
    void Press(QQuickItem* item)
    {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(mCardForm, Qt::LeftButton, Qt::NoModifier, centre);
        SettleAll();
    }
    void Picture(const char* name)
    {
        const QDir folder(QStringLiteral(PICTURES_DIR));
        folder.mkpath(QStringLiteral("."));
        EXPECT_TRUE(mCardForm->grabFramebuffer().save(folder.filePath(QLatin1String(name) + ".png")));
    }

    static inline std::unique_ptr<cRecordingNetObject> sCard;
    cMADIMk2OptionCardForm* mCardForm = nullptr;
};

TEST_F(MADIMk2OptionCardFormTest, At48kRedundancyIsFixedOnAndAt96kItMayChange)
{
    ASSERT_NE(mCardForm->rootObject(), nullptr);
    EXPECT_EQ(mCardForm->CardPath().toStdString(),
              std::string(SurfaceUnitPrefix()) + "Port B MADI Mk2 Status - Port 5");
    QQuickItem* redundancy = Item("redundancy0");
    ASSERT_NE(redundancy, nullptr);
    EXPECT_FALSE(redundancy->isEnabled());
    EXPECT_EQ(mCardForm->RedundancyList(0)->value(), 1);
    for (const char* pair : {"redundancy0", "redundancy1", "redundancy2", "redundancy3"}) {
        ASSERT_NE(Item(pair), nullptr) << pair;
        EXPECT_FALSE(Item(pair)->isEnabled()) << pair;
        EXPECT_EQ(ShownText(Item(pair)), QStringLiteral("On")) << pair;
    }
    Picture("MADIMk2OptionCardForm48k");

    // Another screen puts pairs 1 and 2 at 96k.
    tBytes config(cPortBPlusMADIMk2UIStatus::kConfigLength, 0);
    for (int pair = 0; pair < 4; ++pair)
        config[size_t(pair)] = 1;
    for (int link = 0; link < 4; ++link)
        config[size_t(20 + 5 * link)] = RATE_MODE_96K_HIS;
    FromCard(cPortBPlusMADIMk2UIStatus::kConfigParam, config);
    EXPECT_EQ(mCardForm->SampleRateList(1)->value(), RATE_MODE_96K_HIS);
    EXPECT_TRUE(redundancy->isEnabled());
    EXPECT_TRUE(SentToCard().empty());
    Picture("MADIMk2OptionCardForm96k");

    // Put back the card's construction defaults for the other cases.
    FromCard(cPortBPlusMADIMk2UIStatus::kConfigParam, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(MADIMk2OptionCardFormTest, AnIgnoreToggleSendsOneConfigurationAndStatusMovesOnlyTheLEDs)
{
    mCardForm->LinkInfo(2)->SetIgnoreParity(true);
    SettleAll();
    const std::vector<tBytes> sent = SentToCard();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), size_t(cPortBPlusMADIMk2UIStatus::kConfigLength));
    EXPECT_EQ(sent[0][16 + 5 * 2], 1);

    sCard->ClearReceived();
    tBytes status(cPortBPlusMADIMk2UIStatus::kStatusLength, 0);
    status[1 + 12 * 2] = 64;
    status[5 + 12 * 2] = 1; // link 3 stream lock
    FromCard(cPortBPlusMADIMk2UIStatus::kStatusParam, status);
    EXPECT_TRUE(mCardForm->LinkInfo(2)->streamLock());
    EXPECT_EQ(mCardForm->LinkInfo(2)->channelCount(), 64);
    EXPECT_TRUE(mCardForm->LinkInfo(2)->ignoreParity());
    EXPECT_TRUE(SentToCard().empty());
    mCardForm->rootObject()->setProperty("currentTab", 1);
    SettleAll();
    Picture("MADIMk2OptionCardFormBNCStatus");
    mCardForm->LinkInfo(2)->SetIgnoreParity(false);
    SettleAll();
}

TEST_F(MADIMk2OptionCardFormTest, ARadioPressOfARedundantPairSetsItsFirstLink)
{
    std::vector<std::pair<int, bool>> block0;
    QObject::connect(mCardForm, &cMADIMk2OptionCardForm::inputBlockSourceLinkChangedSignal, mCardForm,
                     [&block0](int block, int link, bool on) {
                         if (block == 0)
                             block0.emplace_back(link, on);
                     });
    mCardForm->inputRoutingRadioPressed(3, 0);
    SettleAll();
    const std::vector<tBytes> sent = SentToCard();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][4], 2); // block 0 from link 3, the pair's first
    EXPECT_EQ(sent[0][5], 2); // at 48k its partner block too
    ASSERT_GE(block0.size(), 8u);
    const auto last = std::vector<std::pair<int, bool>>(block0.end() - 8, block0.end());
    for (const auto& radio : last)
        EXPECT_EQ(radio.second, radio.first == 2 || radio.first == 3) << radio.first;
    mCardForm->inputRoutingRadioPressed(0, 0);
    SettleAll();
}

// The same through the view's own items: the user's touch on link 3's parity Ignore button sends
// the card one configuration, and a status report lights only that link's LED.
TEST_F(MADIMk2OptionCardFormTest, TheViewsIgnoreButtonReachesTheCardAndAStatusReportLightsOnlyItsLED)
{
    mCardForm->rootObject()->setProperty("currentTab", 1);
    SettleAll();
    const std::vector<QQuickItem*> parity = Items("ignoreParityButton");
    const std::vector<QQuickItem*> locks = Items("streamLockLED");
    ASSERT_EQ(parity.size(), 4u) << "one per link of the page";
    ASSERT_EQ(locks.size(), 4u);
    ASSERT_TRUE(parity[2]->isVisible());
    // The shared lamps and latching buttons at their sizes, and the shared tab bar.
    EXPECT_EQ(QSizeF(locks[0]->width(), locks[0]->height()), QSizeF(20, 20));
    EXPECT_EQ(QSizeF(parity[0]->width(), parity[0]->height()), QSizeF(70, 25));
    EXPECT_TRUE(QString::fromLatin1(locks[0]->metaObject()->className()).startsWith(QLatin1String("FactoryLED")));
    EXPECT_TRUE(QString::fromLatin1(parity[0]->metaObject()->className()).startsWith(QLatin1String("FactoryButton2")));
    // A line ends the health rows, and a bracket a link joins its two parity rows to their button.
    EXPECT_NE(Item("separator"), nullptr);
    int brackets = 0;
    for (QQuickItem* bracket : Items("parityBracket"))
        brackets += bracket->isVisible() ? 1 : 0;
    EXPECT_EQ(brackets, 4);
    QQuickItem* bar = Item("TabBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->property("tabStyle").toString(), QStringLiteral("TOP_EDGE"));
    const QString rate = ShownText(Item("sampleRate0"));
    const QString redundancy = ShownText(Item("redundancy0"));

    Press(parity[2]);
    const std::vector<tBytes> sent = SentToCard();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), size_t(cPortBPlusMADIMk2UIStatus::kConfigLength));
    for (int link = 0; link < 8; ++link)
        EXPECT_EQ(sent[0][size_t(16 + 5 * link)], link == 2 ? 1 : 0) << "link " << link + 1;
    EXPECT_TRUE(parity[2]->property("on").toBool());
    EXPECT_FALSE(parity[1]->property("on").toBool());

    sCard->ClearReceived();
    tBytes status(cPortBPlusMADIMk2UIStatus::kStatusLength, 0);
    status[5 + 12 * 2] = 1; // link 3 stream lock
    FromCard(cPortBPlusMADIMk2UIStatus::kStatusParam, status);
    for (size_t link = 0; link < locks.size(); ++link)
        EXPECT_EQ(locks[link]->property("on").toBool(), link == 2) << "link " << link + 1;
    EXPECT_TRUE(parity[2]->property("on").toBool()) << "a status report leaves the settings";
    EXPECT_EQ(ShownText(Item("sampleRate0")), rate);
    EXPECT_EQ(ShownText(Item("redundancy0")), redundancy);
    EXPECT_TRUE(SentToCard().empty());

    FromCard(cPortBPlusMADIMk2UIStatus::kStatusParam, tBytes(cPortBPlusMADIMk2UIStatus::kStatusLength, 0));
    Press(parity[2]);
    mCardForm->rootObject()->setProperty("currentTab", 0);
    SettleAll();
}

} // namespace
