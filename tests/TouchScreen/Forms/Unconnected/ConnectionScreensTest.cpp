#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Config/NetworkForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectionProgressForms.h"
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "tests/support/UI/OfflineFormTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The touch screen's side of the surface's discovery, answering nothing.
class cSilentSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override {}
    void SurfaceUnitTypeInvalid() override {}
    void SurfaceVersionMissmatch() override {}
    void SurfaceInitialEnquiryComplete() override {}
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}
};

QStringList TextsOf(const QWidget* form)
{
    QStringList texts;
    for (const cTextDisplay* text : form->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        if (text->isVisibleTo(form))
            texts << text->GetText();
    return texts;
}

cTextDisplay* TextCalled(const QWidget* form, const QString& text)
{
    for (cTextDisplay* display : form->findChildren<cTextDisplay*>())
        if (display->GetText() == text)
            return display;
    return nullptr;
}

// The unconnected display in a test dialog with its global layer, on the offline system: the
// suite's (cOfflineFormSuiteTest) or the case's own (cOfflineFormTest). The display, its forms and
// the surface's discovery are each case's own either way.
template <class tFormTest>
class cConnectionScreensFixture : public tFormTest
{
protected:
    cConnectionScreensFixture()
        : tFormTest(QSize(1024, 768))
    {
        MakeDisplay();
        this->mDialog.show();
    }
    ~cConnectionScreensFixture() override
    {
        mDisplay.reset();
        if (mSurfaceConnected) {
            gSystemBuilder->AbortAllLinksAndExitbusy();
            cSurfaceDiscovery::DeleteInstance();
        }
    }
    void MakeDisplay()
    {
        mDisplay.reset();
        mDisplay = std::make_unique<cUnconnectedDisplayDriver>(*this->mForm, this->mHolder->parentWidget());
        mDisplay->show();
    }
    // The offline surface, found and accepted as the touch screen finds it.
    void ConnectSurface()
    {
        mSurfaceConnected = true;
        cSurfaceDiscovery::Instance()->Connect("", &mSurfaceApplication);
        const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        for (int i = 0; i < 200 && !surface->IsVersionAccepted(); ++i) {
            this->Settle();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(surface->IsVersionAccepted());
    }
    template <class tForm>
    tForm* Shown() const
    {
        return qobject_cast<tForm*>(mDisplay->GetFormBase());
    }
    int GlobalPopups() const { return this->mDialog.GlobalLayout()->LayerWidgets(UI_LAYER_16).size(); }

    cSilentSurfaceApplication mSurfaceApplication;
    bool mSurfaceConnected = false;
    std::unique_ptr<cUnconnectedDisplayDriver> mDisplay;
};

// One system and dialog for the suite: every case makes its own display, and the case that finds
// the surface takes its discovery down again.
class ConnectionScreensTest : public cConnectionScreensFixture<cOfflineFormSuiteTest>
{
};

// A case that rescales the looks, which are the system's own: on a system of its own.
class ConnectionScreensRescaleTest : public cConnectionScreensFixture<cOfflineFormTest>
{
};

TEST_F(ConnectionScreensTest, EachScreenReplacesTheFormBeforeIt)
{
    EXPECT_EQ(mDisplay->objectName(), QStringLiteral("UnconnectedDisplayDriver"));
    EXPECT_EQ(mDisplay->size(), QSize(1024, 768));
    const struct
    {
        std::function<void(cUnconnectedDisplayDriver&)> show;
        const char* holder;
        const char* form;
        int screen;
        QStringList texts;
        const char* picture;
    } cases[] = {
        {[](cUnconnectedDisplayDriver& d) { d.ShowConnectingToSurfaceScreen(); }, "ConnectingToSurfaceFormHolder",
         "ConnectingToSurfaceForm", 2, {"Connected to Surface", "Please wait ..."}, "Connecting to surface"},
        {[](cUnconnectedDisplayDriver& d) { d.ShowCancelConnectionScreen(); }, "CancelConnectionFormHolder",
         "CancelConnectionForm", 1, {"Connecting to Korvo", "Please wait..."}, "Cancel connection"},
        {[](cUnconnectedDisplayDriver& d) { d.ShowConnectingToKorvoScreen(); }, "ConnectingToKorvoFormHolder",
         "ConnectingToKorvoForm", 3, {"Connected to Korvo", "Please wait ..."}, "Connecting to Korvo"},
        {[](cUnconnectedDisplayDriver& d) { d.ShowLostCommsScreen(false, true, true); }, "LostCommsFormHolder",
         "LostCommsForm", 5, {"Lost Communications", "Lost communications to Surface", "Lost communications to Korvo"},
         "Lost comms"},
        {[](cUnconnectedDisplayDriver& d) { d.ShowConnectionFailedScreen(TSCFST_SURFACE_CONNECTION_TIMEOUT); },
         "UnconnectedRootForm", "UnconnectedRootForm", 4, {}, nullptr},
    };
    for (const auto& row : cases) {
        row.show(*mDisplay);
        ASSERT_NE(mDisplay->GetFormHolder(), nullptr);
        EXPECT_EQ(mDisplay->GetFormHolder()->objectName(), QLatin1String(row.holder));
        EXPECT_EQ(mDisplay->GetFormHolder()->size(), QSize(1024, 768));
        EXPECT_EQ(mDisplay->GetFormBase()->objectName(), QLatin1String(row.form));
        EXPECT_EQ(int(mDisplay->GetScreen()), row.screen);
        EXPECT_EQ(int(mDisplay->GetSubType()), row.screen == 4 ? 1 : 0) << row.form;
        EXPECT_EQ(mDisplay->findChildren<cFormHolder*>().size(), 1) << "the previous form is gone";
        if (!row.texts.isEmpty())
            EXPECT_EQ(TextsOf(mDisplay->GetFormBase()), row.texts) << row.form;
        if (row.picture != nullptr)
            SavePicture(&mDialog, row.picture);
    }
    mDisplay->ShowAllForms();
    EXPECT_EQ(mDisplay->GetFormBase(), nullptr);
    EXPECT_EQ(int(mDisplay->GetScreen()), 0);
    EXPECT_TRUE(mDisplay->findChildren<cFormHolder*>().isEmpty());
}

TEST_F(ConnectionScreensTest, CancelConnectionAsksOnceAndItsButtonSitsUnderTheLines)
{
    mDisplay->ShowCancelConnectionScreen();
    auto* form = Shown<cCancelConnectionForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetCancelButton()->geometry(), QRect(412, 590, 200, 30));
    EXPECT_EQ(form->GetCancelButton()->GetLabelText(), QStringLiteral("Cancel Connection"));
    Q_EMIT form->GetCancelButton()->Pressed();
    Q_EMIT form->GetCancelButton()->Pressed();
    EXPECT_TRUE(form->IsCancelRequested()) << "without a surface the request is traced, and never sent twice";
}

// The texts and buttons keep their pixel offsets from the centre while the panel scales.
TEST_F(ConnectionScreensRescaleTest, LostCommsKeepsItsOffsetsFromTheCentreAtAnyScale)
{
    for (const double scale : {1.0, 1.5}) {
        mLooks.Rescale(scale);
        MakeDisplay();
        mDisplay->ShowLostCommsScreen(true, true, true);
        auto* form = Shown<cLostCommsForm>();
        ASSERT_NE(form, nullptr);
        const QRect panel = form->findChild<cStyledPanel*>()->geometry();
        EXPECT_EQ(panel.size(), QSize(int(std::lround(1024 * scale)), int(std::lround(768 * scale))));
        const QPoint c = panel.center() + QPoint(1, 1);
        // Each line keeps the designed 200 pixels about the centre unless the font needs more.
        const struct
        {
            const char* mText;
            int mTop;
        } lines[] = {{"Lost Communications", -105},
                     {"Surface reports lost communications", -75},
                     {"Lost communications to Surface", -45},
                     {"Lost communications to Korvo", -15}};
        for (const auto& line : lines) {
            cTextDisplay* text = TextCalled(form, line.mText);
            ASSERT_NE(text, nullptr) << line.mText;
            const int width = std::max(200, text->sizeHint().width());
            EXPECT_EQ(text->geometry(), QRect(c.x() - (width + 1) / 2, c.y() + line.mTop, width, 30))
                << line.mText << " at " << scale;
        }
        EXPECT_EQ(form->GetShutDownButton()->geometry(), QRect(c.x() - 275, c.y() + 285, 180, 30)) << scale;
        EXPECT_EQ(form->GetRestartButton()->geometry(), QRect(c.x() + 95, c.y() + 285, 180, 30)) << scale;
    }
    mDisplay.reset();
    mLooks.Rescale(1.0);
    MakeDisplay();
    mDisplay->ShowLostCommsScreen(false, false, false);
    EXPECT_EQ(TextsOf(mDisplay->GetFormBase()), QStringList({"Lost Communications"}));
}

TEST_F(ConnectionScreensTest, LostCommsAsksOnceAndAYesLeavesBothButtonsDisabled)
{
    mDisplay->ShowLostCommsScreen(false, true, false);
    auto* form = Shown<cLostCommsForm>();
    ASSERT_NE(form, nullptr);
    form->ShutDownPressed();
    form->ShutDownPressed();
    EXPECT_EQ(GlobalPopups(), 1);
    EXPECT_EQ(form->GetShutDownPopup()->Title(), QStringLiteral("Power Down?"));
    form->GetShutDownPopup()->ReportNegativeAction();
    EXPECT_EQ(GlobalPopups(), 0);
    EXPECT_TRUE(form->GetShutDownButton()->isEnabled());
    form->ShutDownPressed();
    EXPECT_EQ(GlobalPopups(), 1) << "after No the question can come again";
    form->GetShutDownPopup()->ReportNegativeAction();

    form->RestartPressed();
    EXPECT_EQ(form->GetRestartPopup()->Text(), QStringLiteral("This will restart the desk.\nContinue?"));
    form->GetRestartPopup()->ReportPositiveAction();
    EXPECT_FALSE(form->GetShutDownButton()->isEnabled());
    EXPECT_FALSE(form->GetRestartButton()->isEnabled());
}

// The offline rack's discovery object is there; the surface's is not.
TEST_F(ConnectionScreensTest, WithoutTheSurfaceTheRootFormNamesTheFailureAndOffersTheKorvosSettingsOnly)
{
    const struct
    {
        int subType;
        const char* title;
        const char* korvoState;
        bool network;
    } cases[] = {
        {0, "Unknown error", "Connected", true},
        {1, "Connection to Surface failed", "Connected", true},
        {5, "Connection to Korvo failed", "Touchscreen connection to Korvo timed out.", false},
        {13, "Connection canceled", "Connection Canceled", false},
        {14, "Unknown error", "Connected", true},
        {-3, "Unknown error", "Connected", true},
    };
    for (const auto& row : cases) {
        mDisplay->ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes(row.subType));
        auto* root = Shown<cUnconnectedRootForm>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetTitleDisplay()->GetText(), QLatin1String(row.title)) << row.subType;
        EXPECT_EQ(root->GetSurfaceStateDisplay()->GetText(), QStringLiteral("Not Connected"));
        EXPECT_EQ(root->GetKorvoStateDisplay()->GetText(), QLatin1String(row.korvoState));
        EXPECT_EQ(root->GetHelpHint(), nullptr);
        EXPECT_FALSE(root->GetButton(cUnconnectedRootForm::BUTTON_CHOOSE_KORVO)->isVisibleTo(root));
        EXPECT_EQ(root->GetButton(cUnconnectedRootForm::BUTTON_NETWORK_SETTINGS)->isVisibleTo(root), row.network)
            << row.subType;
        EXPECT_TRUE(root->GetButton(cUnconnectedRootForm::BUTTON_DIAGNOSTICS)->isVisibleTo(root));
        EXPECT_TRUE(root->GetButton(cUnconnectedRootForm::BUTTON_FIRMWARE)->isVisibleTo(root));
        EXPECT_EQ(root->mHelpTag, QStringLiteral("UnconnectedRoot"));
    }
}

