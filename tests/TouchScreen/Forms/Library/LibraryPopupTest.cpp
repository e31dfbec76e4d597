#include "TouchScreen/Forms/LibraryForm.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A library popup on a form of the test's own, with the libraries the case puts into the
// library client's cache; the client is the suite's, so every case takes its libraries out again.
class LibraryPopupTest : public cOfflineFormSuiteTest
{
protected:
    ~LibraryPopupTest() override
    {
        delete mPopup;
        // Stores the case asked for finish first: none may reach into the next case. The clean-up
        // below runs even if they did not finish in time.
        (void)QTest::qWaitFor(
            [] {
                Settle();
                return Client().GetState() == cLibraryManagerClient::LMC_IDLE &&
                       Client().GetNumberOfQueuedCommands() == 0;
            },
            5000);
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB}) {
            QList<sLibraryKey> keys;
            Client().GetLibraries(keys, location);
            for (const sLibraryKey& key : keys)
                if (!mKeysBefore.contains(key))
                    Client().DeleteLibrary(key);
        }
        Select(nullptr);
        Settle();
        QCoreApplication::processEvents();
    }

    static cLibraryManagerClient& Client() { return *Holder().GetLibraryManagerClient(); }

    void SetUp() override
    {
        for (eLibraryLocation location :
             {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            Client().GetLibraries(mKeysBefore, location);
    }

    cLibraryForm* Make(eLibraryType type)
    {
        mPopup = new cLibraryForm(mForm, type);
        return mPopup;
    }
    static void Add(const QString& name, eLibraryLocation location, eLibraryType type)
    {
        auto library = std::make_unique<cLibraryData>(name, location, type);
        ASSERT_TRUE(Client().AddLibrary(library)) << name.toStdString();
    }
    static bool Has(const sLibraryKey& key) { return !Client().CheckLibraryIsUnique(key); }
    QStringList Listed() const
    {
        QStringList names;
        for (cAbstractListItem* item : mPopup->GetList()->Items())
            names << item->GetDescription();
        return names;
    }
    void SelectNamed(const QString& name)
    {
        const QStringList names = Listed();
        ASSERT_TRUE(names.contains(name)) << name.toStdString();
        mPopup->GetList()->SetSelectedIndex(names.indexOf(name));
    }
    // Recall, Store New, Overwrite, Delete.
    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (const char* name : {"RecallButton", "StoreNewButton", "OverwriteButton", "DeleteButton"}) {
            auto* button = mPopup->findChild<cSwitchWidget*>(QLatin1String(name));
            enabled.push_back(button != nullptr && button->isEnabled());
        }
        return enabled;
    }
    void TypeOnKeyboard(const QString& name)
    {
        cKeyboardForm* keyboard = mPopup->GetKeyboard();
        ASSERT_NE(keyboard, nullptr);
        keyboard->SetText(name);
        Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    }
    void StoreNew(const QString& name)
    {
        mPopup->StoreNewButtonClicked();
        TypeOnKeyboard(name);
    }
    static bool ClientIsIdle()
    {
        Settle();
        return Client().GetState() == cLibraryManagerClient::LMC_IDLE && Client().GetNumberOfQueuedCommands() == 0;
    }
    QString PopupText() const
    {
        cPopupMessage* popup = mPopup->DisplayedPopup();
        return popup != nullptr ? popup->Text() : QString();
    }

    QList<sLibraryKey> mKeysBefore;
    cLibraryForm* mPopup = nullptr;
};

