#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/Help/HelpBubble.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/NotificationPopupWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

#include <functional>

namespace {

// The cases share one start: each leaves the keys it pressed off again.
class ScreenKeysPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    static QQuickItem* Key(const char* name)
    {
        QQuickItem* root = cApplication::Get()->GetMainQmlView()->rootObject();
        return root != nullptr ? FindItem(root, QString::fromLatin1(name)) : nullptr;
    }
    // A click as a person gives it: press, a moment, release inside the key.
    static void Click(const char* name)
    {
        QQuickItem* key = Key(name);
        ASSERT_NE(key, nullptr) << name;
        QQuickWidget* view = cApplication::Get()->GetMainQmlView();
        const QPoint centre = SeenCentre(view, key);
        QTest::mousePress(view, Qt::LeftButton, {}, centre);
        QTest::qWait(100);
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
        QTest::qWait(300);
    }
    static bool Lit(const char* name) { return Key(name) != nullptr && Key(name)->property("lit").toBool(); }
    // A key's light follows its press by way of the surface's LED: a loaded host takes a while.
    static bool LitSoon(const char* name, bool lit)
    {
        return QTest::qWaitFor([&] { return Lit(name) == lit; }, 5000);
    }
    static cUserInterfaceDialog& Window() { return *cApplication::Get()->GetUserInterfaceDialog(); }
    template <class tWidget>
    static int VisibleIn(QWidget& parent)
    {
        int count = 0;
        for (tWidget* widget : parent.findChildren<tWidget*>())
            count += widget->isVisible() ? 1 : 0;
        return count;
    }
    static void Picture(const QString& file)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        Window().window()->grab().save(QStringLiteral(PICTURES_DIR "/") + file);
    }
    // The texts of the notification popups the window shows: a hidden one waits below the
    // screen's bottom edge.
    static QStringList ShownPopupTexts()
    {
        QStringList texts;
        for (cNotificationPopupWidget* popup : Window().window()->findChildren<cNotificationPopupWidget*>())
            if (popup->isVisible() && popup->geometry().bottom() < popup->parentWidget()->height())
                texts << popup->TextDisplay()->GetText();
        return texts;
    }
    static void ShowPEQTab()
    {
        cUIManagerHolder::Instance()->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
        ASSERT_TRUE(QTest::qWaitFor([] { return Window().GetShownHolder(FORM_POSITION_CENTRE) != nullptr &&
                                                Window().GetShownHolder(FORM_POSITION_CENTRE)->GetForm()->mHelpTag !=
                                                    QStringLiteral("HomeScreen"); },
                                    5000));
        Window().ChangeProccessingTab(PROCESSING_STATE_PEQ);
        // The tab's form is built as it is first shown, which a loaded host takes a while over.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                for (const cFormBase* form : Window().findChildren<cFormBase*>())
                    if (form->mHelpTag == QStringLiteral("PEQ") && form->isVisible())
                        return true;
                return false;
            },
            10000));
        QTest::qWait(300);
    }
    static void ShowHome()
    {
        Window().ShowHomeScreen();
        ASSERT_TRUE(QTest::qWaitFor([] { return Window().GetShownHolder(FORM_POSITION_CENTRE) != nullptr &&
                                                Window().GetShownHolder(FORM_POSITION_CENTRE)->GetForm()->mHelpTag ==
                                                    QStringLiteral("HomeScreen"); },
                                    5000));
    }
};

// The setup key holds its mode on after a click, as the console's does: Home shows the setup
// strips of the East column and the south panel, the PEQ tab its "PEQ Options" strip; a second
// click ends it.
TEST_F(ScreenKeysPassTest, SetupStaysOnAfterAClickAndShowsTheSetupStrips)
{
    const int result = Run({
        [&] {
            ShowHome();
            const int before = VisibleIn<cColouredWidget>(Window());
            Click("screenKeySetup");
            EXPECT_TRUE(LitSoon("screenKeySetup", true));
            EXPECT_TRUE(QTest::qWaitFor([&] { return VisibleIn<cColouredWidget>(Window()) >= before + 2; }, 2000))
                << "the East and south setup strips";
            Picture("screen-keys-home-setup.png");
            Click("screenKeySetup");
            EXPECT_TRUE(LitSoon("screenKeySetup", false));
            EXPECT_TRUE(QTest::qWaitFor([&] { return VisibleIn<cColouredWidget>(Window()) == before; }, 2000));

            ShowPEQTab();
            auto* options = Window().findChild<cFormContextMenu*>(QStringLiteral("PEQOptionsSetup"));
            ASSERT_NE(options, nullptr);
            EXPECT_FALSE(options->GetSetupStrip()->isVisible());
            Click("screenKeySetup");
            EXPECT_TRUE(QTest::qWaitFor([&] { return options->GetSetupStrip()->isVisible(); }, 2000));
            Picture("screen-keys-peq-setup.png");
            Click("screenKeySetup");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !options->GetSetupStrip()->isVisible(); }, 2000));
            ShowHome();
        },
    });
    EXPECT_EQ(result, 0);
}

