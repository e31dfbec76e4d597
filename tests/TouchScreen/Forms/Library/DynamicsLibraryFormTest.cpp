#include "TouchScreen/Forms/DynamicsLibraryForm.h"

#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "StageBox/Core/Processing/DynamicsUnit.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A Tessa insert's library popup on a form of the test's own; the libraries a case adds to the
// suite's library client are taken out again after it.
class DynamicsLibraryFormTest : public cOfflineFormSuiteTest
{
protected:
    void SetUp() override
    {
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            Client().GetLibraries(mKeysBefore, location);
    }
    ~DynamicsLibraryFormTest() override
    {
        delete mPopup;
        // The clean-up below runs even if the client is still busy.
        (void)QTest::qWaitFor([] { return ClientIsIdle(); }, 5000);
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB}) {
            QList<sLibraryKey> keys;
            Client().GetLibraries(keys, location);
            for (const sLibraryKey& key : keys)
                if (!mKeysBefore.contains(key))
                    Client().DeleteLibrary(key);
        }
        Settle();
        QCoreApplication::processEvents();
    }

    static cLibraryManagerClient& Client() { return *Holder().GetLibraryManagerClient(); }
    static bool ClientIsIdle()
    {
        Settle();
        return Client().GetState() == cLibraryManagerClient::LMC_IDLE && Client().GetNumberOfQueuedCommands() == 0;
    }
    static void Add(const QString& name, eLibraryLocation location)
    {
        auto library = std::make_unique<cLibraryData>(name, location, LIBRARY_TYPE_TESSA);
        ASSERT_TRUE(Client().AddLibrary(library)) << name.toStdString();
    }
    static const cDynamicsUnit* RackUnit01()
    {
        return dynamic_cast<const cDynamicsUnit*>(RackObject("Dynamics Unit 01"));
    }
    static void SetType(eDynamicsType type)
    {
        Holder().GetDynamicsRack()->GetDynamicsUnitClient(0)->UISetDynamicsType(type);
        Settle();
        Settle();
    }
    cDynamicsLibraryForm* Make(cFormBase* owner)
    {
        mPopup = new cDynamicsLibraryForm(*owner, owner, "Insert A");
        return mPopup;
    }
    // Recall, Store New, Overwrite, Delete.
    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (int button = 0; button < 4; ++button)
            enabled.push_back(mPopup->GetButton(button)->isEnabled());
        return enabled;
    }

    QList<sLibraryKey> mKeysBefore;
    cDynamicsLibraryForm* mPopup = nullptr;
};

TEST_F(DynamicsLibraryFormTest, WithoutAUnitItListsTheLibrariesButDisablesTheButtonsAndTheKey)
{
    Add(QStringLiteral("Vocal Tessa"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Drum Bus"), LIBRARY_LOCATION_FACTORY);
    cDynamicsLibraryForm* popup = Make(mForm);
    EXPECT_EQ(popup->objectName(), QStringLiteral("DynamicsLibraryForm - Insert A"));
    EXPECT_EQ(popup->GetPanel()->objectName(), QStringLiteral("LibraryPanelTessa"));
    EXPECT_EQ(popup->GetPanel()->Title(), QStringLiteral("Tessa Libraries"));
    EXPECT_EQ(popup->mHelpTag, QStringLiteral("DynamnicsLibrary"));
    ASSERT_EQ(popup->GetList()->Items().size(), 2);
    EXPECT_EQ(popup->GetList()->Items()[0]->GetDescription(), QStringLiteral("Drum Bus"));
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));

    qRegisterMetaType<eTouchScreenType>("eTouchScreenType");
    QSignalSpy key(popup, &cDynamicsLibraryForm::LibrarySwitchDisabled);
    mForm->AboutToShowForm();
    ASSERT_EQ(key.count(), 1);
    EXPECT_TRUE(key.last()[1].toBool()) << "the owner's first show keeps the Library key off";

    popup->SetDynamicsUnit(0);
    EXPECT_TRUE(popup->GetUnitObjectName().endsWith(QStringLiteral("Dynamics Unit 01")))
        << popup->GetUnitObjectName().toStdString();
    ASSERT_EQ(key.count(), 2);
    EXPECT_FALSE(key.last()[1].toBool());
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false})) << "the factory library is selected";
    popup->SetDynamicsUnit(0);
    EXPECT_EQ(key.count(), 2) << "the same unit again changes nothing";
    popup->GetList()->SetSelectedIndex(1);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true}));
    mForm->AboutToHideForm();
}

TEST_F(DynamicsLibraryFormTest, StoresUnitOneOfTheRackAndRecallsItThere)
{
    const cDynamicsUnit* rack = RackUnit01();
    ASSERT_NE(rack, nullptr);
    ASSERT_EQ(rack->GetType(), DYNAMICS_TYPE_MBC_4_BAND);
    SetType(DYNAMICS_TYPE_MBC_3_BAND);
    ASSERT_EQ(rack->GetType(), DYNAMICS_TYPE_MBC_3_BAND);

    cDynamicsLibraryForm* popup = Make(mForm);
    popup->SetDynamicsUnit(0);
    popup->Open();
    popup->StoreNewButtonClicked();
    cKeyboardForm* keyboard = popup->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SetText(QStringLiteral("Three Bands"));
    Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    const sLibraryKey stored(QStringLiteral("Three Bands"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_TESSA);
    ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
    ASSERT_NE(Client().GetLibraryData(stored), nullptr);
    EXPECT_TRUE(Client().GetLibraryData(stored)->IsDataSet()) << "the rack's unit was read into the library";
    EXPECT_EQ(popup->SelectedKey(), stored);

    SetType(DYNAMICS_TYPE_MBC_4_BAND);
    ASSERT_EQ(rack->GetType(), DYNAMICS_TYPE_MBC_4_BAND);
    popup->RecallButtonClicked();
    EXPECT_TRUE(popup->IsClosing() || popup->IsClosed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClientIsIdle() && rack->GetType() == DYNAMICS_TYPE_MBC_3_BAND; }, 5000));
    SetType(DYNAMICS_TYPE_MBC_4_BAND);
}

TEST_F(DynamicsLibraryFormTest, ClearingTheUnitClosesAnOpenPopupAtOnceAndTheKeyWantsAHolder)
{
    Add(QStringLiteral("Vocal Tessa"), LIBRARY_LOCATION_USER);
    cDynamicsLibraryForm* popup = Make(mForm);
    popup->SetDynamicsUnit(3);
    popup->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, 3000));
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "TessaLibraryPopupWithLibrary");
    popup->SetDynamicsUnit(cDynamicsLibraryForm::kNoUnit);
    EXPECT_TRUE(popup->IsClosed()) << "without the slide";
    EXPECT_TRUE(popup->GetUnitObjectName().isEmpty());
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));
    delete popup;
    mPopup = nullptr;

    // The Library key opens nothing for an owner in no holder.
    auto owner = std::make_unique<cFormBase>(cControlData(mRecord), nullptr);
    popup = Make(owner.get());
    popup->SetDynamicsUnit(3);
    owner->AboutToShowForm();
    popup->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(popup->IsClosed());
    delete popup;
    mPopup = nullptr;
}

} // namespace
