#include "TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

void SaveDeviceManagerPicture(QWidget* widget, const char* name)
{
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(widget->grab().save(QStringLiteral(PICTURES_DIR "/") + QLatin1String(name) + QStringLiteral(".png")))
        << name;
}

// A slot status as the side's holder publishes it.
void PublishSlotStatus(cIPCtlrStatusManager& manager, eIPControllerManagerType type, UWORD slot, eIPConnectionState state,
             const QByteArray& host, const QByteArray& unit, bool error = false)
{
    cKVNetMessage message(UWORD(host.size() + unit.size() + 4));
    message.SetDataBufferUBYTE(UBYTE(state), 0);
    message.SetDataBufferUBYTE(error ? 1 : 0, 1);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(host.constData()), host.size(), 2);
    message.SetDataBufferUBYTE(0, host.size() + 2);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(unit.constData()), unit.size(), host.size() + 3);
    message.SetDataBufferUBYTE(0, host.size() + unit.size() + 3);
    manager.StoreStatus(type, slot, message);
}

TEST(IPCtlrManagerSlotRow, ShowsTheSlotItsNamesAndItsStateIcon)
{
    struct sCase
    {
        UBYTE mSlot;
        int mState;
        const char* mHost;
        const char* mUnit;
        const char* mText;
        const char* mIcon;
    };
    const sCase cases[] = {
        {0, IP_NOT_CONNECTED, "", "", "1)  ", ""},
        {2, IP_NOT_CONNECTED, "Stage L", "Ctl 4", "3)  Stage L  -  Ctl 4", "IP_NOT_CONNECTED"},
        {4, IP_CONNECTING, "Stage L", "Stage L", "5)  Stage L", "IP_CONNECTING"},
        {5, IP_UPDATING_FIRMWARE, "10.0.0.7", "", "6)  10.0.0.7", "UPDATING"},
        {15, IP_CONNECTED, "FOH", "foh", "16)  FOH  -  foh", "IP_CONNECTED"},
        {7, 9, "Odd", "", "8)  Odd", ""},
    };
    for (const sCase& c : cases) {
        cIPCtlrManagerSlotListboxItem item(nullptr, c.mSlot);
        sIPStatus status;
        // A holder's byte, as the status manager stores it.
        std::memcpy(&status.mConnectionState, &c.mState, sizeof(status.mConnectionState));
        status.mTargetHostName = QString::fromLatin1(c.mHost);
        status.mUnitName = QString::fromLatin1(c.mUnit);
        item.NewSettings(status);
        EXPECT_EQ(item.GetDescription(), QString::fromLatin1(c.mText)) << int(c.mSlot);
        EXPECT_EQ(item.StateIconName(), QString::fromLatin1(c.mIcon)) << int(c.mSlot);
        item.Reset();
        EXPECT_EQ(item.GetDescription(), QString::number(c.mSlot + 1) + QStringLiteral(")  "));
    }
}

