#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXUnitForm.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The FX panels as the FX forms make them, on a form of the suite's own, on the offline rack
// and surface. Every case puts back the rack programs it loads.
class FXControlUnitsTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        cFXGUIFontManager::Init(1.0f);
        cFXImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    ~FXControlUnitsTest() override
    {
        delete mPanel.data();
        for (UBYTE n : mLoaded)
            Load(n, IFX_PROG_EMPTY_RACK);
    }

    static cFXUnit& Unit(UBYTE n) { return *Holder().GetFXRack()->GetFXUnit(n); }
    static QByteArray ManagerName(UBYTE n) { return QByteArray("FX Manager ") + QByteArray::number(n + 1).rightJustified(2, '0'); }
    static const cFXManagerNetObject* Manager(UBYTE n)
    {
        return dynamic_cast<const cFXManagerNetObject*>(RackObject(ManagerName(n).constData()));
    }
    // A change of a rack FX manager's parameter, as a link from elsewhere would make it.
    void SetOnRack(UBYTE n, UWORD method, UWORD value)
    {
        const cNetObject* target = RackObject(ManagerName(n).constData());
        ASSERT_NE(target, nullptr);
        cKVNetMessage message;
        message.SetLength(2);
        message.SetDataBufferUWORD(value, 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        SettleAll();
    }
    // A program recalled on the rack: a first-version status record with every value at its
    // lowest, which the rack limits into each slot's range.
    void Load(UBYTE n, eIFXDSPProgType program)
    {
        if (program != IFX_PROG_EMPTY_RACK)
            mLoaded.push_back(n);
        const cNetObject* target = RackObject(ManagerName(n).constData());
        ASSERT_NE(target, nullptr);
        QByteArray record(cFXManagerNetObject::kStatusRecordLength, '\0');
        record[0] = 1;
        record[1] = char(UWORD(program) >> 8);
        record[2] = char(UWORD(program) & 0xFF);
        cKVNetMessage message;
        message.SetLength(UWORD(record.size()));
        message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(record.constData()), record.size(), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = cFXManagerNetObject::kStatusRecordMethod;
        SyscallSendMessage(message);
        SettleAll();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    template <class tPanel>
    tPanel* Build(UBYTE n, cFormBase* parent = nullptr)
    {
        delete mPanel.data();
        mPanel = cFXForm::CreateFXControlUnit("FXForm", parent != nullptr ? parent : mForm, &Unit(n));
        SettleAll();
        return dynamic_cast<tPanel*>(mPanel.data());
    }

    cRecordingNetObject mProbe{"FX Panels Test Probe", 8};
    QPointer<cFXControlUnitBase> mPanel;
    std::vector<UBYTE> mLoaded;
};

TEST_F(FXControlUnitsTest, TheFactoryPicksThePanelByUnitType)
{
    struct sCase
    {
        eIFXDSPProgType mProgram;
        const char* mClass;
    };
    // Unit types 2, 6, 11, 13, 14, 28, 29 and 30 have no panel of their own.
    const sCase cases[] = {
        {IFX_PROG_EMPTY_RACK, "cNullFXControlUnit"},
        {IFX_PROG_ECHO, "cEchoControlUnit"},
        {IFX_PROG_TAPE_DELAY, "cTapeDelayControlUnit"},
        {IFX_PROG_TWO_TAP_DELAY, "cTestFXControlUnit"},
        {IFX_PROG_TREMOLO, "cTestFXControlUnit"},
        {IFX_PROG_GATED_RES, "cTestFXControlUnit"},
        {IFX_PROG_SPKR_MATRIX, "cTestFXControlUnit"},
        {IFX_PROG_FX_V3_RACK, "cTestFXControlUnit"},
        {IFX_PROG_OVERDRIVE, "cTestFXControlUnit"},
        {IFX_PROG_DISTORTION, "cTestFXControlUnit"},
        {IFX_PROG_CHANNEL_MODEL, "cTestFXControlUnit"},
    };
    for (const sCase& c : cases) {
        Load(0, c.mProgram);
        ASSERT_EQ(Unit(0).GetIFXDSPProgType(), c.mProgram);
        Build<cFXControlUnitBase>(0);
        ASSERT_FALSE(mPanel.isNull()) << c.mClass;
        EXPECT_STREQ(mPanel->metaObject()->className(), c.mClass) << int(c.mProgram);
        EXPECT_EQ(mPanel->GetFXUnitType(), Unit(0).GetSFXUnitType().mType) << int(c.mProgram);
        EXPECT_EQ(mPanel->size(), QSize(790, 272));
        // Every panel but the empty one lies under the FX "Parameters" overlay.
        auto* block = mPanel->findChild<cPermissionBlockingWidget*>();
        if (c.mProgram == IFX_PROG_EMPTY_RACK) {
            EXPECT_EQ(block, nullptr);
            EXPECT_EQ(mPanel->mHelpTag, QLatin1String("FXEmptyRack"));
        } else {
            ASSERT_NE(block, nullptr) << int(c.mProgram);
            EXPECT_EQ(block->GetPermission(), eUserPermissions(26));
        }
    }
    // Types outside the table have no maker: the factory falls back to the generic panel.
    EXPECT_EQ(cFXControlUnitFactory::Table().Find(36), nullptr);
    EXPECT_EQ(cFXControlUnitFactory::Table().Find(-1), nullptr);
    cFXControlUnitTable table;
    table.Add(36, cFXControlUnitTable::Make<cNullFXControlUnit>);
    table.Add(FX_UNIT_TYPE_ECHO, cFXControlUnitTable::Make<cEchoControlUnit>);
    table.Add(FX_UNIT_TYPE_ECHO, cFXControlUnitTable::Make<cNullFXControlUnit>);
    EXPECT_EQ(table.Find(36), nullptr);
    EXPECT_EQ(table.Find(FX_UNIT_TYPE_ECHO), cFXControlUnitTable::Make<cEchoControlUnit>) << "the first maker stays";
}

TEST_F(FXControlUnitsTest, TheEchoPanelSitsAtItsBaseRectanglesAndFollowsTheRack)
{
    Load(0, IFX_PROG_ECHO);
    auto* echo = Build<cEchoControlUnit>(0);
    ASSERT_NE(echo, nullptr);
    const QRect rotaries[] = {{139, 159, 50, 50}, {430, 159, 50, 50}, {298, 108, 60, 60}, {523, 159, 50, 50},
                              {430, 78, 50, 50},  {523, 78, 50, 50},  {616, 159, 50, 50}};
    for (int n = 0; n < cEchoControlUnit::kNumberOfRotaries; ++n)
        EXPECT_EQ(echo->GetRotary(n)->geometry(), rotaries[n]) << n;
    EXPECT_EQ(echo->GetReceivePointDisplay()->geometry(), QRect(586, 58, 122, 23));
    EXPECT_EQ(echo->GetLibraryScroller()->geometry(), QRect(586, 83, 122, 23));
    EXPECT_EQ(echo->GetNoiseSwitch()->geometry(), QRect(227, 138, 26, 66));
    EXPECT_EQ(echo->GetLED()->geometry(), QRect(236, 80, 15, 17));
    EXPECT_EQ(echo->GetVUFrame()->geometry(), QRect(104, 54, 126, 75));
    EXPECT_EQ(echo->GetNeedle()->geometry(), QRect(115, 77, 106, 47));
    // The needle lies over its frame.
    EXPECT_GT(echo->children().indexOf(echo->GetNeedle()), echo->children().indexOf(echo->GetVUFrame()));

    // Both meters read the unit's first FX meter, linked once set up.
    EXPECT_TRUE(echo->GetLEDDriver()->IsLinked());
    EXPECT_TRUE(echo->GetNeedleDriver()->IsLinked());
    EXPECT_EQ(echo->GetLEDDriver()->GetObjectName(), QLatin1String("Un FXForm Echo 1 Left Tap Meter"));
    EXPECT_EQ(echo->GetNeedleDriver()->GetObjectName(), QLatin1String("Un FXForm Echo 1 Right Tap Meter"));

    // Turning Input Gain sends its value to the rack.
    const cFXManagerNetObject* manager = Manager(0);
    ASSERT_NE(manager, nullptr);
    cUserControlDriverWrapper* gain = echo->GetDriver(0);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->GetControllerRangeLower(), 32528);
    EXPECT_EQ(gain->GetControllerRangeUpper(), 33008);
    const UWORD before = manager->GetStoredValue(0);
    echo->GetRotary(0)->SetCurrentPos(1.0f);
    SettleAll();
    EXPECT_EQ(manager->GetStoredValue(0), 33008);
    echo->GetRotary(0)->SetCurrentPos(0.0f);
    SettleAll();
    EXPECT_EQ(manager->GetStoredValue(0), 32528);
    SetOnRack(0, 0x1002, before);

    // Noise's two states are one parameter step apart; the rack moves the switch.
    SetOnRack(0, 0x1002 + cEchoControlUnit::kNoiseParameter, 32784);
    EXPECT_EQ(echo->GetNoiseSwitch()->GetCurrentState(), 1);
    SetOnRack(0, 0x1002 + cEchoControlUnit::kNoiseParameter, 32768);
    EXPECT_EQ(echo->GetNoiseSwitch()->GetCurrentState(), 0);
    // A value beyond the switch's states shows the last state, never past it.
    SetOnRack(0, 0x1002 + cEchoControlUnit::kNoiseParameter, 40000);
    EXPECT_EQ(echo->GetNoiseSwitch()->GetCurrentState(), 1);
    SetOnRack(0, 0x1002 + cEchoControlUnit::kNoiseParameter, 32768);
}

