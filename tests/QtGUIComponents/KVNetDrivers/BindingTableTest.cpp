#include "DriverTestSystem.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/RepresentedData.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"
#include "tests/QtGUIComponents/Widgets/WidgetTestDoubles.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

class cTestSwitch : public cSwitchControlObject
{
public:
    explicit cTestSwitch(QObject* parent) : cSwitchControlObject(parent) {}
    ~cTestSwitch() override { SignalDeletion(); }
    void SetState(UBYTE state) override { mCurrentState.store(state); }
};

class cTestMeter : public cMeterWidgetBase
{
public:
    explicit cTestMeter(QWidget* parent) : cMeterWidgetBase(parent) { mSetUp = true; }
    ~cTestMeter() override { SignalDeletion(); }
    void SetConnected(bool) override {}
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(SWORD, SWORD) override {}
    bool UseDisplayValueNoBallistics() override { return false; }
};

// Records the interpreters it is told to show.
class cRecordingReadout : public cValueWidgetBase
{
public:
    explicit cRecordingReadout(QWidget* parent) : cValueWidgetBase({}, parent) {}
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) override
    {
        mShown.push_back(interpreter);
    }
    std::vector<cValueInterpreterQObject*> mShown;
};

// A read-out that is no value widget, as a form's knob around its rotary.
struct sKnobReadout : QObject
{
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) { mShown.push_back(interpreter); }
    std::vector<cValueInterpreterQObject*> mShown;
};

const UWORD kDataValues[] = {10, 20, 30};
const QString kDataTexts[] = {"Ten", "Twenty", "Thirty"};
const sRepresentedData kData{kDataValues, kDataTexts, 3};

// A form of one control of every kind, bound to the rack's stand-in objects by a table.
class BindingTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gProjectGraphicsFactory = &mFactory;
        gUISettings = &mSettings;
        cFontManager::Init(1.0f);
        MakeForm();
        for (int channel = 1; channel <= 3; ++channel)
            mRack.push_back(MakeNetObject<cRecordingNetObject>(ChannelName(channel).c_str(), 8));
        mPlain = MakeNetObject<cRecordingNetObject>("Test Rack Settings", 8);
    }
    // Anew for each table: a bound driver renames its control after its object.
    void MakeForm()
    {
        mForm = std::make_unique<QWidget>();
        for (const char* name : {"Gain", "Trim", "Delay", "Fader", "Source"}) {
            auto* control = new cTestUserControl({}, mForm.get());
            control->setObjectName(name);
        }
        (new cTestSwitch(mForm.get()))->setObjectName("Mute");
        mList = new cListboxWidget({}, mForm.get());
        mList->setObjectName("Mode");
        mList->setGeometry(0, 0, 300, 400);
        mList->AddAndAllocateItems({"A", "B", "C"});
        (new cTestMeter(mForm.get()))->setObjectName("Meter");
    }
    void TearDown() override
    {
        {
            cMessagesPollLocker lock;
            mForm.reset();
            mRack.clear();
            mPlain.reset();
        }
        cFontManager::Cleanup();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        gUISettings = nullptr;
    }
    static std::string ChannelName(int channel) { return "Test Channel " + std::to_string(channel); }
    cRecordingNetObject& Channel(int index) { return *mRack[size_t(index)]; }
    // How many objects the parameter informs.
    static SLONG Links(const cNetObject& object, UWORD parameter)
    {
        return object.GetNumberOfInformListItems(parameter);
    }
    static cNetObject* Object(const char* name)
    {
        cMessagesPollLocker lock;
        return gRegistryRouter.Load()->FindObjectByName(name);
    }

    cDriverTestSystem mSystem;
    cRecordingGraphicsFactory mFactory;
    cUISettings mSettings;
    std::unique_ptr<QWidget> mForm;
    cListboxWidget* mList = nullptr;
    std::vector<std::unique_ptr<cRecordingNetObject>> mRack;
    std::unique_ptr<cRecordingNetObject> mPlain;
    const cFaderLookup mLaw{FADER_LAW_LAST_POSITION};
};

