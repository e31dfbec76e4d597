#include "tests/TouchScreen/Forms/Scenes/Popups/EmbeddedRecallPopupTest.h"

#include "tests/support/NetworkNamespaces.h"
#include "tests/support/PrivateLoopback.h"

#include <QDeadlineTimer>

#include <string>

namespace {

// This rack, "Rack A", with a second one, "Rack B", in a program of its own in a network namespace
// joined to this process's by a veth pair: the popup finds it, names its scenes and searches them
// over the network.
class EmbeddedRecallAcrossUnits : public EmbeddedRecallPopupTest
{
protected:
    static constexpr int kStartTimeoutMs = 20000;
    // Finders ask once a second and a connection is made on the first seek: a loaded machine may
    // need a few rounds. Nothing waits it out.
    static constexpr int kNetworkTimeoutMs = 20000;

    template <typename tCondition>
    static bool WaitWithin(int timeoutMs, tCondition condition)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired())
            SettleAll();
        return condition();
    }
    static std::string Transcript(cNamespaceProcess& peer)
    {
        return "\n--- output ---\n" + peer.Lines().join('\n').toStdString() + "\n--- error output ---\n"
               + peer.StandardError().toStdString();
    }
    static void NameThisRack(const char* name)
    {
        const QByteArray own(name);
        cEmbeddedRecallUnits::SetRackNamesSource([own](QByteArray& prefix, QByteArray& unit) {
            prefix.clear();
            unit = own;
        });
    }

    cNetworkNamespaces mNamespaces;
};

TEST_F(EmbeddedRecallAcrossUnits, ASecondRackIsListedWithItsSceneNamesAndSearchedBeforeAnEntryIsStored)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    // The veth pair's end, the finder's datagrams and the connections stay out of the namespace
    // other test processes share.
    const std::string privateLoopback = EnterPrivateLoopback();
    ASSERT_TRUE(privateLoopback.empty()) << privateLoopback;
    const QString rackNamespace = mNamespaces.AddNamespace();
    ASSERT_FALSE(rackNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
    ASSERT_TRUE(mNamespaces.JoinCallingThread(rackNamespace, "10.81.0.2", "10.81.0.1").IsValid())
        << mNamespaces.LastError().toStdString();
    // Scene 4 (0-based 3) recalls the rack's own 7, which recalls this rack's edited scene; scene 9
    // recalls a unit no finder knows; scene 12 recalls nothing.
    cNamespaceProcess* rack = mNamespaces.Start(
        rackNamespace, REMOTE_CONNECTION_PEER,
        {"--rack", "Rack B", "--scenes", "3,Verse,Local Unit/6;6,Bridge,Rack A/20;8,Gone,Gone Rack/1;11,Outro"});
    ASSERT_NE(rack, nullptr) << mNamespaces.LastError().toStdString();
    ASSERT_GE(rack->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*rack);
    EXPECT_LT(rack->WaitForLine("SCENE NOT STORED", 0), 0) << Transcript(*rack);

    NameThisRack("Rack A");
    MakeFinder();
    mFinder->StartFindingUnits(QStringLiteral("QRV Find"));
    cEmbeddedPatchRecallForm* popup = Open(kEdited);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitWithin(kNetworkTimeoutMs, [popup] { return popup->GetUnitNames().contains(QStringLiteral("Rack B")); }))
        << popup->GetUnitNames().join(", ").toStdString();
    EXPECT_EQ(popup->GetUnitNames(), QStringList({QStringLiteral("My Orvex"), QStringLiteral("Rack B")}));
    popup->SelectUnit(QStringLiteral("Rack B"));
    SettleAll();
    ASSERT_EQ(popup->GetNamingLink()->GetBoxType(), BOX_TYPE_QRV);
    for (const auto& [scene, name] : {std::pair<UWORD, const char*>{3, "Verse"}, {11, "Outro"}}) {
        popup->SetAddSceneNumber(scene);
        EXPECT_TRUE(WaitWithin(kNetworkTimeoutMs, [popup, name = QString::fromLatin1(name)] {
            return popup->GetPatchNameDisplay()->GetText() == name;
        })) << name << ": " << popup->GetPatchNameDisplay()->GetText().toStdString();
    }

    // Rack B's 4 leads through its 7 back to the edited scene; its 9 names a unit not found. Neither
    // is stored.
    const struct
    {
        UWORD mScene;
        cPopupMessage* mPopup;
        const char* mText;
    } refusals[] = {
        {3, popup->GetLoopDetectedPopup(), "Embedded Recall Loop Detected"},
        {8, popup->GetLoopWarningPopup(), "Not All Units Could Be Reached"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.mText);
        Add(popup, refusal.mScene, 0);
        EXPECT_TRUE(refusal.mPopup->IsDisplaying());
        EXPECT_EQ(refusal.mPopup->Text(), QString::fromLatin1(refusal.mText));
        EXPECT_TRUE(popup->GetAddButton()->isEnabled());
        refusal.mPopup->Close();
        SettleAll();
        EXPECT_TRUE(popup->GetRecallTexts().isEmpty());
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    }

    // A scene that leads nowhere is stored with the rack's name.
    Add(popup, 11, 25);
    ASSERT_TRUE(WaitWithin(kNetworkTimeoutMs, [popup] { return !popup->GetRecallTexts().isEmpty(); }));
    EXPECT_EQ(popup->GetRecallTexts(), QStringList({QStringLiteral("Rack B - Scene 12 - Delay 2.5s")}));

    // This rack under the other's name: a conflict, asked of no unit.
    NameThisRack("Rack B");
    Add(popup, 11, 0);
    EXPECT_TRUE(popup->GetNameConflictPopup()->IsDisplaying());
    EXPECT_EQ(popup->GetNameConflictPopup()->Text(), QStringLiteral("Please alter Unit Name in Setup / Config / Network"));
    popup->GetNameConflictPopup()->Close();
    SettleAll();
    EXPECT_EQ(popup->GetRecallTexts().size(), 1);
    popup->Close();
    EXPECT_TRUE(rack->IsRunning()) << Transcript(*rack);
}

} // namespace