// The device manager of one side on the offline rack and surface, whose holders answer as a
// system with no unit found.
class IPCtlrDeviceManagerTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }

    IPCtlrDeviceManagerTest()
    {
        mSetup = Holder().GetIPCtlrUISetup();
        EXPECT_NE(mSetup, nullptr);
        Settle();
    }
    ~IPCtlrDeviceManagerTest() override
    {
        mDeviceManager.reset();
        // Put back what a case assigned on the holders.
        for (const bool rack : {true, false})
            for (int type = IP_CONTROLLER_REMTA; type <= IP_CONTROLLER_GPIO_UNIT; ++type)
                for (UWORD slot = 0; slot < cIPCtlrStatusManager::GetNumberOfSlots(eIPControllerManagerType(type));
                     ++slot)
                    if (!Status(rack).GetIPStatus(eIPControllerManagerType(type), slot).mTargetHostName.isEmpty()) {
                        Status(rack).AssignUnitToSlot(eIPControllerManagerType(type), UBYTE(slot), QString());
                        PublishSlotStatus(Status(rack), eIPControllerManagerType(type), slot, IP_NOT_CONNECTED, "", "");
                    }
        Settle();
    }

    cIPCtlrStatusManager& Status(bool rack) const { return mSetup->GetStatusManager(rack); }
    cIPCtlrUIManager& UI(bool rack) const { return mSetup->GetUIManager(rack); }

    cIPCtlrSelectForm& Make(bool rack)
    {
        mDeviceManager.reset();
        mDeviceManager = std::make_unique<cIPCtlrSelectForm>(rack, cControlData(Record()), mForm);
        // As its set-up page hosts it: its popups go on the holder's layers.
        mForm->AddChildForm(mDeviceManager.get());
        mDeviceManager->show();
        mDeviceManager->AboutToShowForm();
        return *mDeviceManager;
    }
    // Waits until the side's UI manager has told the form of the selection, as it does some ticks
    // after the request.
    bool Select(bool rack, eIPControllerManagerType type, int row)
    {
        bool told = UI(rack).GetManagerType() == type && UI(rack).GetSlot() == row;
        const QMetaObject::Connection connection =
            QObject::connect(&UI(rack), &cIPCtlrUIManager::SelectedUnitChanged, mDeviceManager.get(), [&, rack] {
                told = told || (UI(rack).GetManagerType() == type && UI(rack).GetSlot() == row);
            });
        mDeviceManager->GetSlotList(type)->SetIndex(row, true);
        const bool done = WaitFor([&] { return told; });
        QObject::disconnect(connection);
        return done;
    }
    template <typename Condition>
    static bool WaitFor(Condition condition)
    {
        return QTest::qWaitFor(
            [&] {
                Settle();
                return condition();
            },
            5000);
    }
    // Waits until the side's holder reports the slot's assigned name.
    bool Assigned(bool rack, eIPControllerManagerType type, int slot, const QString& name)
    {
        return QTest::qWaitFor(
            [&] {
                Settle();
                return Status(rack).GetIPStatus(type, UWORD(slot)).mTargetHostName == name;
            },
            5000);
    }
    QString RowText(eIPControllerManagerType type, int row) const
    {
        return mDeviceManager->GetSlotList(type)->GetItemDescriptionAtIndex(row);
    }

    cIPCtlrUISetup* mSetup = nullptr;
    std::unique_ptr<cIPCtlrSelectForm> mDeviceManager;
};

// Both sides show the four models' slots in tabs, name the net objects with their side and show
// a slot's status as its holder reports it; a report for no slot of the form changes nothing.
TEST_F(IPCtlrDeviceManagerTest, ShowsEveryModelsSlotsAndFollowsTheirStatus)
{
    cIPCtlrSelectForm& form = Make(true);
    EXPECT_EQ(form.objectName(), "IPCtlrSelectForm");
    EXPECT_EQ(form.size(), QSize(775, 513));
    QStringList tabs;
    for (cTab* tab : form.GetUnitsTabWidget()->GetActiveTabGroup()->GetTabs())
        tabs << tab->GetLabel();
    EXPECT_EQ(tabs, (QStringList{"Remko", "Remta", "Remvo", "GPIO"}));
    const struct
    {
        eIPControllerManagerType mType;
        int mRows;
    } models[] = {{IP_CONTROLLER_REMKO, 16}, {IP_CONTROLLER_REMTA, 16}, {IP_CONTROLLER_REMVO, 16},
                  {IP_CONTROLLER_GPIO_UNIT, 8}};
    for (const auto& model : models)
        EXPECT_EQ(form.GetSlotList(model.mType)->Count(), model.mRows) << int(model.mType);
    EXPECT_EQ(form.GetAvailableUnitsForm(IP_CONTROLLER_REMTA)->objectName(), "RemtaAvailableUnitsForm");
    EXPECT_EQ(QString::fromLatin1(form.GetUnitNameClient()->GetName()).right(38),
              "IPCtlr StageBox UI Unit Name NetObject");

    PublishSlotStatus(Status(true), IP_CONTROLLER_REMTA, 2, IP_NOT_CONNECTED, "Stage L", "Ctl 4");
    PublishSlotStatus(Status(true), IP_CONTROLLER_REMTA, 4, IP_CONNECTED, "Drum Riser", "Drum Riser", true);
    EXPECT_TRUE(WaitFor([&] { return RowText(IP_CONTROLLER_REMTA, 4) == "5)  Drum Riser"; }));
    EXPECT_EQ(RowText(IP_CONTROLLER_REMTA, 2), "3)  Stage L  -  Ctl 4");

    form.IPCtlrStatusChanged(IP_CONTROLLER_GPIO_UNIT, 8);
    EXPECT_EQ(form.GetSlotList(IP_CONTROLLER_GPIO_UNIT)->Count(), 8);
    form.TabChanged(4);

    const char* pictures[] = {"DeviceManagerRemko", "DeviceManagerRemta", "DeviceManagerRemvo", "DeviceManagerGPIO"};
    for (int tab = 0; tab < 4; ++tab) {
        form.GetUnitsTabWidget()->ChangeTab(UBYTE(tab));
        ASSERT_TRUE(Select(true, models[tab].mType, tab == 1 ? 4 : 0));
        SaveDeviceManagerPicture(&form, pictures[tab]);
    }

    cIPCtlrSelectForm& surface = Make(false);
    EXPECT_EQ(QString::fromLatin1(surface.GetUnitNameClient()->GetName()).right(37),
              "IPCtlr Surface UI Unit Name NetObject");
    EXPECT_EQ(surface.GetSlotList(IP_CONTROLLER_REMTA)->GetItemDescriptionAtIndex(2), "3)  ");
}

