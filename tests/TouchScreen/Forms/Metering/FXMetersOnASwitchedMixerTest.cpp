#include "TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/UI/OfflineMixerShellSuiteTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The meters screen of the window on the suite's switched mixer (cOfflineMixerShellSuiteTest),
// which has two mono FX sends and a stereo one. The window goes back to the screen it opened on
// after each case.
class FXMetersOnASwitchedMixerTest : public cOfflineMixerShellSuiteTest
{
protected:
    ~FXMetersOnASwitchedMixerTest() override
    {
        PressScreenKey(OpeningState());
        SettleShell();
    }
};

// The FX page's first row is the FX sends' bar, one strip for each send in their order; the
// returns follow below it.
TEST_F(FXMetersOnASwitchedMixerTest, TheFXPageShowsTheSendsBarAboveTheReturns)
{
    const QList<cChannel*> sends = Holder().GetChannelManager()->GetVisibleFXSendChannels();
    ASSERT_EQ(sends.size(), 3);
    PressScreenKey(TFT_STATE_METERING);
    auto* meters = ShownForm<cParentMeteringForm>();
    ASSERT_NE(meters, nullptr);
    cStyledTab* tab = meters->GetTabBar()->GetStyledTab(meters->GetTab(cParentMeteringForm::PAGE_FX));
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
    SettleShell();
    auto* fx = qobject_cast<cFXMeteringForm*>(meters->GetPage(cParentMeteringForm::PAGE_FX));
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->isVisible());

    ASSERT_EQ(fx->GetSendStrips().size(), sends.size());
    const QList<cStripLayoutRow*> rows = fx->GetStripLayoutManager()->GetRows();
    ASSERT_GE(rows.size(), 2);
    for (int send = 0; send < sends.size(); ++send) {
        SCOPED_TRACE(send);
        EXPECT_EQ(rows.first()->GetStrips().value(send), fx->GetSendStrips().at(send));
        EXPECT_TRUE(fx->GetSendStrips().at(send)->isVisible());
    }
    ASSERT_FALSE(fx->GetReturnStrips().isEmpty());
    EXPECT_FALSE(rows.first()->GetStrips().contains(fx->GetReturnStrips().first())) << "the returns are below";
    SavePicture(&Window(), "window-fx-meters-sends");
}

} // namespace
