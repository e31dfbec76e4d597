#include "TouchScreen/Forms/AMMSoftkeyForm.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const eChannelStripType kSoftkeyTypes[] = {CST_INPUT, CST_MONO_AUX, CST_MAIN, CST_DCA};
const sChannelTypes kSoftkeyTypeSet{kSoftkeyTypes, 4};

QString KeyText(sChannelStripKey key)
{
    return QStringLiteral("%1 %2").arg(int(key.mChannelStripType)).arg(key.mChannelStripTypeNumber);
}

// The soft key set-up forms' sub-forms in a set-up form of the test's own, in a holder of the
// running window (their set-up forms come later); every signal written down in order.
class ChannelSelectFormsTest : public cOfflineShellSuiteTest
{
protected:
    ChannelSelectFormsTest()
    {
        cProjectUIUtility::Init();
        const cControlData& screen = Window();
        mOwner = new cFormBase(screen, nullptr);
        mOwner->setObjectName(QStringLiteral("SoftkeySetupTestForm"));
        mHolder = new cFormHolder(screen, mOwner, QSize(790, 600));
        mHolder->setObjectName(QStringLiteral("ChannelSelectTestHolder"));
        mChannels = new cChannelSelectForm(mOwner, QStringLiteral("SoftkeySetupForm Channel"), mOwner);
        mChannels->move(20, 40);
        mMuteGroups = new cChannelSelectWithMuteGroupsForm(mOwner, QStringLiteral("SoftkeySetupForm MGChannel"), mOwner);
        mMuteGroups->move(20, 160);
        mAMM = new cAMMSoftkeyForm(mOwner, QStringLiteral("SoftkeySetupForm AMM"), *mOwner, mOwner);
        mAMM->move(20, 280);
        for (cChannelSelectForm* form : {mChannels, static_cast<cChannelSelectForm*>(mMuteGroups)}) {
            form->SetChannelTypes(kSoftkeyTypeSet, QStringLiteral("Channel Type"));
            Record(form);
        }
        QObject::connect(mAMM, &cAMMSoftkeyForm::FormControlsChanged, [this] { mSignals << "AMM Changed"; });
        Window().ShowForm(mHolder, FORM_POSITION_CENTRE);
        SettleShell();
        mSignals.clear();
        Log().Clear();
    }
    ~ChannelSelectFormsTest() override { delete mHolder; }

    void Record(cChannelSelectForm* form)
    {
        const QString who = form == mChannels ? QStringLiteral("Base") : QStringLiteral("MG");
        QObject::connect(form, &cChannelSelectForm::SelectedChannelStripKeyChanged,
                         [this, who](sChannelStripKey key) { mSignals << who + " Key " + KeyText(key); });
        QObject::connect(form, &cChannelSelectForm::SelectionValidityChanged,
                         [this, who](bool valid) { mSignals << who + (valid ? " Valid" : " Invalid"); });
    }
    static QString Name(cChannelSelectForm* form) { return form->GetNameLabel()->GetText(); }
    static QString Number(cChannelSelectForm* form) { return form->GetNumberDriver()->GetText(); }
    // The name panel's frame, drawn in the strip's colour.
    static QColor PanelColour(cChannelSelectForm* form)
    {
        return form->GetColourPanel()->grab().toImage().pixelColor(0, 15);
    }
    QString Trace(const char* text) { return QString::number(Log().CountErrors(text)); }

    cFormBase* mOwner = nullptr;
    cFormHolder* mHolder = nullptr;
    cChannelSelectForm* mChannels = nullptr;
    cChannelSelectWithMuteGroupsForm* mMuteGroups = nullptr;
    cAMMSoftkeyForm* mAMM = nullptr;
    QStringList mSignals;
};

