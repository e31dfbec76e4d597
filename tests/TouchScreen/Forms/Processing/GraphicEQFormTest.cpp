#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/FaderStyles.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQFreqResponseGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Processing/SelectorFormTest.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TestUserLogin.h"

#include <QPainter>
#include <QPixmap>

#include <atomic>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kSelectorBand = 0x106E;
constexpr UWORD kSelectorBypass = 0x108A;
constexpr UWORD kSelectorType = 0x108B;
constexpr UWORD kRackBand = 0x1021;
constexpr UWORD kPlusSixDb = 0x8600;
constexpr const char* kFlipSwitch = "Control Surface GEQ Fader Flip Switch";

// The GEQ tab as the processing screen makes it, on the suite's system.
class cGraphicEQFormFixture : public cSelectorFormSuiteTest
{
protected:
    cGraphicEQForm* Make()
    {
        auto* form = new cGraphicEQForm(cControlData(this->mRecord), this->mForm);
        this->mForm->AddChildForm(form);
        form->show();
        this->Settle();
        return form;
    }
    // What the group's own GEQ on the rack holds for a band.
    UWORD RackBand(UBYTE group, UBYTE band)
    {
        const cChannel* channel = this->Channel(CST_MONO_GROUP, group);
        if (channel == nullptr)
            return 0;
        char name[64];
        std::snprintf(name, sizeof name, "Graphic EQ, Mix Channel %02d - Intermediate", channel->GetMixNumber() + 1);
        const std::vector<UBYTE> bytes = this->RackParameter(name, UWORD(kRackBand + band));
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    static void MoveFader(cFaderWidget* fader, UWORD value)
    {
        // The driver reads the position on the syscall thread's tick, under the lock.
        cMessagesPollLocker lock;
        fader->SetCurrentPos(float(value - 0x7400) / float(0x8C00 - 0x7400));
    }
};

// The cases change the selector's values, which each gives back (a band a fader moves or the type
// the list picks is kept before it changes), and what the suite's fixture puts back. A case that
// listens to the surface's fader flip switch gets the surface's faders back from the GEQ's bands,
// and the switch without its listener, before the fixture selects the channel it began on.
class GraphicEQFormTest : public cGraphicEQFormFixture
{
protected:
    ~GraphicEQFormTest() override
    {
        if (mFlipProbe == nullptr)
            return;
        {
            cMessagesPollLocker lock;
            CreateAssignmentsUtility(kFlipSwitch, PARAMETER_BASE, mFlipProbe->GetName(), PARAMETER_BASE, false, 1, 0);
        }
        Settle();
        cMessagesPollLocker lock;
        delete mFlipProbe;
        SelectorSurface().GetBankSwitcherManager()->CancelFlipFaderGEQ();
    }

