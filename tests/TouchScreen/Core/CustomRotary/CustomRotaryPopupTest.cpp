#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"
#include "TouchScreen/Core/CustomRotaryPopupLayout.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    return sChannelStripKey{type, number};
}

sCustomRotaryDefinition SendTo(sChannelStripKey key)
{
    sCustomRotaryDefinition definition;
    definition.mMode = CUSTOM_ROTARY_MODE_SEND_LEVEL;
    definition.mSendStrip = key;
    return definition;
}

// The popup of the first rotary on a form of a shown unified screen, with the editor's offline
// rack and surface behind the UI manager holder, built once for the suite: the rack's mixer
// configuration, the name and colour client and the custom rotary client the program makes. Every
// case gets a new popup on a new form and gives back the rotary's setting, the names and colours
// it changes (KeepStrip) and a mixer configuration it sends.
class CustomRotaryPopupTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cProjectUIUtility::Init();
        cProjectUIConfigurationNames::Install();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_CUSTOM_ROTARY, [](cUIManagerHolder* holder) {
            auto rotaries = std::make_shared<cUICustomRotaryManager>("UI Custom Rotary Manager");
            holder->SetCustomRotaryManager(rotaries.get());
            return rotaries;
        });
        cOfflineFormSuiteTest::SetUpTestSuite();
        System().PassReportsToTheHolder();
        Settle();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_CUSTOM_ROTARY, nullptr);
        cUIManagerHolder::SetConfigurationNames(nullptr);
        cProjectUIUtility::CleanUp();
    }

    CustomRotaryPopupTest()
        : cOfflineFormSuiteTest(QSize(790, 600))
    {
        EXPECT_NE(Holder().GetCustomRotaryManager(), nullptr);
        EXPECT_NE(Holder().GetNameColourManager(), nullptr);
        mStoredBefore = Holder().GetCustomRotaryManager()->GetCustomRotarySetting(CUSTOM_ROTARY_1);
        mForm->setGeometry(0, 0, 790, 600);
        mPopup = new cCustomRotaryPopup(CUSTOM_ROTARY_1, mForm, QStringLiteral("CustomRotaryForm Custom 1"), mForm);
        Settle();
    }
    ~CustomRotaryPopupTest() override
    {
        delete mPopup;
        // The configuration first: the strips it took away come back with the rack's own names.
        if (mConfigurationBefore)
            SendMixerConfiguration(*mConfigurationBefore);
        cUINameColourManager* names = Holder().GetNameColourManager();
        for (const auto& [key, name, colour] : mKeptStrips) {
            names->SetName(key, name);
            names->SetColour(key, colour);
        }
        if (!(Holder().GetCustomRotaryManager()->GetCustomRotarySetting(CUSTOM_ROTARY_1) == mStoredBefore))
            Store(mStoredBefore);
        Settle();
        EXPECT_EQ(cProjectUIUtility::CurrentMixerConfiguration().mNumberOfMonoAuxes,
                  Rack().Root().GetIdentification()->GetMixerConfiguration().mNumberOfMonoAuxes);
    }

    static cRKBoxTestRack& Rack() { return System().Rack(); }
    // A strip whose name and colour the case is about to change: given back when it ends.
    void KeepStrip(sChannelStripKey key)
    {
        const cUINameColourManager* names = Holder().GetNameColourManager();
        mKeptStrips.emplace_back(key, names->GetName(key), names->GetLCDBacklightColour(key));
    }
    // A mixer configuration sent to the rack's identity as a form sends it; the one before the
    // case's first is sent back when it ends.
    void SendMixerConfiguration(const sMixerConfigurationSettings& settings)
    {
        if (!mConfigurationBefore)
            mConfigurationBefore = Rack().Root().GetIdentification()->GetMixerConfiguration();
        const UWORD length = sMixerConfigurationSettings::GetKVNetMessageLength();
        cKVNetMessage message(UWORD(length + 1));
        settings.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, length);
        PostToObject(Rack().System(), *Rack().Root().GetIdentification(), cRKIdentification::kSetMixerConfiguration,
                     std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + length + 1));
        Rack().DeliverAll();
        System().PassReportsToTheHolder();
        Settle();
    }
    // The drivers answer through the syscall side: the look follows once their values are back.
    bool SettleUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 5000)
                return false;
            Settle();
        }
        return true;
    }
    bool Select(sChannelStripKey key)
    {
        mPopup->SetSelectedChannelStripKey(key);
        return SettleUntil([&] { return mPopup->GetSelectedChannelStripKey() == key; });
    }
    void Store(const sCustomRotaryDefinition& definition)
    {
        Holder().GetCustomRotaryManager()->SetCustomRotarySetting(CUSTOM_ROTARY_1, definition);
    }
    bool ButtonsEnabled() const
    {
        const bool apply = mPopup->Layout().mApplyButton->isEnabled();
        EXPECT_EQ(apply, mPopup->Layout().mResetButton->isEnabled()) << "Apply and Cancel go together";
        return apply;
    }
    bool CrossShown() const { return !mPopup->Layout().mValidImage->isHidden(); }

    cCustomRotaryPopup* mPopup = nullptr;
    sCustomRotaryDefinition mStoredBefore;
    std::optional<sMixerConfigurationSettings> mConfigurationBefore;
    std::vector<std::tuple<sChannelStripKey, QString, eLCDBacklightColours>> mKeptStrips;
};

