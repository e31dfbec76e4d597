#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/QRVEditor/Program/MixerConfigSteps.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QQuickItem>
#include <QTest>

#include <memory>
#include <vector>

// The on-screen surface through a change of the mix layout in the running editor: the mixer
// reconfigured from the set-up page, and a show stored with another layout recalled. The offline
// system starts with no FX sends; two mono FX sends come before the auxes and the main mix among
// the mix buses, so the channel model's channels of those buses stand for other strips, while the
// surface's layer A keeps showing the inputs, the main mix and the first two auxes.

namespace {

using MixLayoutSurfacePassTest = LauncherPassTest;

// A VaroA's strip 13: the right bank's first, which shows the stereo main mix on layer A.
constexpr int kMainStrip = 13;

cUserInterfaceDialog* Window()
{
    return cApplication::Get()->GetUserInterfaceDialog();
}

cSurfaceQmlBackEnd* BackEnd()
{
    return cApplication::Get()->surfaceQmlBackEnd();
}

std::vector<cSurfaceQmlStrip*> Strips()
{
    std::vector<cSurfaceQmlStrip*> strips;
    for (int bank = 0; bank < BackEnd()->bankList()->count(); ++bank) {
        const auto* list = BackEnd()->bankList()->at(bank)->channelStripList();
        for (int strip = 0; strip < list->count(); ++strip)
            strips.push_back(list->at(strip));
    }
    return strips;
}

// The strip of that number across the surface, 1 first.
cSurfaceQmlStrip* Strip(int number)
{
    return Strips().at(size_t(number - 1));
}

// The first strip that does not stand for the channel the surface shows on it, as a text; empty
// when every strip does.
QString FirstStripOffItsChannel()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUIBankSwitcherManager* bankSwitcher = holder->GetBankSwitcherManager();
    const cChannelManager* channels = holder->GetChannelManager();
    for (int index = 0; index < BackEnd()->bankList()->count(); ++index) {
        const cSurfaceQmlBank* bank = BackEnd()->bankList()->at(index);
        const QList<sChannelStripKey> keys =
            bankSwitcher->GetVisibleChannelStripKeys(bank->GetBank(), UBYTE(bank->GetCurrentLayer()));
        for (int strip = 0; strip < keys.size(); ++strip) {
            const cChannel* shown = bank->channelStripList()->at(strip)->GetChannel();
            if (shown != channels->GetChannel(keys[strip])) {
                const sChannelStripKey stands = shown != nullptr ? shown->GetChannelStripKey() : sChannelStripKey();
                return QStringLiteral("bank %1 strip %2 shows type %3 number %4 for type %5 number %6")
                    .arg(index)
                    .arg(strip)
                    .arg(int(stands.mChannelStripType))
                    .arg(stands.mChannelStripTypeNumber)
                    .arg(int(keys[strip].mChannelStripType))
                    .arg(keys[strip].mChannelStripTypeNumber);
            }
        }
    }
    return QString();
}

// The surface is up once its first strip shows Input 1 and every strip shows its channel.
void WaitForTheSurface()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return Strip(1)->channelNameDriver()->GetValue() == QLatin1String("1"); }, 30000))
        << Strip(1)->channelNameDriver()->GetValue().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return FirstStripOffItsChannel().isEmpty(); }, 10000))
        << FirstStripOffItsChannel().toStdString();
    ASSERT_TRUE(Strip(kMainStrip)->showStereo()) << "the main mix, stereo";
}

// What a strip shows of the surface: its display's name, its colour and its "On" key's mode.
struct sShownStrip
{
    QString mName;
    int mColour = 0;
    int mOnMode = 0;

    bool operator==(const sShownStrip& other) const
    {
        return mName == other.mName && mColour == other.mColour && mOnMode == other.mOnMode;
    }
};

std::vector<sShownStrip> Shown()
{
    std::vector<sShownStrip> shown;
    for (cSurfaceQmlStrip* strip : Strips())
        shown.push_back({strip->channelNameDriver()->GetValue(), strip->channelColorDriver()->GetIntegerValue(),
                         strip->onModeDriver()->GetIntegerValue()});
    return shown;
}

std::string Describe(const std::vector<sShownStrip>& shown)
{
    std::string text;
    for (const sShownStrip& strip : shown)
        text += "'" + strip.mName.toStdString() + "' " + std::to_string(strip.mColour) + " " +
                std::to_string(strip.mOnMode) + "; ";
    return text;
}

// A press and release of one of the on-screen surface's keys, within one tick as a quick click.
void Click(QQuickItem* item)
{
    QQuickWidget* view = cApplication::Get()->GetMainQmlView();
    const QPoint centre = SeenCentre(view, item);
    cMessagesPollLocker lock;
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
}

QQuickItem* Item(const QString& path)
{
    QQuickItem* item = cApplication::Get()->GetMainQmlView()->rootObject();
    for (const QString& name : path.split(QLatin1Char('/')))
        item = item != nullptr ? FindItem(item, name) : nullptr;
    return item;
}