    void MoveBand(cGraphicEQForm* form, int band, UWORD value)
    {
        KeepRackParameter(kSelector, UWORD(kSelectorBand + band));
        MoveFader(form->GetFaderBlock()->Fader(band), value);
    }
    // An object that hears what the surface's fader flip switch sends.
    cRecordingNetObject& ProbeTheFlipSwitch()
    {
        {
            cMessagesPollLocker lock;
            mFlipProbe = new cRecordingNetObject("Flip Probe", 1);
            CreateAssignmentsUtility(kFlipSwitch, PARAMETER_BASE, mFlipProbe->GetName(), PARAMETER_BASE, false, 0, 0);
        }
        Settle();
        return *mFlipProbe;
    }

private:
    cRecordingNetObject* mFlipProbe = nullptr;
};

TEST_F(GraphicEQFormTest, FaderFiveEditsGroupOnesFifthBand)
{
    SelectChannel(CST_MONO_GROUP, 0);
    cGraphicEQForm* form = Make();
    EXPECT_EQ(form->objectName(), QStringLiteral("GraphicEQForm"));
    EXPECT_EQ(form->size(), QSize(790, 560));
    const cBindingTable* table = form->GetBindings();
    ASSERT_NE(table, nullptr);
    int bound = 0;
    for (int row = 0; row < table->GetRowCount(); ++row)
        bound += table->IsRowBound(row) ? 1 : 0;
    EXPECT_GE(bound, cGraphicEQForm::kBands + 7) << "every fader, switch, list and graph driver";

    cFaderWidget* fader = form->GetFaderBlock()->Fader(4);
    ASSERT_NE(fader, nullptr);
    EXPECT_STREQ(form->GetFaderBlock()->GetBandFaderNetObjectName(4), "Processing GEQ Widget Fader 05");
    ASSERT_NE(RackBand(0, 4), kPlusSixDb);
    MoveBand(form, 4, kPlusSixDb);
    Settle();
    EXPECT_EQ(SelectorWord(UWORD(kSelectorBand + 4)), kPlusSixDb);
    EXPECT_EQ(RackBand(0, 4), kPlusSixDb);
    EXPECT_NE(SelectorWord(UWORD(kSelectorBand + 3)), kPlusSixDb) << "only the fifth band";

    // Bypassed on the rack: the In switch goes out and unlit, the faders and graph bypassed.
    RackSetsByte(kSelectorBypass, 1);
    EXPECT_EQ(form->GetInOutSwitch()->DisplayedState(), 0);
    EXPECT_GT(form->GetFaderBlock()->GetBypassApplications(), 0);
    EXPECT_TRUE(form->GetResponseGraph()->IsBypassed());
    RackSetsByte(kSelectorBypass, 0);
    EXPECT_NE(form->GetInOutSwitch()->DisplayedState(), 0);
}

// Each type in the list, and from the rack, gives all 28 faders its skin.
TEST_F(GraphicEQFormTest, TheGEQTypeGivesTheFadersTheirSkin)
{
    SelectChannel(CST_MONO_GROUP, 0);
    cGraphicEQForm* form = Make();
    cListSelectionWidget* list = form->GetTypeList();
    ASSERT_EQ(list->GetListbox()->Count(), 4);
    // The open list's rows read in the touch screen's list fonts: the types not chosen white, not
    // in the grey of an entry that cannot be chosen.
    const sListboxFontStyles* rows = cTouchScreenFontManager::GetListboxStyles();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(list->GetListbox()->NormalFontStyle(), rows->Normal);
    EXPECT_EQ(list->GetListbox()->SelectedFontStyle(), rows->Selected);
    EXPECT_EQ(list->GetListbox()->InactiveFontStyle(), rows->Inactive);

    KeepRackParameter(kSelector, kSelectorType);
    list->SetCurrentIndex(3);
    Settle();
    EXPECT_EQ(SelectorByte(kSelectorType), 3) << "Hybrid";
    Settle();
    EXPECT_EQ(form->GetFaderBlock()->GetFaderKey(), QStringLiteral("BAD_SCIENCE_FADER"));
    for (int band = 0; band < cGraphicEQForm::kBands; ++band) {
        const auto* skin = dynamic_cast<const cFaderStyles*>(form->GetFaderBlock()->Fader(band)->FaderImageData());
        ASSERT_NE(skin, nullptr) << band;
        EXPECT_EQ(skin->Style(), QStringLiteral("BAD_SCIENCE_FADER")) << band;
    }

    const struct
    {
        UBYTE mType;
        const char* mSkin;
    } cases[] = {{1, "BRUSHED_ALU_FADER"}, {2, "MINORITY_REPORT_FADER"}, {0, "BACK_IN_BLACK_FADER"},
                 {3, "BAD_SCIENCE_FADER"}};
    for (const auto& c : cases) {
        RackSetsByte(kSelectorType, c.mType);
        EXPECT_EQ(form->GetFaderBlock()->GetFaderKey(), QString::fromLatin1(c.mSkin)) << int(c.mType);
        EXPECT_EQ(list->CurrentIndex(), int(c.mType));
    }
    // A type past the table from a live unit: traced once, by the skin look-up, the list reads
    // "Unknown", the faders take Constant-Q's skin, and nothing is written back until the person
    // picks a type.
    cRecordingEventLogger log;
    RackSetsByte(kSelectorType, 6);
    Settle();
    EXPECT_EQ(log.CountErrors("UnhandledGEQType"), 1);
    EXPECT_EQ(log.CountErrors("UnhandledGEQType 6"), 1);
    EXPECT_EQ(form->GetFaderBlock()->GetFaderKey(), QStringLiteral("BACK_IN_BLACK_FADER"));
    EXPECT_EQ(list->GetListbox()->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetListbox()->GetSelectedItemDescription(), QStringLiteral("Unknown"));
    Settle();
    EXPECT_EQ(SelectorByte(kSelectorType), 6) << "the live unit's setting is not rewritten";
    list->SetCurrentIndex(1);
    Settle();
    EXPECT_EQ(SelectorByte(kSelectorType), 1) << "the person's pick goes out";
}

TEST_F(GraphicEQFormTest, FaderFlipPressesTheSurfacesSwitchAndDoesNotLatch)
{
    SelectChannel(CST_MONO_GROUP, 0);
    cGraphicEQForm* form = Make();
    cSwitchWidget* flip = form->GetFaderFlipSwitch();
    EXPECT_TRUE(flip->IsMomentary());
    const cRecordingNetObject& probe = ProbeTheFlipSwitch();
    const QPoint centre = flip->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, flip->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(flip, &press);
    Settle();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, flip->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(flip, &release);
    Settle();
    EXPECT_FALSE(flip->GetIsOn()) << "momentary";
    const std::vector<cKVNetMessage> heard = probe.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_GE(heard.size(), 2u) << "the surface's switch went down and up";
    EXPECT_EQ(heard[heard.size() - 2].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(heard.back().GetDataBufferUBYTE(0), 0);
}

TEST_F(GraphicEQFormTest, TheFormFollowsMixChannelsWithTheirPermissions)
{
    cGraphicEQForm* form = Make();
    const struct
    {
        eChannelStripType mType;
        int mPermission;
    } cases[] = {{CST_MONO_GROUP, 12}, {CST_MONO_AUX, 19}, {CST_MAIN, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mType));
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        SelectChannel(c.mType, 0);
        ASSERT_EQ(form->GetChannel(), Channel(c.mType, 0));
        EXPECT_EQ(int(form->GetPermissionBlock()->GetPermission()), c.mPermission);
        EXPECT_FALSE(form->GetPermissionBlock()->IsBlocking());
        TakePermission(c.mPermission);
        EXPECT_TRUE(form->GetPermissionBlock()->IsBlocking());
    }
    SelectChannel(CST_INPUT, 0);
    EXPECT_EQ(form->GetChannel(), Channel(CST_MAIN, 0)) << "an input has no GEQ";
}

// The output meter is linked once, for every channel: a change between a mono and a stereo
// channel keeps it reading the repeater's two output points.
TEST_F(GraphicEQFormTest, TheOutputMeterStaysLinkedAcrossStereoChanges)
{
    cGraphicEQForm* form = Make();
    cStereoReadyMeterDriverWrapper* meter = form->GetOutputMeterDriver();
    ASSERT_NE(meter, nullptr);
    for (const eChannelStripType type : {CST_MONO_GROUP, CST_MAIN, CST_MONO_GROUP}) {
        SCOPED_TRACE(int(type));
        SelectChannel(type, 0);
        ASSERT_EQ(form->GetChannel(), Channel(type, 0));
        EXPECT_EQ(meter->IsStereo(), Channel(type, 0)->IsStereo());
        EXPECT_TRUE(meter->IsLeftLinked());
        EXPECT_TRUE(meter->IsRightLinked());
        EXPECT_EQ(meter->LeftParameter(), 0x1CCF);
        EXPECT_EQ(meter->RightParameter(), 0x1CD0);
    }
    EXPECT_TRUE(Channel(CST_MAIN, 0)->IsStereo()) << "the case crosses a stereo channel";
}

// Types arrive on the syscall thread while the GUI thread paints: the restyle waits for the GUI.
TEST_F(GraphicEQFormTest, TypesFromTheSyscallThreadRestyleOnTheGUIThread)
{
    SelectChannel(CST_MONO_GROUP, 0);
    cGraphicEQForm* form = Make();
    KeepRackParameter(kSelector, kSelectorType);
    cNetObject* driver = form;
    EXPECT_TRUE(QByteArray(driver->GetName()).endsWith("GEQ Form Type Driver")) << driver->GetName();
    std::atomic<bool> done{false};
    std::thread syscall([&] {
        for (int i = 0; i < 200; ++i) {
            cKVNetMessage message(1);
            message.mMethod = PARAMETER_BASE;
            message.SetDataBufferUBYTE(UBYTE(i % 4), 0);
            cMessagesPollLocker lock;
            driver->EntrypointMessage(message);
        }
        cKVNetMessage last(1);
        last.mMethod = PARAMETER_BASE;
        last.SetDataBufferUBYTE(2, 0);
        cMessagesPollLocker lock;
        driver->EntrypointMessage(last);
        done = true;
    });
    QPixmap canvas(form->size());
    while (!done.load()) {
        form->render(&canvas);
        QCoreApplication::processEvents();
    }
    syscall.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetFaderBlock()->GetFaderKey(), QStringLiteral("MINORITY_REPORT_FADER"));
}

// The tab in each skin, for a person to look at.
TEST_F(GraphicEQFormTest, Pictures)
{
    SelectChannel(CST_MONO_GROUP, 0);
    cGraphicEQForm* form = Make();
    MoveBand(form, 4, kPlusSixDb);
    MoveBand(form, 20, 0x7A00);
    Settle();
    static const char* const names[] = {"geq-tab-constant-q", "geq-tab-proportional-q", "geq-tab-digi-geq",
                                        "geq-tab-hybrid"};
    for (UBYTE type = 0; type < 4; ++type) {
        RackSetsByte(kSelectorType, type);
        Settle();
        SavePicture(&mDialog, names[type]);
    }
}

} // namespace
