#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/RVXAFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriverQObjects.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManager.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXUnitForm.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXRackMessagesTest.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/PictureContrast.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

// The FX panels as the FX forms make them, on a form of the suite's own, on the offline rack
// and surface. Every case puts back the rack programs it loads.
class FXControlUnitsTest : public cFXRackMessagesTest
{
protected:
    FXControlUnitsTest()
        : cFXRackMessagesTest("FX Panels Test Probe")
    {
    }
    ~FXControlUnitsTest() override
    {
        if (mTapDelayStarted) {
            SetOnRack(0, 0x1002, mStart[0]);
            SetOnRack(0, 0x1003, mStart[1]);
        }
        delete mPanel.data();
        for (UBYTE n : mLoaded)
            Load(n, IFX_PROG_EMPTY_RACK);
    }

    static QByteArray ManagerName(UBYTE n) { return QByteArray("FX Manager ") + QByteArray::number(n + 1).rightJustified(2, '0'); }
    static const cFXManagerNetObject* Manager(UBYTE n)
    {
        return dynamic_cast<const cFXManagerNetObject*>(RackObject(ManagerName(n).constData()));
    }
    // A change of a rack FX manager's parameter, as a link from elsewhere would make it.
    void SetOnRack(UBYTE n, UWORD method, UWORD value)
    {
        const char payload[2] = {char(value >> 8), char(value & 0xFF)};
        ASSERT_TRUE(SendToRack(ManagerName(n).constData(), method, QByteArray(payload, 2)));
    }
    // A program recalled on the rack: a first-version status record with every value at its
    // lowest, which the rack limits into each slot's range.
    void Load(UBYTE n, eIFXDSPProgType program)
    {
        if (program != IFX_PROG_EMPTY_RACK)
            mLoaded.push_back(n);
        QByteArray record(cFXManagerNetObject::kStatusRecordLength, '\0');
        record[0] = 1;
        record[1] = char(UWORD(program) >> 8);
        record[2] = char(UWORD(program) & 0xFF);
        ASSERT_TRUE(SendToRack(ManagerName(n).constData(), cFXManagerNetObject::kStatusRecordMethod, record));
    }
    template <class tPanel>
    tPanel* Build(UBYTE n, cFormBase* parent = nullptr)
    {
        delete mPanel.data();
        mPanel = cFXForm::CreateFXControlUnit("FXForm", parent != nullptr ? parent : mForm, &Unit(n));
        SettleAll();
        return dynamic_cast<tPanel*>(mPanel.data());
    }

    // The stereo tap delay on unit 1, its delays put back at the end of the case.
    using tPanel = cStereoBeatDelayControlUnit;
    static constexpr long kT0 = 1'700'000'000L;
    template <class tDelay = tPanel>
    tDelay* StartTapDelay(eIFXDSPProgType program = IFX_PROG_BEAT_DELAY)
    {
        Load(0, program);
        mStart[0] = Manager(0)->GetStoredValue(0);
        mStart[1] = Manager(0)->GetStoredValue(1);
        mTapDelayStarted = true;
        return Build<tDelay>(0);
    }
    UWORD Delay(int side) const { return Manager(0)->GetStoredValue(UBYTE(side)); }
    static const cFXGlobalTapTempo* Global()
    {
        return dynamic_cast<const cFXGlobalTapTempo*>(RackObject("FX Global Tap Tempo"));
    }
    static bool Shown(QWidget* widget) { return !widget->isHidden(); }

    QPointer<cFXControlUnitBase> mPanel;
    std::vector<UBYTE> mLoaded;
    UWORD mStart[2] = {};
    bool mTapDelayStarted = false;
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
        {IFX_PROG_BEAT_DELAY, "cStereoBeatDelayControlUnit"},
        {IFX_PROG_BUCKET_BRIGADE, "cBucketBrigadeControlUnit"},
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