TEST_F(FXControlUnitsTest, PanelsNameTheirObjectsAfterScreenUnitAndType)
{
    // Unit 16 on the settings screen.
    auto* settings = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                            TOUCH_SCREEN_SETTINGS, nullptr);
    {
        cFormBase parent{cControlData(settings), mForm};
        const eIFXDSPProgType start = Unit(15).GetIFXDSPProgType();
        {
            cMessagesPollLocker lock;
            Unit(15).UpdateProgramType(IFX_PROG_ECHO);
        }
        auto* echo = Build<cEchoControlUnit>(15, &parent);
        ASSERT_NE(echo, nullptr);
        EXPECT_EQ(echo->GetNoiseSwitch()->objectName(), QLatin1String("Se FXForm Echo 16 ParamControl 8"));
        EXPECT_EQ(echo->GetRotary(0)->objectName(), QLatin1String("Se FXForm Echo 16 ParamControl 1"));
        EXPECT_EQ(echo->objectName(), QLatin1String("FXControlUnitBase:FXForm Echo:16"));
        EXPECT_EQ(cFXPanelBuilding::LibraryDriverName(echo), QByteArray("Se FXForm Echo Library Driver 16"));
        delete mPanel.data();
        cMessagesPollLocker lock;
        Unit(15).UpdateProgramType(start);
    }
    cControlData(settings).DestroyControlData();

    // A form made without a screen names its objects without a prefix, and without a blank.
    auto* none = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                        TOUCH_SCREEN_NONE, nullptr);
    {
        cFormBase parent{cControlData(none), mForm};
        Load(0, IFX_PROG_ECHO);
        auto* echo = Build<cEchoControlUnit>(0, &parent);
        ASSERT_NE(echo, nullptr);
        EXPECT_EQ(echo->GetLEDDriver()->GetObjectName(), QLatin1String("FXForm Echo 1 Left Tap Meter"));
        delete mPanel.data();
    }
    cControlData(none).DestroyControlData();

    // The paged panels keep the plain names.
    Load(2, IFX_PROG_TAPE_DELAY);
    auto* tape = Build<cTapeDelayControlUnit>(2);
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->GetValueWidget(5)->objectName(), QLatin1String("FXForm Tape Delay 3 ParamControl 6"));
    EXPECT_EQ(cFXPanelBuilding::LibraryDriverName(tape, false), QByteArray("FXForm Tape Delay Library Driver 3"));
    EXPECT_EQ(tape->GetMeterDriver(tape->GetOutputMeter(8))->GetObjectName(),
              QLatin1String("FXForm Tape Delay 3 Output Meter 8"));
    Load(2, IFX_PROG_TREMOLO);
    auto* generic = Build<cTestFXControlUnit>(2);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->GetMeterDriver(generic->GetTapLED(true))->GetObjectName(),
              QLatin1String("FXForm Tremelo FXUnit 3 Left Tap Led Meter"));
    EXPECT_EQ(generic->GetMeterDriver(generic->GetTapLED(false))->GetObjectName(),
              QLatin1String("FXForm Tremelo FXUnit 3 Right Tap LED Meter"));
}

