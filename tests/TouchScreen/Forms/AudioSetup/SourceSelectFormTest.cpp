#include "TouchScreen/Forms/Setup/Audio/SourceSelectForm.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectNameLevelPopup.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectPopup.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectStripDragSource.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <vector>

namespace {

constexpr const char* kRackSelector = "Source Select Controller %02d";
constexpr UWORD kSourcesParameter = 0x1000;
constexpr UWORD kOutputParameter = 0x1001;

QString RackName(int selector)
{
    return QString::asprintf(kRackSelector, selector + 1);
}

// The source selector form on the offline rack, in a holder of the suite's dialog. Every
// selector a case changes is emptied again on the rack when it ends.
class SourceSelectFormTest : public cOfflineFormSuiteTest
{
protected:
    ~SourceSelectFormTest() override
    {
        if (mSelect != nullptr) {
            for (int selector : mTouched) {
                for (int slot = 19; slot >= 0; --slot) {
                    if (Manager()->GetSourceChannelStripKey(UBYTE(selector), UBYTE(slot)).mChannelStripType != CST_NONE)
                        Manager()->SetSourceChannelStripKey(UBYTE(selector), UBYTE(slot), sChannelStripKey{}, true);
                    SettleAll();
                }
                Manager()->SetOutputChannelStripKey(UBYTE(selector), sChannelStripKey{});
            }
            SettleAll();
            delete mSelect;
        }
    }

    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static cSourceSelectorManager* Manager() { return Holder().GetSourceSelectorManager(); }

    cSourceSelectForm* MakeForm()
    {
        mSelect = new cSourceSelectForm(cControlData(mRecord), nullptr);
        mSelect->setParent(mForm);
        mSelect->setGeometry(0, 0, 770, 502);
        mForm->AddChildForm(mSelect);
        mSelect->SetFormHolder(mHolder);
        mSelect->show();
        mSelect->AboutToShowForm();
        SettleAll();
        return mSelect;
    }

    // The rack's source slots of a selector: (type, number) pairs.
    std::vector<std::pair<int, int>> RackSources(int selector)
    {
        const std::vector<UBYTE> bytes = RackParameter(RackName(selector).toLatin1().constData(), kSourcesParameter);
        std::vector<std::pair<int, int>> sources;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes[i] != 0)
                sources.emplace_back(bytes[i], bytes[i + 1]);
        }
        return sources;
    }

    cSourceSelectChannelStripDragSource* InputStrip(int index) const
    {
        const auto& sources = mSelect->GetInputFrames().at(index / 32)->GetSources();
        return qobject_cast<cSourceSelectChannelStripDragSource*>(sources.at(index % 32));
    }
    cSourceSelectDropReceiver* Slot(int index) const { return mSelect->GetDropWidget()->GetSlot(index); }

    // A drag the framework carries from the source to the widget under the finger.
    void Drag(cDragSource* source, QWidget* target, const char* picture = nullptr)
    {
        cDragAndDropFramework* framework = mSelect->GetFramework();
        framework->BeginDrag(source, source->mapToGlobal(source->rect().center()));
        cDraggableWidget* image = framework->GetDraggableWidget();
        ASSERT_NE(image, nullptr);
        // The finger starts over what it drags.
        framework->CheckHover(source->mapToGlobal(source->rect().center()));
        // The image goes where the finger takes it: centred on the target, or off every slot.
        const QPoint centre = target != nullptr ? framework->MapRectToBase(target).center() : QPoint(-2000, -2000);
        image->move(image->pos() + centre - image->ActiveGeometry().center());
        framework->CheckHover(target != nullptr ? target->mapToGlobal(target->rect().center()) : QPoint(-2000, -2000));
        auto* slotImage = qobject_cast<cSourceSelectDraggable*>(image);
        mDropIcon = slotImage != nullptr ? slotImage->GetShownIcon() : QStringLiteral("a strip");
        if (picture != nullptr)
            SavePicture(&mDialog, picture);
        framework->Drop();
        SettleAll();
    }
    void AddInput(int selector, int input)
    {
        mTouched.push_back(selector);
        Manager()->SetSourceChannelStripKey(UBYTE(selector), 19, sChannelStripKey{CST_INPUT, UBYTE(input)}, true);
        SettleAll();
    }

    cSourceSelectForm* mSelect = nullptr;
    std::vector<int> mTouched;
    // What the dragged slot's picture said just before the last drop.
    QString mDropIcon;
};