TEST_F(LibraryPopupTest, ListsItsTypesLibrariesByNameAndKeepsTheSelectionOverARefresh)
{
    Select(Channel(CST_INPUT, 0));
    Add("beta", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    Add("Alpha", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_PEQ);
    Add("gamma", LIBRARY_LOCATION_USB, LIBRARY_TYPE_PEQ);
    Add("Alpha", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GEQ);
    cLibraryForm* popup = Make(LIBRARY_TYPE_PEQ);
    EXPECT_EQ(popup->objectName(), QStringLiteral("cLibraryForm - PEQ"));
    // The widget library drops the member prefix of the names it is given.
    EXPECT_EQ(popup->GetPanel()->objectName(), QStringLiteral("LibraryPanelPEQ"));
    EXPECT_EQ(popup->GetPanel()->Title(), QStringLiteral("Parametric EQ Libraries"));
    EXPECT_EQ(popup->GetSide(), cPopupMenuBase::PULLOUT_BOTTOM);

    const QStringList names = Listed();
    const int alpha = names.indexOf("Alpha");
    const int beta = names.indexOf("beta");
    const int gamma = names.indexOf("gamma");
    ASSERT_GE(alpha, 0);
    EXPECT_LT(alpha, beta) << "sorted without regard to case";
    EXPECT_LT(beta, gamma);
    EXPECT_EQ(names.count("Alpha"), 1) << "the GEQ library is not listed";

    // What may be done with the selected library follows its location.
    struct sCase
    {
        const char* mName;
        std::vector<bool> mEnabled;
    };
    for (const sCase& c : {sCase{"Alpha", {true, true, false, false}}, sCase{"beta", {true, true, true, true}},
                           sCase{"gamma", {true, true, true, true}}}) {
        SelectNamed(c.mName);
        EXPECT_EQ(Enabled(), c.mEnabled) << c.mName;
    }

    SelectNamed("beta");
    Add("aardvark", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    popup->LibrariesChanged();
    EXPECT_EQ(popup->SelectedKey(), sLibraryKey("beta", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ));
    Client().DeleteLibrary(sLibraryKey("beta", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ));
    Settle();
    EXPECT_FALSE(Listed().contains("beta")) << "the client's change rebuilds the list";
    EXPECT_EQ(popup->GetList()->GetSelectedIndex(), 0) << "a vanished selection falls back to the first";
}

TEST_F(LibraryPopupTest, FactoryLibrariesAreNeitherOverwrittenNorDeletedUserOnesAfterAYes)
{
    Select(Channel(CST_INPUT, 0));
    Add("Factory Vox", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_PEQ);
    Add("Mine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    cLibraryForm* popup = Make(LIBRARY_TYPE_PEQ);

    // Nothing selected: the overwrite error names the library type.
    popup->GetList()->SetSelectedIndex(-1);
    popup->OverwriteButtonClicked();
    ASSERT_NE(popup->DisplayedPopup(), nullptr);
    EXPECT_EQ(popup->DisplayedPopup()->Title(),
              QStringLiteral("Overwrite %1 Library Error").arg(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_PEQ, false)));
    popup->DisplayedPopup()->ReportPositiveAction();
    Settle();

    SelectNamed("Factory Vox");
    popup->OverwriteButtonClicked();
    popup->DeleteButtonClicked();
    EXPECT_EQ(popup->DisplayedPopup(), nullptr);
    EXPECT_TRUE(Has(sLibraryKey("Factory Vox", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_PEQ)));

    SelectNamed("Mine");
    popup->DeleteButtonClicked();
    EXPECT_EQ(PopupText(), QStringLiteral("Mine will be deleted.\nContinue?"));
    popup->DisplayedPopup()->ReportNegativeAction();
    EXPECT_TRUE(Has(sLibraryKey("Mine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ))) << "No keeps it";
    popup->DeleteButtonClicked();
    popup->DisplayedPopup()->ReportPositiveAction();
    Settle();
    EXPECT_FALSE(Has(sLibraryKey("Mine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ)));
    EXPECT_FALSE(Listed().contains("Mine"));
}

TEST_F(LibraryPopupTest, StoreNewNamesAUserLibraryOnTheKeyboardAndAsksBeforeReusingAName)
{
    Select(Channel(CST_INPUT, 0));
    Add("Vocal 1", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_PEQ);
    cLibraryForm* popup = Make(LIBRARY_TYPE_PEQ);

    popup->StoreNewButtonClicked();
    cKeyboardForm* keyboard = popup->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(mForm->LocalLayerWidgets().contains(keyboard));
    EXPECT_EQ(keyboard->geometry(), cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327));
    keyboard->SetText(QStringLiteral("A name far longer than eighteen"));
    EXPECT_EQ(keyboard->GetText().size(), cLibraryForm::kMaximumNameLength);
    Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_NEGATIVE);
    EXPECT_TRUE(mForm->LocalLayerWidgets().contains(keyboard)) << "Escape leaves it open";

    // A factory library of the name is no clash: a user library is made and selected.
    TypeOnKeyboard(QStringLiteral("Vocal 1"));
    EXPECT_FALSE(mForm->LocalLayerWidgets().contains(keyboard));
    const sLibraryKey vocal("Vocal 1", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    EXPECT_TRUE(Has(vocal));
    EXPECT_EQ(popup->SelectedKey(), vocal);
    EXPECT_EQ(popup->DisplayedPopup(), nullptr);

    // The same name again, letter for letter, asks to overwrite it; another case is a new one.
    StoreNew(QStringLiteral("Vocal 1"));
    ASSERT_NE(popup->DisplayedPopup(), nullptr);
    EXPECT_EQ(PopupText(), QStringLiteral("Vocal 1 will lose old settings.\nContinue?"));
    popup->DisplayedPopup()->ReportNegativeAction();
    StoreNew(QStringLiteral("vocal 1"));
    EXPECT_TRUE(Has(sLibraryKey("vocal 1", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ)));

    StoreNew(QString());
    EXPECT_EQ(PopupText(), QStringLiteral("Please enter a name"));
}

TEST_F(LibraryPopupTest, AFullUserLocationRefusesAnotherLibrary)
{
    Select(Channel(CST_INPUT, 0));
    QList<sLibraryKey> users;
    Client().GetLibraries(users, LIBRARY_LOCATION_USER);
    for (int i = users.size(); i < cLibraryManagerClient::kMaximumUserLibraries; ++i)
        Add(QStringLiteral("Gate %1").arg(i), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    Make(LIBRARY_TYPE_PEQ);
    StoreNew(QStringLiteral("One too many"));
    EXPECT_EQ(PopupText(), QStringLiteral("Out of library memory"));
    EXPECT_FALSE(Has(sLibraryKey("One too many", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ)));
}

// A channel the type does not apply to, here an FX send for a Mix library.
TEST_F(LibraryPopupTest, AChannelTheTypeDoesNotSuitDisablesTheButtonsAndTheLibraryKeyOnce)
{
    Select(Channel(CST_MONO_AUX, 0));
    Add("Wedge", LIBRARY_LOCATION_USER, LIBRARY_TYPE_MIX);
    cLibraryForm* popup = Make(LIBRARY_TYPE_MIX);
    EXPECT_FALSE(popup->IsLibrarySwitchDisabled()) << "its owner is on the screen";
    {
        // A block form made but never shown: the key does not open its popup behind the screen.
        cFormBase offScreen{cControlData(mRecord)};
        auto* hidden = new cLibraryForm(&offScreen, LIBRARY_TYPE_MIX);
        EXPECT_TRUE(hidden->IsLibrarySwitchDisabled());
        hidden->LibrarySwitchStatusChanged(true);
        EXPECT_TRUE(hidden->IsClosed());
    }
    popup->AboutToShowForm();
    EXPECT_FALSE(popup->IsLibrarySwitchDisabled());
    SelectNamed("Wedge");
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true}));
    popup->Open();
    QSignalSpy disabled(popup, &cLibraryForm::LibrarySwitchDisabled);

    cChannel send(sChannelStripKey{CST_MONO_FX_SEND, 0}, cChannel::CT_MIX, false, true, QStringLiteral("FX 1"));
    popup->ChangeChannel(&send);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(popup->IsClosing() || popup->IsClosed()) << "an open popup closes";
    ASSERT_EQ(disabled.count(), 1);
    EXPECT_TRUE(disabled.at(0).at(1).toBool());
    EXPECT_TRUE(popup->IsLibrarySwitchDisabled());
    popup->ChangeChannel(Channel(CST_INPUT, 0));
    EXPECT_EQ(disabled.count(), 1) << "further unsuited channels change nothing more";

    popup->ChangeChannel(Channel(CST_MONO_AUX, 0));
    ASSERT_EQ(disabled.count(), 2);
    EXPECT_FALSE(disabled.at(1).at(1).toBool());
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true}));
}

// Trim and preamp go back only while "Recall Preamp" is on. The library is stored from input 1
// first, so that the recalls put back what the rack already has.
TEST_F(LibraryPopupTest, AnInputLibraryRecallsTrimAndPreampOnlyWhileRecallPreampIsOn)
{
    cChannel* input = Channel(CST_INPUT, 0);
    ASSERT_TRUE(input->HasPreamp());
    Select(input);
    cLibraryForm* popup = Make(LIBRARY_TYPE_INPUT);
    auto* preamp = popup->findChild<cSwitchWidget*>(QStringLiteral("PreampButton"));
    ASSERT_NE(preamp, nullptr);
    EXPECT_FALSE(preamp->isHidden());
    EXPECT_TRUE(preamp->isEnabled()) << "the channel has a preamp";
    StoreNew(QStringLiteral("Lead Vox"));
    ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
    const sLibraryKey key("Lead Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT);
    const QList<QList<UBYTE>> slots = Client().GetCopyOfLibraryDataList(key);
    for (eLibraryObject object : {LIBRARY_OBJECT_TRIM, LIBRARY_OBJECT_PREAMP}) {
        const int slot = key.GetLibraryObjectIndex(object);
        ASSERT_TRUE(slot < slots.size() && !slots[slot].isEmpty()) << "stored " << int(object);
    }

    int queued[2] = {0, 0};
    for (int on : {0, 1}) {
        preamp->SetState(UBYTE(on));
        popup->Open();
        const int before = Client().GetNumberOfQueuedCommands();
        popup->RecallButtonClicked();
        queued[on] = Client().GetNumberOfQueuedCommands() - before;
        ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
    }
    EXPECT_GT(queued[0], 0);
    EXPECT_EQ(queued[1] - queued[0], 2) << "trim and preamp";
}

// The surface may select another channel while the keyboard or a confirmation is open.
TEST_F(LibraryPopupTest, AnApplyOrYesAfterTheChannelStoppedSuitingStoresNothing)
{
    Select(Channel(CST_INPUT, 0));
    Add("Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    cLibraryForm* popup = Make(LIBRARY_TYPE_GATE);
    SelectNamed("Kick");
    popup->OverwriteButtonClicked();
    cPopupMessage* confirmation = popup->DisplayedPopup();
    ASSERT_NE(confirmation, nullptr);
    popup->StoreNewButtonClicked();
    popup->GetKeyboard()->SetText(QStringLiteral("Snare"));

    const int queued = Client().GetNumberOfQueuedCommands();
    popup->ChangeChannel(Channel(CST_MONO_AUX, 0));
    TypeOnKeyboard(QStringLiteral("Snare"));
    confirmation->ReportPositiveAction();
    EXPECT_FALSE(Has(sLibraryKey("Snare", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE)));
    EXPECT_EQ(Client().GetNumberOfQueuedCommands(), queued);
}

TEST_F(LibraryPopupTest, Pictures)
{
    Select(Channel(CST_INPUT, 0));
    Add("Vocal 1", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    Add("Kick Drum", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_PEQ);
    Add("Snare Top", LIBRARY_LOCATION_USB, LIBRARY_TYPE_PEQ);
    cLibraryForm* popup = Make(LIBRARY_TYPE_PEQ);
    popup->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, 3000));
    SelectNamed("Vocal 1");
    // Slid up from the owner's bottom edge, centred across it.
    EXPECT_EQ(popup->geometry().bottom(), mForm->height() - 1);
    EXPECT_NEAR(popup->geometry().center().x(), mForm->width() / 2, 1);
    SavePicture(&mDialog, "library-popup");
    popup->DeleteButtonClicked();
    ASSERT_NE(popup->DisplayedPopup(), nullptr);
    SavePicture(&mDialog, "library-popup-confirm-delete");
    popup->DisplayedPopup()->ReportNegativeAction();
    popup->StoreNewButtonClicked();
    popup->GetKeyboard()->SetText(QStringLiteral("Vocal 2"));
    SavePicture(&mDialog, "library-popup-store-new");
}

// The owner goes while its keyboard and a confirmation are open: nothing may point at them after.
TEST_F(LibraryPopupTest, TheOwnerGoesWithItsKeyboardAndConfirmationOpen)
{
    Select(Channel(CST_INPUT, 0));
    Add("Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    QPointer<cLibraryForm> popup = Make(LIBRARY_TYPE_PEQ);
    popup->Open();
    SelectNamed("Kick");
    popup->DeleteButtonClicked();
    popup->StoreNewButtonClicked();
    mPopup = nullptr;
    delete mHolder;
    mHolder = nullptr;
    mForm = nullptr;
    EXPECT_TRUE(popup.isNull());
    Settle();
}

// What the popup follows reaches the slot of its name: the releases of its four buttons, the
// owner's hide and show, and a change of user.
TEST_F(LibraryPopupTest, ItsButtonsTheOwnerAndTheUserReachItsSlots)
{
    Select(Channel(CST_INPUT, 0));
    Add("Mine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    cLibraryForm* popup = Make(LIBRARY_TYPE_PEQ);
    SelectNamed("Mine");
    const auto release = [popup](const char* name) {
        auto* button = popup->findChild<cSwitchWidget*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        Q_EMIT button->Released();
    };
    const struct
    {
        const char* mButton;
        const char* mQuestion;
    } questions[] = {
        {"OverwriteButton", "Mine will lose old settings.\nContinue?"},
        {"DeleteButton", "Mine will be deleted.\nContinue?"},
    };
    for (const auto& entry : questions) {
        release(entry.mButton);
        EXPECT_EQ(PopupText(), QString::fromLatin1(entry.mQuestion)) << entry.mButton;
        ASSERT_NE(popup->DisplayedPopup(), nullptr);
        popup->DisplayedPopup()->ReportNegativeAction();
    }
    release("StoreNewButton");
    cKeyboardForm* keyboard = popup->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(mForm->LocalLayerWidgets().contains(keyboard));
    Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_NO_ACTION);
    EXPECT_FALSE(mForm->LocalLayerWidgets().contains(keyboard)) << "Cancel takes it back";

    Q_EMIT mForm->AboutToHideFormSignal();
    EXPECT_TRUE(popup->IsLibrarySwitchDisabled());
    Q_EMIT mForm->AboutToShowFormSignal();
    EXPECT_FALSE(popup->IsLibrarySwitchDisabled());

    cUIUserProfileManager* profiles = Holder().GetUserProfileManager();
    ASSERT_NE(profiles, nullptr);
    popup->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, 3000));
    Q_EMIT profiles->CurrentUserChanged(profiles->GetCurrentUser());
    EXPECT_TRUE(popup->IsClosing() || popup->IsClosed()) << "another user closes it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsClosed(); }, 3000));
    popup->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, 3000));
    release("RecallButton");
    EXPECT_TRUE(popup->IsClosing() || popup->IsClosed()) << "a recall closes it";
}