TEST_F(CustomRotaryPopupTest, IsBuiltAsTheFirstRotarysSetupCentredOnItsForm)
{
    const Ui::cCustomRotaryPopup& layout = mPopup->Layout();
    EXPECT_EQ(mPopup->objectName(), "CustomRotaryForm Custom 1");
    EXPECT_EQ(mPopup->mHelpTag, "CustomRotaryPopup");
    EXPECT_EQ(layout.mChannelPanel->Title(), "Custom 1 Channel Setup");
    EXPECT_EQ(layout.mChannelPanel->TitleHeight(), 32);
    EXPECT_EQ(mPopup->GetPopupRect(), QRect(129, 174, 531, 211));
    EXPECT_EQ(layout.mApplyButton->GetLabelText(), "Apply");
    EXPECT_EQ(layout.mResetButton->GetLabelText(), "Cancel");
    EXPECT_EQ(layout.mChannelTypeLabel->GetText(), "Send Channel");
    EXPECT_EQ(layout.mValidImage->objectName(), "ValidImage") << "squishable names drop the m";
    EXPECT_TRUE(layout.mValidImage->isHidden());
    EXPECT_FALSE(mPopup->IsShown());
    // A hardware controller reaches both controls through the screen's drivers.
    for (const char* driver : {"Un CustomRotaryForm Custom 1 Channel Select Driver",
                               "Un CustomRotaryForm Custom 1 Channel Number Driver"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(driver), nullptr) << driver;

    // The send destinations, in the selector's order, with the first chosen.
    const QList<eChannelStripType> sends = {CST_MONO_AUX,       CST_STEREO_AUX,  CST_MONO_FX_SEND,
                                            CST_STEREO_FX_SEND, CST_MONO_MATRIX, CST_STEREO_MATRIX};
    EXPECT_EQ(mPopup->GetChannelTypes(), sends);
    cListSelectionWidget* selector = mPopup->ChannelTypeSelector();
    ASSERT_EQ(selector->Count(), 6);
    EXPECT_EQ(selector->CurrentIndex(), 0);
    EXPECT_EQ(selector->GetSelectedItemText(), cProjectUIUtility::GetChannelTypeFullName(CST_MONO_AUX, true));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), Key(CST_MONO_AUX, 0));

    // On a larger screen only the place on the form and the title bar grow, each truncated.
    cScreenScaling::SetScalingFactor(1.5);
    cCustomRotaryPopup fourth(CUSTOM_ROTARY_4, mForm, QStringLiteral("CustomRotaryForm Custom 4"), nullptr);
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(fourth.GetPopupRect(), QRect(194, 262, 796, 316));
    EXPECT_EQ(fourth.size(), QSize(531, 211));
    EXPECT_EQ(fourth.Layout().mChannelPanel->Title(), "Custom 4 Channel Setup");
    EXPECT_EQ(fourth.Layout().mChannelPanel->TitleHeight(), 48);
}