TEST_F(SourceSelectFormTest, ShowsStripPagesSelectorsAndTheCurrentOutput)
{
    MakeForm();
    EXPECT_EQ(mSelect->objectName(), QStringLiteral("SourceSelectForm"));
    EXPECT_EQ(mSelect->GetSelectorList()->GetListbox()->Count(), 20);
    EXPECT_EQ(mSelect->GetSelectorList()->GetListbox()->GetItemDescriptionAtIndex(0).left(3), QStringLiteral("1) "));
    EXPECT_EQ(mSelect->GetOutputSwitch()->GetLabelText(), Manager()->GetOutputDescription(0));

    // Pages of 32 strips in list order; a page's tab names its first and last channel.
    const QList<cChannel*> inputs = Holder().GetChannelManager()->GetVisibleInputChannels();
    const int pages = (inputs.size() + 31) / 32;
    ASSERT_EQ(mSelect->GetInputFrames().size(), pages);
    ASSERT_GT(pages, 0);
    EXPECT_EQ(mSelect->GetInputFrames().at(0)->GetSources().size(), std::min(32, int(inputs.size())));
    const QList<cChannel*> mixes = cSourceSelectForm::GetMixOutputChannels();
    for (cChannel* mix : mixes) {
        const eChannelStripType type = mix->GetChannelStripKey().mChannelStripType;
        EXPECT_TRUE(type == CST_MONO_GROUP || type == CST_STEREO_GROUP || type == CST_MONO_AUX ||
                    type == CST_STEREO_AUX || type == CST_MAIN)
            << type;
    }
    EXPECT_EQ(mSelect->GetMixFrames().size(), (mixes.size() + 31) / 32);
    SavePicture(&mDialog, "source-select-form");
}

TEST_F(SourceSelectFormTest, DraggedStripsReachTheRackAndSlotsSwapOrClear)
{
    MakeForm();
    mTouched.push_back(0);
    // A strip dropped on the last slot lands in the first empty one.
    Drag(InputStrip(2), Slot(7));
    EXPECT_EQ(RackSources(0), (std::vector<std::pair<int, int>>{{CST_INPUT, 2}}));
    EXPECT_EQ(Slot(0)->GetKey(), (sChannelStripKey{CST_INPUT, 2}));
    // A source already in the selector cannot be dragged again, and shows so in yellow.
    EXPECT_FALSE(InputStrip(2)->IsDraggable());
    EXPECT_EQ(InputStrip(2)->GetDisabledColour(), QColor(255, 255, 0, 160));
    Drag(InputStrip(5), Slot(1));
    ASSERT_EQ(RackSources(0), (std::vector<std::pair<int, int>>{{CST_INPUT, 2}, {CST_INPUT, 5}}));

    // The dragged slot's picture says what the drop will do: nothing over its own slot, a swap
    // over another, a clear over none.
    Drag(Slot(0), Slot(0));
    EXPECT_EQ(mDropIcon, QString());
    EXPECT_EQ(RackSources(0), (std::vector<std::pair<int, int>>{{CST_INPUT, 2}, {CST_INPUT, 5}}));
    Drag(Slot(0), Slot(1), "source-select-dragged-slot-swaps");
    EXPECT_EQ(mDropIcon, QStringLiteral("SWAP"));
    EXPECT_EQ(RackSources(0), (std::vector<std::pair<int, int>>{{CST_INPUT, 5}, {CST_INPUT, 2}}));
    Drag(Slot(0), nullptr);
    EXPECT_EQ(mDropIcon, QStringLiteral("DELETE_LIST"));
    EXPECT_EQ(RackSources(0), (std::vector<std::pair<int, int>>{{CST_INPUT, 2}}));
    EXPECT_TRUE(InputStrip(5)->IsDraggable());
    // An empty slot is no drag source.
    EXPECT_FALSE(Slot(5)->IsDraggable());
}