TEST_F(FXControlUnitsTest, TheEchoLEDLightsFromMinusFifteenDecibels)
{
    Load(0, IFX_PROG_ECHO);
    auto* echo = Build<cEchoControlUnit>(0);
    ASSERT_NE(echo, nullptr);
    cMeterWidget* led = echo->GetLED();
    auto look = [led](SWORD level) {
        led->NewMeterValueLog(level, level);
        QImage image(led->size(), QImage::Format_ARGB32);
        led->render(&image);
        return image;
    };
    const QImage off = look(-12288);
    EXPECT_EQ(look(-3841), off);
    const QImage on = look(-3840);
    EXPECT_NE(on, off);
    EXPECT_EQ(look(0), on);
}

TEST_F(FXControlUnitsTest, TheTapeDelayPagesShowEverySlot)
{
    Load(0, IFX_PROG_TAPE_DELAY);
    auto* tape = Build<cTapeDelayControlUnit>(0);
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->GetVisiblePage(), 0);
    EXPECT_EQ(tape->GetNameLabel(0)->GetText(), QLatin1String("Input Gain"));
    for (int slot = 20; slot < 24; ++slot)
        EXPECT_EQ(tape->GetNameLabel(slot)->GetText(), QLatin1String("Null")) << slot;
    EXPECT_EQ(tape->GetNameLabel(31)->GetText(), QLatin1String("BPM/MS MODE"));
    for (int slot = 25; slot <= 30; ++slot)
        EXPECT_TRUE(tape->GetNameLabel(slot)->GetText().contains(QLatin1String("Note V"))) << slot;
    for (int slot = 0; slot < cFXPagedParameterControlUnit::kNumberOfSlots; ++slot) {
        EXPECT_EQ(tape->GetIndexLabel(slot)->GetText(), QStringLiteral("%1)").arg(slot + 1));
        EXPECT_EQ(tape->GetValueWidget(slot)->parentWidget(), tape->GetPage(slot / 24)) << slot;
        // The three delay times step finely; the rest are absolute.
        const bool fine = slot >= 1 && slot <= 6;
        EXPECT_EQ(tape->GetDriver(slot)->GetControllerType(), fine ? cUserControl::DELTA : cUserControl::LINEAR)
            << slot;
    }
    EXPECT_EQ(tape->GetValueWidget(7)->geometry(), QRect(118 + 50, 56 + 8, 91, 30));
    EXPECT_EQ(tape->GetNameLabel(7)->geometry(), QRect(118 + 50 - 11, 56 + 38, 114, 18));

    // The second page, then a rebuild: page 0 again.
    tape->GetPageGroup()->SetSelectedButtonIndex(1);
    EXPECT_EQ(tape->GetVisiblePage(), 1);
    tape = Build<cTapeDelayControlUnit>(0);
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->GetVisiblePage(), 0);
    tape->SetParamPageVisible(7);
    EXPECT_EQ(tape->GetVisiblePage(), 0) << "no page 7";
}

