#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/MeterStripRows.h"
#include "TouchScreen/Forms/Metering/MeterStripStyle.h"
#include "TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"
#include "TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"
#include "TouchScreen/Forms/Metering/StripMeteringPage.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRowLabels.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSources = "Global Metering Sources";

struct sRowShape
{
    int mRows = 0;
    int mStrips = 0;
    int mGaps = 0;
};

sRowShape ShapeOf(const cStripLayoutManager* layout)
{
    sRowShape shape;
    for (const cStripLayoutRow* row : layout->GetRows()) {
        if (row->IsEmpty())
            continue;
        ++shape.mRows;
        for (const cChannelStripWidget* strip : row->GetStrips()) {
            if (strip == nullptr)
                continue;
            if (strip->IsFixedWidthSpacer())
                ++shape.mGaps;
            else
                ++shape.mStrips;
        }
    }
    return shape;
}

// The meter pages in a form of the test's own, on the offline rack; every case puts the rack's
// metering source points back to their defaults.
class MeterPagesTest : public cOfflineFormSuiteTest
{
protected:
    MeterPagesTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
    }
    ~MeterPagesTest() override
    {
        ToRack(cMeteringSourceSelectMenu::kInputSourceParam, 5);
        ToRack(cMeteringSourceSelectMenu::kMixSourceParam, 15);
    }
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static void ToRack(UWORD parameter, UBYTE value)
    {
        const cNetObject* sources = RackObject(kSources);
        ASSERT_NE(sources, nullptr);
        PostToObject(System().Rack().System(), *sources, parameter, {value});
        SettleAll();
    }
    static int RackByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSources, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    template <class tPage>
    tPage* Page()
    {
        auto* page = new tPage(cControlData(mRecord), mForm);
        mForm->AddChildForm(page);
        page->show();
        SettleAll();
        return page;
    }
    // Opens the page's setup menu and closes it again; the selector it holds.
    static cMeteringSourceSelectMenu* OpenSourceMenu(cStripMeteringPage* page)
    {
        auto* menu = dynamic_cast<cFormContextMenu*>(page->GetContextMenu());
        if (menu == nullptr || !(menu->Open() || menu->RequestOpen()))
            return nullptr;
        SettleAll();
        menu->ForceClose();
        SettleAll();
        return page->GetSourceSelectMenu();
    }
    // What a press on a row of a drop-down list does.
    static void Choose(cListSelectionWidget* list, int row)
    {
        list->GetListbox()->SetSelectedIndex(row);
        Q_EMIT list->GetListbox()->SelectedItemChanged(true);
        SettleAll();
    }
};

// A page is made on its tab's first selection, belongs to the screen as a child form and is shown
// in the screen's pane.
TEST_F(MeterPagesTest, APageFirstShownIsAChildFormOfTheScreenInItsPane)
{
    auto* screen = new cParentMeteringForm(cControlData(mRecord), mForm);
    mForm->AddChildForm(screen);
    screen->show();
    SettleAll();
    for (const auto page : {cParentMeteringForm::PAGE_INPUTS, cParentMeteringForm::PAGE_FX}) {
        SCOPED_TRACE(int(page));
        if (page != cParentMeteringForm::PAGE_INPUTS)
            screen->GetTabWidget()->RequestTabChange(screen->GetTab(page));
        SettleAll();
        cFormBase* shown = screen->GetPage(page);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(screen->ChildForms().contains(shown));
        EXPECT_EQ(shown->parentWidget(), screen->GetTabWidget()->GetPane()->GetContentsParent());
        EXPECT_EQ(screen->GetTab(page)->GetLinkedObject(), static_cast<cTabLinkedObject*>(shown));
    }
    // Every opaque meter bar of the strips takes the green background, from the page's one sheet.
    int opaque = 0;
    for (cBasicMeterWidget* bar : screen->GetPage(cParentMeteringForm::PAGE_INPUTS)->findChildren<cBasicMeterWidget*>()) {
        if (!bar->testAttribute(Qt::WA_OpaquePaintEvent))
            continue;
        ++opaque;
        EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(50, 250, 50));
    }
    EXPECT_GT(opaque, 0);
}

