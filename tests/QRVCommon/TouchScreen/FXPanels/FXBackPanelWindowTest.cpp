#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXBackPanelFixture.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineShellTest.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The back panel in the window the program builds, on the offline rack and surface, shown at the
// centre as the FX screen will show it.
using FXBackPanelWindowTest = cOfflineShellTest;

TEST_F(FXBackPanelWindowTest, AnInsertChosenOnTheRunningWindowReachesTheRack)
{
    cProjectUIUtility::Init();
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(0);
    ASSERT_NE(unit, nullptr);
    auto* panel = new cTestBackPanel(nullptr, unit);
    QPointer<cFormHolder> holder = new cFormHolder(static_cast<const cControlData&>(Window()), panel, panel->size());
    holder->setObjectName(QStringLiteral("FXBackPanelHolder"));
    Window().ShowForm(holder, FORM_POSITION_CENTRE);
    SettleShell();

    auto* shown = ShownForm<cFXControlUnitBackPanelBase>();
    ASSERT_EQ(shown, panel);
    EXPECT_EQ(shown->mHelpTag, QStringLiteral("FXBackPanel"));
    EXPECT_EQ(shown->objectName(), QStringLiteral("FXControlUnitBackPanelBase: 1"));

    panel->PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    panel->InsertNumber()->SetSelectedData(4);
    SettleShell();
    ASSERT_TRUE(panel->Apply()->isEnabled());
    Touch(panel->Apply());
    SettleShell();
    EXPECT_EQ(FeedOf(*unit, 0), MakeSource(SOURCE_INSERT_A_SEND, 4));
    const std::vector<UBYTE> returns = RackParameter("Channel Mapper", 0x1089);
    ASSERT_GE(returns.size(), size_t(15));
    EXPECT_EQ(returns[12], UBYTE(SOURCE_FX_RETURN)) << "input 5's insert A returns from the unit";
    EXPECT_EQ((returns[13] << 8) | returns[14], 0);
    EXPECT_FALSE(panel->Apply()->isEnabled());
    EXPECT_FALSE(panel->Cancel()->isEnabled());
    SavePicture(&Window(), "fx-back-panel-window");
}

} // namespace