TEST_F(CustomRotaryPopupTest, ApplyAndCancelAreEnabledOnlyWhileTheChoiceDiffersFromTheStoredOne)
{
    // A rotary stored in another mode differs whatever the popup shows.
    mPopup->Display();
    EXPECT_TRUE(ButtonsEnabled());

    Store(SendTo(Key(CST_STEREO_AUX, 2)));
    ASSERT_TRUE(Select(Key(CST_STEREO_AUX, 2)));
    EXPECT_FALSE(ButtonsEnabled());
    EXPECT_EQ(mPopup->ChannelTypeSelector()->CurrentIndex(), 1);

    const sChannelStripKey others[] = {Key(CST_STEREO_AUX, 1), Key(CST_MONO_AUX, 2), Key(CST_STEREO_MATRIX, 0)};
    for (const sChannelStripKey& other : others) {
        SCOPED_TRACE(int(other.mChannelStripType) * 100 + other.mChannelStripTypeNumber);
        ASSERT_TRUE(Select(other));
        EXPECT_TRUE(ButtonsEnabled());
        EXPECT_EQ(mPopup->GetCustomRotaryUISetting(), SendTo(other));
        ASSERT_TRUE(Select(Key(CST_STEREO_AUX, 2)));
        EXPECT_FALSE(ButtonsEnabled());
    }
}

TEST_F(CustomRotaryPopupTest, AKeyOfATypeNotOfferedIsRefusedWithATrace)
{
    ASSERT_TRUE(Select(Key(CST_MONO_FX_SEND, 1)));
    cRecordingEventLogger logger;
    mPopup->SetSelectedChannelStripKey(Key(CST_MONO_GROUP, 3));
    Settle();
    EXPECT_TRUE(logger.HasError("Channel type 2 not available in current selection"));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), Key(CST_MONO_FX_SEND, 1));

    // A new list starts at its first type even while index 0 was already selected.
    mPopup->SetChannelTypes({CST_MONO_MATRIX, CST_STEREO_MATRIX});
    mPopup->SetChannelTypes({CST_STEREO_MATRIX});
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey().mChannelStripType, CST_STEREO_MATRIX);

    // Offered once the list holds it; a number past the type's table is ignored.
    mPopup->SetChannelTypes({CST_MONO_GROUP, CST_STEREO_GROUP});
    ASSERT_TRUE(Select(Key(CST_STEREO_GROUP, 3)));
    mPopup->SetSelectedChannelStripKey(Key(CST_STEREO_GROUP, 200));
    Settle();
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), Key(CST_STEREO_GROUP, 3));

    // An index the list does not hold, as a controller could send past its end, changes nothing.
    for (int index : {-1, 2}) {
        mPopup->ChannelTypeChanged(index);
        EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), Key(CST_STEREO_GROUP, 3)) << index;
    }
}