    // A form made without a screen has no prefix: the blank stays in front and the unknown screen
    // is reported.
    auto* none = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                        TOUCH_SCREEN_NONE, nullptr);
    {
        cFormBase parent{cControlData(none), mForm};
        Load(0, IFX_PROG_ECHO);
        cRecordingEventLogger log;
        auto* echo = Build<cEchoControlUnit>(0, &parent);
        ASSERT_NE(echo, nullptr);
        EXPECT_EQ(echo->GetLEDDriver()->GetObjectName(), QLatin1String(" FXForm Echo 1 Left Tap Meter"));
        EXPECT_EQ(echo->GetRotary(0)->objectName(), QLatin1String(" FXForm Echo 1 ParamControl 1"));
        EXPECT_GE(log.CountErrors("Unknown touchscreen type"), 1);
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

TEST_F(FXControlUnitsTest, AMeterIsLinkedOnlyOnceSetUp)
{
    Load(0, IFX_PROG_ECHO);
    auto* echo = Build<cEchoControlUnit>(0);
    ASSERT_NE(echo, nullptr);
    auto* early = new cMeterWidget(echo);
    cMeterWidgetDriverWrapper* refused =
        cFXPanelBuilding::LinkMeter(echo, early, "FXForm Early Meter", 31, 0, 0);
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->IsLinked()) << "refused before Init, with its trace";
    early->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 4608);
    refused->Link("Metering Repeater", 6054, 0);
    EXPECT_TRUE(refused->IsLinked());
    EXPECT_EQ(cFXPanelBuilding::LinkMeter(echo, nullptr, "FXForm No Meter", 31, 0, 0), nullptr);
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
        EXPECT_EQ(dynamic_cast<cUserControlCCDeltaDriverQObject*>(tape->GetDriver(slot)) != nullptr, fine) << slot;
        EXPECT_EQ(dynamic_cast<cUserControlCCDriverQObject*>(tape->GetDriver(slot)) != nullptr, !fine) << slot;
    }
    EXPECT_EQ(tape->GetValueWidget(7)->geometry(), QRect(118 + 50, 56 + 8, 91, 30));
    EXPECT_EQ(tape->GetNameLabel(7)->geometry(), QRect(118 + 50, 56 + 38, 91, 18));
    // A name that fits shows in the units font.
    EXPECT_EQ(tape->GetNameLabel(0)->FontStyle(), cFontManager::Instance()->mWhite9);

    // The second page, then a rebuild: page 0 again.
    tape->GetPageGroup()->SetSelectedButtonIndex(1);
    EXPECT_EQ(tape->GetVisiblePage(), 1);
    tape = Build<cTapeDelayControlUnit>(0);
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->GetVisiblePage(), 0);
    tape->SetParamPageVisible(7);
    EXPECT_EQ(tape->GetVisiblePage(), 0) << "no page 7";
}

// Every name of every program a paged panel shows is whole in its label: the speaker matrix's
// and the tape delay's longest ones in a smaller size of the units font, never below 6 points.
TEST_F(FXControlUnitsTest, ThePagedPanelsShowEveryNameWhole)
{
    for (eIFXDSPProgType program : {IFX_PROG_TAPE_DELAY, IFX_PROG_SPKR_MATRIX, IFX_PROG_FX_V3_RACK, IFX_PROG_TREMOLO}) {
        Load(0, program);
        auto* panel = Build<cFXPagedParameterControlUnit>(0);
        ASSERT_NE(panel, nullptr) << int(program);
        for (int slot = 0; slot < cFXPagedParameterControlUnit::kNumberOfSlots; ++slot) {
            const cTextDisplay* label = panel->GetNameLabel(slot);
            const QString name = cFXGUIIdentity::GetParameterNameAsQString(
                cFXProgramDefine::GetIFXParameter(ULONG(program), UWORD(slot)));
            EXPECT_EQ(label->GetText(), name) << int(program) << ", " << slot;
            EXPECT_EQ(label->ShownText(), name) << int(program) << ", " << slot;
            const QFont& font = label->FontStyle().mFont->mFont;
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(name), label->width()) << name.toStdString();
            EXPECT_GE(font.pointSizeF(), 6.0 * cFontManager::Instance()->mArial9.mFont.pointSizeF() / 9.0 - 0.01)
                << name.toStdString();
        }
    }
}