// Each kind makes its own wrapper under the screen's prefix and links the way its row says:
// the remote parameter informs the driver (from, both), or the driver informs it (to).
TEST_F(BindingTableTest, EveryKindMakesItsWrapperAndItsLink)
{
    auto form = std::make_unique<cRecordingNetObject>("Test Form Order", 2);
    const sBindingRow rows[] = {
        {nullptr, "Gain", eBindingKind::VALUE, "Bind Gain", "Test Channel %d", 0x1000, 1, eLinkDirection::FROM},
        {nullptr, "Trim", eBindingKind::DELTA, "Bind Trim", "Test Channel %d", 0x1001, 1, eLinkDirection::TO},
        {nullptr, "Delay", eBindingKind::DELAYED_DELTA, "Bind Delay", "Test Channel %d", 0x1002, 1,
         eLinkDirection::BOTH},
        {nullptr, "Fader", eBindingKind::LAW, "Bind Fader", "Test Channel %d", 0x1003, 1, eLinkDirection::FROM,
         1, &FORMAT_GAIN_DB_1DP, 0, 0, false, &mLaw},
        {nullptr, "Mute", eBindingKind::SWITCH, "Bind Mute", "Test Channel %d", 0x1004, 1, eLinkDirection::BOTH},
        {nullptr, "Mode", eBindingKind::LIST, "Bind Mode", "Test Channel %d", 0x1005, 1, eLinkDirection::BOTH},
        {nullptr, "Source", eBindingKind::REPRESENTED_DATA, "Bind Source", "Test Channel %d", 0x1006, 1,
         eLinkDirection::FROM, 1, nullptr, 0, 0xFFFF, false, nullptr, &kData},
        {nullptr, "Meter", eBindingKind::METER, "Bind Meter", "Test Rack Settings", 0x1007, 0, eLinkDirection::FROM,
         0},
        {nullptr, "Order", eBindingKind::OBJECT, "Test Form Order", "Test Channel %d", 0x1007, 1,
         eLinkDirection::BOTH, 1, nullptr, 0, 0xFFFF, false, nullptr, nullptr, cUserControl::DELTA, false,
         cListboxControlDriverWrapper::SWITCH_BACKED, 0x1001},
    };
    cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    table.AddRows(rows);
    ASSERT_EQ(table.Bind(mForm.get(), 0), 9);
    mSystem.WaitForLinks();

    EXPECT_NE(table.Wrapper<cUserControlDriverWrapper>(0), nullptr);
    EXPECT_EQ(table.Wrapper<cUserControlDriverWrapper>(3)->GetControllerType(), cUserControl::NON_LINEAR);
    EXPECT_NE(table.Wrapper<cSwitchControlDriverWrapper>(4), nullptr);
    EXPECT_NE(table.Wrapper<cListboxControlDriverWrapper>(5), nullptr);
    EXPECT_NE(table.Wrapper<cUserControlDataRepresenter>(6), nullptr);
    EXPECT_NE(table.Wrapper<cMeterWidgetDriverWrapper>(7), nullptr);
    EXPECT_EQ(table.GetWrapper(8), nullptr);

    struct
    {
        const char* mInforming; // the object whose inform list holds the link
        UWORD mParameter;
    } const links[] = {
        {"Test Channel 1", 0x1000}, {"Un Bind Trim", 0x1000},   {"Test Channel 1", 0x1002},
        {"Test Channel 1", 0x1003}, {"Test Channel 1", 0x1004}, {"Test Channel 1", 0x1005},
        {"Test Channel 1", 0x1006}, {"Test Rack Settings", 0x1007}, {"Test Channel 1", 0x1007},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(std::string(link.mInforming) + " " + std::to_string(link.mParameter));
        cNetObject* informing = Object(link.mInforming);
        ASSERT_NE(informing, nullptr);
        EXPECT_EQ(Links(*informing, link.mParameter), 1);
    }
    // Both ways: the driver and the form's object inform the rack back.
    EXPECT_EQ(Links(*Object("Un Bind Delay"), 0x1000), 1);
    EXPECT_EQ(Links(*form, 0x1001), 1);

    table.Release();
    EXPECT_EQ(HandleOfName("Un Bind Gain"), INVALID_HANDLE);
    mSystem.WaitForLinks();
    EXPECT_EQ(Links(Channel(0), 0x1000), 0) << "a deleted driver leaves the lists it was on";
    EXPECT_EQ(Links(Channel(0), 0x1007), 0) << "the form's own object is unlinked";
    DeleteNetObject(form);
}

