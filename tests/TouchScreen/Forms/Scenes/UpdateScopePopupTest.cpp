#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "tests/TouchScreen/Forms/Scenes/SceneFiltersInWindowFixture.h"

#include <QSignalSpy>

namespace {

const cStageBoxDiscoveryObject& Rack()
{
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

// A mix number no bus of the configuration has, or the records' size when every one is taken.
UBYTE UnusedBusNumber(const sMixerConfigurationSettings& mixer)
{
    bool used[kSceneSafeNumberOfMixes] = {};
    // Groups, auxes, FX sends and matrices, mono and stereo.
    for (int type : {2, 3, 4, 5, 6, 7, 10, 11})
        for (UBYTE n = 0; n < mixer.GetNumberOfChannels(eChannelStripType(type)); ++n) {
            const UBYTE bus = mixer.GetBusNumberForMix(eChannelStripType(type), n);
            if (bus < kSceneSafeNumberOfMixes)
                used[bus] = true;
        }
    UBYTE bus = 0;
    while (bus < kSceneSafeNumberOfMixes && used[bus])
        ++bus;
    return bus;
}

} // namespace

// A manual update with input 1's "Level" alone in scope, through the Update tab.
TEST_F(SceneFiltersInWindowTest, AManualUpdateWritesOnlyWhatTheUpdateScopeHoldsIntoTheChosenScene)
{
    constexpr UWORD kVerse = 20;
    StoreScene(kVerse);
    const std::vector<UBYTE> stored[2] = {Fader(0), Fader(1)};
    const std::vector<UBYTE> moved = MoveFader(0);
    MoveFader(1);

    cManualUpdateSafesPopup* scope = OpenUpdateScope({kVerse});
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->objectName().isEmpty()) << "the popup takes no name of its own";
    cQuickScenesWidget* view = scope->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nodeType(), cSceneSafeNode::UpdateFilter);
    EXPECT_EQ(view->title(), QStringLiteral("Update Scope"));
    EXPECT_EQ(view->geometry(), scope->rect());
    QQuickItem* close = Item(view, "Update Filter Apply");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->property("text").toString(), QStringLiteral("Close"));
    EXPECT_TRUE(close->isEnabled());
    EXPECT_FALSE(Item(view, "Cancel")->isVisible());
    ASSERT_NE(Item(view, "Update All"), nullptr);

    TapInputCell(view, InputCell(kLevelColumn, 0));
    EXPECT_EQ(InputCell(kLevelColumn, 0)->onUF(), cSceneSafeNode::On);
    SavePicture(&Window(), "UpdateScope");
    Click(view, close);
    EXPECT_FALSE(scope->isVisible());

    auto* update = ShownForm<cScenesTabForm>()->GetTabForm(cScenesTabForm::TAB_UPDATE);
    QSignalSpy complete(Client(), &tClient::ScenesUpdateCompleteSignal);
    Touch(qobject_cast<cScenesUpdateForm*>(update)->Widgets().mApplyButton);
    ASSERT_TRUE(WaitFor([&] { return complete.count() > 0; }));

    SetFader(0, stored[0]);
    SetFader(1, stored[1]);
    Recall(kVerse);
    EXPECT_TRUE(WaitFor([&] { return Fader(0) == moved; })) << "input 1's level was written into the scene";
    EXPECT_EQ(Fader(1), stored[1]) << "input 2's was not";
}

