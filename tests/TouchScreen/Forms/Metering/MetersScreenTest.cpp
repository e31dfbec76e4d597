#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Core/MenuHandlers/MeteringMenuHandler.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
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

} // namespace
