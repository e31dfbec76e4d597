#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/West/WestProcessingForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The input's preamp gain on the rack, as the strip's rotary drives it.
constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr UWORD kGain = 0x1008;

// The West strip in the window the program builds, beside the processing screen it opens. The
// window is the suite's: every case selects input 1 on the surface, and gets its preamp gain and
// the window's warning indicator back as they were.
class WestStripInWindowTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cProjectUIUtility::Init();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    ~WestStripInWindowTest() override
    {
        cUIManagerHolder::Instance()->GetNotificationWidgetState()->NotificationsChecked();
        SettleShell();
    }

    void SelectOnSurface(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        SettleShell();
    }
    void Release(cWestProcessingForm* strip, cWestProcessingForm::eSection section)
    {
        cColouredWidget* area = strip->GetSelArea(section);
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        SettleShell();
    }
    UWORD RackGain()
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, kGain);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
};

TEST_F(WestStripInWindowTest, ItsAreasOpenThePreampAndFilterTabsOnlyWhileTheScreenShows)
{
    SelectOnSurface(CST_INPUT, 0);
    auto* strip = ShownForm<cWestProcessingForm>(FORM_POSITION_WEST);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(Window().GetShownHolder(FORM_POSITION_WEST)->objectName(), QStringLiteral("WestFormHolder"));
    EXPECT_EQ(strip->GetChannel(), Channel(CST_INPUT, 0));
    auto* processing = ShownForm<cProcessingForm>();
    ASSERT_NE(processing, nullptr);

    // The HPF area: the Filter tab, its HPF box on the screen's rotary.
    Release(strip, cWestProcessingForm::SECTION_HPF);
    auto* filters = dynamic_cast<cFiltersForm*>(processing->GetBlockForm(cProcessingForm::FORM_FILTERS));
    ASSERT_NE(filters, nullptr);
    EXPECT_TRUE(filters->isVisible());
    EXPECT_EQ(filters->LastFilterConnected(), 0) << "the HPF box asked for the rotary";
    Release(strip, cWestProcessingForm::SECTION_LPF);
    EXPECT_EQ(filters->LastFilterConnected(), 1) << "the LPF box asked for the rotary";
    SaveWidgetPicture(&Window(), QStringLiteral(PICTURES_DIR), "west-strip-opened-filter-tab");
    // The knobs draw in their own colours, from the image cache the program installs: the gain's
    // red, the trim's yellow, where a window without the cache draws both plain grey.
    const QImage picture = Window().grab().toImage();
    const auto centreOf = [&](QWidget* widget) {
        return picture.pixelColor(widget->mapTo(&Window(), widget->rect().center()));
    };
    const QColor gain = centreOf(strip->GetGainRotary());
    EXPECT_GT(gain.red(), gain.green() + 80) << gain.name().toStdString();
    const QColor trim = centreOf(strip->GetTrimRotary());
    EXPECT_GT(trim.green(), trim.blue() + 80) << trim.name().toStdString();

    // The gain area: the Preamp tab.
    Release(strip, cWestProcessingForm::SECTION_GAIN);
    cFormBase* preamp = processing->GetBlockForm(cProcessingForm::FORM_PREAMP);
    ASSERT_NE(preamp, nullptr);
    EXPECT_TRUE(preamp->isVisible());
    EXPECT_FALSE(filters->isVisible());

    // Another screen in the centre: the strip's releases change nothing there.
    PressScreenKey(TFT_STATE_METERING);
    ASSERT_FALSE(processing->isVisible());
    cFormHolder* metering = Window().GetShownHolder(FORM_POSITION_CENTRE);
    Release(strip, cWestProcessingForm::SECTION_HPF);
    EXPECT_EQ(Window().GetShownHolder(FORM_POSITION_CENTRE), metering);
    EXPECT_FALSE(processing->isVisible());
    EXPECT_TRUE(preamp->isVisibleTo(processing)) << "the processing screen's tab stayed";
    EXPECT_FALSE(filters->isVisibleTo(processing));
}

TEST_F(WestStripInWindowTest, TheGainRotaryTurnsUnderADragAndReachesTheRack)
{
    SelectOnSurface(CST_INPUT, 0);
    auto* strip = ShownForm<cWestProcessingForm>(FORM_POSITION_WEST);
    ASSERT_NE(strip, nullptr);
    cRotaryWidget* gain = strip->GetGainRotary();
    KeepRackParameter(kSelector, kGain);
    const UWORD before = RackGain();
    const float position = gain->CurrentPosition();

    DragBy(gain, QPoint(0, 27)); // down: lower
    SettleShell();
    EXPECT_NEAR(gain->CurrentPosition(), position - 0.1f, 0.001f);
    const UWORD lowered = RackGain();
    EXPECT_LT(lowered, before) << "the drag reached the rack";

    DragBy(gain, QPoint(54, 0)); // right: higher, twice as far
    SettleShell();
    EXPECT_NEAR(gain->CurrentPosition(), position + 0.1f, 0.001f);
    EXPECT_GT(RackGain(), before);
}

TEST_F(WestStripInWindowTest, TheWarningIndicatorCoversNoTabOfTheProcessingScreen)
{
    SelectOnSurface(CST_INPUT, 0);
    auto* processing = ShownForm<cProcessingForm>();
    ASSERT_NE(processing, nullptr);
    cUIManagerHolder::Instance()->GetNotificationWidgetState()->ErrorReported();
    SettleShell();
    auto* indicator = Window().findChild<QWidget*>(QStringLiteral("NotificationBaseWidget"));
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(indicator->isVisible());
    const QRect warning(indicator->mapTo(&Window(), QPoint(0, 0)), indicator->size());
    SaveWidgetPicture(&Window(), QStringLiteral(PICTURES_DIR), "processing-screen-with-warning");

    const QList<cStyledTab*> tabs = processing->GetTabBar()->findChildren<cStyledTab*>();
    int shown = 0;
    for (cStyledTab* tab : tabs) {
        if (!tab->isVisible())
            continue;
        ++shown;
        const QRect place(tab->mapTo(&Window(), QPoint(0, 0)), tab->size());
        EXPECT_FALSE(place.intersects(warning)) << tab->GetTab()->GetLabel().toStdString();
    }
    EXPECT_GE(shown, 8) << "an input's tabs, up to its Delay";
    cUIManagerHolder::Instance()->GetNotificationWidgetState()->NotificationsChecked();
}

} // namespace
