#include "TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"

#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Setup/Utility/UtilityFormInWindow.h"
#include "tests/support/TestUserLogin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using V = cUIFirmwareVersions;

cFirmwareUpdateForm::tVersionTexts Texts(std::initializer_list<std::pair<V::eVersionText, const char*>> texts)
{
    cFirmwareUpdateForm::tVersionTexts all;
    for (const auto& [which, text] : texts)
        all[which] = QString::fromLatin1(text);
    return all;
}

// "Build. " goes wherever it stands in the three firmware texts, and only there; the motor fader
// boards join with " / " only as far as the middle and right ones report a version.
TEST(FirmwareVersionRows, CutTheBuildTagAndJoinOnlyTheFaderBoardsThatReport)
{
    const auto values = cFirmwareUpdateForm::RowValues(
        Texts({{V::PROGRAM_VERSION, "V2.1 Build. 448"},
               {V::SURFACE_FIRMWARE, "Build. V1.71Build. "},
               {V::RACK_FIRMWARE, "V3 (Build. 12)"},
               {V::HELP_VERSION, "Help Build. 3"},
               {V::SURFACE_MOTOR_FADER_LEFT, "L1"},
               {V::RACK_DSP_BOARD, "DSP 7"}}));
    EXPECT_EQ(values[1], "V2.1 448");
    EXPECT_EQ(values[2], "V1.71");
    EXPECT_EQ(values[12], "V3 (12)");
    EXPECT_EQ(values[6], "Help Build. 3") << "other rows come as they are";
    EXPECT_EQ(values[5], "L1") << "the left board alone";
    EXPECT_EQ(values[13], "DSP 7");

    struct sCase
    {
        const char* mMiddle;
        const char* mRight;
        const char* mShown;
    };
    for (const sCase& c : {sCase{"M2", "R3", "L1 / M2 / R3"}, sCase{"", "R3", "L1 / R3"}, sCase{"M2", "", "L1 / M2"}}) {
        const auto row = cFirmwareUpdateForm::RowValues(Texts({{V::SURFACE_MOTOR_FADER_LEFT, "L1"},
                                                               {V::SURFACE_MOTOR_FADER_MIDDLE, c.mMiddle},
                                                               {V::SURFACE_MOTOR_FADER_RIGHT, c.mRight}}));
        EXPECT_EQ(row[5], c.mShown);
    }
}

class FirmwareUpdateFormTest : public cUtilityFormInWindowTest
{
protected:
    FirmwareUpdateFormTest() { cFileLocations::SetRootDirectory(mFolder.path()); }
    ~FirmwareUpdateFormTest() override { cFileLocations::SetRootDirectory(QString()); }