// The listen key stays on after a click, as the surface's switch does: on Home, which frames
// nothing, it stays lit with no word of its own, and the PEQ tab shown next frames what can be
// listened to, the graph among them; a second click ends it.
TEST_F(ScreenKeysPassTest, ListenStaysOnAfterAClickAndFramesThePEQTab)
{
    const QString nothing = QStringLiteral("Nothing to listen to on this screen");
    const int result = Run({
        [&] {
            ShowHome();
            Click("screenKeyListen");
            EXPECT_TRUE(LitSoon("screenKeyListen", true));
            EXPECT_EQ(VisibleIn<cListenHighlightWidget>(Window()), 0);
            Picture("screen-keys-home-listen.png");

            ShowPEQTab();
            EXPECT_TRUE(QTest::qWaitFor([] { return VisibleIn<cListenHighlightWidget>(Window()) > 0; }, 2000))
                << "the switch turned on over Home is still followed";
            EXPECT_TRUE(LitSoon("screenKeyListen", true));
            EXPECT_FALSE(ShownPopupTexts().contains(nothing));
            Picture("screen-keys-peq-listen.png");
            Click("screenKeyListen");
            EXPECT_TRUE(LitSoon("screenKeyListen", false));
            EXPECT_TRUE(QTest::qWaitFor([] { return VisibleIn<cListenHighlightWidget>(Window()) == 0; }, 2000));
            ShowHome();
        },
    });
    EXPECT_EQ(result, 0);
}

// The mode keys' lights say which menu is shown: each key shows its menu and lights alone; its key
// pressed again goes to the processing menu; Home lights no key, and Processing with no channel
// selected is the processing menu with the bank's overview alone, its key lit.
TEST_F(ScreenKeysPassTest, TheModeKeysLightTheMenuShown)
{
    const char* const keys[] = {"Meters", "FX",           "IO",           "Scenes",       "Ganging",
                                "SetupKorvo", "SetupSurface", "SetupUtility", "Routing", "Processing"};
    struct sStep
    {
        const char* mPressed;
        const char* mShown;
        const char* mLit;
    };
    const sStep steps[] = {
        {"modeKeyMeters", "MeteringFormHolder", "Meters"},
        {"modeKeyFX", "FXFormHolder", "FX"},
        {"modeKeyFX", "ProcessingFormHolder", "Processing"},
        {"modeKeyScenes", "ScenesFormHolder", "Scenes"},
        {"homeKey", "HomeFormHolder", ""},
        {"homeKey", "HomeFormHolder", ""},
        {"modeKeySetupKorvo", "KorvoSetupFormHolder", "SetupKorvo"},
        {"modeKeyRouting", "RoutingFormHolder", "Routing"},
        {"modeKeyProcessing", "ProcessingFormHolder", "Processing"},
    };
    const auto shown = [] {
        cFormHolder* centre = Window().GetShownHolder(FORM_POSITION_CENTRE);
        return centre != nullptr ? centre->objectName() : QString();
    };
    const auto lit = [&] {
        QStringList names;
        for (const char* key : keys)
            if (Lit(("modeKey" + QByteArray(key)).constData()))
                names << QString::fromLatin1(key);
        return names;
    };
    const int result = Run({
        [&] {
            ShowHome();
            EXPECT_TRUE(QTest::qWaitFor([&] { return lit().isEmpty(); }, 3000)) << lit().join(' ').toStdString();
            Picture("screen-keys-home.png");
            for (const sStep& step : steps) {
                Click(step.mPressed);
                const QStringList wanted = *step.mLit != '\0' ? QStringList{step.mLit} : QStringList();
                EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == QLatin1String(step.mShown) && lit() == wanted; },
                                            3000))
                    << step.mPressed << ": " << shown().toStdString() << ", lit " << lit().join(' ').toStdString();
            }
            EXPECT_EQ(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel(), nullptr);
            QStringList tabs;
            for (cStyledTab* tab : Window().GetShownHolder(FORM_POSITION_CENTRE)->findChildren<cStyledTab*>())
                if (tab->isVisible() && tab->GetTab() != nullptr)
                    tabs << tab->GetTab()->GetLabel();
            EXPECT_EQ(tabs, QStringList{QStringLiteral("Bank")}) << "no channel: the bank's overview alone";
            Picture("screen-keys-processing-no-channel.png");
            ShowHome();
        },
    });
    EXPECT_EQ(result, 0);
}