// Rows from the makers bind as rows written in full do, and the names they point at need not
// outlive AddRows.
TEST_F(BindingTableTest, MakerRowsBindTheirKindsWithNamesGoneBeforeBind)
{
    auto form = std::make_unique<cRecordingNetObject>("Test Form Order", 2);
    cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    table.SetRemotePath("", "Test Channel %d");
    {
        // Built at run time, as forms build them, and gone before Bind.
        std::vector<std::string> names;
        for (const char* name : {"Gain", "Trim", "Fader", "Mute", "Mode", "Source", "Meter", "Order"})
            names.push_back(std::string("Bind ") + name);
        std::string meterPath = "Test Rack Settings";
        const sBindingRow rows[] = {
            sBindingRow::Value(nullptr, names[0].c_str(), 0x1000).ControlNamed("Gain").Direction(eLinkDirection::FROM),
            sBindingRow::Value(nullptr, names[1].c_str(), 0x1001).ControlNamed("Trim").Delta().Direction(
                eLinkDirection::TO),
            sBindingRow::Value(nullptr, names[2].c_str(), 0x1003).ControlNamed("Fader").Law(&mLaw).Format(
                &FORMAT_GAIN_DB_1DP),
            sBindingRow::Switch(nullptr, names[3].c_str(), 0x1004).ControlNamed("Mute"),
            sBindingRow::List(nullptr, names[4].c_str(), 0x1005).ControlNamed("Mode"),
            sBindingRow::Data(nullptr, names[5].c_str(), 0x1006, &kData).ControlNamed("Source"),
            sBindingRow::Meter(nullptr, names[6].c_str(), 0x1007).ControlNamed("Meter").At(meterPath.c_str()),
            sBindingRow::Object("Test Form Order", 0x1001, 0x1007),
        };
        table.AddRows(rows);
        for (std::string& name : names)
            name.assign(name.size(), '?');
        meterPath.assign(meterPath.size(), '?');
    }
    ASSERT_EQ(table.Bind(mForm.get(), 0), 8);
    mSystem.WaitForLinks();

    EXPECT_EQ(table.Wrapper<cUserControlDriverWrapper>(1)->GetControllerType(), cUserControl::DELTA);
    EXPECT_EQ(table.Wrapper<cUserControlDriverWrapper>(2)->GetControllerType(), cUserControl::NON_LINEAR);
    EXPECT_NE(table.Wrapper<cSwitchControlDriverWrapper>(3), nullptr);
    EXPECT_NE(table.Wrapper<cListboxControlDriverWrapper>(4), nullptr);
    EXPECT_NE(table.Wrapper<cUserControlDataRepresenter>(5), nullptr);
    EXPECT_NE(table.Wrapper<cMeterWidgetDriverWrapper>(6), nullptr);
    struct
    {
        const char* mInforming;
        UWORD mParameter;
    } const links[] = {
        {"Test Channel 1", 0x1000}, {"Un Bind Trim", 0x1000},   {"Test Channel 1", 0x1003},
        {"Test Channel 1", 0x1004}, {"Test Channel 1", 0x1005}, {"Test Channel 1", 0x1006},
        {"Test Rack Settings", 0x1007}, {"Test Channel 1", 0x1007},
        // Both ways by default: the switch's driver and the form's object inform the rack back.
        {"Un Bind Mute", 0x1000}, {"Test Form Order", 0x1001},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(std::string(link.mInforming) + " " + std::to_string(link.mParameter));
        cNetObject* informing = Object(link.mInforming);
        ASSERT_NE(informing, nullptr);
        EXPECT_EQ(Links(*informing, link.mParameter), 1);
    }
    EXPECT_EQ(Links(*Object("Un Bind Gain"), 0x1000), 0) << "a row from the remote side only";
    table.Release();
    mSystem.WaitForLinks();
    DeleteNetObject(form);
}

