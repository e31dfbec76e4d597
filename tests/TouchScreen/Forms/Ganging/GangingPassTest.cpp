#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "StageBox/Core/MixEngine/ChannelGangingBase.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangingForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

using GangingPassTest = LauncherPassTest;

cGangingForm* CentreGangingForm(cUserInterfaceDialog* window)
{
    cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
    if (centre == nullptr || centre->objectName() != QLatin1String("GangingFormHolder"))
        return nullptr;
    return qobject_cast<cGangingForm*>(centre->GetForm());
}

// Gang g of the rack's gang master as its 30 bytes would carry it; empty without the master.
std::vector<UBYTE> RackGang(UBYTE gang)
{
    cMessagesPollLocker lock;
    const auto* master = dynamic_cast<const cChannelGangingBase*>(gRegistryRouter->FindObjectByName("Channel Ganging"));
    const sChannelGang* record = master != nullptr ? master->GetGang(gang) : nullptr;
    if (record == nullptr)
        return {};
    std::vector<UBYTE> bytes{UBYTE(record->mChannelStripType)};
    bytes.insert(bytes.end(), record->mMembers, record->mMembers + sChannelGang::kNumberOfMembers);
    for (int flag = 0; flag < cGangDriverQObject::kNumberOfAttributes; ++flag)
        bytes.push_back(cGangDriverQObject::AttributeAt(record->mAttributes, flag) ? 1 : 0);
    return bytes;
}

std::vector<UBYTE> GangBytes(UBYTE type, std::vector<UBYTE> members)
{
    std::vector<UBYTE> bytes{type};
    members.resize(16, 255);
    bytes.insert(bytes.end(), members.begin(), members.end());
    const UBYTE flags[13] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    bytes.insert(bytes.end(), flags, flags + 13);
    return bytes;
}

// Another screen's gang, posted to the rack's gang master.
void SetRackGang(UBYTE gang, const std::vector<UBYTE>& bytes)
{
    cMessagesPollLocker lock;
    const cNetObject* master = gRegistryRouter->FindObjectByName("Channel Ganging");
    ASSERT_NE(master, nullptr);
    cKVNetMessage message{UWORD(bytes.size())};
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    message.mConnectionId = 0;
    message.mDestination = master->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = UWORD(cGangDriverQObject::kGangParameter + gang);
    SyscallSendMessage(message);
}

void Picture(cUserInterfaceDialog* window, const char* name)
{
    QTest::qWait(50);
    const QDir folder(QStringLiteral(PICTURES_DIR));
    folder.mkpath(QStringLiteral("."));
    EXPECT_TRUE(window->grab().save(folder.filePath(QLatin1String(name) + ".png")));
}

// In the running editor, offline: the Ganging key shows the sixteen gangs; Inputs 1 to 3 applied
// reach the rack's gang 0 on the next tick, a gang set on the rack highlights its tab, and each
// popup of the screen is pictured at the touch screen's size.
TEST_F(GangingPassTest, TheGangingKeyAppliesInputsOneToThreeToTheRacksFirstGang)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            window->SetTFTState(TFT_STATE_GANGING);
            ASSERT_TRUE(QTest::qWaitFor([window] { return CentreGangingForm(window) != nullptr; }, 10000));
            cGangingForm* form = CentreGangingForm(window);
            EXPECT_EQ(form->objectName(), QLatin1String("GangingForm"));
            ASSERT_EQ(form->GangTabBar()->GetShownTabs().size(), 16);
            EXPECT_TRUE(form->MemberForm()->SelectedStrips().isEmpty());
            cGangDriverQObject* first = form->GangObject(0);
            EXPECT_STREQ(first->GetName(), "Un Ganging Form Gang Driver 0");
            // Every gang as the rack holds it, before the edits: a later sync would reload them.
            ASSERT_TRUE(QTest::qWaitFor(
                [form] {
                    for (UBYTE gang = 0; gang < cGangingForm::kNumberOfGangs; ++gang) {
                        if (form->GangObject(gang)->ReceivedSettingsCount() == 0)
                            return false;
                    }
                    return true;
                },
                5000));
            QCoreApplication::processEvents();

            for (int input = 0; input < 3; ++input)
                Touch(form->MemberForm()->Strip(sChannelStripKey{CST_INPUT, UBYTE(input)}));
            Picture(window, "GangingPass-InputsTouched");
            Touch(form->ApplyButton());
            EXPECT_TRUE(QTest::qWaitFor([] { return RackGang(0) == GangBytes(1, {0, 1, 2}); }, 5000));
            EXPECT_FALSE(first->IsDirty());
            EXPECT_TRUE(form->GangTabBar()->GetShownTabs().at(0)->IsHighlighted());

            SetRackGang(4, GangBytes(1, {10, 11}));
            EXPECT_TRUE(QTest::qWaitFor([form] { return form->GangTabBar()->GetShownTabs().at(4)->IsHighlighted(); },
                                        5000));
            Picture(window, "GangingPass-Screen");

            // Input 12 belongs to gang 5.
            Touch(form->MemberForm()->Strip(sChannelStripKey{CST_INPUT, 11}));
            ASSERT_NE(form->RivalGangPopup(), nullptr);
            EXPECT_EQ(form->RivalGangPopup()->Text(), QLatin1String("This channel is already part of gang 5"));
            Picture(window, "GangingPass-ChannelAlreadyInGang");
            form->RivalGangPopup()->ReportPositiveAction();

            // Thirteen more inputs fill the gang.
            for (int input : {3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17})
                Touch(form->MemberForm()->Strip(sChannelStripKey{CST_INPUT, UBYTE(input)}));
            EXPECT_TRUE(form->GangFullFrame()->isVisible());
            Touch(form->AttributeForm()->Switch(0));
            Picture(window, "GangingPass-GangIsFull");

            cStyledTab* second = form->GangTabBar()->GetShownTabs().at(1);
            Touch(second);
            ASSERT_TRUE(form->UnsavedChangesPopup()->IsDisplaying());
            EXPECT_EQ(form->GetCurrentGang(), 0);
            Picture(window, "GangingPass-UnsavedChanges");
            form->UnsavedChangesPopup()->ReportNegativeAction();
            EXPECT_EQ(form->GetCurrentGang(), 1);
            EXPECT_EQ(RackGang(0), GangBytes(1, {0, 1, 2}));

            // The rack's gangs go back to empty for the next pass.
            SetRackGang(0, GangBytes(0, {}));
            SetRackGang(4, GangBytes(0, {}));
            EXPECT_TRUE(QTest::qWaitFor([] { return RackGang(4) == GangBytes(0, {}); }, 5000));
        },
        [&] { CloseMainWindow(); },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
