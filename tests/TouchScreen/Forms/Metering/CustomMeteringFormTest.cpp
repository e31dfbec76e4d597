#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"
#include "tests/TouchScreen/Forms/Metering/CustomMeteringSuite.h"

#include <QHBoxLayout>
#include <QPointer>

namespace {

// A custom page of the Meters screen in the suite's dialog; each case its own page.
class CustomMeteringFormTest : public cCustomMeteringSuiteTest
{
protected:
    CustomMeteringFormTest()
    {
        mPage = new cCustomMeteringForm(QStringLiteral("Metering Screen"), 1, *mForm, false, false, mForm);
        mForm->AddChildForm(mPage);
        mPage->show();
    }

    void Show(const tLayout& layout)
    {
        mPage->CustomMeteringChanged(layout, 1);
        // The page waits for the system builder, which the offline system runs as it settles.
        for (int i = 0; i < 3; ++i) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    QList<cStripLayoutRow*> Rows() const { return mPage->GetStripLayoutManager()->GetRows(); }
    QList<cChannelStripWidget*> Strips(int row) const
    {
        return Rows().value(row) != nullptr ? Rows().at(row)->GetStrips() : QList<cChannelStripWidget*>();
    }
    int Margin() const { return mPage->GetPanelLayout()->contentsMargins().top(); }
    static const sMixerConfigurationSettings& Mixer()
    {
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
    }

    cCustomMeteringForm* mPage = nullptr;
};

TEST_F(CustomMeteringFormTest, NamesItselfAndEveryStripPositionAfterItsUserTab)
{
    EXPECT_EQ(cCustomMeteringForm::GetName(0), QStringLiteral("User\u00A01"));
    EXPECT_EQ(mPage->GetName(), QStringLiteral("User\u00A02"));
    EXPECT_EQ(mPage->objectName(), "CustomMeteringForm 1");
    EXPECT_EQ(mPage->mHelpTag, "CustomMeters");
    EXPECT_EQ(mPage->GetFullParentName(3, 0), QStringLiteral("Metering Screen, User\u00A02 x3y0"));
    ASSERT_NE(mPage->GetEditMenu(), nullptr);
    auto* menu = qobject_cast<cFormContextMenu*>(mPage->GetContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(mPage->GetEditMenu()->parentWidget(), static_cast<QWidget*>(menu->mMenuPanel));
    EXPECT_EQ(menu->mMenuPanel->Style(), "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_EQ(menu->mCloseInterface, static_cast<cFormContextMenuCloseInterface*>(mPage->GetEditMenu())) << "the menu asks the editor before it closes";
}

// The editor's palettes wait for the menu's first opening, and are shown with it as if they had
// been there all along.
TEST_F(CustomMeteringFormTest, TheEditorsPalettesAreMadeAndShownWhenItsMenuFirstOpens)
{
    cCustomMeteringEditMenu* editor = mPage->GetEditMenu();
    auto* menu = qobject_cast<cFormContextMenu*>(mPage->GetContextMenu());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(editor->HasPalettes());
    EXPECT_TRUE(editor->GetInputFrames().isEmpty());

    ASSERT_TRUE(menu->Open());
    ASSERT_TRUE(editor->HasPalettes());
    ASSERT_FALSE(editor->GetInputFrames().isEmpty());
    const cStripDragSourcesFrame* first = editor->GetInputFrames().first();
    EXPECT_TRUE(first->isVisible());
    ASSERT_FALSE(first->GetSources().isEmpty());
    EXPECT_TRUE(first->GetSources().first()->isVisible());
    EXPECT_FALSE(editor->GetFXFrame()->isVisible()) << "the FX tab is not the one shown";
    EXPECT_FALSE(editor->GetMixFrames().isEmpty());
    EXPECT_NE(editor->GetMonitorFrame(), nullptr);
    menu->ForceClose();
    const QList<cStripDragSourcesFrame*> frames = editor->GetInputFrames();
    ASSERT_TRUE(menu->Open());
    EXPECT_EQ(editor->GetInputFrames(), frames) << "made once";
    menu->ForceClose();
}

TEST_F(CustomMeteringFormTest, AnEmptyLayoutAsksForSetupAndOneRowSitsInTheMiddle)
{
    for (const tLayout& empty : {tLayout{}, tLayout{{}, {}}}) {
        Show(empty);
        EXPECT_TRUE(mPage->GetEmptyNotice()->isVisibleTo(mPage));
        EXPECT_FALSE(mPage->GetStripLayoutManager()->isVisibleTo(mPage));
    }
    EXPECT_NE(mPage->GetEmptyNotice()->findChild<QWidget*>(), nullptr);
    SavePicture(mPage, "CustomMeteringFormEmpty");

    Show({{Key(CST_INPUT, 0), Key(CST_NONE, 0), Key(CST_INPUT, 1)}});
    EXPECT_FALSE(mPage->GetEmptyNotice()->isVisibleTo(mPage));
    EXPECT_EQ(Margin(), 70);
    const QList<cChannelStripWidget*> strips = Strips(0);
    ASSERT_EQ(strips.size(), 3);
    EXPECT_NE(qobject_cast<cChannelStripWithMeters*>(strips.at(0)), nullptr);
    EXPECT_TRUE(strips.at(1)->IsFixedWidthSpacer()) << "a key of no strip is a gap";
    EXPECT_EQ(strips.at(1)->width(), 27);
    EXPECT_EQ(strips.at(0)->objectName(), "ChannelStripRow0Column0");

    Show({Inputs(0, 24), Inputs(24, 12)});
    EXPECT_EQ(Margin(), 10) << "two rows fill the panel";
    EXPECT_EQ(Strips(1).size(), 12);
    for (cChannelStripWidget* strip : Strips(0))
        EXPECT_TRUE(mPage->rect().contains(strip->mapTo(mPage, strip->rect().bottomRight()))) << "a full row fits the page";
    SavePicture(mPage, "CustomMeteringFormFilled");
}

// Only FX keys are held against the configuration; a channel it lacks keeps its strip.
TEST_F(CustomMeteringFormTest, MissingFXSendsAreGapsAndEveryRowIsShown)
{
    const int monoSends = Mixer().mNumberOfMonoFXSends;
    struct sCase
    {
        sChannelStripKey mKey;
        bool mGap;
    } const cases[] = {
        {Key(eChannelStripType(200), 0), true}, {Key(CST_FX_RETURN, 20), true},
        {Key(CST_MONO_FX_SEND, monoSends), true}, {Key(CST_STEREO_FX_SEND, 200), true},
        {Key(CST_INPUT, 250), false},           {Key(CST_UNUSED, 0), false},
    };
    QList<sChannelStripKey> row;
    int gaps = 0;
    for (const sCase& c : cases) {
        row << c.mKey;
        gaps += c.mGap ? 1 : 0;
    }
    Show({row});
    // A strip of a channel the configuration lacks is made, but the page's rows take only
    // strips of channels that exist: it leaves no gap.
    const QList<cChannelStripWidget*> strips = Strips(0);
    ASSERT_EQ(strips.size(), gaps);
    for (cChannelStripWidget* strip : strips)
        EXPECT_TRUE(strip->IsFixedWidthSpacer()) << strip->GetRequestedKey().mChannelStripType;

    const tLayout big = {Inputs(0, 30), Inputs(0, 30), Inputs(0, 30)};
    StoreOnSurface(big, 1);
    ASSERT_EQ(Rows().size(), 3) << "every row of the layout is shown";
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Strips(r).size(), 24) << "a row holds 24 strips, row " << r;
    EXPECT_EQ(Client().GetCustomMeteringSet(1), big) << "the stored layout is the surface's";
}

TEST_F(CustomMeteringFormTest, FollowsItsOwnLayoutFromTheSurfaceAndIgnoresTheOthers)
{
    StoreOnSurface({Inputs(0, 2)}, 1);
    EXPECT_EQ(Strips(0).size(), 2);
    StoreOnSurface({Inputs(0, 5)}, 2);
    EXPECT_EQ(Strips(0).size(), 2) << "another page's layout";

    // A configuration change makes the strips afresh from the stored layout.
    const QPointer<cChannelStripWidget> before = Strips(0).first();
    mPage->InputConfigurationChanged();
    for (int i = 0; i < 3; ++i) {
        Settle();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(Strips(0).size(), 2);
    EXPECT_TRUE(before.isNull()) << "the old strip is gone";
}

// The offline rack's configuration has FX returns but no FX sends; sends follow their unit the
// same way.
TEST_F(CustomMeteringFormTest, AnFXReturnShowsOnlyWhileItsUnitIsShortWithoutRebuild)
{
    Show({{Key(CST_INPUT, 0), Key(CST_FX_RETURN, 1)}});
    const QList<cChannelStripWidget*> strips = Strips(0);
    ASSERT_EQ(strips.size(), 2);
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(1);
    const bool wasShort = unit->IsFXReturnShort();
    EXPECT_EQ(strips.at(1)->isVisibleTo(mPage), wasShort);
    EXPECT_EQ(strips.at(1)->objectName(), "FXReturnChannelStripRow0Column1");

    for (bool shortState : {!wasShort, wasShort}) {
        Q_EMIT unit->FXReturnIsShort(shortState);
        EXPECT_EQ(Strips(0), strips) << "no rebuild";
        EXPECT_EQ(strips.at(1)->isVisibleTo(mPage), shortState);
        EXPECT_TRUE(strips.at(0)->isVisibleTo(mPage));
    }
}

} // namespace