TEST_F(FXControlUnitsTest, TheGenericPanelWritesFixedSlotsAndFollowsItsProgram)
{
    Load(0, IFX_PROG_TREMOLO);
    auto* generic = Build<cTestFXControlUnit>(0);
    ASSERT_NE(generic, nullptr);
    // Cells 1) to 4), 11) and 12) hold the program's fixed values and are kept from the surface.
    EXPECT_EQ(Manager(0)->GetStoredValue(0), 0x8010);
    for (int slot = 0; slot < 14; ++slot) {
        const bool fixed = cFXProgramDefine::GetIFXParameter(IFX_PROG_TREMOLO, UWORD(slot)).mKind == IFX_SLOT_FIXED;
        EXPECT_EQ(fixed, slot <= 3 || slot == 10 || slot == 11) << slot;
        EXPECT_EQ(generic->GetValueWidget(slot)->IsExternalControlSuspended(), fixed) << slot;
    }

    // The test program's 48 slots all step finely.
    Load(0, IFX_PROG_FX_V3_RACK);
    generic = Build<cTestFXControlUnit>(0);
    ASSERT_NE(generic, nullptr);
    for (int slot = 0; slot < cFXPagedParameterControlUnit::kNumberOfSlots; ++slot)
        EXPECT_EQ(generic->GetDriver(slot)->GetControllerType(), cUserControl::DELTA) << slot;
}

