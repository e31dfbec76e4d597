#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(IPCtlrMainBackgroundTitle, NamesTheModelAndTheUnitOrItsSlot)
{
    struct sCase
    {
        int mType;
        int mSlot;
        const char* mName;
        const char* mTitle;
    };
    const sCase cases[] = {
        {0, 0, "", "Remta - 1"},         {1, 2, "", "Remvo - 3"},  {2, 15, "FOH", "Remko - FOH"},
        {3, 4, "Stage Left", "GPIO - Stage Left"}, {4, 0, "X", ""}, {-1, 0, "", ""},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cIPCtlrMainBackgroundForm::TitleFor(c.mType, c.mSlot, QString::fromLatin1(c.mName)),
                  QString::fromLatin1(c.mTitle))
            << c.mType << " " << c.mSlot;
}

class IPCtlrMainBackgroundFormTest : public cOfflineSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // The program's holder makes the controllers' UI managers; so does the suite's.
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineSuiteTest::SetUpTestSuite();
    }
};

// The title follows the side's selection as the UI manager takes it over on its tick.
TEST_F(IPCtlrMainBackgroundFormTest, FollowsTheSelectedUnit)
{
    cIPCtlrUISetup* setup = Holder().GetIPCtlrUISetup();
    ASSERT_NE(setup, nullptr);
    cIPCtlrUIManager& manager = setup->GetUIManager(true);
    cIPCtlrMainBackgroundForm form(&manager, &setup->GetStatusManager(true), nullptr);
    EXPECT_EQ(form.size(), QSize(756, 488));

    manager.SelectedSlotChanged(IP_CONTROLLER_REMVO, 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return form.GetPanel()->objectName() == QLatin1String("Remvo - 3");
        },
        5000))
        << form.GetPanel()->objectName().toStdString();

    manager.SelectedSlotChanged(IP_CONTROLLER_REMTA, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            return manager.GetManagerType() == IP_CONTROLLER_REMTA;
        },
        5000));
}

} // namespace
