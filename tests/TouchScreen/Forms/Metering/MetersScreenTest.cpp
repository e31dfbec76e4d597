#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Core/MenuHandlers/MeteringMenuHandler.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"

#include <QPointer>

#include <vector>
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList BarLabels(cParentMeteringForm* form)
{
    QStringList labels;
    for (cStyledTab* tab : form->GetTabBar()->GetShownTabs())
        if (tab->GetTab() != nullptr && tab->GetTab()->IsVisible())
            labels << tab->GetTab()->GetLabel();
    return labels;
}

// The Meters screen as the sound engineer opens it: the Metering key of the window the program
// builds, on the offline rack and surface. The window's screen goes back to where the suite
// opened after each case.
class MetersScreenTest : public cOfflineShellSuiteTest
{
protected:
    ~MetersScreenTest() override
    {
        PressScreenKey(OpeningState());
        SettleShell();
    }
    cParentMeteringForm* Open()
    {
        PressScreenKey(TFT_STATE_METERING);
        SettleShell();
        return ShownForm<cParentMeteringForm>();
    }
};

TEST_F(MetersScreenTest, TheMeteringKeyShowsTheTabsWithOnlyTheInputPageBuilt)
{
    cParentMeteringForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Window().GetShownHolder(FORM_POSITION_CENTRE)->objectName(),
              QLatin1String(cMeteringMenuHandler::kHolderName));
    EXPECT_EQ(form->objectName(), QStringLiteral("ParentMeteringForm"));
    EXPECT_EQ(form->GetTitleToolbar()->Title(), QStringLiteral("Meters"));
    const QChar space(0x00A0);
    EXPECT_EQ(BarLabels(form), (QStringList{"Inputs", "FX", "Mix", QStringLiteral("User") + space + "1",
                                            QStringLiteral("User") + space + "2", QStringLiteral("User") + space + "3",
                                            QStringLiteral("User") + space + "4", "RTA"}));
    EXPECT_EQ(form->GetTabWidget()->GetActiveTab(), form->GetTab(cParentMeteringForm::PAGE_INPUTS));
    auto* inputs = qobject_cast<cInputMeteringForm*>(form->GetPage(cParentMeteringForm::PAGE_INPUTS));
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(form->ActiveChild(), inputs);
    EXPECT_TRUE(inputs->isVisible());
    // Whatever the window did before, only the page on view was ever built.
    EXPECT_EQ(form->BuiltPageCount(), 1);
    for (int page = cParentMeteringForm::PAGE_FX; page < cParentMeteringForm::PAGE_COUNT; ++page)
        EXPECT_EQ(form->GetPage(cParentMeteringForm::ePage(page)), nullptr) << page;
    SavePicture(&Window(), "MetersScreenInputs");
}

// Until the surface setup page hosts it as a tab, the ballistics form is shown the way a tab would
// be: in a holder of the window, with the screen's control data.
TEST_F(MetersScreenTest, TheBallisticsFormShowsInAHolderOfTheRunningWindow)
{
    cParentMeteringForm* meters = Open();
    ASSERT_NE(meters, nullptr);
    auto* form = new cMeteringBallisticsForm(*meters, nullptr);
    auto* holder = new cFormHolder(*meters, form, QSize(790, 600));
    QPointer<cFormHolder> alive(holder);
    holder->setObjectName(QStringLiteral("MeteringBallisticsFormHolder"));
    Window().ShowForm(holder, FORM_POSITION_CENTRE);
    SettleShell();
    EXPECT_EQ(Window().GetShownHolder(FORM_POSITION_CENTRE), holder);
    EXPECT_TRUE(form->isVisible());
    // The surface's repeater's own attack, as the form shows it.
    const std::vector<UBYTE> attack = RackParameter(cMeteringBallisticsForm::kRepeater,
                                                    cMeteringBallisticsForm::kRepeaterAttack);
    ASSERT_EQ(attack.size(), 2u);
    EXPECT_EQ(form->GetAttackDriver()->GetValueInterpreter()->GetCurrentValue(),
              cMeteringBallisticsForm::AttackPositionOf(UWORD(attack[0] << 8 | attack[1])));
    SavePicture(&Window(), "MeteringBallisticsTabInWindow");
    PressScreenKey(OpeningState());
    SettleShell();
    delete alive.data();
}

} // namespace