TEST_F(ChannelSelectFormsTest, OffersTheOwnersTypesAndTheVariantsMuteGroups)
{
    EXPECT_EQ(mChannels->objectName(), QStringLiteral("SoftkeySetupForm Channel"));
    EXPECT_EQ(mChannels->size(), QSize(478, 85));
    QStringList names;
    for (const QWidget* child : mChannels->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        names << child->objectName();
    for (const QWidget* child : mAMM->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        names << child->objectName();
    names << mChannels->GetTypeList()->objectName() << mChannels->GetNameLabel()->objectName();
    // The labelled components take their labels' names, the widgets lose their member prefix.
    EXPECT_EQ(names, (QStringList{"mChannelTypeComponent", "LCDColourPanel", "ChannelNumber", "ValidImage",
                                  "AMMFunction", "AMMNumber", "InputNumber", "ChannelTypeSelect", "ChannelNameLabel"}));
    EXPECT_EQ(mChannels->GetTypeList()->Count(), 4);
    EXPECT_EQ(mMuteGroups->GetTypeList()->Count(), 5);
    EXPECT_EQ(mMuteGroups->GetMuteGroupIndex(), 4);
    EXPECT_EQ(mChannels->GetTypeLabel()->GetText(), QStringLiteral("Channel Type"));
    EXPECT_EQ(mChannels->mSelectedChannelStripKey, (sChannelStripKey{CST_INPUT, 0}));
    EXPECT_TRUE(mChannels->IsListening());
    EXPECT_TRUE(mChannels->GetValidImage()->isHidden());
    EXPECT_EQ(Name(mChannels), Holder().GetNameColourManager()->GetName(sChannelStripKey{CST_INPUT, 0}));

    // The same types again change nothing, not even the label.
    mChannels->SetChannelTypes(kSoftkeyTypeSet, QStringLiteral("Other"));
    EXPECT_EQ(mChannels->GetTypeLabel()->GetText(), QStringLiteral("Channel Type"));
    EXPECT_TRUE(mSignals.isEmpty());

    mMuteGroups->GetTypeList()->SetCurrentIndex(4);
    SettleShell();
    EXPECT_EQ(mMuteGroups->mSelectedChannelStripKey, (sChannelStripKey{CST_DCA, 24}));
    EXPECT_EQ(Name(mMuteGroups), QStringLiteral("Mute Group 1"));
    EXPECT_EQ(Number(mMuteGroups), QStringLiteral("1"));
    EXPECT_FALSE(mMuteGroups->IsListening()) << "mute groups have no names or colours";
    EXPECT_EQ(PanelColour(mMuteGroups), QColor(0, 0, 0));
    EXPECT_EQ(mSignals, (QStringList{"MG Key 13 24", "MG Valid"})) << "once, though the driver reports again";

    // The fifth entry of the box, as a turn of it gives it.
    mSignals.clear();
    mMuteGroups->GetNumberDriver()->SetSelectedData(28);
    SettleShell();
    EXPECT_EQ(mMuteGroups->mSelectedChannelStripKey, (sChannelStripKey{CST_DCA, 28}));
    EXPECT_EQ(Name(mMuteGroups), QStringLiteral("Mute Group 5"));
    EXPECT_EQ(mSignals.first(), QStringLiteral("MG Key 13 28"));
    SavePicture(&Window(), "channel-select-forms");
}

// The number component keeps the designer's place and grows past its 120 only as far as its
// "Channel Number" label needs on one line in our label font.
TEST_F(ChannelSelectFormsTest, TheChannelNumberLabelShowsWholeAtTheDesignersPlace)
{
    auto* component = mChannels->findChild<cLabeledComponent*>(QStringLiteral("ChannelNumber"));
    ASSERT_NE(component, nullptr);
    auto* label = component->findChild<cTextDisplay*>();
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the label is cut";
    EXPECT_EQ(component->geometry(), QRect(200, 0, std::max(120, label->sizeHint().width()), 85))
        << "the label needs " << label->sizeHint().width();
}

TEST_F(ChannelSelectFormsTest, APresetTheFormDoesNotOfferIsTracedAndLeavesAWholeChoice)
{
    const struct
    {
        sChannelStripKey mPreset;
        sChannelStripKey mBase;
        sChannelStripKey mVariant;
        const char* mBaseTraces;
        const char* mVariantTraces;
    } cases[] = {
        // A DCA past the 24 DCAs is a mute group only on the variant.
        {{CST_DCA, 26}, {CST_DCA, 0}, {CST_DCA, 26}, "1", "0"},
        {{CST_DCA, 5}, {CST_DCA, 5}, {CST_DCA, 5}, "0", "0"},
        // Mains past the main mix mode's: main 0, without a word on the base form.
        {{CST_MAIN, 6}, {CST_MAIN, 0}, {CST_MAIN, 0}, "0", "1"},
        {{CST_MONO_AUX, 3}, {CST_MONO_AUX, 3}, {CST_MONO_AUX, 3}, "0", "0"},
    };
    for (const auto& c : cases) {
        Log().Clear();
        mChannels->SetSelectedChannelStripKey(c.mPreset);
        mMuteGroups->SetSelectedChannelStripKey(c.mPreset);
        SettleShell();
        const QString what = KeyText(c.mPreset);
        EXPECT_EQ(mChannels->mSelectedChannelStripKey, c.mBase) << what.toStdString();
        EXPECT_EQ(mMuteGroups->mSelectedChannelStripKey, c.mVariant) << what.toStdString();
        EXPECT_EQ(Number(mChannels), cProjectUIUtility::GetRepresentedData(c.mBase.mChannelStripType)
                                         ->mTexts[c.mBase.mChannelStripTypeNumber])
            << what.toStdString();
        EXPECT_EQ(Log().CountErrors("Channel type number"), QString(c.mBaseTraces).toInt() + QString(c.mVariantTraces).toInt())
            << what.toStdString();
    }
    EXPECT_EQ(mMuteGroups->GetTypeList()->CurrentIndex(), 1) << "the aux";
    mMuteGroups->SetSelectedChannelStripKey(sChannelStripKey{CST_DCA, 26});
    SettleShell();
    EXPECT_EQ(mMuteGroups->GetTypeList()->CurrentIndex(), mMuteGroups->GetMuteGroupIndex());
    EXPECT_EQ(Name(mMuteGroups), QStringLiteral("Mute Group 3"));

    // A type the owner does not offer changes nothing.
    Log().Clear();
    mSignals.clear();
    mChannels->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_MATRIX, 0});
    SettleShell();
    EXPECT_EQ(mChannels->mSelectedChannelStripKey, (sChannelStripKey{CST_MONO_AUX, 3}));
    EXPECT_EQ(Log().CountErrors("Channel type 10 not available in current selection"), 1);
    EXPECT_TRUE(mSignals.isEmpty());
}