TEST_F(ConnectionScreensTest, BootStatusesOutsideTheTableReadAsUnhandled)
{
    const struct
    {
        int status;
        const char* text;
    } cases[] = {{0, "Hardware okay"}, {14, "USB audio link failure"}, {15, "Unhandled boot failure"},
                 {16, "Hardware state unknown"}, {17, "Unhandled boot failure"}, {-1, "Unhandled boot failure"}};
    for (const auto& row : cases)
        EXPECT_EQ(cUnconnectedRootForm::GetErrorString(eHardwareFailure(row.status)), QLatin1String(row.text))
            << row.status;
}

TEST_F(ConnectionScreensTest, WithTheSurfaceFoundTheRootFormFollowsTheSubtype)
{
    ConnectSurface();
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const struct
    {
        eTouchScreenConnectionFailedSubTypes subType;
        const char* title;
        QString surfaceState;
        bool chooseKorvo;
        bool network;
        const char* picture;
    } cases[] = {
        {TSCFST_INVALID_STATE, "Unknown error", QStringLiteral("Connected"), true, true, "Root form 0"},
        {TSCFST_SURFACE_HARDWARE_FAILURE, "Surface hardware failure",
         cUnconnectedRootForm::GetErrorString(surface->GetBootStatus()), false, true, "Root form 2"},
        {TSCFST_SURFACE_UNIT_TYPE_INVALID, "Invalid Surface type",
         QStringLiteral("Invalid Surface Unit Type: ") + QString::fromLocal8Bit(surface->GetUnitTypeText()), true,
         true, "Root form 4"},
        {TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED, "Connection to Korvo failed", QStringLiteral("Connected"),
         true, true, nullptr},
    };
    for (const auto& row : cases) {
        mDisplay->ShowConnectionFailedScreen(row.subType);
        auto* root = Shown<cUnconnectedRootForm>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetTitleDisplay()->GetText(), QLatin1String(row.title));
        EXPECT_EQ(root->GetSurfaceStateDisplay()->GetText(), row.surfaceState) << row.title;
        EXPECT_EQ(root->GetButton(cUnconnectedRootForm::BUTTON_CHOOSE_KORVO)->isVisibleTo(root), row.chooseKorvo)
            << row.title;
        EXPECT_EQ(root->GetButton(cUnconnectedRootForm::BUTTON_NETWORK_SETTINGS)->isVisibleTo(root), row.network)
            << row.title;
        EXPECT_EQ(root->GetHelpHint() != nullptr, int(row.subType) >= 5) << row.title;
        if (row.picture != nullptr)
            SavePicture(&mDialog, row.picture);
    }
}

