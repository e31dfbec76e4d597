#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"
#include "TouchScreen/Forms/Processing/GateForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The Comp and Gate tabs as the screen's user reaches them: input 1 selected, the processing
// screen shown, the tab touched. Every case leaves no channel selected.
class DynamicsTabsInWindowTest : public cOfflineShellSuiteTest
{
protected:
    ~DynamicsTabsInWindowTest() override
    {
        Select(nullptr);
        SettleShell();
    }
    cProcessingForm* OpenOn(cChannel* channel)
    {
        Select(channel);
        SettleShell();
        if (Window().GetTFTState() != TFT_STATE_PROCESSING)
            PressScreenKey(TFT_STATE_PROCESSING);
        SettleShell();
        return ShownForm<cProcessingForm>();
    }
    static void Touch(cProcessingForm* form, cProcessingForm::eTabKind kind)
    {
        cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(kind));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
    }
};

TEST_F(DynamicsTabsInWindowTest, TouchingCompAndGateOnInputOneShowsTheirForms)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    Touch(form, cProcessingForm::TAB_COMP);
    auto* comp = dynamic_cast<cCompressorForm*>(form->GetBlockForm(cProcessingForm::FORM_COMP));
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->objectName(), QStringLiteral("CompressorForm"));
    EXPECT_EQ(form->ActiveChild(), comp);
    EXPECT_TRUE(comp->isVisible());
    EXPECT_EQ(comp->GetChannel(), Channel(CST_INPUT, 0));
    SavePicture(&Window(), "window-comp-tab-input-1");

    Touch(form, cProcessingForm::TAB_GATE);
    auto* gate = dynamic_cast<cGateForm*>(form->GetBlockForm(cProcessingForm::FORM_GATE));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->objectName(), QStringLiteral("GateForm"));
    EXPECT_EQ(form->ActiveChild(), gate);
    EXPECT_TRUE(gate->isVisible());
    EXPECT_FALSE(comp->isVisible());
    EXPECT_EQ(gate->GetChannel(), Channel(CST_INPUT, 0));
    SavePicture(&Window(), "window-gate-tab-input-1");
}

// A channel change and a show recall with the side-chain popup and the library open: the old
// screen goes whole, twice over, and leaves nothing behind that the next one trips on.
TEST_F(DynamicsTabsInWindowTest, ARecallWithThePopupsOpenLeavesNothingDangling)
{
    StartOnAnUnusedWindow();
    for (int recall = 0; recall < 2; ++recall) {
        cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
        ASSERT_NE(form, nullptr) << recall;
        Touch(form, cProcessingForm::TAB_COMP);
        auto* comp = dynamic_cast<cCompressorForm*>(form->GetBlockForm(cProcessingForm::FORM_COMP));
        ASSERT_NE(comp, nullptr);
        comp->GetSideChainPopup()->Display();
        SettleShell();
        EXPECT_TRUE(comp->GetSideChainPopup()->IsDisplaying());
        Select(Channel(CST_INPUT, 1));
        SettleShell();

        Touch(form, cProcessingForm::TAB_GATE);
        auto* gate = dynamic_cast<cGateForm*>(form->GetBlockForm(cProcessingForm::FORM_GATE));
        ASSERT_NE(gate, nullptr);
        gate->GetSideChainPopup()->Display();
        gate->GetLibrary()->Open();
        SettleShell();
        QPointer<cProcessingForm> old(form);
        QPointer<cSideChainSelectPopup> popup(gate->GetSideChainPopup());

        Window().RecallShowStarted();
        SettleShell();
        Window().RecallShowComplete();
        SettleShell();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull()) << recall;
        EXPECT_TRUE(popup.isNull()) << recall;
    }
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 2));
    ASSERT_NE(form, nullptr);
    Touch(form, cProcessingForm::TAB_GATE);
    auto* gate = dynamic_cast<cGateForm*>(form->GetBlockForm(cProcessingForm::FORM_GATE));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->GetChannel(), Channel(CST_INPUT, 2));
}

} // namespace