// A filled slot's tile shows its source's on level in a bar at its foot, as the rack holds it for
// the current selector; an empty slot shows none.
TEST_F(SourceSelectFormTest, SlotTilesShowTheSourcesOnLevel)
{
    MakeForm();
    AddInput(0, 3);
    AddInput(4, 7);
    cValueWidget* bar = Slot(0)->GetTile()->GetLevelBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisibleTo(Slot(0)));
    EXPECT_FALSE(Slot(1)->GetTile()->GetLevelBar()->isVisibleTo(Slot(1)));
    EXPECT_EQ(bar->geometry(), QRect(5, Slot(0)->height() - 9, Slot(0)->width() - 10, 6));
    EXPECT_FALSE(bar->GetTextDisplay()->isVisibleTo(bar)) << "the level is shown by the bar's length alone";
    EXPECT_FALSE(bar->GetUnitsTextDisplay()->isVisibleTo(bar));

    const cNetObject* rack = RackObject(RackName(0).toLatin1().constData());
    ASSERT_NE(rack, nullptr);
    // -20 dB, the lowest, then +10 dB, the highest.
    PostToObject(System().Rack().System(), *rack, 0x1002, WordBytes(0x6C00));
    SettleAll();
    EXPECT_NEAR(bar->CurrentPosition(), 0.0, 0.001);
    PostToObject(System().Rack().System(), *rack, 0x1002, WordBytes(0x8A00));
    SettleAll();
    EXPECT_NEAR(bar->CurrentPosition(), 1.0, 0.001);
    SavePicture(&mDialog, "source-select-slot-levels");

    // Another selector's slot 0 has its own level.
    const cNetObject* fifth = RackObject(RackName(4).toLatin1().constData());
    ASSERT_NE(fifth, nullptr);
    PostToObject(System().Rack().System(), *fifth, 0x1002, WordBytes(0x6C00));
    mSelect->GetSelectorList()->SetCurrentIndex(4);
    SettleAll();
    EXPECT_NEAR(Slot(0)->GetTile()->GetLevelBar()->CurrentPosition(), 0.0, 0.001);
    mSelect->GetSelectorList()->SetCurrentIndex(0);
    SettleAll();
    EXPECT_NEAR(Slot(0)->GetTile()->GetLevelBar()->CurrentPosition(), 1.0, 0.001);
}

TEST_F(SourceSelectFormTest, ChoosingAnotherSelectorRetargetsSlotsAndStrips)
{
    MakeForm();
    AddInput(3, 4);
    EXPECT_TRUE(InputStrip(4)->IsDraggable());
    mSelect->GetSelectorList()->SetCurrentIndex(3);
    SettleAll();
    ASSERT_EQ(mSelect->GetCurrentSourceSelector(), 3);
    EXPECT_EQ(Slot(0)->GetKey(), (sChannelStripKey{CST_INPUT, 4}));
    EXPECT_FALSE(InputStrip(4)->IsDraggable());
    EXPECT_FALSE(Slot(0)->GetTile()->GetUpperText().isEmpty());
    mSelect->GetSelectorList()->SetCurrentIndex(0);
    SettleAll();
}

TEST_F(SourceSelectFormTest, OutputPopupRefusesOutputsInUseAndAsksBeforeDroppingAuxSources)
{
    MakeForm();
    cSourceSelectPopup* popup = mSelect->GetOutputPopup();
    QList<cChannel*> auxes = Holder().GetChannelManager()->GetChannels(CST_MONO_AUX);
    if (auxes.size() < 2)
        GTEST_SKIP() << "the offline mixer has fewer than two mono auxes";
    // Selector 2 drives the first aux.
    mTouched.push_back(2);
    Manager()->SetOutputChannelStripKey(2, auxes.at(0)->GetChannelStripKey());
    SettleAll();

    Touch(mSelect->GetOutputSwitch());
    ASSERT_TRUE(popup->IsDisplaying());
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::TYPE_MONO_AUX);
    popup->ChannelTypeChanged(cSourceSelectPopup::TYPE_MONO_AUX);
    EXPECT_TRUE(popup->GetOutputList()->GetItemDescriptionAtIndex(0).endsWith(QStringLiteral(" - In use")));
    EXPECT_FALSE(popup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(popup->GetCancelButton()->isEnabled());

    // A matrix-less selector with an aux source turning to an aux output is asked about first.
    mTouched.push_back(0);
    Manager()->SetSourceChannelStripKey(0, 0, auxes.at(1)->GetChannelStripKey(), true);
    SettleAll();
    popup->GetOutputList()->SetIndex(1, true);
    ASSERT_TRUE(popup->GetApplyButton()->isEnabled());
    Touch(popup->GetApplyButton());
    ASSERT_NE(popup->GetMessage(), nullptr);
    EXPECT_EQ(popup->GetMessage()->Title(), QStringLiteral("Remove Channels"));
    EXPECT_EQ(Manager()->GetOutputChannelStripKey(0).mChannelStripType, CST_NONE);
    SavePicture(&mDialog, "source-select-output-popup-question");
    popup->PopupResult(popup->GetMessage(), POPUP_RESULT_NEGATIVE);
    EXPECT_EQ(popup->GetTypeList()->CurrentIndex(), cSourceSelectPopup::TYPE_UNASSIGNED);
    EXPECT_TRUE(popup->IsDisplaying());

    // A press outside the popup closes it without applying.
    popup->ExternalCloseRequest(QPoint(5, 5));
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(Manager()->GetOutputChannelStripKey(0).mChannelStripType, CST_NONE);
}