class LibraryRecallTest : public LibraryPopupTest
{
protected:
    // Input 1's LF gain as the surface's channel selector changes it on the rack.
    static void RackSetsLFGain(GAIN gain)
    {
        constexpr UWORD kLFGain = 0x1032;
        const UWORD value = GainToUWORD(gain);
        const cNetObject* selector = RackObject("Control Surface Channel Selector 01");
        ASSERT_NE(selector, nullptr);
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = selector->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = kLFGain;
        message.SetDataBufferUBYTE(UBYTE(value >> 8), 0);
        message.SetDataBufferUBYTE(UBYTE(value), 1);
        SyscallSendMessage(message);
    }
    void SelectOnSurface(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Select(Channel(type, number));
        Settle();
    }
};

TEST_F(LibraryRecallTest, RecallPutsTheStoredEQBackOnTheRackAndClosesThePopup)
{
    SelectOnSurface(CST_INPUT, 0);
    const auto* eq = dynamic_cast<const cParametricEQ*>(RackObject("Parametric EQ, Input Channel 01"));
    ASSERT_NE(eq, nullptr);
    const GAIN before = eq->GetBand(0).mGain;
    RackSetsLFGain(4 * 256);
    Settle();
    ASSERT_EQ(eq->GetBand(0).mGain, 4 * 256);

    cLibraryForm* popup = Make(LIBRARY_TYPE_PEQ);
    popup->Open();
    StoreNew(QStringLiteral("Vocal 1"));
    const sLibraryKey vocal("Vocal 1", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClientIsIdle(); }, 5000));
    const cLibraryData* stored = Client().GetLibraryData(vocal);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->IsDataSet()) << "the rack's EQ was read into the library";

    RackSetsLFGain(-10 * 256);
    Settle();
    ASSERT_EQ(eq->GetBand(0).mGain, -10 * 256);
    ASSERT_EQ(popup->SelectedKey(), vocal);
    popup->RecallButtonClicked();
    EXPECT_TRUE(popup->IsClosing() || popup->IsClosed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClientIsIdle(); }, 5000));
    EXPECT_EQ(eq->GetBand(0).mGain, 4 * 256);

    RackSetsLFGain(before);
    Settle();
}

} // namespace