TEST_F(MeterPagesTest, TheScreenBuildsEachPageOnceOnItsFirstTab)
{
    auto* screen = new cParentMeteringForm(cControlData(mRecord), mForm);
    mForm->AddChildForm(screen);
    screen->show();
    SettleAll();
    EXPECT_EQ(screen->BuiltPageCount(), 1);
    cFormBase* inputs = screen->GetPage(cParentMeteringForm::PAGE_INPUTS);
    ASSERT_NE(inputs, nullptr);

    cTabWidget* pane = screen->GetTabWidget();
    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_FX));
    SettleAll();
    cFormBase* fx = screen->GetPage(cParentMeteringForm::PAGE_FX);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->objectName(), QStringLiteral("FXMeteringForm"));
    EXPECT_EQ(screen->ActiveChild(), fx);
    EXPECT_FALSE(inputs->isVisible());

    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_INPUTS));
    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_FX));
    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_RTA));
    SettleAll();
    EXPECT_EQ(screen->GetPage(cParentMeteringForm::PAGE_INPUTS), inputs);
    EXPECT_EQ(screen->GetPage(cParentMeteringForm::PAGE_FX), fx);
    ASSERT_NE(screen->GetPage(cParentMeteringForm::PAGE_RTA), nullptr);
    EXPECT_EQ(screen->ActiveChild(), screen->GetPage(cParentMeteringForm::PAGE_RTA));
    EXPECT_EQ(screen->BuiltPageCount(), 3) << "each tab after its first builds nothing";
    EXPECT_EQ(screen->GetPage(cParentMeteringForm::PAGE_MIX), nullptr);

    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_USER_3));
    SettleAll();
    auto* user3 = qobject_cast<cCustomMeteringForm*>(screen->GetPage(cParentMeteringForm::PAGE_USER_3));
    ASSERT_NE(user3, nullptr);
    EXPECT_EQ(user3->GetIndex(), 2);
    EXPECT_TRUE(user3->GetFullParentName(0, 0).startsWith(QStringLiteral("Metering Screen")));
    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_INPUTS));
    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_USER_3));
    SettleAll();
    EXPECT_EQ(screen->GetPage(cParentMeteringForm::PAGE_USER_3), user3);
    EXPECT_EQ(screen->BuiltPageCount(), 4);
    EXPECT_EQ(screen->GetPage(cParentMeteringForm::PAGE_USER_1), nullptr);
}

// 24 strips to a row, two blocks of 12; a row is 255 high and the layout at least 400.
TEST_F(MeterPagesTest, InputsMakeRowsOf24WithAGapAfterTheTwelfth)
{
    const QList<cChannel*> all = Holder().GetChannelManager()->GetVisibleInputChannels();
    ASSERT_EQ(all.size(), 128);
    const struct
    {
        int mInputs;
        sRowShape mShape;
        int mHeight;
    } cases[] = {
        {24, {1, 24, 1}, 400},
        {25, {2, 25, 1}, 510},
        {128, {6, 128, 5}, 1530},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mInputs);
        cStripLayoutManager layout(false, MeterStripRows::kInputSlotsPerRow, 0, true, false, false, false);
        EXPECT_EQ(MeterStripRows::AddInputStrips(&layout, all.mid(0, c.mInputs), cControlData(mRecord), nullptr),
                  c.mInputs);
        const sRowShape shape = ShapeOf(&layout);
        EXPECT_EQ(shape.mRows, c.mShape.mRows);
        EXPECT_EQ(shape.mStrips, c.mShape.mStrips);
        EXPECT_EQ(shape.mGaps, c.mShape.mGaps);
        EXPECT_EQ(layout.height(), c.mHeight);
        EXPECT_EQ(layout.width(), 747);
        const QList<cChannelStripWidget*>& first = layout.GetRows().first()->GetStrips();
        ASSERT_GT(first.size(), 12);
        EXPECT_TRUE(first[12]->IsFixedWidthSpacer()) << "the gap stands after the 12th strip";
        EXPECT_EQ(first[12]->width(), 4);
        EXPECT_EQ(first[11]->objectName(), QStringLiteral("ChannelStrip11"));
    }
}

