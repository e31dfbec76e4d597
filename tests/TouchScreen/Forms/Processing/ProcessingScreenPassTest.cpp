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
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QQuickItem>
#include <QTest>
#include <QUrl>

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

QQuickItem* ItemNamed(QQuickItem* item, const QString& name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = ItemNamed(child, name))
            return found;
    return nullptr;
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
// shows its processing screen, whose "Bank" tab shows the strips of the surface's bank.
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

            // The "Bank" tab: the overview of the surface's first bank and layer, input 1's
            // strip selected among the others.
            cStyledTab* bankTab = form->GetTabBar()->GetStyledTab(form->GetTab(cProcessingForm::TAB_BANK));
            ASSERT_NE(bankTab, nullptr);
            QTest::mouseClick(bankTab, Qt::LeftButton, Qt::NoModifier, bankTab->rect().center());
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return form->GetTabWidget()->GetActiveTab() == form->GetTab(cProcessingForm::TAB_BANK); }, 5000));
            auto* bank = qobject_cast<cMultiChannelOverviewForm*>(form->GetBlockForm(cProcessingForm::FORM_BANK));
            ASSERT_NE(bank, nullptr);
            EXPECT_EQ(bank->objectName(), QStringLiteral("MultiChannelOverviewForm"));
            EXPECT_EQ(bank->size(), cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 557).size());
            EXPECT_TRUE(bank->isVisible());
            cMultiChannelWidget* strips = bank->GetMultiChannelWidget();
            ASSERT_NE(strips, nullptr);
            EXPECT_EQ(strips->source(), QUrl(QStringLiteral("qrc:/Processing/Overview/MultiChannelWidget.qml")));
            ASSERT_NE(strips->rootObject(), nullptr);
            // Input 1's strip in the first slot, drawn as the selected one.
            const QString firstStrip = QStringLiteral("MultiChannelInputStrip 1");
            const auto shown = [&] {
                const QQuickItem* strip = ItemNamed(strips->rootObject(), firstStrip);
                return strips->GetSlotChannel(0) != nullptr && strip != nullptr && strip->isVisible()
                       && strip->property("selected").toBool();
            };
            EXPECT_TRUE(QTest::qWaitFor(shown, 5000));
            ASSERT_NE(strips->GetSlotChannel(0), nullptr);
            EXPECT_EQ(strips->GetSlotChannel(0)->GetChannelStripKey(), (sChannelStripKey{CST_INPUT, 0}));
            EXPECT_EQ(strips->selectedChannel(), strips->GetSlotChannel(0));
            // The strip's EQ curve carries the +6 dB the LF box gave the rack above.
            auto* firstBackEnd = ItemNamed(strips->rootObject(), firstStrip)->findChild<cMultiChannelInputStripBackEnd*>();
            ASSERT_NE(firstBackEnd, nullptr);
            const auto stripLFGain = [&] {
                cPEQQmlDriverWrapper* wrapper = firstBackEnd->peqGraphDriverWrapper();
                return wrapper != nullptr && wrapper->driver() != nullptr ? int(wrapper->driver()->GetGain(0)) : -1;
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return stripLFGain() == 6 * 256; }, 5000)) << stripLFGain();
            EXPECT_EQ(strips->GetCurrentBank(), BANK_LEFT);
            EXPECT_EQ(strips->GetCurrentLayer(), 0);
            EXPECT_GE(strips->numberOfStrips(), 1);
            // The picture once the strip's graph has drawn the curve: it bends, and the view has
            // rendered a frame with it.
            cPEQQmlBackEnd* graph = nullptr;
            for (QQuickItem* item : ItemNamed(strips->rootObject(), firstStrip)->findChildren<QQuickItem*>())
                if (graph == nullptr && item->isVisible() && qobject_cast<cPEQQmlBackEnd*>(item) != nullptr
                    && item->objectName().isEmpty() && item->parentItem() != nullptr
                    && item->parentItem()->objectName() == firstBackEnd->peqGraphDriverWrapper()->netObjectName())
                    graph = qobject_cast<cPEQQmlBackEnd*>(item);
            ASSERT_NE(graph, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return graph->CombinedCurve().size() > 2; }, 5000));
            strips->grabFramebuffer();
            SavePicture(cApplication::Get()->GetUserInterfaceDialog(), "pass-input-1-bank");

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
