#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "tests/TouchScreen/Forms/Setup/Control/StripDrags.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <mutex>
#include <vector>

namespace {

using LayerWidgetPassTest = LauncherPassTest;
using tAssignment = cUIBankSwitcherManager::sUIStripAssignmentEvent;

// Hears the client's assignments, which the surface's own changes bring on the syscall thread.
class cHeardAssignments : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tAssignment> events) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const tAssignment& event : events)
            mEvents.push_back(event);
    }
    std::vector<tAssignment> For(eBank bank, UBYTE layer, UBYTE strip)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<tAssignment> found;
        for (const tAssignment& event : mEvents)
            if (event.mBank == bank && event.mLayer == layer && event.mStrip == strip)
                found.push_back(event);
        return found;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEvents.clear();
    }

private:
    std::mutex mMutex;
    std::vector<tAssignment> mEvents;
};


sChannelStripKey SurfaceLeftBank(UBYTE layer, UBYTE strip)
{
    cMessagesPollLocker lock;
    return cApplication::Get()->GetSurfaceModel()->GetBankSwitcherManager()->GetBankSwitcher(BANK_LEFT)->GetAssignment(
        layer, strip);
}

// The running editor on the offline rack and surface: a form of the test's own in the centre
// holder holds a palette of Inputs 1 to 16 and the places of the left bank's first layer; strips
// dragged there reach the bank switcher client and, on its next send, the surface.
TEST_F(LayerWidgetPassTest, AStripDraggedOntoABankPlaceReachesTheSurfacesBank)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            QTest::qWait(100);
            cFormHolder* home = window->GetShownHolder(FORM_POSITION_CENTRE);
            ASSERT_NE(home, nullptr);
            cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
            ASSERT_NE(banks, nullptr);
            cHeardAssignments heard;
            banks->ListenToBankConfigurationChanges(&heard);

            const cControlData screen = home->GetControlData();
            auto* form = new cFormBase(screen);
            auto* holder = new cFormHolder(screen, form, home->size());
            holder->setObjectName(QStringLiteral("StripAssignTestFormHolder"));
            auto* framework = new cDragAndDropFramework(form);
            holder->InstallDragAndDropFramework(framework);
            auto* column = new QVBoxLayout(form);
            auto* layer = new cLayerWidget(nullptr, form);
            for (UBYTE strip = 0; strip < banks->GetNumberOfStripsForBank(BANK_LEFT); ++strip) {
                auto* place = new cChannelStripDropReceiver(
                    BANK_LEFT, 0, strip, banks->GetAssignedChannelStripKey(BANK_LEFT, 0, strip), 40, layer);
                layer->AddStrip(strip, place);
                framework->RegisterSource(place);
                framework->RegisterReceiver(place);
            }
            column->addWidget(layer);
            auto* palette = new cStripDragSourcesFrame(framework, 0, 0, form);
            std::vector<cChannelStripDragSource*> inputs;
            for (int n = 0; n < 16; ++n) {
                auto* source = new cChannelStripDragSource(sChannelStripKey{CST_INPUT, UBYTE(n)}, 40, palette);
                framework->RegisterSource(source);
                palette->AddStrip(n, source, n / 16, n % 16);
                inputs.push_back(source);
            }
            palette->FillRemainingSpace(2, 16);
            column->addWidget(palette);
            column->addStretch();
            // The screen keys restate their state once their objects link, which on a loaded host
            // can come after this show and take the centre back: the form is shown again until it
            // has stayed for a while.
            int steady = 0;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    if (window->GetShownHolder(FORM_POSITION_CENTRE) != holder) {
                        window->ShowForm(holder, FORM_POSITION_CENTRE);
                        steady = 0;
                    }
                    QTest::qWait(50);
                    steady = window->GetShownHolder(FORM_POSITION_CENTRE) == holder ? steady + 1 : 0;
                    return steady >= 6;
                },
                15000));
            framework->RequestReceiverGeometryUpdate();
            QCoreApplication::processEvents();
            ASSERT_EQ(window->GetShownHolder(FORM_POSITION_CENTRE), holder);
            cChannelStripDropReceiver* place3 = layer->GetBankPlace(2);
            ASSERT_NE(place3, nullptr);

            const sChannelStripKey input5{CST_INPUT, 4};
            DragTo(inputs[4], GlobalCentre(place3));
            EXPECT_EQ(banks->GetAssignedChannelStripKey(BANK_LEFT, 0, 2), input5);
            EXPECT_EQ(place3->GetStripKey(), input5);
            EXPECT_TRUE(QTest::qWaitFor([&] { return SurfaceLeftBank(0, 2) == input5; }, 2000))
                << "the surface's left bank holds it after the client's next send";
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/strip-assign-running-editor.png"));

            // Dragged off into nowhere, the place is cleared with one event.
            heard.Clear();
            DragTo(place3, form->mapToGlobal(QPoint(form->width() - 10, form->height() - 10)));
            const std::vector<tAssignment> cleared = heard.For(BANK_LEFT, 0, 2);
            ASSERT_EQ(cleared.size(), 1u);
            EXPECT_EQ(cleared[0].mKey, sChannelStripKey{});
            EXPECT_EQ(place3->GetStripKey(), sChannelStripKey{});
            EXPECT_TRUE(QTest::qWaitFor([&] { return SurfaceLeftBank(0, 2) == sChannelStripKey{}; }, 2000));

            banks->StopListeningToBankConfigurationChanges(&heard);
            window->ShowForm(home, FORM_POSITION_CENTRE);
            delete holder;
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