// The offline mixer has 10 mono groups, 10 mono auxes and a main: a 27-pixel gap wherever the
// strip type changes, none before the first strip, and the gaps take no number.
TEST_F(MeterPagesTest, MixStripsAreGroupedByStripType)
{
    const QList<cChannel*> mixes = MeterStripRows::MixMeterChannels(*Holder().GetChannelManager());
    ASSERT_EQ(mixes.size(), 21);
    cStripLayoutManager layout(false, MeterStripRows::kStripsPerRow, 0, true, false, false, false);
    EXPECT_EQ(MeterStripRows::AddMixStrips(&layout, mixes, cControlData(mRecord), nullptr), 23);
    const sRowShape shape = ShapeOf(&layout);
    EXPECT_EQ(shape.mRows, 1);
    EXPECT_EQ(shape.mStrips, 21);
    EXPECT_EQ(shape.mGaps, 2);
    const QList<cChannelStripWidget*>& row = layout.GetRows().first()->GetStrips();
    ASSERT_GE(row.size(), 23);
    const struct
    {
        int mSlot;
        eChannelStripType mType;
    } slots[] = {{0, CST_MONO_GROUP}, {9, CST_MONO_GROUP}, {10, CST_NONE}, {11, CST_MONO_AUX},
                 {20, CST_MONO_AUX},  {21, CST_NONE},      {22, CST_MAIN}};
    for (const auto& s : slots) {
        SCOPED_TRACE(s.mSlot);
        cChannelStripWidget* strip = row[s.mSlot];
        EXPECT_EQ(strip->IsFixedWidthSpacer(), s.mType == CST_NONE);
        if (s.mType != CST_NONE)
            EXPECT_EQ(strip->GetChannel()->GetChannelStripKey().mChannelStripType, s.mType);
        else
            EXPECT_EQ(strip->width(), 27);
    }
    EXPECT_EQ(row[22]->objectName(), QStringLiteral("ChannelStrip20"));
    EXPECT_EQ(layout.height(), 400);

    cStripLayoutManager empty(false, MeterStripRows::kStripsPerRow, 0, true, false, false, false);
    EXPECT_EQ(MeterStripRows::AddMixStrips(&empty, {}, cControlData(mRecord), nullptr), 0);
    EXPECT_TRUE(empty.IsEveryRowEmpty());
}

// The offline mixer has no FX sends: the returns take the first row. A strip is kept while its
// unit is patched elsewhere, hidden, and shows again at once.
TEST_F(MeterPagesTest, AnFXStripShowsOnlyWhileItsUnitIsShort)
{
    auto* fx = Page<cFXMeteringForm>();
    ASSERT_TRUE(Holder().GetChannelManager()->GetVisibleFXSendChannels().isEmpty());
    EXPECT_TRUE(fx->GetSendStrips().isEmpty());
    ASSERT_EQ(fx->GetReturnStrips().size(), Holder().GetChannelManager()->GetVisibleFXReturnChannels().size());
    ASSERT_FALSE(fx->GetReturnStrips().isEmpty());
    cChannelStripWithMeters* fxReturn = fx->GetReturnStrips().first();
    EXPECT_EQ(fx->GetStripLayoutManager()->GetRows().first()->GetStrips().value(0), fxReturn);
    EXPECT_TRUE(fxReturn->objectName().startsWith(QStringLiteral("FXReturnChannelStrip0")));
    EXPECT_EQ(fxReturn->GetMainMeterWidth(), 23);

    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(0);
    ASSERT_NE(unit, nullptr);
    const bool wasShort = unit->IsFXReturnShort();
    EXPECT_EQ(fxReturn->isVisible(), wasShort);
    Q_EMIT unit->FXReturnIsShort(false);
    EXPECT_FALSE(fxReturn->isVisible());
    Q_EMIT unit->FXSendIsShort(true);
    EXPECT_FALSE(fxReturn->isVisible()) << "a return follows its unit's return side only";
    Q_EMIT unit->FXReturnIsShort(true);
    EXPECT_TRUE(fxReturn->isVisible());
    EXPECT_EQ(fx->GetReturnStrips().first(), fxReturn) << "no rebuild";
    EXPECT_EQ(fx->RebuildCount(), 0);
    SavePicture(fx, "FXMeteringForm");
    Q_EMIT unit->FXReturnIsShort(wasShort);
    Q_EMIT unit->FXSendIsShort(unit->IsFXSendShort());
}