TEST_F(SourceSelectFormTest, OutputPopupAppliesAFreeOutputToTheRack)
{
    MakeForm();
    const QList<cChannel*> auxes = Holder().GetChannelManager()->GetChannels(CST_MONO_AUX);
    ASSERT_FALSE(auxes.isEmpty());
    cSourceSelectPopup* popup = mSelect->GetOutputPopup();
    mTouched.push_back(0);
    Touch(mSelect->GetOutputSwitch());
    ASSERT_TRUE(popup->IsDisplaying());
    // A type the mixer lacks says so instead of showing an empty list.
    const bool noMatrices = Holder().GetChannelManager()->GetChannels(CST_MONO_MATRIX).isEmpty();
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::TYPE_MONO_MATRIX);
    popup->ChannelTypeChanged(cSourceSelectPopup::TYPE_MONO_MATRIX);
    EXPECT_EQ(popup->GetNoChannelsText()->isVisibleTo(popup), noMatrices);
    EXPECT_EQ(popup->GetOutputList()->isVisibleTo(popup), !noMatrices);

    // The hardware controller reaches both lists through their drivers, named for this screen.
    ASSERT_NE(popup->GetTypeListDriver(), nullptr);
    ASSERT_NE(popup->GetOutputListDriver(), nullptr);
    EXPECT_NE(popup->GetOutputListDriver()->DeltaDriver(), nullptr) << "the channel list steps by deltas";
    const cNetObject* types = gRegistryRouter->FindObjectByName("Un Source Selector Select Type List");
    ASSERT_NE(types, nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Un Source Selector Select Channel List"), nullptr);
    PostToObject(System().Rack().System(), *types, PARAMETER_BASE, {UBYTE(cSourceSelectPopup::TYPE_STEREO_AUX)});
    SettleAll();
    EXPECT_EQ(popup->GetTypeList()->CurrentIndex(), int(cSourceSelectPopup::TYPE_STEREO_AUX));

    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::TYPE_MONO_AUX);
    popup->ChannelTypeChanged(cSourceSelectPopup::TYPE_MONO_AUX);
    SavePicture(&mDialog, "source-select-output-popup");
    ASSERT_TRUE(popup->GetApplyButton()->isEnabled());
    Touch(popup->GetApplyButton());
    SettleAll();
    EXPECT_FALSE(popup->IsDisplaying());
    const std::vector<UBYTE> output = RackParameter(RackName(0).toLatin1().constData(), kOutputParameter);
    ASSERT_GE(output.size(), 2u);
    EXPECT_EQ(output[0], CST_MONO_AUX);
    EXPECT_EQ(output[1], auxes.at(0)->GetChannelStripKey().mChannelStripTypeNumber);
    EXPECT_EQ(mSelect->GetOutputSwitch()->GetLabelText(), Manager()->GetOutputDescription(0));
    // With an aux output, aux and main strips are grey and cannot be dragged.
    for (cSourceSelectStripDragSourcesFrame* frame : mSelect->GetMixFrames()) {
        for (cChannelStripDragSource* source : frame->GetSources()) {
            auto* strip = qobject_cast<cSourceSelectChannelStripDragSource*>(source);
            const eChannelStripType type = strip->GetStripKey().mChannelStripType;
            if (type == CST_MONO_AUX || type == CST_STEREO_AUX || type == CST_MAIN) {
                EXPECT_FALSE(strip->IsDraggable());
                EXPECT_EQ(strip->GetDisabledColour(), QColor(150, 150, 150, 150));
            }
        }
    }
}