// The latching keys take turns, as the console's do: with one lit, a click on another lights it
// and lets the first go. On the PEQ tab, which has something to listen to.
TEST_F(ScreenKeysPassTest, ALatchingKeyClickedWhileAnotherIsLitTakesOver)
{
    const int result = Run({
        [&] {
            ShowPEQTab();
            struct sStep
            {
                const char* mClicked;
                bool mSetupLit;
                bool mListenLit;
            };
            const sStep steps[] = {
                {"screenKeySetup", true, false},
                {"screenKeyListen", false, true},
                {"screenKeySetup", true, false},
                {"screenKeySetup", false, false},
            };
            for (const sStep& step : steps) {
                Click(step.mClicked);
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return Lit("screenKeySetup") == step.mSetupLit && Lit("screenKeyListen") == step.mListenLit; },
                    2000))
                    << step.mClicked << ": setup " << Lit("screenKeySetup") << ", listen " << Lit("screenKeyListen");
                // Nothing comes back later to undo it.
                QTest::qWait(300);
                EXPECT_EQ(Lit("screenKeySetup"), step.mSetupLit) << step.mClicked;
                EXPECT_EQ(Lit("screenKeyListen"), step.mListenLit) << step.mClicked;
                if (step.mListenLit)
                    Picture("screen-keys-listen-after-setup.png");
            }
            ShowHome();
        },
    });
    EXPECT_EQ(result, 0);
}

// The help key shows the help the program ships for what the screen shows: Home's bubbles and
// the PEQ tab's, with the one that says how help closes; a second press takes them away.
TEST_F(ScreenKeysPassTest, HelpShowsTheShippedBubblesOfHomeAndThePEQTab)
{
    // The test's program folder has no help of its own: it gets the program's bubbles.
    const QString bubbles = QDir(cFileLocations::HelpDirectory()).filePath(QStringLiteral("HelpBubbles.txt"));
    const int result = Run({
        [&] {
            QDir().mkpath(cFileLocations::HelpDirectory());
            QFile::remove(bubbles);
            ASSERT_TRUE(QFile::copy(QStringLiteral(SHIPPED_HELP_BUBBLES), bubbles));
            auto* viewer = Window().findChild<cHelpViewer*>(QStringLiteral("HelpViewer"));
            ASSERT_NE(viewer, nullptr);
            const size_t reloaded = mLog.EntryCount();
            viewer->ReloadHelpFile();
            EXPECT_EQ(mLog.CountErrorsSince(reloaded, "help file"), 0) << "every line of the shipped file reads";

            auto shownTags = [&] {
                QStringList tags;
                // The layer the viewer puts them on is the window's.
                for (cHelpBubble* bubble : Window().window()->findChildren<cHelpBubble*>())
                    if (bubble->IsShown() && bubble->isVisible())
                        tags << bubble->GetTag();
                tags.sort();
                return tags;
            };
            struct sCase
            {
                const char* mPicture;
                std::function<void()> mShow;
                QStringList mTags;
            };
            const sCase cases[] = {
                {"screen-keys-home-help.png", [] { ShowHome(); },
                 {"HomeScreen", "HomeScreen", "UnifiedScreen"}},
                {"screen-keys-peq-help.png", [] { ShowPEQTab(); }, {"PEQ", "PEQ", "UnifiedScreen"}},
            };
            for (const sCase& c : cases) {
                c.mShow();
                Click("screenKeySettingsHelp");
                EXPECT_TRUE(LitSoon("screenKeySettingsHelp", true)) << c.mPicture;
                // A timeout is reported by the expectation that follows.
                (void)QTest::qWaitFor([&] { return shownTags() == c.mTags; }, 3000);
                EXPECT_EQ(shownTags(), c.mTags) << c.mPicture;
                Picture(QString::fromLatin1(c.mPicture));
                Click("screenKeySettingsHelp");
                EXPECT_TRUE(LitSoon("screenKeySettingsHelp", false)) << c.mPicture;
                EXPECT_TRUE(QTest::qWaitFor([&] { return shownTags().isEmpty(); }, 3000)) << c.mPicture;
            }
            ShowHome();
            QFile::remove(bubbles);
            viewer->ReloadHelpFile();
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
