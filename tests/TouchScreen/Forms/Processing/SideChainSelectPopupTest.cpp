#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/SideChainSelectListWidgetPainter.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
// The selected channel's compressor side-chain source on the selector: strip type, number.
constexpr UWORD kCompressorSideChain = 0x106D;

// The popup as the compressor tab hosts it: on the centre form, its source text on the tab's
// source button, the button's release opening it. What a case sends to the selector or changes
// of the channels is put back after it.
class SideChainSelectPopupTest : public cOfflineFormSuiteTest
{
protected:
    SideChainSelectPopupTest()
        : mKept(RackParameter(kSelector, kCompressorSideChain))
    {
    }
    ~SideChainSelectPopupTest() override
    {
        if (mPairs) {
            Holder().GetChannelManager()->NewInputConfiguration(sInputConfigurationSettings{});
            Settle();
        }
        if (mPopup != nullptr && mKept.size() == 2) {
            sChannelStripKey key;
            key.mChannelStripType = eChannelStripType(mKept[0]);
            key.mChannelStripTypeNumber = mKept[1];
            mPopup->GetSelectObject()->SetChannel(key);
            Settle();
        }
        delete mPopup;
    }

    // What the compressor form does with its popup.
    void Host(cChannel* channel)
    {
        mPopup = new cSideChainSelectPopup(mForm, true, cControlData(mRecord));
        mPopup->setParent(mForm);
        mPopup->hide();
        mPopup->SetChannel(channel);
        mButton = new cSwitchWidget(mForm);
        SetSwitchStyleAndFonts(mButton, QStringLiteral("MOMENTARY_DEFAULT"));
        mButton->setGeometry(10, 10, 200, 40);
        mButton->show();
        QObject::connect(mPopup, SIGNAL(SelectedSourceText(QString)), mButton, SLOT(SetLabelText(QString)));
        mPopup->NotifySourceText();
        QObject::connect(mButton, SIGNAL(Released()), mPopup, SLOT(Display()));
        Settle();
    }
    void PickType(int index)
    {
        mPopup->GetTypeList()->SetCurrentIndex(index);
        Settle();
    }
    QString RowText(int row) const { return mPopup->GetPainters().value(row)->GetDescription(); }
    std::vector<UBYTE> SelectorSource() { return RackParameter(kSelector, kCompressorSideChain); }

    cSideChainSelectPopup* mPopup = nullptr;
    cSwitchWidget* mButton = nullptr;
    bool mPairs = false;

private:
    const std::vector<UBYTE> mKept;
};

TEST_F(SideChainSelectPopupTest, WithoutAChannelItReadsSelfKeyedAndSendsNothing)
{
    mPopup = new cSideChainSelectPopup(mForm, true, cControlData(mRecord));
    mPopup->setParent(mForm);
    QSignalSpy text(mPopup, &cSideChainSelectPopup::SelectedSourceText);
    mPopup->NotifySourceText();
    ASSERT_EQ(text.count(), 1);
    EXPECT_EQ(text[0][0].toString(), QStringLiteral("Self Keyed"));
    EXPECT_EQ(mPopup->GetTypeList()->GetSelectedItemText(), QStringLiteral("Self Keyed"));
    EXPECT_EQ(mPopup->GetTypeList()->Count(), cSideChainSelectPopup::kNumberOfTypes);
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
    EXPECT_EQ(mPopup->GetSelectObject()->GetName(), std::string("Un Comp Side Chain Select"));

    const std::vector<UBYTE> before = SelectorSource();
    mPopup->Display();
    mPopup->ApplyPressed();
    Settle();
    EXPECT_TRUE(Log().HasError("no cahnnel!"));
    EXPECT_TRUE(mPopup->IsDisplaying()) << "nothing sent, the popup stays";
    EXPECT_EQ(SelectorSource(), before);
    mPopup->Close();
}

