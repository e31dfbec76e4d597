#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using ProcessingScreenPassTest = LauncherPassTest;

QStringList BarLabels(cProcessingForm* form)
{
    QStringList labels;
    for (cStyledTab* tab : form->GetTabBar()->GetShownTabs())
        if (tab->GetTab() != nullptr && tab->GetTab()->IsVisible())
            labels << tab->GetTab()->GetLabel();
    return labels;
}

cProcessingForm* CentreProcessingForm()
{
    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    if (window == nullptr)
        return nullptr;
    cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
    if (centre == nullptr || centre->objectName() != QLatin1String("ProcessingFormHolder"))
        return nullptr;
    return qobject_cast<cProcessingForm*>(centre->GetForm());
}

// The LF gain of the rack's EQ of input 1; 0 without it.
SWORD RackLFGain()
{
    cMessagesPollLocker lock;
    const auto* eq = dynamic_cast<const cParametricEQ*>(gRegistryRouter->FindObjectByName("Parametric EQ, Input Channel 01"));
    return eq != nullptr ? eq->GetBand(0).mGain : SWORD(0);
}

// In the running editor, offline: the surface selects a channel and the touch screen's centre
// shows its processing screen.
TEST_F(ProcessingScreenPassTest, SelectingInputOneShowsItsProcessingAndATouchOpensItsPEQ)
{
    const int result = Run({
        [&] {
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_INPUT, 0});
        },
        [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return CentreProcessingForm() != nullptr; }, 5000));
            cProcessingForm* form = CentreProcessingForm();
            cFormHolder* centre = cApplication::Get()->GetUserInterfaceDialog()->GetShownHolder(FORM_POSITION_CENTRE);
            // 790 x 600 on the design screen, at the editor's scaling.
            EXPECT_EQ(centre->size(), cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
            EXPECT_EQ(form->size(), centre->size());
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetHelpSubTag() == "InputChannelProcessing"; }, 5000));
            // The input's order comes from the rack a moment after the selection: until then the
            // bar shows the compressor first.
            const QStringList bar{"Bank", "Overview", "Preamp", "Filter", "Gate", "Ins A", "PEQ", "Comp", "Ins B", "Delay"};
            EXPECT_TRUE(QTest::qWaitFor([&] { return BarLabels(form) == bar; }, 5000)) << BarLabels(form).join(' ').toStdString();

            cStyledTab* peq = form->GetTabBar()->GetStyledTab(form->GetTab(cProcessingForm::TAB_PEQ));
            ASSERT_NE(peq, nullptr);
            QTest::mouseClick(peq, Qt::LeftButton, Qt::NoModifier, peq->rect().center());
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return form->GetTabWidget()->GetActiveTab() == form->GetTab(cProcessingForm::TAB_PEQ); }, 5000));
            EXPECT_NE(form->GetBlockForm(cProcessingForm::FORM_PEQ), nullptr);
            EXPECT_EQ(form->ActiveChild(), form->GetBlockForm(cProcessingForm::FORM_PEQ));
            QTest::qWait(100);
            SavePicture(cApplication::Get()->GetUserInterfaceDialog(), "pass-input-1-peq");

            // +6 dB on the LF gain box reaches input 1's EQ on the rack.
            auto* parametric = qobject_cast<cParametricForm*>(form->GetBlockForm(cProcessingForm::FORM_PEQ));
            ASSERT_NE(parametric, nullptr);
            cUserControlDriverWrapper* gain =
                parametric->GetBand(cParametricForm::BAND_LF).mGain->findChild<cUserControlDriverWrapper*>();
            ASSERT_NE(gain, nullptr);
            EXPECT_EQ(parametric->GetBand(cParametricForm::BAND_LF).mWidth->GetText().trimmed(), QStringLiteral("1/9"));
            gain->PostContinuousControllerValue(GainToUWORD(6 * 256));
            EXPECT_TRUE(QTest::qWaitFor([] { return RackLFGain() == 6 * 256; }, 5000)) << RackLFGain();

            // Taken away, the selection leaves the processing form with the bank alone.
            cScreenKeyManagerBase* keys = cApplication::Get()->GetUserInterfaceDialog()->GetScreenKeyManager();
            ASSERT_NE(keys, nullptr);
            keys->DeselectChannel();
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetHelpSubTag() == "BankProcessing"; }, 5000));
            EXPECT_EQ(BarLabels(form), QStringList{"Bank"});
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
