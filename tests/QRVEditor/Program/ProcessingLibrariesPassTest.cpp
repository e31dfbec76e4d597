#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "StageBox/Core/Processing/PreampModel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/PreampForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/QRVEditor/Program/MixerConfigSteps.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The running editor with the factory libraries the build ships beside the program, as a person
// reaches them from the processing screen. The cases share one start.
class ProcessingLibrariesPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite()
    {
        ShareOneStart();
        const QString shipped = cFileLocations::FactoryLibraryFilePath();
        QDir().mkpath(QFileInfo(shipped).absolutePath());
        QFile::remove(shipped);
        ASSERT_TRUE(QFile::copy(QStringLiteral(SHIPPED_FACTORY_LIBRARIES), shipped));
    }
    static void TearDownTestSuite()
    {
        LauncherPassTest::TearDownTestSuite();
        QFile::remove(cFileLocations::FactoryLibraryFilePath());
    }

protected:
    static cUserInterfaceDialog& Window() { return *cApplication::Get()->GetUserInterfaceDialog(); }

    static cProcessingForm* ShownProcessingForm()
    {
        cFormHolder* centre = Window().GetShownHolder(FORM_POSITION_CENTRE);
        if (centre == nullptr || centre->objectName() != QLatin1String("ProcessingFormHolder"))
            return nullptr;
        return qobject_cast<cProcessingForm*>(centre->GetForm());
    }

    // Input 1 selected and the processing screen on the tab of the block.
    static cProcessingForm* OpenTab(eProcessingState block)
    {
        // Asked again until it stays: in a pass just started (slowly, under a sanitiser) the
        // surface may not take a selection yet, or let go of it once its strips are built.
        for (int attempt = 0; attempt < 15; ++attempt) {
            cUIManagerHolder::Instance()->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            if (!QTest::qWaitFor([] { return ShownProcessingForm() != nullptr; }, 1000))
                continue;
            Window().ChangeProccessingTab(block);
            QTest::qWait(200);
            if (cProcessingForm* form = ShownProcessingForm())
                return form;
        }
        return nullptr;
    }

    // A touch that opens a popup, given again while the popup is shut: in the first case of a
    // pass just started under a sanitiser, the start still settling (the user logged in, the
    // channel selected again) shuts a popup opening at once, as it would for a person, who
    // touches again.
    static bool TouchUntilOpen(QWidget* target, cLibraryForm* library)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            Touch(target);
            (void)QTest::qWaitFor([&] { return library->IsOpen() || (library->IsClosed() && !library->IsOpening()); },
                            15000);
            if (library->IsOpen())
                return true;
            QTest::qWait(500);
        }
        return false;
    }

    // The open popup's row of that name touched, then Recall; the popup slides shut.
    static void Recall(cLibraryForm* library, const QString& name)
    {
        // The popups slide in and out over their animation: a thread-sanitised build on two busy
        // cores has taken over 3 s, and each wait ends as soon as the popup is there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsOpen(); }, 15000));
        cQRVListboxWidget* list = library->GetList();
        for (int row = 0; row < list->Count() && library->SelectedKey().mName != name; ++row)
            list->SetSelectedIndex(row);
        ASSERT_EQ(library->SelectedKey().mName, name);
        auto* recall = list->parentWidget()->findChild<cSwitchWidget*>(QStringLiteral("RecallButton"));
        ASSERT_NE(recall, nullptr);
        ASSERT_TRUE(recall->isEnabled());
        Touch(recall);
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsClosed(); }, 15000));
    }

    static QQuickItem* Key(const QString& name)
    {
        QQuickItem* root = cApplication::Get()->GetMainQmlView()->rootObject();
        return root != nullptr ? FindItem(root, name) : nullptr;
    }

    // A key of the surface beside the screen, clicked as a person clicks it: held for a moment,
    // a slow click as long as the screen takes to answer the press.
    static void ClickKey(const QString& name, int heldMs = 30)
    {
        QQuickItem* key = Key(name);
        ASSERT_NE(key, nullptr) << name.toStdString();
        QQuickWidget* view = cApplication::Get()->GetMainQmlView();
        const QPoint centre = SeenCentre(view, key);
        QTest::mousePress(view, Qt::LeftButton, {}, centre);
        QTest::qWait(heldMs);
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
        QTest::qWait(150);
    }

    static bool LibKeyLit()
    {
        QQuickItem* key = Key(QStringLiteral("screenKeyLibraries"));
        return key != nullptr && key->property("lit").toBool();
    }

    // The window's Lib key clicked slowly: the popup it opens stays open after the release,
    // and the key stays lit while it is.
    static void OpenByLibKey(cLibraryForm* library)
    {
        ClickKey(QStringLiteral("screenKeyLibraries"), 400);
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsOpen(); }, 15000));
        QTest::qWait(300);
        ASSERT_TRUE(library->IsOpen()) << "the popup closed again at the release";
        EXPECT_TRUE(LibKeyLit());
    }

    static QString CentreHolderName()
    {
        cFormHolder* centre = Window().GetShownHolder(FORM_POSITION_CENTRE);
        return centre != nullptr ? centre->objectName() : QString();
    }

    // Home on show, with its status view loaded; none when it does not come up.
    static cQuickSystemInfo* ShownHome()
    {
        Window().ShowHomeScreen();
        cQuickSystemInfo* view = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                auto* panel = Window().findChild<cSystemInfoPanel*>();
                view = panel != nullptr && panel->isVisible() ? panel->GetQuickSystemInfo() : nullptr;
                return view != nullptr && view->rootObject() != nullptr;
            },
            5000);
        return view;
    }

    static void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
    {
        if (item->objectName() == name)
            found << item;
        for (QQuickItem* child : item->childItems())
            Collect(child, name, found);
    }

    // The status lines shown under a node: the items that hold a status object.
    static void CollectStatusLines(QQuickItem* item, QList<QQuickItem*>& lines)
    {
        if (!item->isVisible())
            return;
        if (item->property("status").value<QObject*>() != nullptr) {
            lines << item;
            return;
        }
        for (QQuickItem* child : item->childItems())
            CollectStatusLines(child, lines);
    }

    static void Tap(QQuickWidget* view, QQuickItem* item)
    {
        QTest::mouseClick(view, Qt::LeftButton, {}, SeenCentre(view, item));
        QTest::qWait(150);
    }

    // Every status line of every node on Home tapped where a person taps it, its node unfolded
    // first and Home shown again before each; the count of lines tapped.
    static int TapEveryHomeStatusLine()
    {
        int tapped = 0;
        for (int node = 0;; ++node) {
            for (int line = 0;; ++line) {
                cQuickSystemInfo* view = ShownHome();
                if (view == nullptr) {
                    ADD_FAILURE() << "Home is not shown";
                    return tapped;
                }
                QList<QQuickItem*> headers;
                Collect(view->rootObject(), QStringLiteral("NodeHeader"), headers);
                if (node >= headers.size())
                    return tapped;
                QList<QQuickItem*> lines;
                CollectStatusLines(headers[node]->parentItem(), lines);
                if (lines.isEmpty()) {
                    Tap(view, headers[node]);
                    CollectStatusLines(headers[node]->parentItem(), lines);
                }
                if (line >= lines.size())
                    break;
                Tap(view, lines[line]);
                ++tapped;
            }
        }
    }

    // Every tab the window shows is touched once, the tabs a touched one brings up as well.
    static int TouchEveryTab(QSet<const cTab*>& touched)
    {
        int count = 0;
        for (bool found = true; found;) {
            found = false;
            for (cStyledTab* tab : Window().window()->findChildren<cStyledTab*>()) {
                if (!tab->isVisible() || touched.contains(tab->GetTab()))
                    continue;
                touched.insert(tab->GetTab());
                QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
                QTest::qWait(60);
                ++count;
                found = true;
                break;
            }
        }
        return count;
    }

    // The error traces from that entry on, but the two of a start in the test's own process,
    // which serves no event log and has no help folder beside it.
    std::string ErrorsSince(size_t first) const
    {
        const char* const startInATest[] = {"Event Log Server: no event logger to serve", "Could not open help file"};
        std::string errors;
        const auto entries = mLog.Entries();
        for (size_t n = first; n < entries.size(); ++n) {
            const std::string& text = entries[n].mText;
            const bool error = entries[n].mLevel == cRecordingEventLogger::eLevel::Error ||
                               entries[n].mLevel == cRecordingEventLogger::eLevel::ExplicitError;
            if (error && std::none_of(std::begin(startInATest), std::end(startInATest),
                                      [&](const char* known) { return text.find(known) != std::string::npos; }))
                errors += text + "\n";
        }
        return errors;
    }

    static UWORD RackPreampModel(UWORD parameter)
    {
        cMessagesPollLocker lock;
        const auto* model =
            dynamic_cast<const cPreampModel*>(gRegistryRouter->FindObjectByName("Preamp Model Input Channel 01"));
        return model != nullptr ? model->GetParameter(parameter) : UWORD(0xFFFF);
    }
};