// Every meter page draws its strips in the one shared look of strips with meters, made on first
// use: the default strip without outline, free in height, short type name over the number and the
// name written upwards. The FX page takes a copy 40 wide.
TEST_F(MeterPagesTest, TheInputMixAndFXStripsShareTheLookOfStripsWithMeters)
{
    const sChannelStripWidgetStyle& shared = MeterStripStyle();
    ASSERT_EQ(&shared, cChannelStripWidgetStyles::mChannelStripWithMetersChannelStripWidgetStyle.get());
    const sChannelStripWidgetStyle plain;
    EXPECT_FALSE(shared.mOutlined);
    EXPECT_FALSE(shared.mFixedHeight);
    EXPECT_TRUE(shared.mShowTypeShortName);
    EXPECT_TRUE(shared.mTwoLineLabel);
    EXPECT_EQ(shared.mNameOrientation, Qt::Vertical);
    const auto sameLook = [&](const sChannelStripWidgetStyle& style, int width) {
        return style.mOutlined == shared.mOutlined && style.mFixedHeight == shared.mFixedHeight
               && style.mShowTypeShortName == shared.mShowTypeShortName && style.mTwoLineLabel == shared.mTwoLineLabel
               && style.mNameOrientation == shared.mNameOrientation && style.mMinimumWidth == width
               && style.mLabelWidth == plain.mLabelWidth && style.mNameLength == plain.mNameLength
               && style.mHeight == plain.mHeight;
    };

    auto* inputs = Page<cInputMeteringForm>();
    auto* mix = Page<cMixMeteringForm>();
    auto* fx = Page<cFXMeteringForm>();
    const struct
    {
        const char* mPage;
        const cChannelStripWidget* mStrip;
        int mWidth;
    } strips[] = {
        {"input", inputs->GetStripLayoutManager()->GetRows().first()->GetStrips().value(0), plain.mMinimumWidth},
        {"mix", mix->GetStripLayoutManager()->GetRows().first()->GetStrips().value(0), plain.mMinimumWidth},
        {"FX", fx->GetReturnStrips().value(0), cQRVScreenScaling::GetScaledGeometry(0, 0, 40, 0).width()},
    };
    for (const auto& strip : strips) {
        ASSERT_NE(strip.mStrip, nullptr) << strip.mPage;
        EXPECT_TRUE(sameLook(strip.mStrip->GetStyle(), strip.mWidth)) << strip.mPage;
    }
    EXPECT_EQ(&MeterStripStyle(), &shared) << "made once";
}

TEST_F(MeterPagesTest, TheMixPageShowsNoFXSend)
{
    auto* mix = Page<cMixMeteringForm>();
    int strips = 0;
    for (const cStripLayoutRow* row : mix->GetStripLayoutManager()->GetRows())
        for (cChannelStripWidget* strip : row->GetStrips())
            if (strip != nullptr && strip->GetChannel() != nullptr) {
                EXPECT_FALSE(strip->GetChannel()->IsFXSend());
                ++strips;
            }
    EXPECT_EQ(strips, 21);
    EXPECT_EQ(mix->GetSourcePointDisplay()->GetText(), QStringLiteral("Post Fader"));
    SavePicture(mix, "MixMeteringForm");
}

