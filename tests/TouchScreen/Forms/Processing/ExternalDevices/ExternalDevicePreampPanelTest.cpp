#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPanel.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPopupForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBatteryForm.h"
#include "tests/TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceSuite.h"

#include <QDir>
#include <QFontMetrics>
#include <QSignalSpy>

#include <memory>

namespace {

// The Preamp tab's receiver panel and its popup in a form of the suite's own.
class ExternalDevicePreampPanelTest : public cExternalDeviceSuiteTest
{
protected:
    static void SetUpTestSuite() { cExternalDeviceSuiteTest::SetUpTestSuite(); }

    ExternalDevicePreampPanelTest()
    {
        mPanel = new cExternalDevicePreampPanel(mForm, mForm);
        mPanel->move(20, 60);
        mPanel->show();
    }
    // The house's widgets drop the leading "m" of their names; plain widgets keep it.
    template <typename T>
    static T* Named(const QObject* parent, const char* name)
    {
        T* found = parent->findChild<T*>(QLatin1String(name));
        return found != nullptr ? found : parent->findChild<T*>(QLatin1String(name + 1));
    }
    template <typename T>
    T* Child(const char* name) const
    {
        return Named<T>(mPanel, name);
    }
    cUIExternalDevice* FeedingSocket(int device, int socket, int channel = 0, bool online = true)
    {
        cUIExternalDevice* mirror = Receiver(device, QStringLiteral("Node%1").arg(device), {channel}, online);
        mirror->SetAudioSource(UBYTE(channel), SocketSource(cSocket::LOC_KORVO_LOCAL, socket));
        return mirror;
    }
    cAudioSendPoint* Socket(int socket) { return SendPoint(SocketSource(cSocket::LOC_KORVO_LOCAL, socket)); }
    QString Text(const char* name) const
    {
        const auto* display = Child<cTextDisplay>(name);
        return display != nullptr ? display->GetText() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

    cExternalDevicePreampPanel* mPanel = nullptr;
};

TEST_F(ExternalDevicePreampPanelTest, FollowsTheReceiverChannelFeedingTheSource)
{
    mPanel->SetChannelSource(nullptr);
    EXPECT_EQ(mPanel->ChannelIndex(), cExternalDevicePreampPanel::kNoChannel);
    EXPECT_FALSE(mPanel->IsAssociated());
    mPanel->SetChannelSource(Socket(1));
    EXPECT_EQ(mPanel->SubscribedDevice(), nullptr) << "no receiver feeds socket 1";

    cUIExternalDevice* first = FeedingSocket(5, 1, 2);
    first->SetChannelName(2, QStringLiteral("Lead"));
    mPanel->SetChannelSource(Socket(1));
    EXPECT_TRUE(mPanel->IsAssociated());
    EXPECT_EQ(mPanel->ChannelIndex(), 2);
    EXPECT_EQ(Text("mChannelName"), QStringLiteral("Rx3:Lead"));
    // A notification of another channel of the same receiver changes nothing.
    first->SetChannelName(1, QStringLiteral("Other"));
    EXPECT_EQ(Text("mChannelName"), QStringLiteral("Rx3:Lead"));

    // Moving to another receiver leaves the first one behind.
    cUIExternalDevice* second = FeedingSocket(6, 2);
    mPanel->SetChannelSource(Socket(2));
    EXPECT_EQ(mPanel->SubscribedDevice(), second);
    first->SetChannelName(2, QStringLiteral("Stale"));
    EXPECT_EQ(Text("mChannelName"), QStringLiteral("Rx1:Mic1"));

    QSignalSpy validity(mPanel, &cExternalDevicePreampPanel::AssociationMayHaveChanged);
    second->SetChannelValidity(0, false);
    EXPECT_EQ(validity.count(), 1);
    EXPECT_FALSE(mPanel->IsAssociated());
}

TEST_F(ExternalDevicePreampPanelTest, OfflineGreysTheLabelsAndHidesBatteryAndMute)
{
    cUIExternalDevice* mirror = FeedingSocket(7, 3);
    mirror->SetDeviceCategory(cUIExternalDevice::DEVICE_CATEGORY_ULXD);
    mirror->SetPowerSource(0, 2);
    mPanel->SetChannelSource(Socket(3));
    auto* battery = Child<cExternalDeviceBatteryForm>("mBattBarsWidget");
    EXPECT_TRUE(mPanel->isEnabled());
    EXPECT_TRUE(battery->isVisible());
    EXPECT_EQ(battery->ShownPath(), QStringLiteral(":/Batteries/BatteryHoriz_ext_large.png"));
    EXPECT_TRUE(Child<cImageWidget>("MuteSwitch")->isVisible());
    // "RF" stands whole, left of its meter.
    for (const cTextDisplay* label : mPanel->findChildren<cTextDisplay*>()) {
        if (label->GetText() != QStringLiteral("RF"))
            continue;
        ASSERT_NE(label->FontStyle().mFont, nullptr);
        EXPECT_LE(QFontMetrics(label->FontStyle().mFont->mFont).horizontalAdvance(label->GetText()), label->width());
        EXPECT_LE(label->geometry().right(), 72) << "the RF meter starts at 73";
    }
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mPanel->grab().save(QStringLiteral(PICTURES_DIR "/ReceiverPanel.png")));