TEST_F(SideChainSelectPopupTest, ApplySendsTheChosenKeyThroughTheSelector)
{
    cChannel* input1 = Channel(CST_INPUT, 0);
    cChannel* input3 = Channel(CST_INPUT, 2);
    Host(input1);
    if (SelectorSource() == std::vector<UBYTE>{0, 0}) {
        EXPECT_EQ(mButton->GetLabelText(), QStringLiteral("Self Keyed")) << "no source chosen yet";
    }
    Touch(mButton);
    ASSERT_TRUE(mPopup->IsDisplaying());
    EXPECT_EQ(mPopup->geometry(), cQRVScreenScaling::GetScaledGeometry(220, 70, 350, 460));

    PickType(1);
    ASSERT_TRUE(mPopup->GetChannelList()->isVisible());
    EXPECT_EQ(RowText(0), QStringLiteral("Self Keyed")) << "the row of the channel itself";
    EXPECT_EQ(RowText(2), QStringLiteral("%1 - Ip").arg(input3->GetName()));
    mPopup->GetChannelList()->SetIndex(2, true);
    Settle();
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetCancelButton()->isEnabled());
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "side-chain-popup-inputs");

    Touch(mPopup->GetApplyButton());
    Settle();
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_EQ(SelectorSource(), (std::vector<UBYTE>{UBYTE(CST_INPUT), 2}));
    EXPECT_EQ(mButton->GetLabelText(), QStringLiteral("%1 - Ip").arg(input3->GetName()));
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled()) << "the view is the live source again";

    // Back to the channel's own key.
    mPopup->Display();
    PickType(0);
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    mPopup->ApplyPressed();
    Settle();
    EXPECT_EQ(SelectorSource(), (std::vector<UBYTE>{UBYTE(CST_INPUT), 0}));
    EXPECT_EQ(mButton->GetLabelText(), QStringLiteral("Self Keyed"));
}

TEST_F(SideChainSelectPopupTest, AStereoInputSourceIsItsLeftLegAndReadsSt)
{
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[0] = 1;
    Holder().GetChannelManager()->NewInputConfiguration(pairs);
    mPairs = true;
    Settle();
    cChannel* left = Channel(CST_INPUT, 0);
    ASSERT_TRUE(left->IsStereo());
    Host(Channel(CST_INPUT, 4));

    sChannelStripKey right;
    right.mChannelStripType = CST_INPUT;
    right.mChannelStripTypeNumber = 1;
    mPopup->SetTargetChannelStripKey(right);
    EXPECT_EQ(mPopup->GetSourceKey(), left->Key());
    EXPECT_EQ(mButton->GetLabelText(), QStringLiteral("%1 - St Ip").arg(left->GetName()));
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 1) << "Cancel put the lists on the source";
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), left->Key());
}

TEST_F(SideChainSelectPopupTest, ATypeWithoutChannelsSaysSoAndKeepsApplyDisabled)
{
    Host(Channel(CST_INPUT, 0));
    int empty = -1;
    for (int index = 1; index < cSideChainSelectPopup::kNumberOfTypes && empty < 0; ++index)
        if (Holder().GetChannelManager()->GetChannels(cSideChainSelectPopup::TypeOfIndex(index)).isEmpty())
            empty = index;
    ASSERT_GT(empty, 0) << "the offline mixer has a type without channels";
    mPopup->Display();
    PickType(empty);
    EXPECT_FALSE(mPopup->GetChannelList()->isVisible());
    EXPECT_TRUE(mPopup->GetEmptyText(0)->isVisible());
    EXPECT_EQ(mPopup->GetEmptyText(0)->GetText(), QStringLiteral("No Channels"));
    EXPECT_EQ(mPopup->GetEmptyText(1)->GetText(), QStringLiteral("of this type"));
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "side-chain-popup-no-channels");

    // Only a press outside the popup closes it.
    const QPoint corner = mHolder->mapTo(&mDialog, QPoint(0, 0));
    TouchDialogAt(corner + cQRVScreenScaling::GetScaledGeometry(240, 80, 1, 1).topLeft());
    EXPECT_TRUE(mPopup->IsDisplaying());
    TouchDialogAt(corner + QPoint(5, 300));
    EXPECT_FALSE(mPopup->IsDisplaying());
}