TEST_F(ChannelSelectFormsTest, ASingleTypeLocksTheListUntilReset)
{
    mChannels->SetChannelType(CST_MONO_AUX, QStringLiteral("Aux"), true);
    SettleShell();
    EXPECT_EQ(mChannels->GetTypeList()->Count(), 1);
    EXPECT_FALSE(mChannels->GetTypeList()->isEnabled());
    EXPECT_TRUE(mChannels->HasChannelStripType(CST_MONO_AUX));
    EXPECT_FALSE(mChannels->HasChannelStripType(CST_INPUT));
    mChannels->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_AUX, 2});
    SettleShell();
    mChannels->Reset();
    SettleShell();
    EXPECT_TRUE(mChannels->GetTypeList()->isEnabled());
    EXPECT_EQ(mChannels->mSelectedChannelStripKey, (sChannelStripKey{CST_MONO_AUX, 0}));
    mChannels->DisableChannelNumberBox(true);
    EXPECT_FALSE(mChannels->GetNumberComponent()->isEnabled());
    mChannels->DisableChannelNumberBox(false);
    EXPECT_TRUE(mChannels->GetNumberComponent()->isEnabled());
}

TEST_F(ChannelSelectFormsTest, FollowsTheChosenStripsNameAndKeepsABusTheConfigurationLacks)
{
    cUINameColourManager* names = Holder().GetNameColourManager();
    const sChannelStripKey input{CST_INPUT, 2};
    const QString old = names->GetName(input);
    mChannels->SetSelectedChannelStripKey(input);
    SettleShell();
    names->SetName(input, QStringLiteral("Snare"));
    SettleShell();
    EXPECT_EQ(Name(mChannels), QStringLiteral("Snare"));
    names->SetName(input, old);
    SettleShell();
    EXPECT_EQ(Name(mChannels), old);

    // The last mono aux, which the offline mixer configuration does not have.
    const int lastAux = cProjectUIUtility::GetRepresentedData(CST_MONO_AUX)->mCount - 1;
    const sChannelStripKey aux{CST_MONO_AUX, UBYTE(lastAux)};
    ASSERT_FALSE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(aux));
    mChannels->SetSelectedChannelStripKey(aux);
    SettleShell();
    EXPECT_FALSE(mChannels->IsSelectionValid());
    EXPECT_TRUE(mChannels->GetValidImage()->isVisible());
    mSignals.clear();
    Q_EMIT Holder().MixerConfigurationChanged(false);
    SettleShell();
    EXPECT_EQ(mChannels->mSelectedChannelStripKey, aux);
    EXPECT_TRUE(mChannels->GetValidImage()->isVisible());
    EXPECT_TRUE(mSignals.contains("Base Key " + KeyText(aux)));
    EXPECT_EQ(mSignals.filter("Base").last(), QStringLiteral("Base Invalid"));
    EXPECT_FALSE(mSignals.contains("Base Valid")) << "the kept aux is never reported valid on the way";
}

