#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A show stored and recalled from Utility's show manager as a person works it, and what the
// window shows of the recall afterwards: the selection, and the last show after a restart.

namespace {

using RecalledShowPassTest = LauncherPassTest;

cUserInterfaceDialog* ShownTouchScreen()
{
    return cApplication::Get()->GetUserInterfaceDialog();
}

// The strip of that number in the on-screen surface's left bank, 1 first.
cSurfaceQmlStrip* LeftBankStrip(int number)
{
    return cApplication::Get()->surfaceQmlBackEnd()->bankList()->at(0)->channelStripList()->at(number - 1);
}

QQuickItem* OnScreenSurfaceItem(const QString& path)
{
    QQuickItem* item = cApplication::Get()->GetMainQmlView()->rootObject();
    for (const QString& name : path.split(QLatin1Char('/')))
        item = item != nullptr ? FindItem(item, name) : nullptr;
    return item;
}

// A click on one of the on-screen surface's keys: pressed, held a moment and let go.
void ClickKey(QQuickItem* key)
{
    QQuickWidget* view = cApplication::Get()->GetMainQmlView();
    const QPoint centre = SeenCentre(view, key);
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    QTest::qWait(100);
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
}

// Utility's first page, the show manager, as its mode key opens it.
cShowManagerForm* OpenShowManager()
{
    ShownTouchScreen()->SetTFTState(TFT_STATE_UTILITY_SETUP);
    cShowManagerForm* form = nullptr;
    QTest::qWaitFor(
        [&] {
            form = ShownTouchScreen()->findChild<cShowManagerForm*>();
            return form != nullptr && form->isVisible();
        },
        5000);
    return form != nullptr && form->isVisible() ? form : nullptr;
}

QString Shown(const cShowManagerForm* form)
{
    const cPopupMessage* popup = form->DisplayedPopup();
    return popup != nullptr ? popup->Title() + " / " + popup->Text() : QString();
}

// The show stored as a new one under that name, then recalled whole from the console's list; the
// recall is over, the touch screen rebuilt and the system idle when it returns.
void StoreAndRecall(const QString& name)
{
    cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->IsFileManagerFound(); }, 10000));
    ASSERT_FALSE(client->IsPartialRecallOn());
    cShowManagerForm* form = OpenShowManager();
    ASSERT_NE(form, nullptr);
    const cShowManagerForm::sWidgets& w = form->Widgets();
    Touch(w.mArchiveNewShowButton);
    cKeyboardForm* keyboard = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (keyboard = form->GetArchiveKeyboard()) != nullptr && keyboard->IsOpen(); }, 3000));
    keyboard->SetText(name);
    Touch(keyboard->ActionButtons().at(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(form) == "Show Stored / Store complete"; }, 20000))
        << Shown(form).toStdString();
    form->DisplayedPopup()->ReportPositiveAction();
    int row = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int index = 0; index < w.mSBC.mList->Count(); ++index) {
                if (w.mSBC.mList->ItemAt(index)->GetDescription() == name)
                    row = index;
            }
            return row >= 0;
        },
        3000));
    w.mSBC.mList->SetSelectedIndex(row);
    Touch(w.mSBC.mRecallButton);
    ASSERT_TRUE(Shown(form).startsWith("Recall? / ")) << Shown(form).toStdString();
    QSignalSpy complete(client, &cShowManagerClient::ShowRecallComplete);
    form->DisplayedPopup()->ReportPositiveAction();
    // Past the file manager's own 30 s bound on a wait, so that a recall given up is reported.
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() == 1; }, 45000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !ShownTouchScreen()->IsShowRecallInProgress(); }, 10000));
    const cSystemBusyStatusClient* busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !busy->GetSystemBusy(); }, 20000));
}

// An item of Home's system overview, once Home is shown.
QQuickItem* HomeItem(const QString& name)
{
    ShownTouchScreen()->SetTFTState(TFT_STATE_HOME);
    QQuickItem* found = nullptr;
    QTest::qWaitFor(
        [&] {
            for (QQuickWidget* view : ShownTouchScreen()->findChildren<QQuickWidget*>()) {
                QQuickItem* item = view->isVisible() ? FindItem(view->rootObject(), name) : nullptr;
                found = item != nullptr ? item : found;
            }
            return found != nullptr;
        },
        5000);
    return found;
}

} // namespace