// The table's path is taken as it is: a '%' of a host or selector name is a character, and the
// number goes only where the format after it asks.
TEST_F(BindingTableTest, TheTablePathKeepsAPercentOfItsNameAndTakesTheNumberAfter)
{
    const struct
    {
        const char* mPath;
        const char* mEscaped;
    } escapes[] = {{"", ""}, {"Rack", "Rack"}, {"50%", "50%%"}, {"%d%%", "%%d%%%%"}};
    for (const auto& e : escapes)
        EXPECT_EQ(cBindingTable::EscapedPath(e.mPath), e.mEscaped) << e.mPath;

    auto channel = MakeNetObject<cRecordingNetObject>("Test 100%d Channel 2", 4);
    auto rack = MakeNetObject<cRecordingNetObject>("Test 100%d Rack", 4);
    const std::string rackPath = cBindingTable::EscapedPath("Test 100%d Rack");
    cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    table.SetRemotePath("Test 100%d", " Channel %d");
    const sBindingRow rows[] = {
        sBindingRow::Value(nullptr, "Bind Gain", 0x1000).ControlNamed("Gain").Direction(eLinkDirection::FROM),
        sBindingRow::Switch(nullptr, "Bind Mute", 0x1001).ControlNamed("Mute").At(rackPath.c_str()).Fixed(),
        sBindingRow::Value(nullptr, "Bind Trim", 0x1000).ControlNamed("Trim").Unlinked(),
    };
    table.AddRows(rows);
    ASSERT_EQ(table.Bind(mForm.get(), 1), 3);
    mSystem.WaitForLinks();
    EXPECT_EQ(Links(*channel, 0x1000), 1);
    EXPECT_EQ(Links(*rack, 0x1001), 1);
    EXPECT_EQ(Links(*Object("Un Bind Trim"), 0x1000), 0) << "an empty path makes no link";
    EXPECT_FALSE(mSystem.Log().HasError("no net object"));
    table.Release();
    mSystem.WaitForLinks();
    cMessagesPollLocker lock;
    channel.reset();
    rack.reset();
}