// The two rows in view come with the page; each row below, whole, with the scroll that first
// shows it, its meters at the source point the page follows by then.
TEST_F(MeterPagesTest, TheInputRowsBelowTheViewComeWithTheScrollThatShowsThem)
{
    auto* inputs = Page<cInputMeteringForm>();
    cStripLayoutManager* layout = inputs->GetStripLayoutManager();
    QScrollBar* bar = inputs->GetScrollArea()->verticalScrollBar();
    const struct
    {
        int mScroll;
        sRowShape mShape;
    } steps[] = {
        {0, {2, 48, 2}},
        {MeterStripRows::kRowHeight, {3, 72, 3}},
        {MeterStripRows::kRowHeight + 2, {3, 72, 3}},
        {bar->maximum(), {6, 128, 5}},
        {0, {6, 128, 5}},
    };
    EXPECT_FALSE(layout->GetRows().last()->AreMeterLabelsShown()) << "a row still empty shows no marks";
    ToRack(cMeteringSourceSelectMenu::kInputSourceParam, 3);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mScroll);
        bar->setValue(step.mScroll);
        SettleAll();
        const sRowShape shape = ShapeOf(layout);
        EXPECT_EQ(shape.mRows, step.mShape.mRows);
        EXPECT_EQ(shape.mStrips, step.mShape.mStrips);
        EXPECT_EQ(shape.mGaps, step.mShape.mGaps);
        EXPECT_EQ(layout->height(), 1530) << "the scroll bar spans every row from the start";
        if (step.mScroll == MeterStripRows::kRowHeight)
            SavePicture(inputs, "InputMeteringFormScrolled");
    }
    EXPECT_FALSE(inputs->HasStripsBelowView());
    const QList<cChannelStripWidget*>& third = layout->GetRows().at(2)->GetStrips();
    ASSERT_GT(third.size(), 12);
    EXPECT_EQ(third[0]->objectName(), QStringLiteral("ChannelStrip48"));
    EXPECT_TRUE(third[12]->IsFixedWidthSpacer());
    EXPECT_TRUE(third[0]->isVisible());
    ASSERT_NE(layout->GetRows().at(2)->GetLeftLabels(), nullptr);
    EXPECT_TRUE(layout->GetRows().at(2)->GetLeftLabels()->isVisible()) << "the marks came with the row's strips";
    auto* last = qobject_cast<cChannelStripWithMeters*>(layout->GetRows().last()->GetStrips().last());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->objectName(), QStringLiteral("ChannelStrip127"));
    EXPECT_EQ(last->GetMainMeterPoint().mMeterType, 3u);
}

TEST_F(MeterPagesTest, EachPageRebuildsOnItsOwnConfigurationOnly)
{
    auto* inputs = Page<cInputMeteringForm>();
    auto* mix = Page<cMixMeteringForm>();
    auto* fx = Page<cFXMeteringForm>();
    const sRowShape before = ShapeOf(inputs->GetStripLayoutManager());
    EXPECT_EQ(before.mRows, 2) << "the rows in view";
    cMeteringSourceSelectMenu* selector = OpenSourceMenu(inputs);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(inputs->GetStripLayoutManager()->height(), 1530);

    Q_EMIT Holder().MixerConfigurationChanged(false);
    SettleAll();
    EXPECT_EQ(inputs->RebuildCount(), 0);
    EXPECT_EQ(mix->RebuildCount(), 1);
    EXPECT_EQ(fx->RebuildCount(), 1);
    ASSERT_NE(mix->GetStripLayoutManager(), nullptr);
    EXPECT_FALSE(mix->GetStripLayoutManager()->IsEveryRowEmpty());

    Q_EMIT Holder().InputConfigurationChanged();
    SettleAll();
    EXPECT_EQ(inputs->RebuildCount(), 1);
    EXPECT_EQ(mix->RebuildCount(), 1);
    EXPECT_EQ(fx->RebuildCount(), 1);
    EXPECT_EQ(ShapeOf(inputs->GetStripLayoutManager()).mStrips, before.mStrips);
    EXPECT_TRUE(inputs->HasStripsBelowView()) << "the rebuilt rows below wait for a scroll again";
    EXPECT_EQ(inputs->GetSourceSelectMenu(), selector) << "the menu stays";
    EXPECT_EQ(selector->objectName(), QStringLiteral("InputMeteringSourceSelectMenu"));
}

