#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    return sChannelStripKey{type, number};
}

QColor Frame(eLCDBacklightColours colour)
{
    QColor tint = cProjectUIUtility::GetQColour(colour);
    tint.setAlpha(102);
    return tint;
}

// The label against the name and colour client the UI manager holder makes on the editor's
// offline rack and surface.
class RotaryAssignWidgetTest : public ::testing::Test, protected cHolderOnOfflineSystem
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks = ProjectLooks();
        looks.mFonts = {cUILooks::BaseFonts()};
        mLooks = std::make_unique<cUILooks>(looks);
        cProjectUIUtility::Init();
        cUINameColourManager::SetDisplayColourLookup(
            [](eLCDBacklightColours colour) { return cProjectUIUtility::GetQColour(colour); });
        cUINameColourManager::InstallInUIManagerHolder();
        Holder().InitialEnquiryComplete();
        Settle();
        mNames = Holder().GetNameColourManager();
        ASSERT_NE(mNames, nullptr);
        mWidget = std::make_unique<cRotaryAssignWidget>(QSize(100, 60));
    }
    void TearDown() override
    {
        mWidget.reset();
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetNameColourManagerMaker(nullptr);
        cUINameColourManager::SetDisplayColourLookup(nullptr);
        cProjectUIUtility::CleanUp();
        mLooks.reset();
    }
    QString Name() const { return mWidget->NameLabel()->GetText(); }

    cUINameColourManager* mNames = nullptr;
    std::unique_ptr<cRotaryAssignWidget> mWidget;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(RotaryAssignWidgetTest, ShowsItsStripAndFollowsOnlyTheStripItIsGiven)
{
    EXPECT_EQ(mWidget->GetKey(), Key(CST_MONO_AUX, 0)) << "the first aux until told otherwise";
    EXPECT_EQ(mWidget->size(), QSize(100, 60));

    mNames->SetName(Key(CST_MONO_AUX, 2), QStringLiteral("Drums"));
    mNames->SetColour(Key(CST_MONO_AUX, 2), LCD_BACKLIGHT_GREEN);
    mWidget->SettingChanged(Key(CST_MONO_AUX, 2));
    EXPECT_EQ(mWidget->TypeLabel()->GetText(), cProjectUIUtility::GetChannelTypeFullName(CST_MONO_AUX, true) + " 3");
    EXPECT_EQ(Name(), "Drums");
    EXPECT_EQ(mWidget->Frame()->BorderColour(), Frame(LCD_BACKLIGHT_GREEN));

    // The strip's changes show; the strip it showed before is no longer heard.
    mNames->SetName(Key(CST_MONO_AUX, 2), QStringLiteral("Kit"));
    mNames->SetColour(Key(CST_MONO_AUX, 2), LCD_BACKLIGHT_BLUE);
    EXPECT_EQ(Name(), "Kit");
    EXPECT_EQ(mWidget->Frame()->BorderColour(), Frame(LCD_BACKLIGHT_BLUE));
    mNames->SetName(Key(CST_MONO_AUX, 0), QStringLiteral("Vox"));
    mNames->SetName(Key(CST_MONO_AUX, 3), QStringLiteral("Keys"));
    mNames->SetColour(Key(CST_MONO_AUX, 3), LCD_BACKLIGHT_RED);
    EXPECT_EQ(Name(), "Kit");
    EXPECT_EQ(mWidget->Frame()->BorderColour(), Frame(LCD_BACKLIGHT_BLUE));

    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mWidget->grab().save(QStringLiteral(PICTURES_DIR "/rotary-assign-widget.png")));
}

// The client tells its listeners on the thread the change came in on, the syscall thread for the
// rack's: the label takes it on its own thread, and only for the strip it still shows.
TEST_F(RotaryAssignWidgetTest, AChangeFromAnotherThreadIsShownOnTheWidgetsThread)
{
    mWidget->SettingChanged(Key(CST_STEREO_AUX, 1));
    std::thread other([this] {
        mWidget->NameChanged(Key(CST_STEREO_AUX, 1), QStringLiteral("IEM L/R"));
        mWidget->ColourChanged(Key(CST_STEREO_AUX, 1), LCD_BACKLIGHT_YELLOW);
        mWidget->NameChanged(Key(CST_STEREO_AUX, 0), QStringLiteral("Other"));
    });
    other.join();
    EXPECT_NE(Name(), "IEM L/R") << "not drawn from the other thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(Name(), "IEM L/R");
    EXPECT_EQ(mWidget->Frame()->BorderColour(), Frame(LCD_BACKLIGHT_YELLOW));

    // A change for the strip shown before the key moved on is dropped when it arrives.
    std::thread late([this] { mWidget->NameChanged(Key(CST_STEREO_AUX, 1), QStringLiteral("Late")); });
    late.join();
    mWidget->SettingChanged(Key(CST_MONO_AUX, 4));
    QCoreApplication::processEvents();
    EXPECT_NE(Name(), "Late");
}

TEST_F(RotaryAssignWidgetTest, ALabelAndItsClientMayGoInEitherOrder)
{
    mWidget->SettingChanged(Key(CST_MONO_AUX, 1));
    mWidget.reset();
    mNames->SetName(Key(CST_MONO_AUX, 1), QStringLiteral("After"));
    mNames->SetColour(Key(CST_MONO_AUX, 1), LCD_BACKLIGHT_RED);
    EXPECT_EQ(mNames->GetName(Key(CST_MONO_AUX, 1)), "After");

    // At shutdown the client may go first; the label then has nothing to leave.
    mWidget = std::make_unique<cRotaryAssignWidget>(QSize(100, 60));
    cUIManagerHolder::DeleteInstance();
    mWidget->SettingChanged(Key(CST_MONO_AUX, 2));
    EXPECT_EQ(Name(), QString());
    mWidget.reset();
}

} // namespace
