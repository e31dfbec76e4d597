#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/UI/OfflineMixerShellSuiteTest.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A rack parameter the PAFL page links for its bus.
struct sBusLink
{
    const char* mObject;
    UWORD mParameter;
};

// The PAFL page of the window's surface set-up on the suite's switched mixer
// (cOfflineMixerShellSuiteTest), which has a second PAFL bus. Every case leaves the page on
// PAFL bus 1.
class PAFLOnASwitchedMixerTest : public cOfflineMixerShellSuiteTest
{
protected:
    cPAFLForm* OpenPAFLPage()
    {
        PressScreenKey(TFT_STATE_SURFACE_SETUP);
        auto* setup = ShownForm<cSurfaceSetupForm>();
        if (setup == nullptr)
            return nullptr;
        setup->Tabs().ShowTab(cSurfaceSetupForm::SECTION_AUDIO, cSurfaceSetupForm::AUDIO_PAFL);
        SettleShell();
        return dynamic_cast<cPAFLForm*>(setup->Tabs().GetHostedForm(cSurfaceSetupForm::SECTION_AUDIO, cSurfaceSetupForm::AUDIO_PAFL));
    }
    // The number typed into the page, and its 2 s wait run out as the timer would.
    static void Choose(cPAFLForm* page, int number)
    {
        page->GetNumberDriver()->PostContinuousControllerValue(UWORD(number));
        SettleShell();
        auto* timer = const_cast<QTimer*>(&page->GetApplyTimer());
        ASSERT_TRUE(timer->isActive());
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
        SettleShell();
    }
    static SLONG Links(const sBusLink& link)
    {
        const cNetObject* object = RackObject(link.mObject);
        return object != nullptr ? object->GetNumberOfInformListItems(link.mParameter) : -1;
    }
};

// Choosing bus 2 moves every control's link from bus 1's parameter to bus 2's, and back.
TEST_F(PAFLOnASwitchedMixerTest, ChoosingBusTwoMovesThePagesLinksToItsParameters)
{
    ASSERT_EQ(SuiteMixer().mNumberOfPAFLs, 2);
    cPAFLForm* page = OpenPAFLPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    ASSERT_NE(page->GetNumberDriver(), nullptr);
    EXPECT_EQ(page->GetPAFLNumber(), 0);
    const std::vector<std::pair<sBusLink, sBusLink>> links = {
        {{"DCA Levels and Mutes", 0x1180}, {"DCA Levels and Mutes", 0x1181}},
        {{"Monitor Mixer", 0x1004}, {"Monitor Mixer", 0x1005}},
        {{"PFL 01 Delay Left", 0x1000}, {"PFL 02 Delay Left", 0x1000}},
        {{"Main PAFL Gains", 0x1000}, {"Main PAFL Gains", 0x1001}},
    };
    std::vector<std::pair<SLONG, SLONG>> onBusOne;
    for (const auto& link : links) {
        onBusOne.emplace_back(Links(link.first), Links(link.second));
        EXPECT_GT(onBusOne.back().first, 0) << link.first.mObject << " 0x" << std::hex << link.first.mParameter;
    }

    Choose(page, 2);
    EXPECT_EQ(page->GetPAFLNumber(), 1);
    for (size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(testing::Message() << links[i].second.mObject << " 0x" << std::hex << links[i].second.mParameter);
        EXPECT_EQ(Links(links[i].first), onBusOne[i].first - 1);
        EXPECT_EQ(Links(links[i].second), onBusOne[i].second + 1);
    }
    SavePicture(&Window(), "window-pafl-bus-2");

    Choose(page, 1);
    EXPECT_EQ(page->GetPAFLNumber(), 0);
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(Links(links[i].first), onBusOne[i].first) << i;
        EXPECT_EQ(Links(links[i].second), onBusOne[i].second) << i;
    }
}

} // namespace