// Remove Device and the unit's buttons follow the selected slot: an empty slot cannot be
// emptied, an unconnected unit has no name or network popup, and a removal empties the row at
// once, before the holder answers.
TEST_F(IPCtlrDeviceManagerTest, ActsOnlyOnAnAssignedOrConnectedSlot)
{
    cIPCtlrSelectForm& form = Make(true);
    PublishSlotStatus(Status(true), IP_CONTROLLER_REMTA, 2, IP_NOT_CONNECTED, "Stage L", "");
    PublishSlotStatus(Status(true), IP_CONTROLLER_REMTA, 4, IP_CONNECTED, "Drum Riser", "Drum Riser");
    Settle();

    form.GetUnitsTabWidget()->ChangeTab(1);
    ASSERT_TRUE(Select(true, IP_CONTROLLER_REMTA, 0));
    EXPECT_TRUE(WaitFor([&] { return !form.GetRemoveUnitSwitch()->isEnabled(); }));

    ASSERT_TRUE(Select(true, IP_CONTROLLER_REMTA, 2));
    EXPECT_TRUE(WaitFor([&] { return form.GetRemoveUnitSwitch()->isEnabled(); }));
    EXPECT_FALSE(form.GetUnitSettingsPanel()->isEnabled());
    form.UnitNameSwitchPressed();
    form.NetworkSettingsSwitchPressed();
    EXPECT_FALSE(form.GetUnitNameForm()->IsDisplayed());
    EXPECT_FALSE(form.GetNetworkForm()->IsDisplayed());

    ASSERT_TRUE(Select(true, IP_CONTROLLER_REMTA, 4));
    EXPECT_TRUE(WaitFor([&] { return form.GetUnitSettingsPanel()->isEnabled(); }));
    EXPECT_EQ(form.GetUnitSettingsPanel()->Title(), "Drum Riser");
    Touch(form.GetNameSwitch());
    EXPECT_TRUE(form.GetUnitNameForm()->IsDisplayed());
    SaveDeviceManagerPicture(&Dialog(), "DeviceManagerUnitNamePopup");
    form.GetUnitNameForm()->ClosePressed();
    EXPECT_FALSE(form.GetUnitNameForm()->IsDisplayed());
    Touch(form.GetNetworkSettingsSwitch());
    EXPECT_TRUE(form.GetNetworkForm()->IsDisplayed());
    SaveDeviceManagerPicture(&Dialog(), "DeviceManagerNetworkPopup");
    form.GetNetworkForm()->hide();

    Touch(form.GetRemoveUnitSwitch());
    EXPECT_EQ(RowText(IP_CONTROLLER_REMTA, 4), "5)  ");
    EXPECT_FALSE(form.GetUnitSettingsPanel()->isEnabled());
    EXPECT_TRUE(Assigned(true, IP_CONTROLLER_REMTA, 4, QString()));
}