TEST_F(SideChainSelectPopupTest, RenamingTheSourceRenamesTheButtonOnce)
{
    cChannel* input2 = Channel(CST_INPUT, 1);
    const QString name = input2->GetName();
    Host(Channel(CST_INPUT, 0));
    mPopup->SetTargetChannelStripKey(input2->Key());
    QSignalSpy text(mPopup, &cSideChainSelectPopup::SelectedSourceText);
    input2->SetName(QStringLiteral("Kick"));
    Settle();
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(mButton->GetLabelText(), QStringLiteral("Kick - Ip"));
    input2->SetName(name);
    Settle();
}

// The form goes (a show recall rebuilds its menus) while its popup is open: the popup goes with it
// and the holder's layer keeps no entry of it or of its blocking overlay.
TEST_F(SideChainSelectPopupTest, AnOpenPopupGoesWithItsFormAndLeavesNoLayerEntry)
{
    auto* form = new cFormBase(cControlData(mRecord), nullptr);
    auto* holder = new cFormHolder(cControlData(mRecord), form, QSize(790, 598));
    // In the centre for this case; the next case puts its own holder there.
    mDialog.ShowForm(holder, FORM_POSITION_CENTRE);
    auto* popup = new cSideChainSelectPopup(form, false, cControlData(mRecord));
    popup->setParent(form);
    popup->SetChannel(Channel(CST_INPUT, 0));
    QPointer<cSideChainSelectPopup> alive(popup);
    popup->Display();
    Settle();
    cLayeredWidgetLayout* layer = holder->GetLayout();
    ASSERT_TRUE(layer->LayerWidgets(UI_LAYER_5).contains(popup));
    const int items = layer->count();

    delete form;
    Settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(layer->LayerWidgets(UI_LAYER_5).contains(static_cast<QWidget*>(popup)));
    EXPECT_LT(layer->count(), items) << "the popup and its overlay are forgotten";
    delete holder;
}

// The rows' texts by strip type, on channels that stand alone.
TEST(SideChainSelectListWidgetPainterTest, EachStripTypeReadsItsNameAndType)
{
    const struct
    {
        eChannelStripType mType;
        UBYTE mNumber;
        bool mStereo;
        cChannel::eChannelType mKind;
        const char* mExpected;
    } rows[] = {
        {CST_INPUT, 4, false, cChannel::CT_INPUT, "Vox - Ip"},
        {CST_INPUT, 4, true, cChannel::CT_INPUT, "Vox - St Ip"},
        {CST_DCA, 2, false, cChannel::CT_DCA, "Unhandled: 13, 2"},
    };
    for (const auto& r : rows) {
        sChannelStripKey key;
        key.mChannelStripType = r.mType;
        key.mChannelStripTypeNumber = r.mNumber;
        cChannel channel(key, r.mKind, r.mStereo, true, QStringLiteral("Vox"));
        sChannelStripKey other;
        other.mChannelStripType = CST_INPUT;
        other.mChannelStripTypeNumber = 0;
        cSideChainSelectListWidgetPainter painter(&channel, other);
        EXPECT_EQ(painter.GetDescription(), QString::fromLatin1(r.mExpected));
        QSignalSpy changed(&painter, &cAbstractListItem::DescriptionChanged);
        painter.SetCurrentChannel(key);
        EXPECT_EQ(painter.GetDescription(), QStringLiteral("Self Keyed"));
        EXPECT_EQ(changed.count(), 1);
        painter.SetCurrentChannel(key);
        EXPECT_EQ(changed.count(), 1) << "no change, no signal";
    }
}

} // namespace