TEST_F(FXControlUnitsTest, PanelPictures)
{
    struct sPicture
    {
        eIFXDSPProgType mProgram;
        int mPage;
        const char* mName;
    };
    const sPicture pictures[] = {
        {IFX_PROG_EMPTY_RACK, 0, "fx-panel-empty"},
        {IFX_PROG_ECHO, 0, "fx-panel-echo"},
        {IFX_PROG_TAPE_DELAY, 0, "fx-panel-tape-delay-page-1"},
        {IFX_PROG_TAPE_DELAY, 1, "fx-panel-tape-delay-page-2"},
        {IFX_PROG_TREMOLO, 0, "fx-panel-generic-tremolo"},
    };
    for (const sPicture& picture : pictures) {
        Load(0, picture.mProgram);
        Build<cFXControlUnitBase>(0);
        ASSERT_FALSE(mPanel.isNull());
        if (auto* paged = qobject_cast<cFXPagedParameterControlUnit*>(mPanel.data()))
            paged->GetPageGroup()->SetSelectedButtonIndex(UBYTE(picture.mPage));
        mPanel->show();
        SettleAll();
        SavePicture(mPanel.data(), picture.mName);
    }
}

// Every program on one unit under the FX unit tab, each panel built, reset or replaced as the
// type changes, with meter levels on their way to the panel when the tab goes; run under the
// address sanitizer this finds any driver, meter object or link left behind.
TEST_F(FXControlUnitsTest, EveryProgramOnOneUnitThenTheTabGoesWithMetersOnTheirWay)
{
    auto* tabs = new cTabWidget(mForm);
    tabs->hide();
    auto* tab = new cFXUnitForm(*mForm, tabs);
    tab->setParent(mForm);
    mForm->AddChildForm(tab);
    tab->show();
    SettleAll();
    for (int program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program) {
        Load(0, eIFXDSPProgType(program));
        cFXControlUnitBase* panel = tab->GetPanel(0);
        ASSERT_NE(panel, nullptr) << program;
        EXPECT_EQ(panel->GetFXUnitType(), Unit(0).GetSFXUnitType().mType) << program;
    }
    Load(0, IFX_PROG_ECHO);
    ASSERT_NE(dynamic_cast<cEchoControlUnit*>(tab->GetPanel(0)), nullptr);
    const QByteArray meterName = cFXPanelBuilding::TapMeterName(tab->GetPanel(0), true);
    const cNetObject* meter = gRegistryRouter->FindObjectByName(meterName.constData());
    ASSERT_NE(meter, nullptr);
    for (int n = 0; n < 8; ++n) {
        cKVNetMessage message;
        message.SetLength(3);
        message.SetDataBufferUWORD(UWORD(SWORD(-100 * n)), 0);
        message.SetDataBufferUBYTE(0, 2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = meter->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = 0x1000;
        SyscallSendMessage(message);
    }
    mForm->RemoveChildForm(tab);
    delete tab;
    delete tabs;
    SettleAll();
    EXPECT_EQ(gRegistryRouter->FindObjectByName(meterName.constData()), nullptr) << "the meter went with its panel";
}

} // namespace