// A unit already in a slot of either side is moved only after the question, which names the side
// it is on; OK empties the old slot and assigns the new one.
TEST_F(IPCtlrDeviceManagerTest, MovesAnAssignedUnitAfterAsking)
{
    cIPCtlrSelectForm& form = Make(true);
    ASSERT_TRUE(Status(false).AssignUnitToSlot(IP_CONTROLLER_REMTA, 5, QStringLiteral("Stage L")));
    ASSERT_TRUE(Assigned(false, IP_CONTROLLER_REMTA, 5, QStringLiteral("Stage L")));

    form.GetUnitsTabWidget()->ChangeTab(1);
    ASSERT_TRUE(Select(true, IP_CONTROLLER_REMTA, 3));
    cIPCtlrAvailableUnitsForm* popup = form.GetAvailableUnitsForm(IP_CONTROLLER_REMTA);
    Touch(form.GetAssignUnitSwitch());
    ASSERT_TRUE(popup->IsDisplayed());
    EXPECT_EQ(popup->GetTargetSlot(), 3);
    EXPECT_FALSE(popup->GetApplySwitch()->isEnabled());
    popup->UpdateItems({sUnit{QHostAddress(QStringLiteral("10.0.0.9")), QStringLiteral("Stage L"),
                              QStringLiteral("Remta Find")}});
    popup->GetUnitsListbox()->SetIndex(0, true);
    EXPECT_EQ(popup->GetNameEditText(), "Stage L");
    ASSERT_TRUE(popup->GetApplySwitch()->isEnabled());
    SaveDeviceManagerPicture(&Dialog(), "AvailableUnitsRemta");

    Touch(popup->GetApplySwitch());
    cPopupMessage* question = popup->GetAlreadyAssignedPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title(), "Device already assigned");
    EXPECT_EQ(question->Text(),
              "Remta \"Stage L\" is already\nassigned to the Surface.\n\nPress OK to move this Device.");
    SaveDeviceManagerPicture(&Dialog(), "AvailableUnitsAlreadyAssigned");
    popup->PopupResult(question, POPUP_RESULT_NO_ACTION);
    EXPECT_TRUE(popup->IsDisplayed());

    Touch(popup->GetApplySwitch());
    popup->PopupResult(popup->GetAlreadyAssignedPopup(), POPUP_RESULT_POSITIVE);
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_TRUE(Assigned(false, IP_CONTROLLER_REMTA, 5, QString()));
    EXPECT_TRUE(Assigned(true, IP_CONTROLLER_REMTA, 3, QStringLiteral("Stage L")));
}

// A typed IPv4 address names the slot, an empty octet read as 0; an octet past 255 or a name
// longer than a slot keeps (16 characters) is refused, and a list update always leaves nothing to
// apply.
TEST_F(IPCtlrDeviceManagerTest, AssignsATypedAddressAndRefusesWhatNoSlotCanHold)
{
    cIPCtlrSelectForm& form = Make(true);
    cIPCtlrAvailableUnitsForm* popup = form.GetAvailableUnitsForm(IP_CONTROLLER_REMTA);
    popup->SetNameEditText(QString());
    popup->SetTargetSlotAndDisplay(3);
    const auto type = [&](const QStringList& octets) {
        Touch(popup->GetNameEdit());
        ASSERT_TRUE(popup->IsKeyboardOpen());
        for (int i = 0; i < 4; ++i)
            popup->GetIPKeyboard()->Fields().at(i)->setText(octets.at(i));
        popup->GetIPKeyboard()->ReportPositiveAction();
    };
    type({"192", "168", "1", "300"});
    EXPECT_TRUE(popup->IsKeyboardOpen());
    EXPECT_EQ(popup->GetNameEditText(), "");
    EXPECT_FALSE(popup->GetApplySwitch()->isEnabled());
    SaveDeviceManagerPicture(&Dialog(), "AvailableUnitsIPKeyboard");
    popup->GetIPKeyboard()->ReportNoAction();
    EXPECT_FALSE(popup->IsKeyboardOpen());

    type({"192", "168", "", "20"});
    EXPECT_FALSE(popup->IsKeyboardOpen());
    EXPECT_EQ(popup->GetNameEditText(), "192.168.0.20") << "an empty octet reads as 0";

    type({"192", "168", "1", "20"});
    EXPECT_EQ(popup->GetNameEditText(), "192.168.1.20");
    EXPECT_TRUE(popup->GetApplySwitch()->isEnabled());
    popup->UpdateItems({});
    EXPECT_EQ(popup->GetNameEditText(), "");
    EXPECT_FALSE(popup->GetApplySwitch()->isEnabled());

    type({"192", "168", "1", "20"});
    Touch(popup->GetApplySwitch());
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_TRUE(Assigned(true, IP_CONTROLLER_REMTA, 3, QStringLiteral("192.168.1.20")));

    const QString longName = QStringLiteral("Seventeen chars!!");
    popup->UpdateItems({sUnit{QHostAddress(), longName, QStringLiteral("Remta Find")}});
    popup->SetTargetSlotAndDisplay(6);
    popup->GetUnitsListbox()->SetIndex(0, true);
    Touch(popup->GetApplySwitch());
    ASSERT_NE(popup->GetNameTooLongPopup(), nullptr);
    EXPECT_TRUE(popup->GetNameTooLongPopup()->IsDisplaying());
    EXPECT_TRUE(popup->IsDisplayed());
    popup->CloseSwitchPressed();
    Settle();
    EXPECT_TRUE(Status(true).GetIPStatus(IP_CONTROLLER_REMTA, 6).mTargetHostName.isEmpty());
}