// The strips match the channel model's channels again once the mixer configuration has moved
// them: strip 13 goes on standing for the main mix, not for the aux that now has its old bus.
TEST_F(MixLayoutSurfacePassTest, AMixerReconfigurationKeepsEveryStripOnTheChannelItShows)
{
    const int result = Run({[&] {
        const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
        WaitForTheSurface();
        const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
        ASSERT_EQ(Strip(kMainStrip)->GetChannel(), channels->GetChannel(CST_MAIN, 0));

        ApplyMonoFXSends(2);
        EXPECT_TRUE(QTest::qWaitFor([] { return FirstStripOffItsChannel().isEmpty(); }, 5000))
            << FirstStripOffItsChannel().toStdString();
        EXPECT_EQ(Strip(kMainStrip)->GetChannel(), channels->GetChannel(CST_MAIN, 0));
        EXPECT_TRUE(Strip(kMainStrip)->showStereo()) << "\"St\" over the main mix";
    }});
    EXPECT_EQ(result, 0);
}

// A show stored with two mono FX sends, recalled into the same session after they were taken away
// again: the recall brings its layout back, and the surface keeps every strip working through it,
// as it does for a recall that leaves the layout as it is.
TEST_F(MixLayoutSurfacePassTest, ARecallThatChangesTheMixLayoutKeepsEveryStripWorking)
{
    const int result = Run({[&] {
        const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
        cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->IsFileManagerFound(); }, 10000));
        WaitForTheSurface();
        std::vector<int> archived;
        std::vector<int> recalled;
        QObject receiver;
        QObject::connect(client, &cShowManagerClient::ShowArchived, &receiver,
                         [&](UBYTE stored) { archived.push_back(stored); }, Qt::QueuedConnection);
        QObject::connect(client, &cShowManagerClient::ShowRecallComplete, &receiver,
                         [&](UBYTE complete) { recalled.push_back(complete); }, Qt::QueuedConnection);

        ApplyMonoFXSends(2);
        ASSERT_TRUE(QTest::qWaitFor([] { return FirstStripOffItsChannel().isEmpty(); }, 5000));
        const std::vector<sShownStrip> stored = Shown();
        client->CreateShow(sShowKey(QStringLiteral("Two Sends"), SHOW_LOCATION_USER, 0, QString()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !archived.empty(); }, 20000));
        ASSERT_EQ(archived.front(), cShowFileManager::ARCHIVE_STORED);
        QList<sShowKey> shows;
        client->GetShows(shows, SHOW_LOCATION_USER);
        ASSERT_EQ(shows.size(), 1);

        // Nothing from here on is an error: neither taking the sends away nor the recall.
        const size_t firstEntry = mLog.EntryCount();
        ApplyMonoFXSends(0);
        client->RecallShow(shows.at(0), false, false);
        // Past the manager's own 30 s bound on a wait, so that a recall given up is reported.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recalled.empty(); }, 45000));
        EXPECT_EQ(recalled.front(), cShowFileManager::RECALL_COMPLETE);
        ASSERT_TRUE(QTest::qWaitFor([] { return !Window()->IsShowRecallInProgress(); }, 10000));
        EXPECT_EQ(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration().mNumberOfMonoFXSends,
                  2);

        // The strips of layer A read as they did when the show was stored, each standing for the
        // channel the surface shows on it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == stored; }, 10000))
            << "stored " << Describe(stored) << "\nshown " << Describe(Shown());
        EXPECT_TRUE(FirstStripOffItsChannel().isEmpty()) << FirstStripOffItsChannel().toStdString();
        EXPECT_TRUE(Strip(kMainStrip)->showStereo());
        SavePicture(mLauncher->GetMainWindow(), "editor-window-after-layout-recall");

        // Each bank's strips select their channels: the first and last of the left bank, the main
        // mix and the last strip of the right bank.
        for (const int number : {1, 12, kMainStrip, 20}) {
            cSurfaceQmlStrip* strip = Strip(number);
            QQuickItem* select = Item(QStringLiteral("strip%1/selKey").arg(number));
            ASSERT_NE(select, nullptr) << number;
            ASSERT_NE(strip->GetChannel(), nullptr) << number;
            const auto selected = [&] {
                return cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() == strip->GetChannel();
            };
            // The key toggles the strip's select; a press that found it selected is pressed again.
            for (int press = 0; press < 3 && !selected(); ++press) {
                Click(select);
                QTest::qWaitFor(selected, 5000);
            }
            EXPECT_TRUE(selected()) << "strip " << number;
        }

        // The left bank's layer B: its strips show that layer's channels and names.
        cSurfaceQmlBank* left = BackEnd()->bankList()->at(0);
        QQuickItem* layerB = Item(QStringLiteral("smallBank0/layerKey1"));
        ASSERT_NE(layerB, nullptr);
        Click(layerB);
        EXPECT_TRUE(QTest::qWaitFor([&] { return left->GetCurrentLayerIndex() == 1; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return FirstStripOffItsChannel().isEmpty() && !Strip(1)->channelNameDriver()->GetValue().isEmpty(); },
            5000))
            << FirstStripOffItsChannel().toStdString();

        std::string errors;
        const std::vector<cRecordingEventLogger::sEntry> entries = mLog.Entries();
        for (size_t entry = firstEntry; entry < entries.size(); ++entry) {
            if (entries[entry].mLevel == cRecordingEventLogger::eLevel::Error)
                errors += entries[entry].mText + "\n";
        }
        EXPECT_EQ(mLog.CountErrorsSince(firstEntry, ""), 0) << errors;
    }});
    EXPECT_EQ(result, 0);
}

} // namespace