TEST_F(ChannelSelectFormsTest, TheAMMFormShowsTheBoxOfItsFunction)
{
    EXPECT_EQ(mAMM->size(), QSize(220, 150));
    EXPECT_EQ(mAMM->GetAMMNumberComponent()->geometry(), QRect(49, 86, 121, 85));
    EXPECT_TRUE(mAMM->GetAMMNumberComponent()->isVisible());
    EXPECT_FALSE(mAMM->GetInputNumberComponent()->isVisible());

    mAMM->SetMode(AMM_MODE_CHANNEL_ACTIVE);
    SettleShell();
    EXPECT_FALSE(mAMM->GetAMMNumberComponent()->isVisible());
    EXPECT_TRUE(mAMM->GetInputNumberComponent()->isVisible());
    EXPECT_TRUE(mSignals.isEmpty()) << "a preset is silent";
    mAMM->SetMode(AMM_MODE_IN_OUT);
    mAMM->GetModeList()->SetCurrentIndex(AMM_MODE_CHANNEL_ACTIVE);
    SettleShell();
    EXPECT_EQ(mAMM->GetMode(), AMM_MODE_CHANNEL_ACTIVE);
    EXPECT_TRUE(mAMM->GetInputNumberComponent()->isVisible());
    EXPECT_EQ(mSignals, QStringList{"AMM Changed"});

    const struct
    {
        int mAMM;
        int mInput;
        const char* mAMMShown;
        const char* mInputShown;
    } presets[] = {{3, 127, "4", "128"}, {4, 128, "4", "128"}, {0, 5, "1", "6"}};
    for (const auto& p : presets) {
        mAMM->SetAMMNumber(eAMMNumber(p.mAMM));
        mAMM->SetInputNumber(UBYTE(p.mInput));
        SettleShell();
        EXPECT_EQ(mAMM->GetAMMNumberDriver()->GetText(), QLatin1String(p.mAMMShown)) << p.mAMM;
        EXPECT_EQ(mAMM->GetInputNumberDriver()->GetText(), QLatin1String(p.mInputShown)) << p.mInput;
    }
    EXPECT_EQ(mAMM->GetAMMNumber(), AMM_1);
    EXPECT_EQ(mAMM->GetInputNumber(), 5);
    EXPECT_EQ(Log().CountErrors("Invalid AMMM number: 4"), 1);
    EXPECT_EQ(Log().CountErrors("Invalid Input Number: 128"), 1);
    EXPECT_TRUE(cAMMSoftkeyForm::GetModeName(eAMMSoftSettingMode(2)).isEmpty());
    EXPECT_EQ(Log().CountErrors("Unhandled mode: 2"), 1);

    mAMM->SetAMMNumber(AMM_3);
    SettleShell();
    mSignals.clear();
    mAMM->Reset();
    SettleShell();
    EXPECT_EQ(mSignals, (QStringList{"AMM Changed", "AMM Changed"})) << "one for each box";
    EXPECT_EQ(mAMM->GetMode(), AMM_MODE_IN_OUT);
    EXPECT_EQ(mAMM->GetAMMNumberDriver()->GetText(), QStringLiteral("1"));
    EXPECT_EQ(mAMM->GetInputNumberDriver()->GetText(), QStringLiteral("1"));
    EXPECT_TRUE(mAMM->GetAMMNumberComponent()->isVisible());
    EXPECT_FALSE(mAMM->GetInputNumberComponent()->isVisible());
    SavePicture(&Window(), "amm-softkey-form");

    // A stem too long for a net object's 63 characters is traced and cut, never overrun; the cut
    // names meet, and the registry refuses the second with a trace of its own.
    Log().Clear();
    const QString stem(60, QLatin1Char('S'));
    auto* longNamed = new cAMMSoftkeyForm(mOwner, stem, *mOwner, mOwner);
    EXPECT_EQ(Log().CountErrors("cut to \"Un SSSS"), 3);
    longNamed->SetInputNumber(9);
    EXPECT_EQ(longNamed->GetInputNumber(), 9);
    delete longNamed;
}

} // namespace