// A configuration change that leaves the page's strips as they are keeps them. One that pairs the
// first two inputs makes the pair's strip again, shown at once with its second meter, and keeps
// every other strip, one place on; the old strips, hidden and out of the layout, have given their
// meters' names to the new one and are deleted in an event of their own.
TEST_F(MeterPagesTest, ARebuildKeepsUnchangedStripsAndMakesChangedOnesAgain)
{
    auto* inputs = Page<cInputMeteringForm>();
    cFlickableScrollArea* oldArea = inputs->GetScrollArea();
    Q_EMIT Holder().InputConfigurationChanged();
    EXPECT_EQ(inputs->GetScrollArea(), oldArea) << "nothing changed for the page";
    EXPECT_EQ(inputs->StripBuildCount(), 1);
    EXPECT_EQ(inputs->RebuildCount(), 1);

    const auto firstStrip = [inputs] {
        return qobject_cast<cChannelStripWithMeters*>(
            inputs->GetStripLayoutManager()->GetRows().first()->GetStrips().first());
    };
    QPointer<cChannelStripWithMeters> oldFirst = firstStrip();
    ASSERT_FALSE(oldFirst.isNull());
    ASSERT_NE(oldFirst->GetMainMeterDriver(), nullptr);
    ASSERT_NE(oldFirst->GetMainMeter()->RightMeter(), nullptr);
    EXPECT_FALSE(oldFirst->GetMainMeter()->RightMeter()->isVisibleTo(inputs)) << "mono";
    const QString meterName = oldFirst->GetMainMeterDriver()->GetLeftAudioObjectName();
    ASSERT_FALSE(meterName.isEmpty());

    const QList<cChannel*> channels = Holder().GetChannelManager()->GetVisibleInputChannels();
    ASSERT_GE(channels.size(), 2);
    const auto stripAt = [inputs](int row, int index) {
        return qobject_cast<cChannelStripWithMeters*>(
            inputs->GetStripLayoutManager()->GetRows().at(row)->GetStrips().at(index));
    };
    const QImage opened = inputs->grab().toImage();
    QPointer<cChannelStripWithMeters> third = stripAt(0, 2);
    QPointer<cChannelStripWithMeters> secondRowFirst = stripAt(1, 0);
    ASSERT_FALSE(third.isNull());
    ASSERT_FALSE(secondRowFirst.isNull());
    const QString thirdMeter = third->GetMainMeterDriver()->GetLeftAudioObjectName();
    channels[0]->SetStereo(true, true);
    channels[1]->SetStereo(true, false);
    Q_EMIT Holder().InputConfigurationChanged();
    EXPECT_EQ(inputs->StripBuildCount(), 2);
    EXPECT_EQ(inputs->GetScrollArea(), oldArea) << "the area and its rows stay";
    EXPECT_EQ(stripAt(0, 1), third.data()) << "kept, one place on";
    EXPECT_EQ(third->objectName(), QStringLiteral("ChannelStrip1"));
    EXPECT_EQ(third->GetMainMeterDriver()->GetLeftAudioObjectName(), thirdMeter);
    EXPECT_TRUE(third->GetMainMeterDriver()->IsLeftLinked());
    ASSERT_FALSE(secondRowFirst.isNull());
    EXPECT_EQ(secondRowFirst->parentWidget(), inputs->GetStripLayoutManager()->GetRows().at(0))
        << "up into the first row";
    EXPECT_EQ(ShapeOf(inputs->GetStripLayoutManager()).mStrips, 48) << "the rows in view full again";
    EXPECT_TRUE(inputs->GetStripLayoutManager()->GetRows().at(0)->GetStrips().at(12)->IsFixedWidthSpacer());
    ASSERT_FALSE(oldFirst.isNull()) << "deleted later";
    EXPECT_FALSE(oldFirst->isVisibleTo(inputs));
    EXPECT_EQ(oldFirst->GetMainMeterDriver(), nullptr);
    EXPECT_EQ(oldFirst->GetCompGRMeterDriver(), nullptr);
    cChannelStripWithMeters* newFirst = firstStrip();
    ASSERT_NE(newFirst, nullptr);
    ASSERT_NE(newFirst->GetMainMeterDriver(), nullptr);
    EXPECT_EQ(newFirst->GetMainMeterDriver()->GetLeftAudioObjectName(), meterName) << "the name taken over";
    EXPECT_TRUE(newFirst->GetMainMeterDriver()->IsLeftLinked());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldFirst.isNull());
    SettleAll();
    EXPECT_TRUE(newFirst->isVisibleTo(inputs));
    ASSERT_NE(newFirst->GetMainMeter()->RightMeter(), nullptr);
    EXPECT_TRUE(newFirst->GetMainMeter()->RightMeter()->isVisibleTo(inputs)) << "the pair's second meter";
    const auto secondChannel = [inputs] {
        return inputs->GetStripLayoutManager()->GetRows().first()->GetStrips().at(1)->GetChannel();
    };
    EXPECT_EQ(secondChannel(), channels[2]) << "the pair is one strip";
    SavePicture(inputs, "InputMeteringFormPaired");

    channels[0]->SetStereo(false, true);
    channels[1]->SetStereo(false, true);
    Q_EMIT Holder().InputConfigurationChanged();
    SettleAll();
    EXPECT_EQ(inputs->StripBuildCount(), 3);
    EXPECT_EQ(secondChannel(), channels[1]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettleAll();
    EXPECT_TRUE(inputs->grab().toImage() == opened) << "parted again, the page looks as it opened";
}