    mirror->SetConnected(false);
    EXPECT_FALSE(mPanel->isEnabled());
    EXPECT_FALSE(battery->isVisible());
    EXPECT_FALSE(Child<cImageWidget>("MuteSwitch")->isVisible());
    EXPECT_EQ(*Child<cTextDisplay>("mChannelName")->FontStyle().mColour, QColor(128, 128, 128));
    EXPECT_TRUE(mPanel->grab().save(QStringLiteral(PICTURES_DIR "/ReceiverPanelOffline.png")));

    mirror->SetConnected(true);
    EXPECT_TRUE(battery->isVisible());
    EXPECT_EQ(*Child<cTextDisplay>("mChannelName")->FontStyle().mColour, QColor(209, 211, 212));

    // A family that reports no power source always runs on its battery; QLXD has no mute.
    mirror->SetDeviceCategory(cUIExternalDevice::DEVICE_CATEGORY_AXT);
    mirror->SetBatteryBars(0, 3);
    EXPECT_EQ(battery->ShownPath(), QStringLiteral(":/Batteries/BatteryHoriz_3_large.png"));
    mirror->SetDeviceCategory(cUIExternalDevice::DEVICE_CATEGORY_QLXD);
    mPanel->ConfigControls();
    EXPECT_FALSE(Child<cImageWidget>("MuteSwitch")->isVisible());
}

TEST_F(ExternalDevicePreampPanelTest, MetersShowTheLevelsAndAGoneMirrorLeavesNothingDangling)
{
    cUIExternalDevice* mirror = FeedingSocket(8, 4);
    mPanel->SetChannelSource(Socket(4));
    const QList<cMeterWidget*> meters = mPanel->findChildren<cMeterWidget*>();
    ASSERT_EQ(meters.size(), 2);
    cMeterWidget* rf = meters[0];
    // The mirror's default of -120 dB lies below the meter's floor: empty.
    EXPECT_LE(rf->GetMeterLevelProperty(), -25600);
    mirror->SetRFLevel(0, -40);
    EXPECT_EQ(rf->GetMeterLevelProperty(), -40 * 256);

    // A receiver mirror of the panel's own, deleted while subscribed.
    auto own = std::make_unique<cUIExternalDevice>("UI External Device Test", 0);
    mPanel->Subscribe(true, own.get());
    {
        cMessagesPollLocker lock;
        own.reset();
    }
    EXPECT_EQ(mPanel->SubscribedDevice(), nullptr);
    EXPECT_FALSE(mPanel->IsAssociated());
    mPanel->UpdateControls();
    mPanel->UpdateBattery(0);
    mPanel->SetChannelSource(nullptr);
}

TEST_F(ExternalDevicePreampPanelTest, OutOfRangeReportsAreShownNeutrally)
{
    cUIExternalDevice* mirror = FeedingSocket(11, 8);
    mirror->SetDeviceCategory(cUIExternalDevice::DEVICE_CATEGORY_QLXD);
    mPanel->SetChannelSource(Socket(8));
    auto* battery = Child<cExternalDeviceBatteryForm>("mBattBarsWidget");
    // Reports for channels beyond the receiver's four reach no display.
    mPanel->ChannelNameChanged(9, QStringLiteral("Ghost"));
    mPanel->BatteryBarsChanged(200, 3);
    EXPECT_EQ(Text("mChannelName"), QStringLiteral("Rx1:Mic1"));
    const struct
    {
        UBYTE mPower, mType, mBars;
        const char* mPicture;  // null: hidden
    } cases[] = {
        {200, 0, 0, ":/Batteries/BatteryHoriz_ext_large.png"},
        {1, 1, 6, nullptr},
        {1, 1, 255, nullptr},
        {255, 9, 2, ":/Batteries/BatteryHoriz_2_large.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mPower) << "/" << int(c.mType) << "/" << int(c.mBars));
        mirror->SetPowerSource(0, c.mPower);
        mirror->SetBatteryType(0, c.mType);
        mirror->SetBatteryBars(0, c.mBars);
        mPanel->UpdateBattery(0);
        EXPECT_EQ(battery->isVisible(), c.mPicture != nullptr);
        if (c.mPicture != nullptr)
            EXPECT_EQ(battery->ShownPath(), QLatin1String(c.mPicture));
    }
    // A level far outside the meters' range is kept to 16 bits, not wrapped into a loud one.
    mirror->SetRFLevel(0, -200);
    EXPECT_LE(mPanel->findChildren<cMeterWidget*>()[0]->GetMeterLevelProperty(), -25600);
}

class ExternalDevicePreampPopupTest : public ExternalDevicePreampPanelTest
{
protected:
    cExternalDevicePreampPopupForm* Open(int socket)
    {
        mPanel->SetChannelSource(Socket(socket));
        mPanel->DisplayDetailedPopup();
        Settle();
        return mPanel->DetailedPopup();
    }
    template <typename T>
    T* Part(cExternalDevicePreampPopupForm* popup, const char* name) const
    {
        return Named<T>(popup, name);
    }
};

TEST_F(ExternalDevicePreampPopupTest, ShowsTheChannelAndClosesWhenItsSourceIsUnassigned)
{
    EXPECT_EQ(cExternalDevicePreampPopupForm::FrequencyText(606000), QStringLiteral("606.000 MHz"));
    EXPECT_EQ(cExternalDevicePreampPopupForm::FrequencyText(470125), QStringLiteral("470.125 MHz"));
    EXPECT_EQ(cExternalDevicePreampPopupForm::FrequencyText(0xFFFFFFFF), QStringLiteral("---.--- MHz"));

    cUIExternalDevice* mirror = FeedingSocket(9, 5, 1);
    mirror->SetDeviceCategory(cUIExternalDevice::DEVICE_CATEGORY_ULXD);
    mirror->SetGain(1, -18);
    mirror->SetFreq(1, 606000);
    mirror->SetBatteryType(1, 4);
    mirror->SetBatteryMins(1, 59);
    cExternalDevicePreampPopupForm* popup = Open(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(Part<cTextDisplay>(popup, "mTitleLabel")->GetText(), QStringLiteral("External Device Channel"));
    EXPECT_EQ(Part<cTextDisplay>(popup, "mChannelGain")->GetText(), QStringLiteral("-18 dB"));
    EXPECT_EQ(Part<cTextDisplay>(popup, "mChannelFreq")->GetText(), QStringLiteral("606.000 MHz"));
    EXPECT_EQ(Part<cTextDisplay>(popup, "mAssigned")->GetText(), QStringLiteral("Korvo Socket: 5"));
    EXPECT_EQ(Part<cTextDisplay>(popup, "mConnected")->GetText(), QStringLiteral("Online"));
    EXPECT_TRUE(Part<cSwitchWidget>(popup, "mButtonMute")->isVisible());
    // Every label is whole in its field.
    for (const char* name : {"mDeviceNameLabel", "mConnectedLabel", "mChannelNameLabel", "mChannelGainLabel",
                             "mRFMeterLabel", "mAudioMeterLabel", "mNodeNameLabel", "mAssignedLabel",
                             "mChannelFreqLabel"}) {
        const cTextDisplay* label = Part<cTextDisplay>(popup, name);
        EXPECT_LE(QFontMetrics(label->FontStyle().mFont->mFont).horizontalAdvance(label->GetText()), label->width())
            << name;
    }
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(Dialog().grab().save(QStringLiteral(PICTURES_DIR "/ReceiverPopup.png")));

    // Another channel's source change leaves it open; its own channel's unassignment closes it once.
    QSignalSpy closed(popup, &cExternalDevicePreampPopupForm::PopupClosed);
    mirror->SetAudioSource(0, SocketSource(cSocket::LOC_KORVO_LOCAL, 6));
    EXPECT_EQ(closed.count(), 0);
    mirror->SetAudioSource(1, sAudioSource());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(popup->IsDisplaying());
    mirror->SetAudioSource(1, sAudioSource{SOURCE_MONO_GROUP, 0});
    mirror->SetAudioSource(1, sAudioSource());
    EXPECT_EQ(closed.count(), 1) << "a closed popup does not close again";
}

TEST_F(ExternalDevicePreampPopupTest, WithoutAReceiverOnlyTheTitleAndCloseShow)
{
    mPanel->DisplayDetailedPopup();
    cExternalDevicePreampPopupForm* popup = mPanel->DetailedPopup();
    popup->SetChannelSource(Socket(7));
    EXPECT_EQ(Part<cTextDisplay>(popup, "mTitleLabel")->GetText(), QStringLiteral("No External Device Channel"));
    EXPECT_FALSE(Part<cTextDisplay>(popup, "mChannelName")->isVisible());
    EXPECT_FALSE(Part<cSwitchWidget>(popup, "mButtonGainUp")->isVisible());
    EXPECT_TRUE(Part<cSwitchWidget>(popup, "mButtonClose")->isVisible());
    popup->CloseButtonPressed();

    // A QLXD receiver has no mute; offline disables the buttons and hides the battery.
    cUIExternalDevice* mirror = FeedingSocket(10, 7);
    mirror->SetDeviceCategory(cUIExternalDevice::DEVICE_CATEGORY_QLXD);
    Open(7);
    EXPECT_FALSE(Part<cSwitchWidget>(popup, "mButtonMute")->isVisible());
    mirror->SetConnected(false);
    EXPECT_FALSE(Part<cSwitchWidget>(popup, "mButtonGainUp")->isEnabled());
    EXPECT_FALSE(Part<cExternalDeviceBatteryForm>(popup, "mBattBarsWidget")->isVisible());
    EXPECT_TRUE(Part<cTextDisplay>(popup, "mChannelName")->isVisible());
    EXPECT_EQ(Part<cTextDisplay>(popup, "mConnected")->GetText(), QStringLiteral("Offline"));
    popup->ExternalCloseRequest(popup->PopupRect().topLeft());
    EXPECT_TRUE(popup->IsDisplaying()) << "the popup's own edge is inside";
    popup->ExternalCloseRequest(popup->PopupRect().bottomRight() + QPoint(1, 1));
    EXPECT_FALSE(popup->IsDisplaying());
}

} // namespace