// The unit name popup refuses a blank name and one any slot of either side uses, and asks before
// it closes with an edit.
TEST_F(IPCtlrDeviceManagerTest, RenamesAUnitOnlyWithAFreshName)
{
    cIPCtlrSelectForm& form = Make(true);
    ASSERT_TRUE(Status(false).AssignUnitToSlot(IP_CONTROLLER_REMVO, 1, QStringLiteral("Monitors")));
    ASSERT_TRUE(Assigned(false, IP_CONTROLLER_REMVO, 1, QStringLiteral("Monitors")));
    cIPCtlrUnitNameForm* names = form.GetUnitNameForm();
    names->UpdateUnitNameSlot(QStringLiteral("Ctl 4"));
    names->Display();
    EXPECT_EQ(names->GetUnitNameEdit()->GetLabelText(), "Ctl 4");
    EXPECT_FALSE(names->GetApplySwitch()->isEnabled());

    Touch(names->GetUnitNameEdit());
    cKeyboardForm* keyboard = names->GetKeyboard();
    ASSERT_TRUE(keyboard->IsOpen());
    keyboard->SetText(QString());
    keyboard->ReportPositiveAction();
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_TRUE(names->GetBlankNamePopup()->IsDisplaying());
    EXPECT_EQ(names->GetEditedName(), "Ctl 4");
    names->GetBlankNamePopup()->Close();

    keyboard->SetText(QStringLiteral("Monitors"));
    keyboard->ReportPositiveAction();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_TRUE(names->GetApplySwitch()->isEnabled());
    Touch(names->GetApplySwitch());
    ASSERT_NE(names->GetNotUniquePopup(), nullptr);
    EXPECT_EQ(names->GetNotUniquePopup()->Text(), "Unit Name\nMonitors\n is already in use");
    EXPECT_EQ(names->GetEditedName(), "Ctl 4");
    EXPECT_TRUE(names->IsDisplayed());
    names->GetNotUniquePopup()->Close();

    Touch(names->GetUnitNameEdit());
    keyboard->SetText(QStringLiteral("Sidefill"));
    keyboard->ReportPositiveAction();
    Touch(names->GetCloseButton());
    EXPECT_TRUE(names->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_EQ(names->GetUnsavedChangesPopup()->objectName(), "IPCtlrUnitNameFormUnsavedChangesPopup");
    SaveDeviceManagerPicture(&Dialog(), "UnitNameUnsavedChanges");
    names->PopupResult(names->GetUnsavedChangesPopup(), POPUP_RESULT_NO_ACTION);
    EXPECT_EQ(names->GetEditedName(), "Sidefill");
    names->PopupResult(names->GetUnsavedChangesPopup(), POPUP_RESULT_NEGATIVE);
    EXPECT_EQ(names->GetEditedName(), "Ctl 4");
    EXPECT_FALSE(names->IsDisplayed());

    // A name sent is the current one: the form reopens on it clean, before the unit answers.
    names->Display();
    Touch(names->GetUnitNameEdit());
    keyboard->SetText(QStringLiteral("Sidefill"));
    keyboard->ReportPositiveAction();
    Touch(names->GetApplySwitch());
    EXPECT_FALSE(names->IsDisplayed());
    names->Display();
    EXPECT_EQ(names->GetEditedName(), "Sidefill");
    EXPECT_FALSE(names->GetApplySwitch()->isEnabled());
    EXPECT_FALSE(names->GetCancelSwitch()->isEnabled());
    names->ClosePressed();
    EXPECT_FALSE(names->IsDisplayed());
}

} // namespace