// Bind shows a value row's value through its driver's interpreter, once: not again for its range
// row, not for a row that says so, and not for a row written field by field.
TEST_F(BindingTableTest, BindShowsEachValueRowsValueOnce)
{
    auto* box = new cRecordingReadout(mForm.get());
    auto* unshown = new cRecordingReadout(mForm.get());
    auto* handWritten = new cRecordingReadout(mForm.get());
    auto* data = new cRecordingReadout(mForm.get());
    sKnobReadout knob;
    sBindingRow plain{handWritten, nullptr, eBindingKind::VALUE, "Bind Hand", "Test Channel %d", 0x1005};
    const sBindingRow gain = sBindingRow::Value(box, "Bind Gain", 0x1000);
    const sBindingRow rows[] = {
        gain,
        gain.RangeFrom(0x1001),
        sBindingRow::Value(nullptr, "Bind Fader", 0x1002).ControlNamed("Fader").ShownBy(&knob),
        sBindingRow::Value(unshown, "Bind Trim", 0x1003).NotShown(),
        plain,
        sBindingRow::Data(data, "Bind Source", 0x1006, &kData),
    };
    cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    table.SetRemotePath("", "Test Channel %d");
    table.AddRows(rows);
    ASSERT_EQ(table.Bind(mForm.get(), 0), 6);
    const auto interpreter = [&](int row) { return table.Wrapper<cUserControlDriverWrapper>(row)->GetValueInterpreter(); };
    using tShown = std::vector<cValueInterpreterQObject*>;
    EXPECT_EQ(box->mShown, tShown{interpreter(0)});
    EXPECT_EQ(knob.mShown, tShown{interpreter(2)});
    EXPECT_EQ(unshown->mShown, tShown{});
    EXPECT_EQ(handWritten->mShown, tShown{});
    EXPECT_EQ(data->mShown, tShown{interpreter(5)});

    // A table bound again shows the new drivers' values.
    table.Release();
    MakeForm();
    box = new cRecordingReadout(mForm.get());
    cBindingTable again("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    again.AddRow(sBindingRow::Value(box, "Bind Gain", 0x1000).At("Test Channel %d"));
    ASSERT_EQ(again.Bind(mForm.get(), 0), 1);
    EXPECT_EQ(box->mShown, tShown{again.Wrapper<cUserControlDriverWrapper>(0)->GetValueInterpreter()});
    mSystem.WaitForLinks();
}

// A channel change drops the old channel's link before the new one is made, and the new channel
// answers the next value.
TEST_F(BindingTableTest, ARelinkMovesTheLinkToTheNewChannel)
{
    const sBindingRow rows[] = {
        {nullptr, "Gain", eBindingKind::VALUE, "Bind Gain", "Test Channel %d", 0x1000, 0, eLinkDirection::FROM},
        {nullptr, "Mute", eBindingKind::SWITCH, "Bind Mute", "Test Channel %d", 0x1001, 1, eLinkDirection::BOTH},
        // Made once, whatever the channel.
        {nullptr, "Meter", eBindingKind::METER, "Bind Meter", "Test Rack Settings", 0x1000, 0, eLinkDirection::FROM,
         0, nullptr, 0, 0xFFFF, false, nullptr, nullptr, cUserControl::DELTA, false,
         cListboxControlDriverWrapper::SWITCH_BACKED, PARAMETER_BASE, false},
    };
    // Its driver names the control after its object once bound.
    auto* gain = mForm->findChild<cTestUserControl*>("Gain");
    cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    table.AddRows(rows);
    ASSERT_EQ(table.Bind(mForm.get(), 0), 3);
    mSystem.WaitForLinks();
    ASSERT_EQ(Links(Channel(0), 0x1000), 1);

    table.Relink(2);
    mSystem.WaitForLinks();
    EXPECT_EQ(table.GetChannel(), 2);
    EXPECT_EQ(Links(Channel(0), 0x1000), 0);
    EXPECT_EQ(Links(Channel(0), 0x1001), 0);
    EXPECT_EQ(Links(Channel(2), 0x1000), 1);
    EXPECT_EQ(Links(Channel(2), 0x1003), 1) << "the stride moves the parameter with the channel";
    EXPECT_EQ(Links(*mPlain, 0x1000), 1);

    Channel(2).SetParameter(0, 0x8000);
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return gain->CurrentPos() > 0.4f; }));
    const float position = gain->CurrentPos();
    Channel(0).SetParameter(0, 0xFFFF);
    mSystem.WaitTicks(3);
    EXPECT_EQ(gain->CurrentPos(), position) << "the old channel no longer reaches the control";

    // No channel: every link that follows it goes.
    table.Relink(-1);
    mSystem.WaitForLinks();
    EXPECT_EQ(Links(Channel(2), 0x1000), 0);
    EXPECT_EQ(Links(*mPlain, 0x1000), 1);
}

