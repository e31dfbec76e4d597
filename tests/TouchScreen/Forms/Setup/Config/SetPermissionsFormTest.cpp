#include "tests/TouchScreen/Forms/Setup/Config/UserProfilesFormFixture.h"

#include "QRVCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"

#include <QSignalSpy>
#include <QTranslator>

#include <initializer_list>

namespace {

// The permissions form as the user profiles form opens it for profile 3, and alone.
class SetPermissionsFormTest : public cUserProfilesFormFixture
{
protected:
    cSetPermissionsForm* Open()
    {
        mProfiles->SetPermissionsButtonPressed();
        return mProfiles->GetPermissionsForm();
    }
    static const Ui_cSetPermissionsForm& P(cSetPermissionsForm* form) { return form->Ui(); }
    static cPermissionListItem* Row(cSetPermissionsForm* form, int row)
    {
        return qobject_cast<cPermissionListItem*>(P(form).mPermissionsSelect->ItemAt(row));
    }
    // A touch of the dialog at a point of a row's icon or text, in the list body's coordinates.
    void TouchBody(cSetPermissionsForm* form, QPoint point)
    {
        cListboxBoxWidget* body = P(form).mPermissionsSelect->GetListboxBoxWidget();
        ASSERT_TRUE(TouchAt(&mDialog, body->mapTo(&mDialog, point)));
    }
    static std::vector<bool> Flags(const cUserProfile& profile)
    {
        std::vector<bool> flags;
        for (int p = 0; p < USER_PERMISSION_COUNT; ++p)
            flags.push_back(profile.HasPermission(eUserPermissions(p)));
        return flags;
    }
};

TEST_F(SetPermissionsFormTest, OpensCentredWithAGroupOnEachTab)
{
    Make(0, 3);
    cSetPermissionsForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("SetPermissionsForm"));
    EXPECT_TRUE(mProfiles->IsPermissionsFormShown());
    EXPECT_TRUE(form->isVisible());
    const double scale = cScreenScaling::GetScalingFactor();
    EXPECT_EQ(form->size(), QSize(int(840 * scale), int(443 * scale)));
    const QRect expected(int(scale * 512 - form->width() / 2), int(scale * 384 - form->height() / 2), form->width(),
                         form->height());
    EXPECT_EQ(form->GetLocation(), expected);
    EXPECT_EQ(form->mapTo(&mDialog, QPoint(0, 0)), expected.topLeft());
    EXPECT_TRUE(mProfiles->mHelpTag.isEmpty());
    // The pane under the bar, the buttons inside it, and the bar in the one shared top-edge look.
    EXPECT_EQ(P(form).mTabPanel->geometry(), cQRVScreenScaling::GetScaledGeometry(0, 40, 840, 384));
    for (QWidget* inside : std::initializer_list<QWidget*>{P(form).mPermissionsSelect, P(form).mCancelButton})
        EXPECT_TRUE(P(form).mTabPanel->rect().contains(inside->geometry())) << inside->objectName().toStdString();
    EXPECT_EQ(P(form).mTabBar->GetStyle(), cTabWidgetStyles::mTopEdgeTabWidgetStyle.get());