TEST_F(CustomRotaryPopupTest, ShowsTheChosenStripsNameAndColourAndMarksAStripTheConfigurationLacks)
{
    const sMixerConfigurationSettings first = Rack().Root().GetIdentification()->GetMixerConfiguration();
    ASSERT_GE(first.mNumberOfMonoAuxes, 4);
    cUINameColourManager* names = Holder().GetNameColourManager();
    KeepStrip(Key(CST_MONO_AUX, 3));
    names->SetName(Key(CST_MONO_AUX, 3), QStringLiteral("Wedge 4"));
    names->SetColour(Key(CST_MONO_AUX, 3), LCD_BACKLIGHT_RED);
    mPopup->Display();
    ASSERT_TRUE(Select(Key(CST_MONO_AUX, 3)));
    const cRotaryAssignWidget* label = mPopup->RotaryAssignWidget();
    EXPECT_EQ(label->NameLabel()->GetText(), "Wedge 4");
    EXPECT_EQ(label->TypeLabel()->GetText(), cProjectUIUtility::GetChannelTypeFullName(CST_MONO_AUX, true) + " 4");
    QColor red = cProjectUIUtility::GetQColour(LCD_BACKLIGHT_RED);
    red.setAlpha(102);
    EXPECT_EQ(label->Frame()->BorderColour(), red);
    EXPECT_FALSE(CrossShown());

    // A rename from elsewhere shows at once.
    names->SetName(Key(CST_MONO_AUX, 3), QStringLiteral("IEM 4"));
    Settle();
    EXPECT_EQ(label->NameLabel()->GetText(), "IEM 4");

    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mDialog.grab().save(QStringLiteral(PICTURES_DIR "/custom-rotary-popup.png")));

    // A configuration with fewer auxes loses the chosen one while the popup is open.
    sMixerConfigurationSettings fewer = first;
    fewer.mNumberOfMonoAuxes = 2;
    SendMixerConfiguration(fewer);
    ASSERT_EQ(cProjectUIUtility::CurrentMixerConfiguration().mNumberOfMonoAuxes, 2);
    EXPECT_TRUE(CrossShown());
    EXPECT_TRUE(mPopup->IsShown());
    EXPECT_TRUE(mDialog.grab().save(QStringLiteral(PICTURES_DIR "/custom-rotary-popup-missing-strip.png")));

    // Such a strip can still be chosen; one that exists clears the mark.
    ASSERT_TRUE(Select(Key(CST_MONO_AUX, 1)));
    EXPECT_FALSE(CrossShown());
    ASSERT_TRUE(Select(Key(CST_MONO_AUX, 5)));
    EXPECT_TRUE(CrossShown());
    EXPECT_FALSE(mPopup->IsSelectionValid());
}

TEST_F(CustomRotaryPopupTest, ClosesOnOutsidePressesCancelAndApplyWhichAloneIsAnnounced)
{
    QSignalSpy applied(mPopup, &cCustomRotaryPopup::ApplyPressed);
    mPopup->Display();
    ASSERT_TRUE(mPopup->IsShown());
    EXPECT_TRUE(mForm->LocalLayerWidgets().contains(mPopup));
    mPopup->Display();
    EXPECT_EQ(mForm->LocalLayerWidgets().count(mPopup), 1) << "a second Display does nothing";

    // A press inside leaves it; one on the form beside it closes it without applying.
    const QRect shown = mPopup->GetPopupRect();
    EXPECT_EQ(mPopup->geometry(), shown);
    ClickAt(&mDialog, mForm->mapTo(&mDialog, shown.topLeft() + QPoint(60, 60)));
    mPopup->ExternalCloseRequest(shown.center());
    EXPECT_TRUE(mPopup->IsShown());
    ClickAt(&mDialog, mForm->mapTo(&mDialog, QPoint(20, 20)));
    EXPECT_FALSE(mPopup->IsShown());
    EXPECT_FALSE(mForm->LocalLayerWidgets().contains(mPopup));
    EXPECT_EQ(applied.count(), 0);

    // Cancel closes and keeps the choice; Apply announces before closing.
    mPopup->Display();
    ASSERT_TRUE(Select(Key(CST_STEREO_FX_SEND, 1)));
    Q_EMIT mPopup->Layout().mResetButton->Released();
    EXPECT_FALSE(mPopup->IsShown());
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), Key(CST_STEREO_FX_SEND, 1));
    EXPECT_EQ(applied.count(), 0);

    mPopup->Display();
    bool shownWhenApplied = false;
    QObject::connect(mPopup, &cCustomRotaryPopup::ApplyPressed, [&] { shownWhenApplied = mPopup->IsShown(); });
    Q_EMIT mPopup->Layout().mApplyButton->Released();
    EXPECT_EQ(applied.count(), 1);
    EXPECT_TRUE(shownWhenApplied);
    EXPECT_FALSE(mPopup->IsShown());
}

} // namespace
