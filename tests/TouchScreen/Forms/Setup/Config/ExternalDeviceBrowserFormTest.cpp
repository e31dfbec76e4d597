#include "TouchScreen/Forms/Setup/Config/ExternalDeviceBrowserForm.h"

#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBrowserPanel.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The RF devices tab in the suite's dialog; a case that switches detection on switches it off.
class ExternalDeviceBrowserFormTest : public cOfflineFormSuiteTest
{
protected:
    // The receiver mirrors' manager, as the program makes it.
    static void SetUpTestSuite()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIExternalDeviceManager>(); });
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE, nullptr);
    }
    ExternalDeviceBrowserFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        mDevices = ExternalDeviceManager();
        mTab = new cExternalDeviceBrowserForm(*mForm, mForm);
        mForm->AddChildForm(mTab);
        mTab->show();
        mTab->AboutToShowForm();
        Settle();
    }
    ~ExternalDeviceBrowserFormTest() override
    {
        delete mTab;
        if (mDevices != nullptr)
            mDevices->SetShureSystemActive(false);
        Settle();
    }

    cUIExternalDeviceManager* mDevices = nullptr;
    cExternalDeviceBrowserForm* mTab = nullptr;
};

// Off: only the button; two presses leave only the newest question, whose Yes asks the rack and
// changes nothing until the rack confirms; then the panel covers the button.
TEST_F(ExternalDeviceBrowserFormTest, EnablesDetectionAfterTheNewestQuestionAndTheRacksAnswer)
{
    ASSERT_NE(mDevices, nullptr);
    EXPECT_EQ(mTab->objectName(), "ExternalDeviceBrowserForm");
    EXPECT_EQ(mTab->EnableButton()->objectName(), "ButtonEnableShureSystem");
    EXPECT_EQ(mTab->EnableButton()->geometry(), QRect(285, 236, 200, 30));
    EXPECT_EQ(mTab->EnableButton()->GetLabelText(), "Enable Shure Detection");
    EXPECT_TRUE(mTab->EnableButton()->isVisible());
    EXPECT_FALSE(mTab->Panel()->isVisible());
    EXPECT_EQ(mTab->mHelpTag, "ShureSystemDisabled");
    SavePicture(&Dialog(), "rf-devices-off");

    Touch(mTab->EnableButton());
    QPointer<cPopupMessage> first = mTab->ConfirmationPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Title(), "Enable Shure Device Detection");
    Touch(mTab->EnableButton());
    EXPECT_TRUE(first.isNull()) << "the older question goes";
    ASSERT_NE(mTab->ConfirmationPopup(), nullptr);
    EXPECT_TRUE(mTab->ConfirmationPopup()->IsDisplaying());
    SavePicture(&Dialog(), "rf-devices-question");

    mTab->ConfirmationPopup()->ReportPositiveAction();
    EXPECT_TRUE(mTab->EnableButton()->isVisible());
    EXPECT_FALSE(mTab->Panel()->isVisible());
    EXPECT_EQ(mTab->mHelpTag, "ShureSystemDisabled") << "nothing changes before the rack confirms";

    // The rack's manager confirms the request it was sent.
    for (int pass = 0; pass < 100 && !mTab->Panel()->isVisible(); ++pass)
        Settle();
    EXPECT_TRUE(mTab->Panel()->isVisible());
    EXPECT_EQ(mTab->Panel()->geometry(), QRect(0, 0, 770, 502));
    EXPECT_EQ(mTab->mHelpTag, "ShureSystemActive");
    SavePicture(&Dialog(), "rf-devices-active");
}

} // namespace