TEST_F(SourceSelectFormTest, SlotEditorWalksFilledSlotsAndSendsOnlyChanges)
{
    MakeForm();
    AddInput(0, 1);
    AddInput(0, 6);
    cSourceSelectNameLevelPopup* popup = mSelect->GetNameLevelPopup();
    // A tap on an empty slot opens nothing; a tap on a filled slot opens the editor on it.
    Touch(Slot(5));
    SettleAll();
    EXPECT_FALSE(popup->isVisible());
    Touch(Slot(0));
    SettleAll();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetCurrentSource(), 0);
    EXPECT_FALSE(popup->GetPrevButton()->isEnabled());
    EXPECT_TRUE(popup->GetNextButton()->isEnabled());
    EXPECT_TRUE(popup->GetOnLevel()->isEnabled());
    SavePicture(&mDialog, "source-select-name-level-popup");
    Touch(popup->GetNextButton());
    EXPECT_EQ(popup->GetCurrentSource(), 1);
    EXPECT_TRUE(popup->GetPrevButton()->isEnabled());
    EXPECT_FALSE(popup->GetNextButton()->isEnabled());

    const QString name = Manager()->GetSourceChannelName(0, 1);
    popup->ApplyName(QStringLiteral("Lectern Mic"));
    SettleAll();
    EXPECT_EQ(Manager()->GetSourceChannelName(0, 1), QStringLiteral("Lectern "));
    EXPECT_NE(Manager()->GetSourceChannelName(0, 1), name);
    // An empty slot takes nothing.
    popup->SetSourceToName(5);
    EXPECT_FALSE(popup->GetOnLevel()->isEnabled());
    const QString empty = Manager()->GetSourceChannelName(0, 5);
    popup->ApplyName(QStringLiteral("Nobody"));
    SettleAll();
    EXPECT_EQ(Manager()->GetSourceChannelName(0, 5), empty);
    popup->Close();
}

// Closing the type drop-down hands the output list to the screen's encoder only while there is
// a new output to apply; otherwise the encoder lets go of it.
TEST_F(SourceSelectFormTest, ClosingTheTypeListGivesTheEncoderTheOutputsOnlyWithAnOutputToApply)
{
    MakeForm();
    ASSERT_FALSE(Holder().GetChannelManager()->GetChannels(CST_MONO_AUX).isEmpty());
    // A popup of a screen whose controls the encoder may take.
    cControlData::cControlDataInternal record(nullptr, cControlData::CONTROL_FLAG_EXTERNAL_CONTROL,
                                              TOUCH_SCREEN_SETTINGS, nullptr);
    auto* popup = new cSourceSelectPopup(1, mSelect, cControlData(&record));
    popup->setParent(mSelect);
    popup->hide();
    popup->Display();
    ASSERT_TRUE(popup->IsDisplaying());
    QSignalSpy connects(popup->GetOutputList(), &cUserControl::ConnectionRequested);
    QSignalSpy disconnects(popup->GetOutputList(), &cUserControl::DisconnectionRequested);

    popup->GetTypeList()->DisplayStateChanged(true);
    popup->GetTypeList()->SetCurrentIndex(cSourceSelectPopup::TYPE_MONO_AUX);
    popup->ChannelTypeChanged(cSourceSelectPopup::TYPE_MONO_AUX);
    ASSERT_TRUE(popup->GetApplyButton()->isEnabled());
    popup->GetTypeList()->DisplayStateChanged(false);
    EXPECT_EQ(connects.count(), 1);

    // Back on the output it drives, nothing is left to apply.
    popup->CancelPressed();
    ASSERT_FALSE(popup->GetApplyButton()->isEnabled());
    const int released = disconnects.count();
    popup->GetTypeList()->DisplayStateChanged(true);
    popup->GetTypeList()->DisplayStateChanged(false);
    EXPECT_EQ(connects.count(), 1);
    EXPECT_GT(disconnects.count(), released);
    popup->Close();
    delete popup;
}

TEST_F(SourceSelectFormTest, ConfigurationChangesMidDragLeaveNothingDangling)
{
    MakeForm();
    mTouched.push_back(0);
    ASSERT_FALSE(mSelect->GetMixFrames().isEmpty());
    cTabWidget* oldInputs = mSelect->GetInputTabs();
    QPointer<cChannelStripDragSource> strip = mSelect->GetMixFrames().at(0)->GetSources().at(0);
    cDragAndDropFramework* framework = mSelect->GetFramework();
    framework->BeginDrag(strip, strip->mapToGlobal(strip->rect().center()));
    ASSERT_TRUE(framework->IsDragging());
    Touch(mSelect->GetOutputSwitch());
    ASSERT_TRUE(mSelect->GetOutputPopup()->IsDisplaying());

    // The mix pages are rebuilt under the drag and the open popup; the input pages stay.
    mSelect->MixerConfigurationChanged();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(strip.isNull());
    EXPECT_EQ(mSelect->GetInputTabs(), oldInputs);
    framework->CheckHover(Slot(0)->mapToGlobal(Slot(0)->rect().center()));
    framework->Drop();
    SettleAll();
    EXPECT_TRUE(RackSources(0).empty());
    EXPECT_FALSE(mSelect->GetMixFrames().isEmpty());
    mSelect->GetOutputPopup()->Close();
}

} // namespace