// Preamp tab, a press on the empty model panel, a model, Recall: the panel shows that model and
// the rack's channel runs it; the model's out trim turned by a drag reaches the rack's channel.
// Every library's name fits its row. Recalling the default library takes the model off again.
TEST_F(ProcessingLibrariesPassTest, APreampModelRecalledOnInputOneIsShownAndItsControlsReachTheRack)
{
    const int result = Run({
        [&] {
            cProcessingForm* form = OpenTab(PROCESSING_STATE_PREAMP);
            ASSERT_NE(form, nullptr);
            auto* preamp = qobject_cast<cPreampForm*>(form->GetBlockForm(cProcessingForm::FORM_PREAMP));
            ASSERT_NE(preamp, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return preamp->isVisible(); }, 5000));
            ASSERT_TRUE(preamp->GetModelEmptyText()->isVisible());
            EXPECT_EQ(RackPreampModel(cPreampModel::PM_MODE), 0);

            cLibraryForm* library = preamp->GetLibrary();
            ASSERT_TRUE(TouchUntilOpen(preamp->GetModelPressCatcher(), library));
            QStringList names;
            cQRVListboxWidget* list = library->GetList();
            for (int row = 0; row < list->Count(); ++row) {
                list->SetSelectedIndex(row);
                names << library->SelectedKey().mName;
            }
            const QString dual = FactoryLibraryStandIns::PreampModelLibraryName(1);
            const QString single = FactoryLibraryStandIns::PreampModelLibraryName(2);
            const QString none = FactoryLibraryStandIns::DefaultLibraryName(LIBRARY_TYPE_PREAMP_MODEL);
            EXPECT_TRUE(names.contains(dual) && names.contains(single) && names.contains(none))
                << names.join(", ").toStdString();
            SavePicture(&Window(), "pass-preamp-model-library");

            Recall(library, dual);
            ASSERT_TRUE(QTest::qWaitFor([&] { return preamp->GetDualStagePicture()->isVisible(); }, 5000));
            EXPECT_FALSE(preamp->GetModelEmptyText()->isVisible());
            EXPECT_EQ(RackPreampModel(cPreampModel::PM_MODE), 1);
            QTest::qWait(100);
            SavePicture(&Window(), "pass-preamp-model-dual-stage");

            const UWORD before = RackPreampModel(cPreampModel::PM_OUT_TRIM);
            cRotaryWidget* trim = preamp->GetOutTrimRotary();
            ASSERT_TRUE(trim->isVisible());
            DragBy(trim, QPoint(0, -40));
            EXPECT_TRUE(QTest::qWaitFor([&] { return RackPreampModel(cPreampModel::PM_OUT_TRIM) > before; }, 3000))
                << "the out trim stayed at " << before;

            OpenByLibKey(library);
            SavePicture(&Window(), "pass-preamp-model-library-by-lib-key");
            Recall(library, single);
            EXPECT_TRUE(QTest::qWaitFor([] { return !LibKeyLit(); }, 3000)) << "Lib stays lit after the recall";
            ASSERT_TRUE(QTest::qWaitFor([&] { return preamp->GetSingleStagePicture()->isVisible(); }, 5000));
            EXPECT_EQ(RackPreampModel(cPreampModel::PM_MODE), 2);
            QTest::qWait(100);
            SavePicture(&Window(), "pass-preamp-model-single-stage");

            // A second click closes the popup again; a third opens it for the last recall.
            OpenByLibKey(library);
            ClickKey(QStringLiteral("screenKeyLibraries"), 400);
            EXPECT_TRUE(QTest::qWaitFor([&] { return library->IsClosed(); }, 15000));
            EXPECT_FALSE(LibKeyLit());
            OpenByLibKey(library);
            Recall(library, none);
            ASSERT_TRUE(QTest::qWaitFor([&] { return preamp->GetModelEmptyText()->isVisible(); }, 5000));
            EXPECT_EQ(RackPreampModel(cPreampModel::PM_MODE), 0);
        },
    });
    EXPECT_EQ(result, 0);
}