// "Update All" sets every flag whose cell exists and no other; the rack record follows every
// configuration change but a show restore's.
TEST_F(SceneFiltersInWindowTest, UpdateAllSetsEveryExistingCellsFlagAndTheRecordFollowsTheMixerConfiguration)
{
    cManualUpdateSafesPopup* scope = OpenUpdateScope();
    ASSERT_NE(scope, nullptr);
    cQuickScenesWidget* view = scope->GetView();
    Click(view, Item(view, "Update All"));

    // The record's own tests of "everything of this channel is safe" answer for every area.
    const sMixerConfigurationSettings& mixer = Rack().GetMixerConfiguration();
    const sInputConfigurationSettings& inputs = Rack().GetInputConfiguration();
    cStageBoxSceneSafesOrRecallFilter* rack = scope->GetStageBoxSceneSafesOrRecallFilter();
    EXPECT_EQ(rack->mMixerConfiguration, mixer) << "fitted from the start";
    for (UBYTE c = 0; c < cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs; ++c)
        if (InputCell(kLevelColumn, c) != nullptr)
            EXPECT_TRUE(rack->GetInputSceneSafeAreAllFiltersSet(c, mixer, inputs)) << "input " << int(c);
    for (int type : {2, 3, 4, 5, 6, 7, 10, 11})
        for (UBYTE n = 0; n < mixer.GetNumberOfChannels(eChannelStripType(type)); ++n)
            EXPECT_TRUE(rack->GetMixSceneSafeAreAllFiltersSet(mixer.GetBusNumberForMix(eChannelStripType(type), n),
                                                               mixer, inputs))
                << "bus " << int(n) << " of type " << type;
    for (UBYTE f = 0; f < mixer.GetNumberOfChannels(eChannelStripType(6)) + mixer.GetNumberOfChannels(eChannelStripType(7));
         ++f)
        EXPECT_TRUE(rack->GetFXSendSceneSafeAreAllFiltersSet(f, mixer, inputs)) << "FX send " << int(f);
    for (UBYTE leg = 0; leg < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs; ++leg)
        EXPECT_TRUE(rack->GetFXReturnSceneSafeAreAllFiltersSet(leg, mixer)) << "FX return leg " << int(leg);
    for (UBYTE dca = 0; dca < kSceneSafeNumberOfDCAs; ++dca)
        EXPECT_TRUE(rack->GetDCASceneSafeAreAllFiltersSet(dca, mixer, inputs)) << "DCA " << int(dca);
    // A mute group has a mute of its own and no level or name.
    for (UBYTE group = 0; group < kSceneSafeNumberOfMuteGroups; ++group) {
        const sDCASceneSafeRecallFilter& entry = rack->mDCA[kSceneSafeNumberOfDCAs + group];
        EXPECT_TRUE(entry.mMute && !entry.mGain && !entry.mNameColour) << "mute group " << int(group);
    }
    for (const sFXSceneSafeRecallFilter& unit : rack->mFX)
        EXPECT_TRUE(unit.AreAllFiltersSet());
    EXPECT_TRUE(rack->mDynamicsProcessors.AreAllFiltersSet());
    const cSurfaceSceneSafesOrRecallFilter* surface = scope->GetSurfaceSceneSafesOrRecallFilter();
    for (int key = 0; key < 26; ++key)
        EXPECT_TRUE(surface->mSoftkey[key].mSoftkey) << "soft key " << key + 1;
    const UBYTE unused = UnusedBusNumber(mixer);
    if (unused < kSceneSafeNumberOfMixes)
        EXPECT_FALSE(rack->mInput[0].mSendGain[unused]) << "a bus the configuration lacks has no cell";

    Click(view, Item(view, "Update None"));
    EXPECT_FALSE(scope->GetStageBoxSceneSafesOrRecallFilter()->AreAnyFiltersSet());
    EXPECT_FALSE(scope->GetSurfaceSceneSafesOrRecallFilter()->AreAnyFiltersSet());
    // A reset clears the grid's scope with the records.
    Click(view, Item(view, "Update All"));
    scope->Reset();
    SettleShell();
    EXPECT_EQ(InputCell(kLevelColumn, 0)->onUF(), cSceneSafeNode::Off);
    EXPECT_EQ(Safes()->SafesModels()->at(0)->allNode()->onUF(), cSceneSafeNode::Off);
    EXPECT_FALSE(scope->GetStageBoxSceneSafesOrRecallFilter()->AreAnyFiltersSet());
    EXPECT_EQ(scope->GetSurfaceSceneSafesOrRecallFilter(), scope->GetSurfaceSceneSafesOrRecallFilter());

    rack->mMixerConfiguration = sMixerConfigurationSettings();
    Q_EMIT Holder().MixerConfigurationChanged(true);
    SettleShell();
    EXPECT_EQ(rack->mMixerConfiguration, sMixerConfigurationSettings()) << "a show restore leaves it";
    Q_EMIT Holder().MixerConfigurationChanged(false);
    SettleShell();
    EXPECT_EQ(rack->mMixerConfiguration, mixer);
    rack->mMixerConfiguration = sMixerConfigurationSettings();
    Q_EMIT Holder().InputConfigurationChanged();
    SettleShell();
    EXPECT_EQ(rack->mMixerConfiguration, mixer);

    Click(view, Item(view, "Update Filter Apply"));
    auto* update = qobject_cast<cScenesUpdateForm*>(ShownForm<cScenesTabForm>()->GetTabForm(cScenesTabForm::TAB_UPDATE));
    Touch(update->Widgets().mCancelButton);
    SettleShell();
}