TEST_F(ConnectionScreensTest, PowerDownAsksOnceAndAYesDisablesTheSevenButtons)
{
    mDisplay->ShowConnectionFailedScreen(TSCFST_SURFACE_CONNECTION_TIMEOUT);
    auto* root = Shown<cUnconnectedRootForm>();
    ASSERT_NE(root, nullptr);
    root->ShutDownPressed();
    root->ShutDownPressed();
    EXPECT_EQ(GlobalPopups(), 1);
    root->GetShutDownPopup()->ReportNegativeAction();
    root->ShutDownPressed();
    EXPECT_EQ(GlobalPopups(), 1) << "after No the question can come again";
    root->GetShutDownPopup()->ReportPositiveAction();
    for (int button = 0; button < cUnconnectedRootForm::BUTTON_COUNT; ++button) {
        const bool staysEnabled =
            button == cUnconnectedRootForm::BUTTON_DIAGNOSTICS || button == cUnconnectedRootForm::BUTTON_HELP;
        EXPECT_EQ(root->GetButton(cUnconnectedRootForm::eButton(button))->isEnabled(), staysEnabled) << button;
    }
}

TEST_F(ConnectionScreensTest, AChildScreenIsMadeOnceAndItsBackRestoresTheRootsHelpTag)
{
    mDisplay->ShowConnectionFailedScreen(TSCFST_SURFACE_CONNECTION_TIMEOUT);
    auto* root = Shown<cUnconnectedRootForm>();
    ASSERT_NE(root, nullptr);
    root->EventLogsPressed();
    cUnconnectedSubForm* logs = root->GetChildScreen(cUnconnectedRootForm::CHILD_EVENT_LOGS);
    ASSERT_NE(logs, nullptr);
    EXPECT_TRUE(logs->isVisibleTo(root));
    EXPECT_EQ(logs->objectName(), QStringLiteral("UnconnectedSubForm Diagnostics"));
    EXPECT_EQ(root->GetEventLogForm()->GetFormType(), EVENT_FORM_TYPE_EVENT_LOGS);
    EXPECT_EQ(root->mHelpTag, QString());
    EXPECT_EQ(root->ActiveChild(), logs);

    QSignalSpy hidden(logs, &cUnconnectedSubForm::FormHidden);
    Q_EMIT logs->GetBackButton()->Released();
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(root->mHelpTag, QStringLiteral("UnconnectedRoot"));
    EXPECT_EQ(root->ActiveChild(), nullptr);

    root->GetEventLogForm()->ChangeFormType(EVENT_FORM_TYPE_HISTORY, QStringLiteral("History"));
    root->EventLogsPressed();
    EXPECT_EQ(root->GetChildScreen(cUnconnectedRootForm::CHILD_EVENT_LOGS), logs) << "reused";
    EXPECT_EQ(root->GetEventLogForm()->GetFormType(), EVENT_FORM_TYPE_EVENT_LOGS) << "back to the event logs";

    root->NetworkSettingsPressed();
    cUnconnectedSubForm* network = root->GetChildScreen(cUnconnectedRootForm::CHILD_NETWORK);
    ASSERT_NE(network, nullptr);
    auto* units = qobject_cast<cNetworkFormParent*>(network->GetContent());
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(units->IsTwoUnitForm()) << "the Korvo's managers make the two-unit form";
    EXPECT_EQ(units->FirstNetworkForm()->objectName(), QLatin1String("NetworkForm1")) << "the surface's, above";
    EXPECT_EQ(units->SecondNetworkForm()->objectName(), QLatin1String("NetworkForm2"));
    EXPECT_EQ(units->GetTitle(), QLatin1String("Korvo Network Settings"));
    EXPECT_EQ(units->mHelpTag, QLatin1String("UnconnectedNetworkKorvoSurface"));
    root->FirmwareVersionsPressed();
    EXPECT_NE(root->GetChildScreen(cUnconnectedRootForm::CHILD_FIRMWARE), nullptr);
}

} // namespace
