#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMInputAssignForm.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMSetupForm.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMMForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tKey = sChannelStripKey;
using tAMM = cUIAutoMicMixerManager::eAMMNumber;

// The AMM screen and its input assignment popup on the offline rack. Every case leaves the rack
// with one mixer and no input assigned.
class AMMFormsTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIAutoMicMixerManager>(); });
        cOfflineFormSuiteTest::SetUpTestSuite();
        cAMMImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetAMMImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    AMMFormsTest()
        : cOfflineFormSuiteTest(QSize(1024, 768))
    {
    }
    ~AMMFormsTest() override { ClearAll(); }

    // One mixer, no input assigned.
    static void ClearAll()
    {
        if (cUIAutoMicMixerManager* manager = Manager()) {
            QList<cUIAutoMicMixerManager::sInputToAMMAssignTask> clear;
            for (int amm = 0; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm)
                for (int input = 0; input < 64 >> amm; ++input)
                    clear.append({tAMM(amm), UBYTE(input), tKey()});
            manager->PerformInputToAMMAssignTasks(clear);
            manager->SetNumberOfAMMs(1);
            manager->FlushChangesToNetwork();
            SettleAll();
        }
    }

    static cUIAutoMicMixerManager* Manager()
    {
        return qobject_cast<cUIAutoMicMixerManager*>(
            Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
    }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    cAMMInputAssignForm* MakePopup()
    {
        auto* popup = new cAMMInputAssignForm(mForm);
        mForm->AddChildForm(popup);
        popup->setParent(mForm);
        popup->move(0, 0);
        popup->show();
        SettleAll();
        return popup;
    }
    // The rack's slot list: the input number at each of the 64 slots, 0xFFFF where none.
    static UWORD RackSlot(int slot)
    {
        const std::vector<UBYTE> slots = RackParameter("AutoMicMixer", 0x1082);
        if (slots.size() < size_t(2 * slot + 2))
            return 0;
        return UWORD((slots[size_t(2 * slot)] << 8) | slots[size_t(2 * slot + 1)]);
    }
    // Changes that follow each other keep a drop area hidden until its coalesced refresh.
    static bool WaitShown(QWidget* area)
    {
        QDeadlineTimer deadline(4000);
        while (!area->isVisible() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return area->isVisible();
    }
    // A finger pressed on the source, moved onto the target (off every slot without one) and lifted.
    static void Drag(cDragAndDropFramework* framework, cDragSource* source, QWidget* target)
    {
        framework->UpdateReceiverGeometry();
        const QPoint local = source->rect().center();
        const QPoint from = source->mapToGlobal(local);
        const QPoint to = target != nullptr ? target->mapToGlobal(target->rect().center()) : QPoint(from.x(), from.y() - 400);
        auto send = [source, local](QEvent::Type type, QPoint screen, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(screen), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(source, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        SettleAll();
    }
    static cAMMChannelStripDragSource* PaletteStrip(cAMMInputAssignForm* popup, int input)
    {
        for (cStripDragSourcesFrame* frame : popup->Frames())
            for (cChannelStripDragSource* source : frame->GetSources())
                if (source->GetStripKey() == tKey{CST_INPUT, UBYTE(input)})
                    return qobject_cast<cAMMChannelStripDragSource*>(source);
        return nullptr;
    }
    // The rack's value of a manager parameter: the rack numbers the mode, filter and attenuation
    // parameters 0x80 lower, follow fader and above alike.
    static UWORD RackSetting(UWORD managerParameter, bool word)
    {
        const UWORD rackParameter = managerParameter <= 0x128D ? UWORD(managerParameter - 0x80) : managerParameter;
        const std::vector<UBYTE> bytes = RackParameter(cUIAutoMicMixerManager::kRackObjectName,
                                                                          rackParameter);
        if (bytes.empty())
            return 0xFFFF;
        return word && bytes.size() >= 2 ? UWORD((bytes[0] << 8) | bytes[1]) : UWORD(bytes[0]);
    }

    static void SendToRack(UWORD managerParameter, UWORD value, bool word)
    {
        const cNetObject* rack = RackObject(cUIAutoMicMixerManager::kRackObjectName);
        ASSERT_NE(rack, nullptr);
        cKVNetMessage message(word ? 2 : 1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = rack->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = managerParameter <= 0x128D ? UWORD(managerParameter - 0x80) : managerParameter;
        if (word)
            message.SetDataBufferUWORD(value, 0);
        else
            message.SetDataBufferUBYTE(UBYTE(value), 0);
        SyscallSendMessage(message);
    }

    template <typename tDone>
    static bool WaitFor(tDone done)
    {
        return QTest::qWaitFor(
            [&done] {
                Settle();
                cSystemBuilder* builder = gSystemBuilder.Load();
                return (builder == nullptr || !builder->IsBusy()) && done();
            },
            3000);
    }
};

TEST_F(AMMFormsTest, DropAreasShowTheSlotsOfEachNumberOfMixers)
{
    cAMMInputAssignForm* popup = MakePopup();
    const struct
    {
        UBYTE mNumber;
        int mShownAreas;
        int mSlots;
        int mRows;
        int mListIndex;
    } cases[] = {{1, 1, 64, 4, 0}, {2, 2, 32, 2, 1}, {4, 4, 16, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mNumber));
        popup->NumberOfAMMsChanged(c.mNumber);
        EXPECT_EQ(popup->NumberOfAMMsList()->CurrentIndex(), c.mListIndex);
        for (int amm = 0; amm < 4; ++amm) {
            cAMMDropWidget* area = popup->DropWidget(amm);
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->isVisibleTo(popup), amm < c.mShownAreas) << amm;
            if (amm >= c.mShownAreas)
                continue;
            std::set<int> rows;
            int shown = 0;
            for (int i = 0; i < area->MaxInputs(); ++i) {
                if (area->Slot(i)->isVisibleTo(area)) {
                    ++shown;
                    rows.insert(area->Slot(i)->y());
                }
            }
            EXPECT_EQ(shown, c.mSlots);
            EXPECT_EQ(int(rows.size()), c.mRows);
            EXPECT_TRUE(popup->DropWidget(0)->geometry().intersected(area->geometry()).isEmpty() || amm == 0);
        }
    }
    // The first mixer keeps every slot it can ever own.
    EXPECT_EQ(popup->DropWidget(0)->MaxInputs(), 64);
    popup->NumberOfAMMsChanged(4);
    // Each area's "AMM n" is in the project table's label font, whole in its box beside Clear.
    const QFont& labelFont = cProjectFontManager::Instance()->Style(19).mFont->mFont;
    for (int amm = 0; amm < 4; ++amm) {
        const cAMMDropWidget* area = popup->DropWidget(amm);
        EXPECT_EQ(area->GetLabelText(), QStringLiteral("AMM %1").arg(amm + 1));
        const QFont font = area->GetLabelFont();
        EXPECT_EQ(font.family(), labelFont.family());
        EXPECT_EQ(font.weight(), labelFont.weight()) << "not bold";
        EXPECT_EQ(font.pointSizeF(), labelFont.pointSizeF()) << "its own size fits";
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.horizontalAdvance(area->GetLabelText()), area->ClearSwitch()->width());
        EXPECT_LE(metrics.height(), area->ClearSwitch()->height());
    }
    SavePicture(popup, "amm-input-assign-4");
    popup->NumberOfAMMsChanged(1);
    SavePicture(popup, "amm-input-assign-1");
}

TEST_F(AMMFormsTest, DraggedInputsReachTheRackAndSlotsSwapOrUnassign)
{
    cAMMInputAssignForm* popup = MakePopup();
    cAMMDropWidget* area = popup->DropWidget(0);
    cAMMChannelStripDragSource* input3 = PaletteStrip(popup, 2);
    cAMMChannelStripDragSource* input5 = PaletteStrip(popup, 4);
    ASSERT_NE(input3, nullptr);
    ASSERT_NE(input5, nullptr);
    EXPECT_TRUE(input3->IsDraggable());

    Drag(popup->Framework(), input3, area->Slot(0));
    Manager()->FlushChangesToNetwork();
    SettleAll();
    EXPECT_EQ(Manager()->GetChannelStripKeyFromAMMChannel(tAMM(0), 0), (tKey{CST_INPUT, 2}));
    EXPECT_EQ(RackSlot(0), 2);
    EXPECT_FALSE(input3->IsDraggable()) << "an assigned input is not offered again";

    ASSERT_TRUE(WaitShown(area));
    Drag(popup->Framework(), input5, area->Slot(1));
    ASSERT_TRUE(WaitShown(area));
    Drag(popup->Framework(), area->Slot(0), area->Slot(1));
    Manager()->FlushChangesToNetwork();
    SettleAll();
    EXPECT_EQ(RackSlot(0), 4);
    EXPECT_EQ(RackSlot(1), 2);

    // On its own channel nothing changes; off every slot it unassigns.
    ASSERT_TRUE(WaitShown(area));
    Drag(popup->Framework(), input5, area->Slot(0));
    ASSERT_TRUE(WaitShown(area));
    Drag(popup->Framework(), area->Slot(1), nullptr);
    Manager()->FlushChangesToNetwork();
    SettleAll();
    EXPECT_EQ(RackSlot(0), 4);
    EXPECT_EQ(RackSlot(1), 0xFFFF);
    EXPECT_TRUE(input3->IsDraggable());
}

// A change of the number of mixers or of the inputs while an input is dragged over a slot ends or
// keeps the drag cleanly: no draggable, receiver or layer entry is left to a deleted strip, and a
// new drag still reaches the mixer.
TEST_F(AMMFormsTest, AConfigurationChangeInTheMiddleOfADragLeavesNothingDangling)
{
    const struct
    {
        const char* mWhat;
        std::function<void()> mChange;
    } cases[] = {
        {"number of mixers", [] { Manager()->SetNumberOfAMMs(4); Manager()->FlushChangesToNetwork(); }},
        {"inputs", [] { Q_EMIT Holder().InputConfigurationChanged(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cAMMInputAssignForm* popup = MakePopup();
        cDragAndDropFramework* framework = popup->Framework();
        auto* layout = popup->findChild<cLayeredWidgetLayout*>();
        ASSERT_NE(layout, nullptr);
        const int receivers = framework->GetReceiverCount();
        QPointer<cAMMChannelStripDragSource> input3 = PaletteStrip(popup, 2);
        ASSERT_FALSE(input3.isNull());

        framework->UpdateReceiverGeometry();
        const QPoint local = input3->rect().center();
        const QPoint from = input3->mapToGlobal(local);
        const QPoint to = popup->DropWidget(0)->Slot(0)->mapToGlobal(popup->DropWidget(0)->Slot(0)->rect().center());
        auto send = [&](QEvent::Type type, QPoint screen, Qt::MouseButtons buttons) {
            if (input3.isNull())
                return;
            QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(screen), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(input3, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        QPointer<cDraggableWidget> draggable = framework->GetDraggableWidget();
        ASSERT_FALSE(draggable.isNull()) << "the drag did not start";

        c.mChange();
        SettleAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SettleAll();
        // The finger moves on and lifts wherever the strip still is.
        send(QEvent::MouseMove, to + QPoint(3, 3), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to + QPoint(3, 3), Qt::NoButton);
        SettleAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_FALSE(framework->IsDragging());
        EXPECT_EQ(framework->GetHoverReceiver(), nullptr);
        EXPECT_TRUE(draggable.isNull()) << "the dragged image outlived its drag";
        EXPECT_EQ(framework->GetReceiverCount(), receivers);
        for (int layer = 0; layer < UI_LAYER_COUNT; ++layer)
            for (QWidget* widget : layout->LayerWidgets(layer))
                EXPECT_NE(widget, nullptr) << "layer " << layer;

        // The rebuilt popup takes a new drag to the mixer; the lifted finger may have dropped the
        // first input on whichever slot lay under it, so another input goes.
        ClearAll();
        ASSERT_TRUE(WaitFor([&] {
            QCoreApplication::processEvents();
            return popup->DropWidget(0)->isVisible() && popup->DropWidget(1)->isHidden();
        }));
        cAMMChannelStripDragSource* again = PaletteStrip(popup, 4);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->IsDraggable());
        Drag(framework, again, popup->DropWidget(0)->Slot(0));
        Manager()->FlushChangesToNetwork();
        SettleAll();
        // The drop goes to the slot the dragged strip covers most, which need not be the one under
        // the finger: the input reaches the mixer in one of its slots.
        bool reached = false;
        for (int slot = 0; slot < 64; ++slot)
            reached = reached || Manager()->GetChannelStripKeyFromAMMChannel(tAMM(0), UBYTE(slot)) == tKey{CST_INPUT, 4};
        EXPECT_TRUE(reached);
        ClearAll();
        mForm->RemoveChildForm(popup);
        delete popup;
        SettleAll();
    }
}

TEST_F(AMMFormsTest, ABlockFillsTheSlotsTheMixerOwns)
{
    cAMMInputAssignForm* popup = MakePopup();
    QList<cChannelStripDragSource*> block;
    for (int input = 0; input < 10; ++input)
        block.append(PaletteStrip(popup, input));
    const struct
    {
        UBYTE mNumber;
        int mLastFilled;
        eLayersHaveSpace mHover;
    } cases[] = {{2, 21, LAYERS_HAVE_SPACE}, {4, 15, LAYERS_NOT_ENOUGH_SPACE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mNumber));
        Manager()->SetNumberOfAMMs(c.mNumber);
        SettleAll();
        cAMMDropWidget* area = popup->DropWidget(0);
        EXPECT_EQ(area->DoLayersHaveSpace(area->Slot(12), 10), c.mHover);
        EXPECT_TRUE(area->Slot(12)->IsHighlighted());
        EXPECT_FALSE(area->Slot(11)->IsHighlighted());
        area->AssignMultiple(12, block);
        for (int slot = 10; slot < 24; ++slot) {
            const bool filled = slot >= 12 && slot <= c.mLastFilled;
            EXPECT_EQ(Manager()->GetChannelStripKeyFromAMMChannel(tAMM(0), UBYTE(slot)),
                      filled ? (tKey{CST_INPUT, UBYTE(slot - 12)}) : tKey())
                << slot;
        }
        QList<cUIAutoMicMixerManager::sInputToAMMAssignTask> clear;
        for (int slot = 0; slot < 32; ++slot)
            clear.append({tAMM(0), UBYTE(slot), tKey()});
        Manager()->PerformInputToAMMAssignTasks(clear);
    }
}

TEST_F(AMMFormsTest, InputTabsAndListsFollowTheManager)
{
    cAMMInputAssignForm* popup = MakePopup();
    EXPECT_EQ(popup->TabLabels(), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    // The AMM look: tabs 65 wide and 8 apart, the AMM fields and switches, and a drop goes to the
    // nearest area rather than the one under the finger.
    QList<cStyledTab*> tabs = popup->InputTabs()->findChildren<cStyledTab*>();
    ASSERT_EQ(tabs.size(), 4);
    std::sort(tabs.begin(), tabs.end(), [](cStyledTab* a, cStyledTab* b) { return a->x() < b->x(); });
    EXPECT_NEAR(tabs[0]->width(), 65, 1) << "the bar may take a pixel back";
    EXPECT_EQ(tabs[1]->x() - tabs[0]->geometry().right() - 1, 8);
    // A block chosen on one tab does not survive the change to another.
    cChannelBlockDragSource* block = popup->Frames().at(0)->GetBlockSource();
    block->AddBlockMembers({PaletteStrip(popup, 0), PaletteStrip(popup, 1)});
    ASSERT_EQ(block->GetMemberCount(), 2);
    popup->InputTabs()->ChangeTab(1);
    SettleAll();
    EXPECT_EQ(block->GetMemberCount(), 0);
    for (QWidget* list : {static_cast<QWidget*>(popup->NumberOfAMMsList()), static_cast<QWidget*>(popup->MeterSourceList()),
                          static_cast<QWidget*>(popup->PAFLSourceList())})
        EXPECT_TRUE(list->inherits("cAMMListSelectionWidget"));
    cAMMImages* images = cAMMImages::Instance();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(popup->BlockSelectSwitch()->SwitchImages(), images->GetBlockSelectSwitch());
    EXPECT_EQ(popup->CloseSwitch()->SwitchImages(), images->GetCloseSwitch());
    for (int amm = 0; amm < 4; ++amm) {
        cSwitchWidget* clear = popup->DropWidget(amm)->findChild<cSwitchWidget*>(QStringLiteral("ClearSwitch"));
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->SwitchImages(), images->GetClearSwitch()) << amm;
    }
    EXPECT_FALSE(popup->Framework()->mHoverUsesPointer);
    // The three labels are whole in the label font.
    for (const char* name : {"Number of AMMs", "AMM Input metering point select", "AMM Input to PAFL source select"}) {
        SCOPED_TRACE(name);
        auto* label = popup->findChild<cTextDisplay*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        const QRect needed = QFontMetrics(label->FontStyle().mFont->mFont)
                                 .boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->GetText());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
    }

    // The PAFL points the manager may report, and the entries they select.
    const struct
    {
        UBYTE mPoint;
        int mIndex;
        const char* mTrace;
    } points[] = {{7, 3, nullptr}, {2, 0, "Invalid PAFL Source Point - Source: 2"}, {4, 2, nullptr},
                  {9, 2, "Unhandled PAFL Source - Source: 9"}};
    for (const auto& p : points) {
        SCOPED_TRACE(int(p.mPoint));
        popup->AMMInputPAFLSourceChanged(p.mPoint);
        EXPECT_EQ(popup->PAFLSourceList()->CurrentIndex(), p.mIndex);
        if (p.mTrace != nullptr)
            EXPECT_TRUE(Log().HasError(p.mTrace));
    }
    const UBYTE expectedPAFL[] = {0, 3, 4, 7};
    const UBYTE expectedMeter[] = {2, 3, 4, 5};
    const char* meterTexts[] = {"Post Preamp", "Post Gate/PEQ", "Post Compressor (Pre AMM)", "Post Delay (Post AMM)"};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(cAMMInputAssignForm::PAFLPointOfIndex(index), expectedPAFL[index]);
        EXPECT_EQ(UBYTE(cAMMInputAssignForm::MeterPointOfIndex(index)), expectedMeter[index]);
        popup->AMMMeterSourceChanged(expectedMeter[index]);
        EXPECT_EQ(popup->MeterSourceList()->GetSelectedItemText(), QLatin1String(meterTexts[index]));
    }
    EXPECT_EQ(cAMMInputAssignForm::PAFLPointOfIndex(4), 0);
    EXPECT_TRUE(Log().HasError("Unhandled PAFL Source Point Index - Source: 4"));

    // Presses on the popup's empty parts stay on the popup.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 700), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(popup, &press));
    EXPECT_TRUE(press.isAccepted());
}

TEST_F(AMMFormsTest, FewerMixersAskBeforeDroppingInputs)
{
    Manager()->SetNumberOfAMMs(1);
    Manager()->FlushChangesToNetwork();
    SettleAll();
    Manager()->SetAMMInput(tAMM(0), 16, tKey{CST_INPUT, 6});
    Manager()->FlushChangesToNetwork();
    SettleAll();
    cAMMInputAssignForm* popup = MakePopup();

    popup->NumberOfAMMsList()->SetCurrentIndex(2);
    popup->NewNumberOfAMMsSelected();
    ASSERT_TRUE(popup->NumberOfAMMsPopup()->IsDisplaying());
    EXPECT_EQ(popup->NumberOfAMMsPopup()->Title(), QStringLiteral("Change Number of AMMs?"));
    popup->PopupResult(popup->NumberOfAMMsPopup(), POPUP_RESULT_NEGATIVE);
    popup->NumberOfAMMsPopup()->Close();
    EXPECT_EQ(popup->NumberOfAMMsList()->CurrentIndex(), 0) << "No puts the list back";
    EXPECT_EQ(Manager()->GetNumberOfAMMs(), 1);

    // Two mixers keep input 7 in the first mixer's 17th slot: applied without a question.
    popup->NumberOfAMMsList()->SetCurrentIndex(1);
    popup->NewNumberOfAMMsSelected();
    EXPECT_FALSE(popup->NumberOfAMMsPopup()->IsDisplaying());
    EXPECT_EQ(Manager()->GetNumberOfAMMs(), 2);
}

TEST_F(AMMFormsTest, ScreenPlacesTheMixersButtonsByNumberAndMode)
{
    auto* form = new cAMMForm(*mForm, mForm);
    mForm->AddChildForm(form);
    form->show();
    SettleAll();
    EXPECT_EQ(form->objectName(), QStringLiteral("AMMForm"));
    ASSERT_NE(form->InputAssignForm(), nullptr) << "made with the screen, before any press";
    EXPECT_FALSE(form->IsInputAssignShown());
    // Its strips and drop areas come as it first shows: nobody sees them before.
    EXPECT_EQ(form->InputAssignForm()->DropWidget(0), nullptr);
    EXPECT_TRUE(form->InputAssignForm()->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(form->size(), QSize(770, 502));

    // The screen wears the AMM skin: panels and logos are pictures, the mixers' switches their sets.
    cAMMImages* images = cAMMImages::Instance();
    ASSERT_NE(images, nullptr);
    for (const char* name : {"TopPanel", "NOMLogo", "VintraLogo", "BottomPanel", "ChannelControlsHolder",
                             "OverviewPanelNOM1AMMs", "OverviewPanelVintra4AMMs"}) {
        auto* picture = form->findChild<cImageWidget*>(QString::fromLatin1(name));
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_FALSE(picture->Pixmap().isNull()) << name;
    }
    EXPECT_EQ(form->findChild<cImageWidget*>(QStringLiteral("ChannelControlsHolder"))->ScaleMode(),
              cImageWidget::SCALE_MODE_NONE);
    EXPECT_EQ(form->BypassSwitch(0)->SwitchImages(), images->GetGlobalBypassSwitch());
    EXPECT_EQ(form->BestMicOnSwitch(3)->SwitchImages(), images->GetBestMicOnSwitch());
    // The pictures carry their words: a label of the switch's own would be written over them.
    for (cSwitchWidget* skinned : {form->BypassSwitch(0), form->BestMicOnSwitch(0), form->SetupSwitch()})
        EXPECT_TRUE(skinned->GetLabelText().isEmpty()) << skinned->objectName().toStdString();

    const struct
    {
        UBYTE mNumber;
        std::vector<int> mHolderX;
        int mFirstColumnX;
        int mPanel;
    } cases[] = {{4, {33, 225, 416, 606}, 10, 2}, {2, {129, 511}, 12, 1}, {1, {320}, 14, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mNumber));
        Manager()->SetNumberOfAMMs(c.mNumber);
        form->NumberOfAMMsChanged(c.mNumber);
        for (int amm = 0; amm < 4; ++amm) {
            const bool used = amm < int(c.mHolderX.size());
            EXPECT_EQ(form->Holder(amm)->isVisibleTo(form), used) << amm;
            if (used)
                EXPECT_EQ(form->Holder(amm)->x(), c.mHolderX[size_t(amm)]) << amm;
        }
        EXPECT_EQ(form->OverviewColumn(0)->x(), c.mFirstColumnX);
        for (int panel = 0; panel < cAMMForm::kNumberOfModePanels; ++panel)
            EXPECT_EQ(form->ModePanel(panel)->isVisibleTo(form), panel == c.mPanel + (form->ModeSwitch()->GetIsOn() ? 0 : 3))
                << panel;
    }

    for (UBYTE mode : {UBYTE(1), UBYTE(0)}) {
        form->ModeSwitch()->SetState(mode);
        form->NOMModeChanged(mode);
        EXPECT_EQ(form->NOMLogo()->isVisibleTo(form), mode != 0);
        EXPECT_EQ(form->VintraLogo()->isVisibleTo(form), mode == 0);
        EXPECT_EQ(form->BestMicOnSwitch(0)->isVisibleTo(form), mode != 0);
        EXPECT_EQ(form->BypassSwitch(0)->x(), mode != 0 ? 0 : 34);
    }

    // A group press leaves the setup view and shows that group's indexes.
    form->SetupSwitch()->SetState(1);
    form->OverViewWidgetPressed(5);
    EXPECT_FALSE(form->SetupSwitch()->GetIsOn());
    EXPECT_EQ(form->ChannelIndexOfStrip(0), 40);

    // The assignment popup covers the whole screen, and tells the window so both ways.
    Dialog().mFullScreenPopups.clear();
    form->InputAssignPressed();
    EXPECT_TRUE(form->IsInputAssignShown());
    ASSERT_NE(form->InputAssignForm()->DropWidget(0), nullptr) << "whole as it first shows";
    EXPECT_TRUE(form->InputAssignForm()->DropWidget(0)->isVisibleTo(form->InputAssignForm()));
    EXPECT_EQ(form->InputAssignForm()->InputTabs()->isVisibleTo(form->InputAssignForm()), true);
    EXPECT_EQ(Dialog().mFullScreenPopups, QList<bool>{true});
    form->InputAssignForm()->CloseSwitchPressed();
    EXPECT_FALSE(form->IsInputAssignShown());
    EXPECT_EQ(Dialog().mFullScreenPopups, (QList<bool>{true, false}));
    SavePicture(form, "amm-screen");
}

// On a scaled screen every piece is scaled once: the panels keep their one-pixel margins round the
// form, and the strips and the mixers' switches, which scale their own insides, are not scaled again.
TEST_F(AMMFormsTest, AScaledScreenScalesEveryPieceOnce)
{
    cScreenScaling::SetScalingFactor(1.5);
    const std::unique_ptr<void, void (*)(void*)> unscale(&mForm, [](void*) { cScreenScaling::SetScalingFactor(1.0); });
    auto* form = new cAMMForm(*mForm, mForm);
    mForm->AddChildForm(form);
    form->show();
    SettleAll();
    ASSERT_EQ(form->size(), QSize(1155, 753));
    Manager()->SetNumberOfAMMs(1);
    form->NumberOfAMMsChanged(1);
    const struct
    {
        const char* mName;
        QRect mGeometry;
    } panels[] = {{"TopPanel", QRect(1, 1, 1153, 75)},
                  {"OverviewPanel", QRect(1, 77, 1153, 223)},
                  {"BottomPanel", QRect(1, 300, 1153, 452)}};
    for (const auto& panel : panels) {
        QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(panel.mName));
        ASSERT_NE(widget, nullptr) << panel.mName;
        EXPECT_EQ(widget->geometry(), panel.mGeometry) << panel.mName;
    }
    EXPECT_EQ(form->SetupSwitch()->geometry(), cQRVScreenScaling::GetScaledGeometry(658, 10, 100, 30));
    EXPECT_EQ(form->Strip(7)->geometry(), QRect(1009, 4, 141, 444));
    EXPECT_EQ(form->Holder(0)->geometry(), QRect(480, 177, 193, 34)) << "sized as a holder wherever it sits";
    EXPECT_EQ(form->BypassSwitch(0)->size(), QSize(90, 34));
    EXPECT_EQ(form->BestMicOnSwitch(0)->geometry(), QRect(117, 0, 76, 34));
    EXPECT_EQ(form->OverviewColumn(0)->pos(), QPoint(21, 25));
    SavePicture(form, "amm-screen-scaled");
}

// The setup view in place of the strips: the two mode buttons hand the mode over, the NOM and
// chair panels go in Vintra mode, and every shared setting reaches the rack and comes back.
TEST_F(AMMFormsTest, SetupViewDrivesTheSharedSettingsBothWays)
{
    auto* form = new cAMMForm(*mForm, mForm);
    mForm->AddChildForm(form);
    form->show();
    form->SetupSwitch()->SetState(1);
    form->SetupState();
    cAMMSetupForm* setup = form->SetupForm();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(WaitFor([] { return true; }));
    EXPECT_TRUE(setup->isVisibleTo(form));
    EXPECT_FALSE(form->ChannelControlsHolder()->isVisibleTo(form));
    EXPECT_EQ(setup->geometry(), QRect(0, 3, 769, 298));
    EXPECT_TRUE(setup->NOMButton()->GetLabelText().isEmpty()) << "the NOM picture carries its word";
    EXPECT_EQ(setup->NOMAttenuationList()->Count(), 3);

    if (!setup->NOMButton()->GetIsOn())
        Touch(setup->VintraButton());
    ASSERT_TRUE(WaitFor([&] { return setup->NOMButton()->GetIsOn() && RackSetting(0x1186, false) == 1; }));
    EXPECT_FALSE(setup->VintraButton()->GetIsOn());
    EXPECT_TRUE(setup->ChairPanel()->isVisibleTo(setup));
    EXPECT_TRUE(setup->NOMSettingsPanel()->isVisibleTo(setup));
    SavePicture(form, "amm-setup-nom");

    // Pressing the lit NOM button hands the mode to Vintra, which hides the NOM-only panels.
    Touch(setup->NOMButton());
    EXPECT_TRUE(WaitFor([] { return RackSetting(0x1186, false) == 0; })) << "the rack stayed in NOM mode";
    EXPECT_FALSE(setup->NOMButton()->GetIsOn());
    EXPECT_TRUE(setup->VintraButton()->GetIsOn());
    EXPECT_FALSE(setup->ChairPanel()->isVisibleTo(setup));
    EXPECT_FALSE(setup->NOMSettingsPanel()->isVisibleTo(setup));
    SavePicture(form, "amm-setup-vintra");
    // And the lit Vintra button hands it back.
    Touch(setup->VintraButton());
    EXPECT_TRUE(WaitFor([] { return RackSetting(0x1186, false) == 1; })) << "the rack stayed in Vintra mode";
    EXPECT_TRUE(setup->NOMButton()->GetIsOn());
    EXPECT_TRUE(setup->ChairPanel()->isVisibleTo(setup));

    // "6 dB" is index 2.
    setup->NOMAttenuationList()->SetCurrentIndex(2);
    EXPECT_TRUE(WaitFor([] { return RackSetting(0x1105, false) == 2; })) << "the attenuation did not reach the rack";
    SendToRack(0x1105, 1, false);
    EXPECT_TRUE(WaitFor([&] { return setup->NOMAttenuationList()->GetListbox()->GetSelectedIndex() == 1; }))
        << "the list did not follow the rack";

    // The filter fields and the graph's bands follow the rack, and a drag on a field reaches it.
    const struct
    {
        UWORD mParameter;
        cAMMValueWidget* mField;
        UBYTE mBand;
        UWORD mFromRack;
    } filters[] = {{0x1187, setup->HPFField(), 0, 20000}, {0x1188, setup->LPFField(), 1, 40000}};
    for (const auto& f : filters) {
        SCOPED_TRACE(f.mParameter);
        SendToRack(f.mParameter, f.mFromRack, true);
        EXPECT_TRUE(WaitFor([&] { return setup->Graph()->GetGraphFreq(f.mBand) == f.mFromRack; }))
            << "the graph's band did not follow the rack: " << setup->Graph()->GetGraphFreq(f.mBand);
        const float shown = f.mField->CurrentPosition();
        EXPECT_GT(shown, 0.0F);
        EXPECT_LT(shown, 1.0F);
        f.mField->BeginGesture(QPoint(0, 0));
        f.mField->UpdateGesture(QPoint(27, 0));
        f.mField->EndGesture(QPoint(27, 0));
        EXPECT_TRUE(WaitFor([&] { return RackSetting(f.mParameter, true) > f.mFromRack; }))
            << "the drag did not reach the rack: " << RackSetting(f.mParameter, true);
        EXPECT_TRUE(WaitFor([&] { return setup->Graph()->GetGraphFreq(f.mBand) > f.mFromRack; }))
            << "the graph's band did not follow the field";
    }

    // A user without "AMM Setup" finds the whole view blocked.
    EXPECT_FALSE(setup->PermissionBlock()->IsBlocking());
    tUserPermissions permissions = AllPermissions();
    permissions[45] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    EXPECT_TRUE(setup->PermissionBlock()->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    SettleAll();
    EXPECT_FALSE(setup->PermissionBlock()->IsBlocking());

    form->SetupSwitch()->SetState(0);
    form->SetupState();
    EXPECT_FALSE(setup->isVisibleTo(form));
    EXPECT_TRUE(form->ChannelControlsHolder()->isVisibleTo(form));
}

} // namespace
