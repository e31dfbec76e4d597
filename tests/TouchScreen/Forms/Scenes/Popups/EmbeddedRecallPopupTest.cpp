#include "tests/TouchScreen/Forms/Scenes/Popups/EmbeddedRecallPopupTest.h"

namespace {

TEST_F(EmbeddedRecallPopupTest, AddStoresTheEntryOnTheRackOnlyOnceNoLoopCanFormAndRemoveTakesItOut)
{
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("cEmbeddedPatchRecallForm - ScenesForm"));
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetUnitNames(), QStringList({QStringLiteral("My Orvex")}));
    EXPECT_EQ(popup->GetHeading()->GetText(), QStringLiteral("Scene 21 - Current Embedded Recalls"));
    const double scale = cScreenScaling::GetScalingFactor();
    EXPECT_EQ(popup->GetRect(), QRect(int(790 * scale / 2 - popup->width() / 2),
                                      int(600 * scale / 2 - popup->height() / 2), popup->width(), popup->height()));
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());

    // The scene's own number on this rack is a loop at once: nothing is asked of any unit.
    Add(popup, kEdited, 0);
    EXPECT_TRUE(popup->GetLoopDetectedPopup()->IsDisplaying());
    EXPECT_EQ(popup->GetLoopDetectedPopup()->Text(), QStringLiteral("Embedded Recall Loop Detected"));
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    popup->GetLoopDetectedPopup()->Close();

    // Stored as 15360 and 640; the list changes only once the rack has answered the add.
    Add(popup, 24, 600);
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 1; }));
    EXPECT_EQ(popup->GetRecallTexts(), QStringList({QStringLiteral("Local Unit - Scene 25 - Delay 1m 0.0s")}));
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    Add(popup, 25, 25);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 2; }));
    EXPECT_EQ(popup->GetRecallTexts().at(1), QStringLiteral("Local Unit - Scene 26 - Delay 2.5s"));

    // Scene 25 recalling 21 would come back to 25 through 21's first entry.
    popup->Close();
    EXPECT_FALSE(popup->IsDisplaying());
    popup = Open(24);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetAddButton()->isEnabled(); }));
    Add(popup, kEdited, 0);
    EXPECT_TRUE(popup->GetLoopDetectedPopup()->IsDisplaying());
    popup->GetLoopDetectedPopup()->Close();
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    SettleAll();
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());

    // Remove without a row does nothing; with the first row leaves the second.
    popup->Close();
    popup = Open(kEdited);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 2; }));
    Touch(popup->GetRemoveButton());
    SettleAll();
    EXPECT_EQ(popup->GetRecallTexts().size(), 2);
    popup->GetRecallsList()->SetIndex(0, true);
    Touch(popup->GetRemoveButton());
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 1; }));
    EXPECT_EQ(popup->GetRecallTexts(), QStringList({QStringLiteral("Local Unit - Scene 26 - Delay 2.5s")}));

    // A press outside closes it; one inside does not.
    popup->ExternalCloseRequest(popup->GetRect().center());
    EXPECT_TRUE(popup->IsDisplaying());
    popup->ExternalCloseRequest(QPoint(0, 0));
    EXPECT_FALSE(popup->IsDisplaying());
}

TEST_F(EmbeddedRecallPopupTest, ADragAcrossTheSceneNumberStepsAsTheRangePopupsDoes)
{
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    ASSERT_EQ(popup->GetAddSceneNumber(), 0);
    auto* range = new cSceneUpdateSelectRangeForm("Drag", QStringLiteral("Range"), mScenes);
    range->Display();
    SettleAll();
    ASSERT_EQ(range->GetStartScene(), 0);

    const QPoint drag(120, 0);
    DragBy(popup->GetSceneNumberControl(), drag);
    DragBy(range->Widgets().mStartValue, drag);
    SettleAll();
    EXPECT_GT(popup->GetAddSceneNumber(), 0);
    EXPECT_EQ(popup->GetAddSceneNumber(), range->GetStartScene());
    range->Close(false);
    delete range;
    popup->Close();
}

TEST_F(EmbeddedRecallPopupTest, ALockedSceneDisablesAddAndRemoveUntilItIsUnlocked)
{
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    ASSERT_TRUE(popup->GetAddButton()->isEnabled());
    ASSERT_TRUE(popup->GetRemoveButton()->isEnabled());
    Client()->GetOwnStageBoxSceneData()->ToggleLock(kEdited);
    ASSERT_TRUE(WaitFor([] { return Client()->GetStageBoxSceneData()->GetSceneLocked(kEdited); }));
    SettleAll();
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    EXPECT_FALSE(popup->GetRemoveButton()->isEnabled());
    // The rack refuses, and the popup sends nothing it could refuse.
    popup->EnableAddButtonSlot(true);
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    Client()->GetOwnStageBoxSceneData()->ToggleLock(kEdited);
    ASSERT_TRUE(WaitFor([] { return !Client()->GetStageBoxSceneData()->GetSceneLocked(kEdited); }));
    SettleAll();
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    EXPECT_TRUE(popup->GetRemoveButton()->isEnabled());
    popup->Close();
}