    static QString Marker() { return cFileLocations::FirmwareUpdateRequestFilePath(); }
    static QByteArray MarkerBytes()
    {
        QFile file(Marker());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    QTemporaryDir mFolder;
};

// The unconnected screens' variant: the rows where the screen puts them, Update asking only to
// restart, "No" leaving the file system alone and "Yes" leaving the marker empty.
TEST_F(FirmwareUpdateFormTest, TheUnconnectedVariantListsTheVersionsAndLeavesAnEmptyMarkerOnYes)
{
    auto* form = Show(new cFirmwareUpdateForm(Window(), true, true, nullptr), QSize(770, 500), "FirmwareTestHolder");
    EXPECT_EQ(form->objectName(), "FirmwareUpdateForm");
    EXPECT_EQ(form->mHelpTag, "UnconnectedFirmwareUpdate");
    EXPECT_EQ(form->size(), QSize(770, 500));
    EXPECT_EQ(form->GetLabel(0)->GetText(), "Surface:");
    EXPECT_EQ(form->GetLabel(cFirmwareUpdateForm::kKorvoRow)->GetText(), "Korvo:");
    EXPECT_EQ(form->GetLabel(cFirmwareUpdateForm::kRowCount - 1)->GetText(), "DSP Board Driver:");
    for (int row = 0; row < cFirmwareUpdateForm::kRowCount; ++row) {
        const int y = 10 + row * 29 + (row >= cFirmwareUpdateForm::kKorvoRow ? 5 : 0);
        EXPECT_EQ(form->GetLabel(row)->geometry(), QRect(62, y, 300, 24)) << row;
        EXPECT_EQ(form->GetValue(row)->geometry().topLeft(), QPoint(377, y)) << row;
        EXPECT_FALSE(form->GetLabel(row)->GetText().isEmpty()) << row;
    }
    EXPECT_FALSE(form->GetValue(1)->GetText().contains("Build. "));
    cSwitchWidget* update = form->GetUpdateButton();
    EXPECT_EQ(update->objectName(), "UpdateButton");
    EXPECT_EQ(update->geometry(), QRect(345, 450, 80, 30));

    Touch(update);
    SettleShell();
    ASSERT_TRUE(form->GetDisconnectedRestart()->IsDisplaying());
    EXPECT_FALSE(form->GetConnectedWarning()->IsDisplaying());
    EXPECT_EQ(form->GetDisconnectedRestart()->Text(), "This will restart the desk.\nContinue?");
    EXPECT_EQ(form->GetDisconnectedRestart()->Title(), "Firmware Update");
    SavePicture(&Window(), "FirmwareUpdateFormRestartQuestion");
    form->ActionPopupResult(form->GetDisconnectedRestart(), POPUP_RESULT_NEGATIVE);
    EXPECT_FALSE(QFileInfo::exists(Marker())) << "No touches nothing";
    form->GetDisconnectedRestart()->Close();
    SettleShell();
    SavePicture(&Window(), "FirmwareUpdateForm");

    // A marker left with content is emptied; so is a missing one created. An answer of another
    // popup does nothing.
    QDir().mkpath(QFileInfo(Marker()).absolutePath());
    {
        QFile stale(Marker());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("stale request");
    }
    form->ActionPopupResult(nullptr, POPUP_RESULT_POSITIVE);
    EXPECT_EQ(MarkerBytes(), "stale request");
    form->ActionPopupResult(form->GetDisconnectedRestart(), POPUP_RESULT_POSITIVE);
    EXPECT_EQ(MarkerBytes(), "");
    QFile::remove(Marker());
    form->ActionPopupResult(form->GetDisconnectedRestart(), POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(QFileInfo::exists(Marker()));
    EXPECT_EQ(MarkerBytes(), "");
    SettleShell();
    EXPECT_TRUE(Window().isVisible()) << "the restart asks the window, which goes on here";

    // A marker that cannot be written is told, and nothing restarts for an update that would not
    // come: a folder stands where the marker goes.
    QFile::remove(Marker());
    ASSERT_TRUE(QDir().mkpath(Marker()));
    form->ActionPopupResult(form->GetDisconnectedRestart(), POPUP_RESULT_POSITIVE);
    SettleShell();
    EXPECT_EQ(Log().CountErrors("Could not open file " + Marker().toStdString()), 1);
    ASSERT_TRUE(form->GetRequestFailed()->IsDisplaying());
    EXPECT_EQ(form->GetRequestFailed()->Text(), "The update could not be requested:\nthe desk was not restarted");
    EXPECT_EQ(form->GetRequestFailed()->objectName(), "UpdateRequestFailed");
    SavePicture(&Window(), "FirmwareUpdateFormRequestFailed");
    form->ActionPopupResult(form->GetRequestFailed(), POPUP_RESULT_POSITIVE);
    EXPECT_FALSE(form->GetRequestFailed()->IsDisplaying());
    QDir(Marker()).removeRecursively();
}

// The connected variant warns of the reset; only a surface that runs a matching firmware puts
// the button behind the user's "Utility" right.
TEST_F(FirmwareUpdateFormTest, TheConnectedVariantWarnsAndGuardsTheButtonWithTheUtilityRight)
{
    auto* form = Show(new cFirmwareUpdateForm(Window(), false, false, nullptr), QSize(770, 500), "FirmwareTestHolder");
    EXPECT_EQ(form->mHelpTag, "FirmwareUpdate");
    Touch(form->GetUpdateButton());
    SettleShell();
    ASSERT_TRUE(form->GetConnectedWarning()->IsDisplaying());
    EXPECT_FALSE(form->GetDisconnectedRestart()->IsDisplaying());
    EXPECT_TRUE(form->GetConnectedWarning()->Text().startsWith("Warning! Updating Orvex firmware resets"));
    // As wide as the form in our font and centred on the screen, the warning is shown whole on the
    // screen's layer.
    cPopupMessage* warning = form->GetConnectedWarning();
    const QRect shown(warning->mapTo(&Window(), QPoint(0, 0)), warning->size());
    EXPECT_GE(shown.width(), form->width());
    EXPECT_TRUE(Window().rect().contains(shown));
    SavePicture(&Window(), "FirmwareUpdateFormConnectedWarning");
    form->ActionPopupResult(form->GetConnectedWarning(), POPUP_RESULT_NEGATIVE);
    EXPECT_FALSE(QFileInfo::exists(Marker()));
    form->GetConnectedWarning()->Close();
    SettleShell();

    // Only a surface identified with a matching firmware asks for the right.
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const bool identified = surface != nullptr && surface->IsIdentityFound() && surface->IsVersionAccepted();
    cPermissionBlockingWidget* block = form->GetPermissionBlock();
    ASSERT_EQ(block != nullptr, identified);
    if (block == nullptr)
        return;
    EXPECT_FALSE(block->IsBlocking());
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(5), false);
    SettleShell();
    EXPECT_TRUE(block->IsBlocking());
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(5), true);
    SettleShell();
    EXPECT_FALSE(block->IsBlocking());
}

} // namespace