// Every mode key, every tab it brings up, its setup menu from the Setup key, Home and every status
// line it lists, the Setup Surface key's long press, and, on the processing screen, every block's
// library popup from the Lib key, FX sends added and taken away: a person's normal steps report no
// error, also in a pass after the first (the program starts one whenever it goes live or offline),
// which must find the UI model as whole as the first did.
TEST_F(ProcessingLibrariesPassTest, EveryScreenTabAndLibraryPopupIsReachedWithoutAnError)
{
    const int result = Run({
        [&] {
            cApplicationLauncher::RequestApplicationRestart();
            CloseMainWindow();
        },
        [&] {
            ASSERT_NE(OpenTab(PROCESSING_STATE_PREAMP), nullptr);
            const eProcessingState blocks[] = {
                PROCESSING_STATE_PREAMP, PROCESSING_STATE_INSERT_A, PROCESSING_STATE_GATE, PROCESSING_STATE_PEQ,
                PROCESSING_STATE_GEQ,    PROCESSING_STATE_COMP,     PROCESSING_STATE_INSERT_B, PROCESSING_STATE_DELAY,
                PROCESSING_STATE_PEQ,
            };
            for (eProcessingState block : blocks) {
                SCOPED_TRACE(int(block));
                Window().ChangeProccessingTab(block);
                QTest::qWait(100);
                const size_t before = mLog.EntryCount();
                ClickKey(QStringLiteral("screenKeyLibraries"));
                EXPECT_EQ(ErrorsSince(before), "");
                ClickKey(QStringLiteral("screenKeyLibraries"));
            }
            QSet<const cTab*> touched;
            const char* keys[] = {"Processing", "Meters", "FX", "IO", "Scenes", "Ganging", "SetupKorvo",
                                  "SetupSurface", "SetupUtility", "Routing"};
            for (const char* key : keys) {
                SCOPED_TRACE(key);
                const size_t before = mLog.EntryCount();
                ClickKey(QStringLiteral("modeKey") + QLatin1String(key));
                int tabs = TouchEveryTab(touched);
                SavePicture(&Window(), (std::string("pass-every-screen-") + key).c_str());
                ClickKey(QStringLiteral("screenKeySetup"));
                tabs += TouchEveryTab(touched);
                ClickKey(QStringLiteral("screenKeySetup"));
                EXPECT_EQ(ErrorsSince(before), "") << tabs << " tabs";
            }
            // FX sends added, taken away again with every screen built, and added back: each
            // change of the mix layout is quiet, on the screens rebuilt for it as well.
            for (const int sends : {2, 0, 2, 0}) {
                SCOPED_TRACE(sends);
                const size_t before = mLog.EntryCount();
                ApplyMonoFXSends(sends);
                QTest::qWait(300);
                ClickKey(QStringLiteral("modeKeyFX"));
                ClickKey(QStringLiteral("modeKeyProcessing"));
                EXPECT_EQ(ErrorsSince(before), "");
            }

            const size_t home = mLog.EntryCount();
            Window().ShowHomeScreen();
            QTest::qWait(200);
            TouchEveryTab(touched);
            EXPECT_EQ(ErrorsSince(home), "");
            EXPECT_GT(touched.size(), 20);

            const size_t lines = mLog.EntryCount();
            EXPECT_GT(TapEveryHomeStatusLine(), 0);
            EXPECT_EQ(ErrorsSince(lines), "");

            // The Setup Surface key held for a second: the surface set-up on its dimmer page.
            const size_t longPress = mLog.EntryCount();
            ClickKey(QStringLiteral("modeKeySetupSurface"), 1300);
            EXPECT_TRUE(QTest::qWaitFor([] { return CentreHolderName() == QLatin1String("SurfaceSetupFormHolder"); },
                                        3000))
                << CentreHolderName().toStdString();
            SavePicture(&Window(), "pass-every-screen-surface-long-press");
            EXPECT_EQ(ErrorsSince(longPress), "");
            EXPECT_EQ(ErrorsSince(0), "");
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace

// Input 1 selected, its PEQ tab opened and the Lib key pressed there, as a person does: for a
// second after each, the selection stays and the processing screen with it (it was once seen to
// drop and show Home some 50 ms later).
TEST_F(ProcessingLibrariesPassTest, InputOneStaysSelectedOnThePEQTabAndUnderItsLibraryKey)
{
    const int result = Run({
        [&] {
            cUIManagerHolder* managers = cUIManagerHolder::Instance();
            cChannel* input = managers->GetChannelManager()->GetChannel(CST_INPUT, 0);
            ASSERT_NE(input, nullptr);
            managers->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            // The case before may end on any screen.
            if (Window().GetTFTState() != TFT_STATE_PROCESSING)
                ClickKey(QStringLiteral("modeKeyProcessing"));
            ASSERT_TRUE(QTest::qWaitFor([] { return ShownProcessingForm() != nullptr; }, 5000));
            const auto staysForASecond = [&](const char* after) {
                QElapsedTimer watch;
                watch.start();
                while (watch.elapsed() < 1000) {
                    ASSERT_EQ(managers->GetCurrentlySelectedChannel(), input)
                        << after << ", " << watch.elapsed() << " ms on";
                    ASSERT_EQ(CentreHolderName(), QStringLiteral("ProcessingFormHolder"))
                        << after << ", " << watch.elapsed() << " ms on";
                    QTest::qWait(5);
                }
            };
            Window().ChangeProccessingTab(PROCESSING_STATE_PEQ);
            staysForASecond("the PEQ tab");
            ClickKey(QStringLiteral("screenKeyLibraries"));
            staysForASecond("the Lib key");
            ClickKey(QStringLiteral("screenKeyLibraries"));
            staysForASecond("the Lib key again");
        },
    });
    EXPECT_EQ(result, 0);
}