// A bad row is refused with a trace naming the form and the row, and the good rows bind.
TEST_F(BindingTableTest, BadRowsAreRefusedAndTheRestBind)
{
    const std::string longPath(sParameterLinkingCommand::kPathSize, 'x');
    // Fits the field as a format, not once the number is written.
    const std::string longFormat = std::string(sParameterLinkingCommand::kPathSize - 8, 'y') + "%08d";
    struct
    {
        sBindingRow mRow;
        const char* mTrace;
    } const cases[] = {
        {{nullptr, "Trim", eBindingKind::DELTA, "Bind Trim", "Test Channel 9", 0x1000, 0, eLinkDirection::FROM},
         "row 1 (Trim): no net object \"Test Channel 9\""},
        {{nullptr, "Trim", eBindingKind::DELTA, "Bind Trim", "Test Channel %d", 0x1008, 0, eLinkDirection::FROM},
         "row 1 (Trim): \"Test Channel 1\" has no parameter 0x1008"},
        {{nullptr, "Gain", eBindingKind::DELTA, "Bind Other Gain", "Test Channel %d", 0x1001, 0, eLinkDirection::FROM},
         "row 1 (Gain): duplicate row"},
        {{nullptr, "Trim", eBindingKind::DELTA, "Bind Gain", "Test Channel %d", 0x1001, 0, eLinkDirection::FROM},
         "row 1 (Trim): duplicate row"},
        {{nullptr, "Trim", eBindingKind::DELTA, "Bind Trim", longPath.c_str(), 0x1000, 0, eLinkDirection::FROM},
         "row 1 (Trim): remote path too long for the link"},
        {{nullptr, "Trim", eBindingKind::DELTA, "Bind Trim", longFormat.c_str(), 0x1000, 0, eLinkDirection::FROM},
         "row 1 (Trim): remote path too long for the link"},
        {{nullptr, "Trim", eBindingKind::DELTA, "Bind Trim", "Test Channel %s", 0x1000, 0, eLinkDirection::FROM},
         "takes more than one number"},
        {{nullptr, "Nowhere", eBindingKind::DELTA, "Bind Trim", "Test Channel %d", 0x1000, 0, eLinkDirection::FROM},
         "row 1 (Nowhere): no control"},
        {{nullptr, "Mute", eBindingKind::VALUE, "Bind Trim", "Test Channel %d", 0x1000, 0, eLinkDirection::FROM},
         "row 1 (Mute): the control is not of the row's kind"},
        {{nullptr, "Meter", eBindingKind::METER, "Bind Meter", "Test Channel %d", 0x1000, 0, eLinkDirection::TO},
         "row 1 (Meter): its driver cannot link that way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTrace);
        const sBindingRow rows[] = {
            {nullptr, "Gain", eBindingKind::VALUE, "Bind Gain", "Test Channel %d", 0x1000, 0, eLinkDirection::FROM},
            c.mRow,
            {nullptr, "Delay", eBindingKind::DELTA, "Bind Delay", "Test Channel %d", 0x1002, 0, eLinkDirection::FROM},
        };
        mSystem.Log().Clear();
        MakeForm();
        {
            cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
            table.AddRows(rows);
            EXPECT_EQ(table.Bind(mForm.get(), 0), 2);
            EXPECT_TRUE(mSystem.Log().HasError(std::string("Form Binding Test Form ") + c.mTrace) ||
                        mSystem.Log().HasError(c.mTrace))
               ;
            EXPECT_FALSE(table.IsRowBound(1));
            EXPECT_EQ(table.GetWrapper(1), nullptr);
            EXPECT_TRUE(table.IsRowBound(2));
            mSystem.WaitForLinks();
            EXPECT_EQ(Links(Channel(0), 0x1000), 1);
            EXPECT_EQ(Links(Channel(0), 0x1002), 1);
        }
        EXPECT_EQ(HandleOfName("Un Bind Trim"), INVALID_HANDLE) << "a refused row makes no driver";
        mSystem.WaitForLinks();
    }
}

// A second Bind is traced and binds nothing; a relink to the same channel asks for nothing.
TEST_F(BindingTableTest, ATableBoundTwiceBindsOnce)
{
    const sBindingRow row{nullptr, "Gain", eBindingKind::VALUE, "Bind Gain", "Test Channel %d", 0x1000, 0,
                          eLinkDirection::FROM};
    cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    table.AddRow(row);
    ASSERT_EQ(table.Bind(mForm.get(), 1), 1);
    const ULONG requested = gSystemBuilder->GetLinksRequested();
    EXPECT_EQ(table.Bind(mForm.get(), 1), 0);
    EXPECT_TRUE(mSystem.Log().HasError("Form Binding Test Form is bound already"));
    table.Relink(1);
    EXPECT_EQ(gSystemBuilder->GetLinksRequested(), requested);
    mSystem.WaitForLinks();
    EXPECT_EQ(Links(Channel(1), 0x1000), 1);
}

// While the system builder works and the syscall thread holds the messages-poll lock, a relink
// returns at once: it only queues its commands.
TEST_F(BindingTableTest, ARelinkWhileTheSystemBuilderIsBusyDoesNotWait)
{
    const sBindingRow row{nullptr, "Gain", eBindingKind::VALUE, "Bind Gain", "Test Channel %d", 0x1000, 0,
                          eLinkDirection::FROM};
    cBindingTable table("Binding Test Form", TOUCH_SCREEN_UNIFIED);
    table.AddRow(row);
    ASSERT_EQ(table.Bind(mForm.get(), 0), 1);
    mSystem.WaitForLinks();

    std::atomic<bool> locked{false};
    std::atomic<bool> relinked{false};
    std::atomic<bool> gaveUp{false};
    std::thread holder([&] {
        cMessagesPollLocker lock;
        locked.store(true);
        for (int waited = 0; !relinked.load() && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        gaveUp.store(!relinked.load());
    });
    while (!locked.load())
        std::this_thread::yield();
    // A link to an object that is not there keeps the builder looking; with the lock held here,
    // the syscall thread cannot look it up and set it aside before the relink, however slow it is.
    CreateAssignmentsUtility("Test Object Not Yet Made", 0x1000, "Test Rack Settings", 0x1000, false, 0, 0);
    EXPECT_TRUE(gSystemBuilder->IsBusy());
    const ULONG queued = gSystemBuilder->GetLinksRequested();
    table.Relink(1);
    relinked.store(true);
    holder.join();
    EXPECT_FALSE(gaveUp.load()) << "the relink waited for the lock";
    EXPECT_EQ(gSystemBuilder->GetLinksRequested(), queued + 2) << "the removal and the new link";

    // Once the object it looks for appears, the builder works off the relink in order.
    auto waiting = MakeNetObject<cRecordingNetObject>("Test Object Not Yet Made", 1);
    mSystem.WaitForLinks();
    EXPECT_EQ(Links(Channel(0), 0x1000), 0);
    EXPECT_EQ(Links(Channel(1), 0x1000), 1);
    DeleteNetObject(waiting);
}

// A form deleted while the network writes to its controls: the table deletes its drivers under
// the messages-poll lock before the controls go. The sanitizer builds watch the syscall thread.
TEST_F(BindingTableTest, AFormDestroyedWhileValuesArriveIsClean)
{
    struct cForm : QWidget
    {
        cForm()
            : mTable("Doomed Form", TOUCH_SCREEN_UNIFIED)
        {
            (new cTestUserControl({}, this))->setObjectName("Gain");
            (new cTestUserControl({}, this))->setObjectName("Trim");
            (new cTestSwitch(this))->setObjectName("Mute");
            const sBindingRow rows[] = {
                {nullptr, "Gain", eBindingKind::VALUE, "Doomed Gain", "Test Channel %d", 0x1000, 0,
                 eLinkDirection::BOTH},
                {nullptr, "Trim", eBindingKind::DELTA, "Doomed Trim", "Test Channel %d", 0x1001, 0,
                 eLinkDirection::FROM},
                {nullptr, "Mute", eBindingKind::SWITCH, "Doomed Mute", "Test Channel %d", 0x1002, 0,
                 eLinkDirection::BOTH},
            };
            mTable.AddRows(rows);
            mTable.Bind(this, 0);
        }
        cBindingTable mTable;
    };
    std::atomic<bool> writing{true};
    std::thread network([&] {
        UBYTE value = 0;
        while (writing.load()) {
            PostToNamedObject("Un Doomed Gain", 0x1000, {value++, 0x10});
            PostToNamedObject("Un Doomed Mute", 0x1000, {UBYTE(value & 1)});
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 20; ++round) {
        auto form = std::make_unique<cForm>();
        Channel(0).SetParameter(1, UWORD(round * 100));
        cDriverTestSystem::WaitUntil([] { return false; }, 5);
        if (round % 2 == 0)
            form->mTable.Relink(1);
        form.reset();
        EXPECT_EQ(HandleOfName("Un Doomed Gain"), INVALID_HANDLE);
        EXPECT_EQ(HandleOfName("Un Doomed Mute"), INVALID_HANDLE);
    }
    writing.store(false);
    network.join();
    // A link asked for by a form already gone waits for its driver's name; one more form lets
    // the system builder finish, so the next test starts idle.
    auto last = std::make_unique<cForm>();
    mSystem.WaitForLinks();
    last.reset();
}

} // namespace