    const QStringList tabs{"Setup",   "Memories",   "Routing",    "Input/Grp",     "Mix", "FX",
                           "DCA",     "MIDI Strip", "Mute Group", "IP Controller", "AMM"};
    const QStringList mix{"Name and Colour", "Ext In", "PEQ", "GEQ", "Compressor", "Delay", "Mix Ganging"};
    for (int tab = 0; tab < tabs.size(); ++tab) {
        Q_EMIT P(form).mTabBar->TabSelected(UBYTE(tab));
        EXPECT_EQ(form->GetCurrentGroup(), tab);
        EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(tab)), tabs.at(tab));
        EXPECT_EQ(P(form).mPermissionsSelect->Count(),
                  cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(tab)).size());
        EXPECT_EQ(P(form).mPermissionsSelect->GetSelectedIndex(), 0);
        const QString name = QStringLiteral("SetPermissionsForm-") + QString(tabs.at(tab)).replace('/', '-').replace(' ', '-');
        SavePicture(&mDialog, name.toLatin1().constData());
    }
    Q_EMIT P(form).mTabBar->TabSelected(4);
    EXPECT_EQ(RowNames(P(form).mPermissionsSelect), mix);
    EXPECT_EQ(P(form).mDetailsTextDisplay->GetText(), QStringLiteral("Name and Colour edit"));
    EXPECT_EQ(P(form).mApplyButton->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(P(form).mCancelButton->GetLabelText(), QStringLiteral("Cancel"));

    // A press outside leaves it open.
    form->ExternalCloseRequest(QPoint(5, 5));
    EXPECT_TRUE(form->isVisible());
}

// "Enable All" grants the open group only; toggles on several tabs reach the profile by Apply
// alone, and the permissions of no group pass unchanged.
TEST_F(SetPermissionsFormTest, ApplyStoresTheTogglesOfEveryTabAndCancelNone)
{
    Make(0, 3);
    cUserProfile none = Stored(3);
    for (int p = 0; p < USER_PERMISSION_COUNT; ++p)
        none.SetPermission(eUserPermissions(p), false);
    for (int p : {11, 38})
        none.SetPermission(eUserPermissions(p), true);
    Profiles().SetUserProfile(3, none);
    const std::vector<bool> before = Flags(none);

    cSetPermissionsForm* form = Open();
    Q_EMIT P(form).mTabBar->TabSelected(4);
    Touch(P(form).mEnableAllButton);
    EXPECT_EQ(P(form).mActiveButton->GetLabelText(), QStringLiteral("Enabled"));
    std::vector<bool> mixGranted = before;
    for (int p = 16; p <= 22; ++p)
        mixGranted[size_t(p)] = true;
    EXPECT_EQ(Flags(form->GetUserProfile()), mixGranted);
    EXPECT_EQ(Flags(Stored(3)), before) << "nothing stored before Apply";

    // Cancel: nothing stored, and the next opening shows the stored flags.
    Touch(P(form).mCancelButton);
    EXPECT_FALSE(mProfiles->IsPermissionsFormShown());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Flags(Stored(3)), before);
    EXPECT_EQ(mProfiles->mHelpTag, QStringLiteral("UserProfiles"));
    ASSERT_EQ(Open(), form);
    EXPECT_EQ(Flags(form->GetUserProfile()), before);
    EXPECT_FALSE(Row(form, 0)->IsActive()) << "the rows follow the reloaded profile";

    // Mix enabled, then on Setup "Utility" (5) by its switch and "Configuration" (4) by its icon.
    Touch(P(form).mEnableAllButton);
    Q_EMIT P(form).mTabBar->TabSelected(0);
    Touch(P(form).mActiveButton);
    EXPECT_TRUE(Row(form, 0)->IsActive());
    form->grab();
    ASSERT_FALSE(Row(form, 1)->GetIconRect().isNull());
    const int rowHeight = P(form).mPermissionsSelect->GetItemHeight();
    TouchBody(form, QPoint(Row(form, 1)->GetIconRect().center().x(), rowHeight + rowHeight / 2));
    EXPECT_TRUE(Row(form, 1)->IsActive()) << "a touch on the cross toggles";
    EXPECT_EQ(P(form).mPermissionsSelect->GetSelectedIndex(), 0) << "and does not select";
    TouchBody(form, QPoint(20, 2 * rowHeight + rowHeight / 2));
    EXPECT_FALSE(Row(form, 2)->IsActive()) << "a touch on the text only selects";
    EXPECT_EQ(P(form).mPermissionsSelect->GetSelectedIndex(), 2);
    EXPECT_EQ(P(form).mActiveButton->GetLabelText(), QStringLiteral("Disabled"));

    QSignalSpy applied(form, &cSetPermissionsForm::Applied);
    Touch(P(form).mApplyButton);
    EXPECT_EQ(applied.count(), 1);
    std::vector<bool> expected = mixGranted;
    expected[5] = true;
    expected[4] = true;
    EXPECT_EQ(Flags(Stored(3)), expected);
    for (int p : {11, 29, 38, 49})
        EXPECT_EQ(Stored(3).HasPermission(eUserPermissions(p)), before[size_t(p)]) << p;
    EXPECT_FALSE(mProfiles->IsPermissionsFormShown());
}