// Strip 1 selected from its Sel key while the show manager is open, and a show recalled that
// keeps the mixer layout: afterwards no channel is selected anywhere, so the key and the strip's
// frame are out under "Sel: -", and one press selects the channel again.
TEST_F(RecalledShowPassTest, NoSelKeyStaysLitForAChannelTheRecallLeftUnselected)
{
    const int result = Run({[&] {
        const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
        cSurfaceQmlStrip* strip = LeftBankStrip(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip->channelNameDriver()->GetValue() == QLatin1String("1"); }, 30000));
        QQuickItem* view = OnScreenSurfaceItem(QStringLiteral("strip1"));
        QQuickItem* sel = OnScreenSurfaceItem(QStringLiteral("strip1/selKey"));
        ASSERT_TRUE(view != nullptr && sel != nullptr);
        const auto selected = [&] {
            const cChannel* channel = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
            return channel != nullptr && channel == strip->GetChannel();
        };
        ClickKey(sel);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selected() && view->property("selected").toBool(); }, 5000));

        StoreAndRecall(QStringLiteral("Sel Gig"));
        const auto lit = [&] { return strip->selSwitchDriver()->GetValue() || view->property("selected").toBool(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !lit(); }, 5000)) << "strip 1's Sel is lit";
        // Given time to come back on, were anything to light it again.
        QTest::qWait(500);
        EXPECT_FALSE(lit());
        EXPECT_EQ(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel(), nullptr);
        SavePicture(mLauncher->GetMainWindow(), "editor-window-after-recall-selection");

        ClickKey(sel);
        EXPECT_TRUE(QTest::qWaitFor([&] { return selected() && lit(); }, 5000)) << "one press selects strip 1";
    }});
    EXPECT_EQ(result, 0);
}

// The last show recalled is the rack's to keep across a restart, and Home names it again after
// one.
TEST_F(RecalledShowPassTest, HomeNamesTheLastShowRecalledAfterARestart)
{
    const int result = Run({
        [&] {
            StoreAndRecall(QStringLiteral("Kept Gig"));
            QQuickItem* lastShow = HomeItem(QStringLiteral("LastShow"));
            ASSERT_NE(lastShow, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return lastShow->property("text").toString() == "Kept Gig"; }, 5000));
            cApplicationLauncher::RequestApplicationRestart();
            CloseMainWindow();
        },
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            QQuickItem* lastShow = HomeItem(QStringLiteral("LastShow"));
            ASSERT_NE(lastShow, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return lastShow->property("text").toString() == "Kept Gig"; }, 5000))
                << lastShow->property("text").toString().toStdString();
            SavePicture(mLauncher->GetMainWindow(), "home-last-show-after-restart");
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mLauncher->GetPassCount(), 2);
}

// Home says which scene was recalled last, and says it again after a close and a start on the
// same home: the console comes back with that scene's settings.
TEST_F(RecalledShowPassTest, HomeNamesTheLastSceneRecalledAfterARestart)
{
    QString recalled;
    const int result = Run({
        [&] {
            cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
            ASSERT_TRUE(QTest::qWaitFor([&] { return scenes->IsIntermediateFound(); }, 10000));
            const auto stored = [&] {
                const cSceneManagerIntermediateData* rack = scenes->GetStageBoxSceneData();
                const cSceneManagerIntermediateData* surface = scenes->GetSurfaceSceneData();
                return rack != nullptr && surface != nullptr && rack->GetSceneExistsWithData(1)
                    && surface->GetSceneExistsWithData(1);
            };
            if (!stored()) {
                scenes->SceneStoreAll(1);
                ASSERT_TRUE(QTest::qWaitFor(stored, 10000));
            }
            scenes->SetCurrentAndGoSceneIndex(1, 1);
            QTest::qWait(200);
            scenes->PerformGo();
            ASSERT_TRUE(QTest::qWaitFor([&] { return scenes->GetLastSceneRecalled() == 1; }, 10000));
            const cSystemBusyStatusClient* busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !busy->GetSystemBusy(); }, 20000));
            QQuickItem* lastScene = HomeItem(QStringLiteral("LastScene"));
            ASSERT_NE(lastScene, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !lastScene->property("text").toString().isEmpty(); }, 5000));
            recalled = lastScene->property("text").toString();
            EXPECT_EQ(recalled, scenes->GetSceneName(1));
            SavePicture(mLauncher->GetMainWindow(), "home-last-scene-before-restart");
            cApplicationLauncher::RequestApplicationRestart();
            CloseMainWindow();
        },
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            QQuickItem* lastScene = HomeItem(QStringLiteral("LastScene"));
            ASSERT_NE(lastScene, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return lastScene->property("text").toString() == recalled; }, 5000))
                << "\"" << lastScene->property("text").toString().toStdString() << "\", before the close \""
                << recalled.toStdString() << "\"";
            SavePicture(mLauncher->GetMainWindow(), "home-last-scene-after-restart");
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mLauncher->GetPassCount(), 2);
}