// A page's selector is made when its setup menu first opens, showing the point the rack chose
// before. Each menu changes its own kind on the rack and follows the other kind, disabled.
TEST_F(MeterPagesTest, TheSourcePointMenusSetTheRackAndFollowIt)
{
    auto* inputs = Page<cInputMeteringForm>();
    auto* mix = Page<cMixMeteringForm>();
    EXPECT_EQ(inputs->GetSourceSelectMenu(), nullptr) << "nobody has seen it yet";
    EXPECT_EQ(mix->GetSourceSelectMenu(), nullptr);
    ToRack(cMeteringSourceSelectMenu::kInputSourceParam, 3);
    cMeteringSourceSelectMenu* inputMenu = OpenSourceMenu(inputs);
    cMeteringSourceSelectMenu* mixMenu = OpenSourceMenu(mix);
    ASSERT_NE(inputMenu, nullptr);
    ASSERT_NE(mixMenu, nullptr);
    EXPECT_EQ(OpenSourceMenu(inputs), inputMenu) << "made once";
    EXPECT_EQ(inputMenu->GetInputSelector()->GetSelectedItemText(), QStringLiteral("Post Gate/PEQ"))
        << "the point the rack chose before the menu was made";
    auto* inputOptions = dynamic_cast<cFormContextMenu*>(inputs->GetContextMenu());
    ASSERT_NE(inputOptions, nullptr);
    EXPECT_EQ(inputMenu->parentWidget(), static_cast<QWidget*>(inputOptions->mMenuPanel));
    ToRack(cMeteringSourceSelectMenu::kInputSourceParam, 5);
    EXPECT_EQ(mixMenu->objectName(), QStringLiteral("MixMeteringSourceSelectMenu"));
    EXPECT_TRUE(inputMenu->GetInputSelector()->isEnabled());
    EXPECT_FALSE(inputMenu->GetMixSelector()->isEnabled());
    EXPECT_FALSE(mixMenu->GetInputSelector()->isEnabled());
    EXPECT_TRUE(mixMenu->GetMixSelector()->isEnabled());
    EXPECT_EQ(inputMenu->GetInputSelector()->GetSelectedItemText(), QStringLiteral("Post Delay"))
        << "the rack's point arrives with the link";
    EXPECT_EQ(mixMenu->GetMixSelector()->GetSelectedItemText(), QStringLiteral("Post Fader"));

    Choose(inputMenu->GetInputSelector(), 0);
    EXPECT_EQ(RackByte(cMeteringSourceSelectMenu::kInputSourceParam), 2);
    Choose(inputMenu->GetInputSelector(), 3);
    EXPECT_EQ(RackByte(cMeteringSourceSelectMenu::kInputSourceParam), 5) << "Post Delay";
    Choose(mixMenu->GetMixSelector(), 1);
    EXPECT_EQ(RackByte(cMeteringSourceSelectMenu::kMixSourceParam), 16) << "Post Insert Return";
    EXPECT_EQ(inputMenu->GetMixSelector()->GetSelectedItemText(), QStringLiteral("Post Insert Return"))
        << "the input menu's disabled mix list follows";

    ToRack(cMeteringSourceSelectMenu::kInputSourceParam, 3);
    EXPECT_EQ(mixMenu->GetInputSelector()->GetSelectedItemText(), QStringLiteral("Post Gate/PEQ"));
    EXPECT_EQ(inputs->GetSourcePointDisplay()->GetText(), QStringLiteral("Post Gate/PEQ"));
    EXPECT_EQ(mix->GetSourcePointDisplay()->GetText(), QStringLiteral("Post Insert Return"));
    auto* strip = qobject_cast<cChannelStripWithMeters*>(
        inputs->GetStripLayoutManager()->GetRows().first()->GetStrips().first());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetMainMeterPoint().mMeterType, 3u) << "the strips' meters follow";

    // A point the list does not hold leaves the list; the display shows no text for it.
    ToRack(cMeteringSourceSelectMenu::kInputSourceParam, 9);
    EXPECT_EQ(inputMenu->GetInputSelector()->GetSelectedItemText(), QStringLiteral("Post Gate/PEQ"));
    EXPECT_EQ(inputs->GetSourcePointDisplay()->GetText(), QString());
    SavePicture(inputs, "InputMeteringForm");

    auto* menu = dynamic_cast<cFormContextMenu*>(inputs->GetContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mHelpTag, QStringLiteral("MeteringSourceSetup"));
    mix->hide();
    ASSERT_TRUE(menu->Open() || menu->RequestOpen());
    SettleAll();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(inputMenu->isVisible());
    SavePicture(&mDialog, "InputMeteringSourceOptions");
    menu->ForceClose();
    SettleAll();
}

// A show recall replaces the channels: a strip made from a channel that is gone is made again,
// even where the new channel took the deleted one's address or the slot is now empty.
TEST(StripSourceTest, AStripsChannelThatIsGoneNeverPassesForAnother)
{
    using sSource = cStripMeteringPage::sStripSource;
    // The replacement is made where the first channel was, as the allocator may.
    alignas(QObject) unsigned char place[sizeof(QObject)];
    QObject* channel = new (place) QObject;
    sSource builtFrom;
    builtFrom.mChannel = channel;
    builtFrom.mHasChannel = true;
    const sSource same = builtFrom;
    EXPECT_TRUE(same == builtFrom);
    channel->~QObject();
    EXPECT_FALSE(sSource() == builtFrom) << "an empty slot where the channel was";
    QObject* replacement = new (place) QObject;
    ASSERT_EQ(static_cast<void*>(replacement), static_cast<void*>(channel));
    sSource now;
    now.mChannel = replacement;
    now.mHasChannel = true;
    EXPECT_FALSE(now == builtFrom) << "another channel at the deleted one's address";
    replacement->~QObject();
}

} // namespace