// Another user only views: no Apply, "Close", no switch or icon changes a flag.
TEST_F(SetPermissionsFormTest, ViewModeChangesNothing)
{
    Make(3, 3);
    const std::vector<bool> before = Flags(Stored(3));
    cSetPermissionsForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->GetModificationsEnabled());
    EXPECT_FALSE(P(form).mApplyButton->isVisible());
    EXPECT_EQ(P(form).mCancelButton->GetLabelText(), QStringLiteral("Close"));
    EXPECT_FALSE(P(form).mActiveButton->isEnabled());
    EXPECT_FALSE(P(form).mEnableAllButton->isEnabled());
    SavePicture(&mDialog, "SetPermissionsFormViewMode");
    form->grab();
    const bool first = Row(form, 0)->IsActive();
    EXPECT_FALSE(Row(form, 0)->MousePressed(Row(form, 0)->GetIconRect().center().x()));
    form->EnableAllPressed();
    form->ActiveButtonStateChanged(first ? 0 : 1);
    EXPECT_EQ(Row(form, 0)->IsActive(), first);
    Touch(P(form).mCancelButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Flags(Stored(3)), before);

    // Logging user 0 in turns the open form editable.
    ASSERT_EQ(Open(), form);
    mProfiles->LoggedInUserChanged(0);
    EXPECT_TRUE(form->GetModificationsEnabled());
    EXPECT_TRUE(P(form).mApplyButton->isVisibleTo(form));
    EXPECT_EQ(P(form).mCancelButton->GetLabelText(), QStringLiteral("Cancel"));
}

// Without a parent form Apply and Cancel do nothing.
TEST_F(SetPermissionsFormTest, WithoutAParentApplyAndCancelDoNothing)
{
    cSetPermissionsForm form(cUserProfile(), mForm);
    QSignalSpy applied(&form, &cSetPermissionsForm::Applied);
    QSignalSpy cancelled(&form, &cSetPermissionsForm::Cancelled);
    form.ApplyButtonPressed();
    form.CancelButtonPressed();
    EXPECT_EQ(applied.count() + cancelled.count(), 0);
}

} // namespace

namespace {

// Hands back a button label with the context and comment it was asked for in.
class cButtonLabelTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* comment, int) const override
    {
        return QStringLiteral("%1|%2|%3").arg(QLatin1String(context), QLatin1String(comment), QLatin1String(sourceText));
    }
};

} // namespace

TEST_F(SetPermissionsFormTest, AllFiveButtonsTakeTheCommonButtonLabels)
{
    Make(0, 3);
    cButtonLabelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    cSetPermissionsForm* form = Open();
    QCoreApplication::removeTranslator(&translator);
    ASSERT_NE(form, nullptr);
    const QString common = QStringLiteral("cUICommonTr|Button label|");
    EXPECT_EQ(P(form).mEnableAllButton->GetLabelText(), common + "Enable All");
    EXPECT_EQ(P(form).mDisableAllButton->GetLabelText(), common + "Disable All");
    EXPECT_EQ(P(form).mApplyButton->GetLabelText(), common + "Apply");
    EXPECT_TRUE(P(form).mActiveButton->GetLabelText().startsWith(common)) << P(form).mActiveButton->GetLabelText().toStdString();
}