TEST_F(EmbeddedRecallPopupTest, UnitsOfTheNetworkAreListedButOnlyThoseThatCanBeSearchedTakeARecall)
{
    cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(300);
    cEmbeddedRecallUnits::SetRackNamesSource([](QByteArray& prefix, QByteArray& name) {
        prefix.clear();
        name = "Rack A";
    });
    MakeFinder();
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    Find("Studio PC", "Pellix Find");
    Find("Old Rack", "Tornel Stagebox Find");
    Find("Other Desk", "PNX Find");
    Find("Printer", "Printer Find");
    Find("Rack A", "QRV Find", "10.0.0.3");
    Find("Gone Rack", "QRV Find", "10.0.0.4");
    SettleAll();
    EXPECT_EQ(popup->GetUnitNames(),
              QStringList({QStringLiteral("My Orvex"), QStringLiteral("Studio PC"), QStringLiteral("Old Rack"),
                           QStringLiteral("Other Desk"), QStringLiteral("Rack A"), QStringLiteral("Gone Rack")}));

    // Units of the other lines cannot be searched, one that does not answer is not reached, and
    // one under this rack's name is a conflict. None of them stores anything.
    const struct
    {
        const char* mUnit;
        cPopupMessage* mPopup;
        const char* mText;
    } cases[] = {
        {"Studio PC", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Old Rack", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Other Desk", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Gone Rack", popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
        {"Rack A", popup->GetNameConflictPopup(), "Please alter Unit Name in Setup / Config / Network"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mUnit);
        popup->SelectUnit(QString::fromLatin1(test.mUnit));
        SettleAll();
        ASSERT_EQ(popup->GetUnitSelector()->GetSelectedItemText(), QString::fromLatin1(test.mUnit));
        Add(popup, 3, 10);
        EXPECT_TRUE(test.mPopup->IsDisplaying());
        EXPECT_EQ(test.mPopup->Text(), QString::fromLatin1(test.mText));
        EXPECT_TRUE(popup->GetAddButton()->isEnabled());
        test.mPopup->Close();
        SettleAll();
        EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
    }
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);

    // A unit picked while the drop-down is open changes the naming link only once it has closed.
    popup->SelectUnit(QStringLiteral("My Orvex"));
    SettleAll();
    ASSERT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_LOCAL);
    popup->GetUnitSelector()->OpenListBox();
    SettleAll();
    ASSERT_TRUE(popup->GetUnitSelector()->GetDisplayState());
    popup->SelectUnit(QStringLiteral("Other Desk"));
    SettleAll();
    EXPECT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_LOCAL);
    popup->GetUnitSelector()->CloseListBox();
    SettleAll();
    EXPECT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_PNX);

    // A unit lost goes from the list and the choice falls back to this rack.
    popup->SelectUnit(QStringLiteral("Gone Rack"));
    SettleAll();
    mFinder->SingleUnitLost(sUnit{QHostAddress(QStringLiteral("10.0.0.4")), QStringLiteral("Gone Rack"),
                                  QStringLiteral("QRV Find")});
    SettleAll();
    EXPECT_FALSE(popup->GetUnitNames().contains(QStringLiteral("Gone Rack")));
    EXPECT_EQ(popup->GetUnitSelector()->GetSelectedItemText(), QStringLiteral("My Orvex"));
    EXPECT_EQ(popup->GetUnitName(), QStringLiteral("Local Unit"));
    popup->Close();
}

// A unit that never answers holds the search for its whole bound, but not the window: Add
// returns at once, stays off while the search runs, and the outcome comes when the bound has
// passed. Here nothing answers because this thread, which delivers the rack's messages, does not
// deliver while the search runs.
TEST_F(EmbeddedRecallPopupTest, ASilentUnitIsSearchedWithoutHoldingTheWindow)
{
    constexpr int kBoundMs = 1500;
    cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(kBoundMs);
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    popup->SetAddSceneNumber(3);
    SettleAll();

    QElapsedTimer elapsed;
    elapsed.start();
    Touch(popup->GetAddButton());
    EXPECT_LT(elapsed.elapsed(), kBoundMs / 3) << "the press returns before the search ends";
    EXPECT_TRUE(popup->IsSearchingForLoops());
    EXPECT_FALSE(popup->GetAddButton()->isEnabled());
    // The window goes on: its events are handled while the search waits.
    int handled = 0;
    QTimer::singleShot(50, popup, [&handled] { ++handled; });
    while (popup->IsSearchingForLoops() && elapsed.elapsed() < 10 * kBoundMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(handled, 1);
    EXPECT_GE(elapsed.elapsed(), kBoundMs);
    SettleAll();
    EXPECT_TRUE(popup->GetLoopWarningPopup()->IsDisplaying());
    EXPECT_TRUE(popup->GetAddButton()->isEnabled());
    EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    popup->GetLoopWarningPopup()->Close();
    popup->Close();
}

TEST_F(EmbeddedRecallPopupTest, Picture)
{
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    Add(popup, 24, 905);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 1; }));
    Add(popup, 31, 25);
    ASSERT_TRUE(WaitFor([popup] { return popup->GetRecallTexts().size() == 2; }));
    // The name of the chosen scene, as this rack's scene manager gives it, trimmed.
    const QString name = Client()->GetStageBoxSceneData()->GetSceneName(kEdited).trimmed();
    ASSERT_FALSE(name.isEmpty());
    popup->SetAddSceneNumber(kEdited);
    ASSERT_TRUE(WaitFor([popup, name] { return popup->GetPatchNameDisplay()->GetText() == name; }))
        << popup->GetPatchNameDisplay()->GetText().toStdString();
    SavePicture(&mDialog, "EmbeddedRecallPopup");
    popup->Close();
    SettleAll();
    Client()->DeleteScene(31);
}

} // namespace