// The multiband compressor's link labels are whole in their places.
TEST_F(FXControlUnitsTest, TheMultibandLinkLabelsAreWhole)
{
    Load(0, IFX_PROG_MULTIBC_FOUR);
    Build<cFXControlUnitBase>(0);
    ASSERT_FALSE(mPanel.isNull());
    int labels = 0;
    for (const cTextDisplay* text : mPanel->findChildren<cTextDisplay*>()) {
        if (text->GetText() != QLatin1String("Link"))
            continue;
        ++labels;
        EXPECT_LE(QFontMetrics(text->FontStyle().mFont->mFont).horizontalAdvance(text->GetText()), text->width());
    }
    EXPECT_EQ(labels, 4);
}

TEST_F(FXControlUnitsTest, TheGenericPanelWritesFixedSlotsAndFollowsItsProgram)
{
    Load(0, IFX_PROG_TREMOLO);
    auto* generic = Build<cTestFXControlUnit>(0);
    ASSERT_NE(generic, nullptr);
    // Cells 1) to 4), 11) and 12) hold the program's fixed values and are kept from the surface.
    EXPECT_EQ(Manager(0)->GetStoredValue(0), 0x8010);
    for (int slot = 0; slot < 14; ++slot) {
        const bool fixed = cFXProgramDefine::GetIFXParameter(IFX_PROG_TREMOLO, UWORD(slot)).mControlMode == IFX_SLOT_FIXED;
        EXPECT_EQ(fixed, slot <= 3 || slot == 10 || slot == 11) << slot;
        EXPECT_EQ(generic->GetValueWidget(slot)->IsExternalControlSuspended(), fixed) << slot;
    }

    // The test program's 48 slots all step finely.
    Load(0, IFX_PROG_FX_V3_RACK);
    generic = Build<cTestFXControlUnit>(0);
    ASSERT_NE(generic, nullptr);
    for (int slot = 0; slot < cFXPagedParameterControlUnit::kNumberOfSlots; ++slot)
        EXPECT_NE(dynamic_cast<cUserControlCCDeltaDriverQObject*>(generic->GetDriver(slot)), nullptr) << slot;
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
        {IFX_PROG_BUCKET_BRIGADE, 0, "fx-panel-bucket-brigade"},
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
    // Every other program's front panel, for a person to read its labels and values.
    for (int program = 0; program < int(IFX_NUMBER_OF_PROG_TYPES); ++program) {
        if (std::any_of(std::begin(pictures), std::end(pictures),
                        [&](const sPicture& picture) { return picture.mProgram == program; }))
            continue;
        Load(0, eIFXDSPProgType(program));
        Build<cFXControlUnitBase>(0);
        ASSERT_FALSE(mPanel.isNull());
        mPanel->show();
        SettleAll();
        const QByteArray name = "fx-panel-" + QByteArray::number(program).rightJustified(2, '0') + "-" +
                                QByteArray(cFXProgramDefine::GetProgramName(ULONG(program))).toLower().replace(' ', '-');
        SavePicture(mPanel.data(), name.constData());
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
    for (int program = 0; program < int(IFX_NUMBER_OF_PROG_TYPES); ++program) {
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

TEST_F(FXControlUnitsTest, TapDelayTapsSetEachSideFromItsOwnPresses)
{
    tPanel* panel = StartTapDelay();
    ASSERT_NE(panel, nullptr);
    panel->LeftTapPressed(kT0);
    panel->RightTapPressed(kT0 + 100);
    SettleAll();
    EXPECT_EQ(Delay(0), mStart[0]) << "a first tap posts nothing";
    panel->LeftTapPressed(kT0 + 500);
    panel->RightTapPressed(kT0 + 900);
    SettleAll();
    EXPECT_EQ(Delay(0), 500);
    EXPECT_EQ(Delay(1), 800);
    // A display that lost its surface control between two taps only arms again; each display
    // has a connection slot of its own.
    EXPECT_GE(panel->metaObject()->indexOfSlot("GlobalBPMTapConnectionChanged(bool)"), 0);
    Q_EMIT panel->GetTapDisplay(tPanel::TAP_LEFT)->ConnectionChanged(false);
    panel->LeftTapPressed(kT0 + 1200);
    SettleAll();
    EXPECT_EQ(Delay(0), 500);
    panel->LeftTapPressed(kT0 + 1500);
    SettleAll();
    EXPECT_EQ(Delay(0), 300);
}

TEST_F(FXControlUnitsTest, TapDelayBPMTapsSetTheLeftDelayAndEverySelectorsTempo)
{
    tPanel* panel = StartTapDelay();
    ASSERT_NE(panel, nullptr);
    panel->BPMTapPressed(kT0);
    panel->BPMTapPressed(kT0 + 500);
    SettleAll();
    EXPECT_EQ(Delay(0), 500);
    EXPECT_EQ(panel->GetTapDriver(tPanel::TAP_BPM)->GetValueInterpreter()->GetCurrentValue(), 500);
    for (int note = 0; note < tPanel::NUMBER_OF_NOTES; ++note)
        EXPECT_EQ(panel->GetNoteSelector(tPanel::eNote(note))->GetBPM(), 120) << note;
}

TEST_F(FXControlUnitsTest, TapDelayGlobalTapsSetTheRacksTapTempoAndLeaveTheUnitsDelays)
{
    tPanel* panel = StartTapDelay();
    ASSERT_NE(panel, nullptr);
    const cFXGlobalTapTempo* global = Global();
    ASSERT_NE(global, nullptr);
    const UWORD before = global->GetGlobalMs();
    panel->GlobalLeftTapPressed(kT0);
    panel->GlobalLeftTapPressed(kT0 + 640);
    SettleAll();
    EXPECT_EQ(global->GetGlobalMs(), 640);
    EXPECT_EQ(Delay(0), mStart[0]);
    EXPECT_EQ(Delay(1), mStart[1]);
    panel->GlobalBPMTapPressed(kT0);
    panel->GlobalBPMTapPressed(kT0 + UWORD(before));
    SettleAll();
    EXPECT_EQ(global->GetGlobalMs(), before);
}

TEST_F(FXControlUnitsTest, TapDelayTheSwitchesChooseWhichDisplaysShow)
{
    tPanel* panel = StartTapDelay();
    ASSERT_NE(panel, nullptr);
    // Built in millisecond mode, unlocked and unlinked.
    EXPECT_TRUE(Shown(panel->GetTapDisplay(tPanel::TAP_LEFT)));
    EXPECT_TRUE(Shown(panel->GetTapDisplay(tPanel::TAP_RIGHT)));
    EXPECT_FALSE(Shown(panel->GetTapDisplay(tPanel::TAP_LEFT_LINKED)));
    EXPECT_FALSE(Shown(panel->GetTapDisplay(tPanel::TAP_BPM)));
    EXPECT_FALSE(Shown(panel->GetNoteSelector(tPanel::NOTE_LEFT)));

    // Linked: the right-hand place shows and taps the left delay.
    SetOnRack(0, 0x1002 + 9, 32784);
    EXPECT_TRUE(Shown(panel->GetTapDisplay(tPanel::TAP_LEFT_LINKED)));
    EXPECT_FALSE(Shown(panel->GetTapDisplay(tPanel::TAP_RIGHT)));
    panel->LeftLinkedTapPressed(kT0);
    panel->LeftLinkedTapPressed(kT0 + 700);
    SettleAll();
    EXPECT_EQ(Delay(0), 700);
    EXPECT_EQ(Delay(1), mStart[1]);

    // BPM mode with fractions, still linked; then locked.
    SetOnRack(0, 0x1002 + 13, 32784);
    EXPECT_TRUE(Shown(panel->GetTapDisplay(tPanel::TAP_BPM)));
    EXPECT_FALSE(Shown(panel->GetTapDisplay(tPanel::TAP_LEFT)));
    EXPECT_FALSE(Shown(panel->GetTapDisplay(tPanel::TAP_LEFT_LINKED)));
    EXPECT_TRUE(Shown(panel->GetNoteSelector(tPanel::FRACTION_LEFT)));
    EXPECT_TRUE(Shown(panel->GetNoteSelector(tPanel::FRACTION_LEFT_LINKED)));
    EXPECT_FALSE(Shown(panel->GetNoteSelector(tPanel::FRACTION_RIGHT)));
    EXPECT_FALSE(Shown(panel->GetNoteSelector(tPanel::NOTE_LEFT)));
    EXPECT_TRUE(Shown(panel->GetSwitch(tPanel::SWITCH_NOTE_STYLE)));
    SetOnRack(0, 0x1002 + 10, 32784);
    EXPECT_TRUE(Shown(panel->GetTapDisplay(tPanel::TAP_GLOBAL_BPM)));
    EXPECT_FALSE(Shown(panel->GetTapDisplay(tPanel::TAP_BPM)));

    for (UWORD slot : {UWORD(9), UWORD(10), UWORD(13)})
        SetOnRack(0, UWORD(0x1002 + slot), 32768);
    EXPECT_TRUE(Shown(panel->GetTapDisplay(tPanel::TAP_RIGHT)));
    SavePicture(panel, "fx-panel-stereo-tap-delay");
}

TEST_F(FXControlUnitsTest, TapDelayTheBucketBrigadeTapsItsDelaysAndShowsItsModeLabels)
{
    auto* brigade = StartTapDelay<cBucketBrigadeControlUnit>(IFX_PROG_BUCKET_BRIGADE);
    ASSERT_NE(brigade, nullptr);
    EXPECT_EQ(brigade->GetRotary(5)->geometry(), QRect(553, 162, 52, 52));
    EXPECT_EQ(brigade->GetSwitch(tPanel::SWITCH_EQ_RIGHT)->geometry(), QRect(727, 173, 40, 63));
    EXPECT_EQ(brigade->GetTapDisplay(tPanel::TAP_LEFT)->objectName(), QLatin1String("Un FXForm Bucket Brigade 1 ParamControl 1"));
    brigade->LeftTapPressed(kT0);
    brigade->LeftTapPressed(kT0 + 450);
    SettleAll();
    EXPECT_EQ(Delay(0), 450);
    EXPECT_TRUE(Shown(brigade->GetLabel(tPanel::LABEL_MS_LEFT)));
    EXPECT_FALSE(Shown(brigade->GetLabel(tPanel::LABEL_BPM)));
    SetOnRack(0, 0x1002 + 13, 32784);
    EXPECT_FALSE(Shown(brigade->GetLabel(tPanel::LABEL_MS_LEFT)));
    EXPECT_TRUE(Shown(brigade->GetLabel(tPanel::LABEL_BPM)));
    SetOnRack(0, 0x1002 + 13, 32768);
}

} // namespace

// A person reads each control's name off the panel's front: every control the panel shows bound
// to a parameter has a name printed beside it, on the panels whose own widgets name nothing.
TEST_F(FXControlUnitsTest, EveryShownControlHasItsNamePrintedBesideIt)
{
    // The controls whose own pictures name them ("LINK", "IN") or that carry a tag picture ("L TAP").
    const std::map<eIFXDSPProgType, std::set<int>> selfNamed = {
        {IFX_PROG_DEESSER, {7}},
        {IFX_PROG_TRANSIENT, {5, 11, 13}},
        {IFX_PROG_BUCKET_BRIGADE, {1, 2}},
        {IFX_PROG_BEAT_DELAY, {1, 2}},
    };
    const eIFXDSPProgType programs[] = {
        IFX_PROG_FLANGER,     IFX_PROG_CHORUS,          IFX_PROG_DOUBLER,      IFX_PROG_TWO_TAP_DELAY_SUB_TS,
        IFX_PROG_SYMPHONIC_CHORUS, IFX_PROG_SUB_HARMONIC_SYNTH,   IFX_PROG_GATED_VERB,   IFX_PROG_PHASER,
        IFX_PROG_STEREO_DELAY, IFX_PROG_DEESSER,        IFX_PROG_VOCAL_SHIFT,  IFX_PROG_PITCH_DOUBLER,
        IFX_PROG_ROTATOR,      IFX_PROG_TRANSIENT,      IFX_PROG_BUCKET_BRIGADE, IFX_PROG_BEAT_DELAY,
        IFX_PROG_ECHO,         IFX_PROG_DIMENSION_CHORUS,
    };
    // Names lie within this many base pixels of their control, below the title strip.
    constexpr int kReach = 16;
    constexpr int kTitleBottom = 36;
    for (eIFXDSPProgType program : programs) {
        SCOPED_TRACE(cFXProgramDefine::GetProgramName(ULONG(program)));
        Load(0, program);
        Build<cFXControlUnitBase>(0);
        ASSERT_FALSE(mPanel.isNull());
        mPanel->show();
        SettleAll();
        const QImage front = mPanel->GetBackgroundPixmap().toImage();
        ASSERT_FALSE(front.isNull());
        const double x = double(front.width()) / mPanel->width();
        const double y = double(front.height()) / mPanel->height();
        const double base = double(front.width()) / 790;
        int checked = 0;
        for (cUserControl* control : mPanel->findChildren<cUserControl*>()) {
            auto* widget = dynamic_cast<QWidget*>(control);
            if (widget == nullptr || !widget->isVisibleTo(mPanel.data()) || qobject_cast<cFXLibraryScroller*>(widget))
                continue;
            const QString name = widget->objectName();
            const int slot = name.mid(name.lastIndexOf(QLatin1Char(' ')) + 1).toInt();
            if (selfNamed.count(program) != 0 && selfNamed.at(program).count(slot) != 0)
                continue;
            const QRect at(widget->mapTo(mPanel.data(), QPoint(0, 0)), widget->size());
            const QRect reach = QRect(int(at.x() * x), int(at.y() * y), int(at.width() * x), int(at.height() * y))
                                    .adjusted(-int(kReach * base), -int(kReach * base), int(kReach * base),
                                              int(kReach * base))
                                    .intersected(QRect(0, int(kTitleBottom * base), front.width(), front.height()));
            bool named = false;
            for (int py = reach.top(); py <= reach.bottom() && !named; ++py)
                for (int px = reach.left(); px <= reach.right() && !named; ++px)
                    named = front.pixel(px, py) == qRgb(255, 255, 255);
            EXPECT_TRUE(named) << widget->objectName().toStdString() << " at " << at.x() << ", " << at.y();
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// Each front writes its source's name and its program's in the unit's own font colours, some of
// them dark: whatever the panel shows under those texts, its picture and any widget over it, must
// set them off, across the whole of each text's place since a longer name fills it.
TEST_F(FXControlUnitsTest, EveryFrontsNameAndLibraryStandOutFromWhatLiesUnder)
{
    int checked = 0;
    for (int program = 0; program < int(IFX_NUMBER_OF_PROG_TYPES); ++program) {
        SCOPED_TRACE(cFXProgramDefine::GetProgramName(ULONG(program)));
        Load(0, eIFXDSPProgType(program));
        Build<cFXControlUnitBase>(0);
        ASSERT_FALSE(mPanel.isNull());
        mPanel->show();
        SettleAll();
        std::vector<cTextDisplay*> texts;
        for (cTextDisplay* text : mPanel->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            if (text->GetText() == Unit(0).GetFirstReceivePointName())
                texts.push_back(text);
        for (cFXLibraryScroller* scroller : mPanel->findChildren<cFXLibraryScroller*>())
            texts.push_back(scroller->GetTextDisplay());
        // The reverb writes its program's name over the library strip.
        if (auto* reverb = qobject_cast<cRVXAFXControlUnit*>(mPanel.data()))
            texts.push_back(reverb->GetProgramNameLabel());
        texts.erase(std::remove_if(texts.begin(), texts.end(),
                                   [&](cTextDisplay* text) { return text == nullptr || !text->isVisibleTo(mPanel.data()); }),
                    texts.end());
        // What lies under the texts: the panel drawn without them.
        for (cTextDisplay* text : texts)
            text->hide();
        const QImage under = mPanel->grab().toImage();
        for (cTextDisplay* text : texts)
            text->show();
        for (const cTextDisplay* text : texts) {
            const QRect place(text->mapTo(mPanel.data(), QPoint(0, 0)), text->size());
            const QColor colour = *text->FontStyle().mColour;
            EXPECT_GE(PictureContrast::WorstRatio(under, place, mPanel->size(), colour), 4.5)
                << "\"" << text->GetText().toStdString() << "\" at " << place.x() << ", " << place.y() << " "
                << place.width() << " x " << place.height() << " in " << colour.name().toStdString() << " on "
                << PictureContrast::MeanColourUnder(under, place, mPanel->size()).name().toStdString();
            ++checked;
        }
    }
    // The name and the library on every front but the empty one's and the paged ones'.
    EXPECT_GE(checked, 40);
}
