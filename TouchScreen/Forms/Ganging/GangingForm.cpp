#include "TouchScreen/Forms/Ganging/GangingForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/BlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Made on first use: the standard buttons are globals of another library.
const sButtonDetail* RivalGangButtons()
{
    static const sButtonDetail buttons[4] = {BUTTON_OK, BUTTON_END_MARKER, BUTTON_END_MARKER, BUTTON_END_MARKER};
    return buttons;
}

QString CommonText(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

// The 16 gang tabs: the title tabs at a fixed 35 pixels each, 4 apart, whatever the scaling.
const sTabWidgetStyle* GangingTitleTabWidgetStyle()
{
    std::unique_ptr<sTabWidgetStyle>& style = cTabWidgetStyles::mGangingTitleTabWidgetStyle;
    if (!style) {
        style = std::make_unique<sTabWidgetStyle>(*cTabWidgetStyles::GetTitleTabWidgetStyle());
        style->TabLength = 35;
        style->TabSpacing = 4;
        style->FreeSize = 0;
    }
    return style.get();
}

// A message frame over the member form: an information icon and a line of text.
QFrame* MakeMessageFrame(QWidget* parent, const char* name, QRect geometry, QRect icon, QRect label)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    auto* image = new cImageWidget(frame);
    image->setObjectName(QStringLiteral("%1Icon").arg(QLatin1String(name).chopped(5)));
    image->setGeometry(icon);
    auto* text = new cTextDisplay(frame);
    text->setObjectName(QStringLiteral("%1Label").arg(QLatin1String(name).chopped(5)));
    text->setGeometry(label);
    return frame;
}

} // namespace

struct Ui_cGangingForm
{
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    cTabBar* mTabBar = nullptr;
    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mMembersPanel = nullptr;
    cGangMemberAssignmentForm* mMemberAssignmentForm = nullptr;
    QFrame* mGangFullFrame = nullptr;
    QFrame* mGangHasHiddenMembersFrame = nullptr;
    cStyledPanel* mAttributesPanel = nullptr;
    cGangAttributeAssignmentForm* mAttributeAssignmentForm = nullptr;
    cStyledPanel* mApplyCancelPanel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cGangingForm"));
        form->resize(811, 598);
        verticalLayout_2 = new QVBoxLayout(form);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        auto* horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        auto* verticalLayout_5 = new QVBoxLayout();
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(0);
        mTitleToolbar = new cTitleToolbar(form);
        mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
        mTitleToolbar->setFixedWidth(115);
        mTitleToolbar->setMinimumHeight(36);
        verticalLayout_5->addWidget(mTitleToolbar);
        verticalLayout_5->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout->addLayout(verticalLayout_5);
        auto* verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 1, 0, 0);
        mTabBar = new cTabBar(form);
        mTabBar->setObjectName(QStringLiteral("mTabBar"));
        mTabBar->setMinimumHeight(36);
        verticalLayout_3->addWidget(mTabBar);
        verticalLayout_3->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout->addLayout(verticalLayout_3, 1);
        horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_2->addLayout(horizontalLayout);

        mBasePlatePanel = new cStyledPanel(form);
        mBasePlatePanel->setObjectName(QStringLiteral("mBasePlatePanel"));
        auto* verticalLayout = new QVBoxLayout(mBasePlatePanel);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(10, 10, 10, 10);
        mMembersPanel = new cStyledPanel(mBasePlatePanel);
        mMembersPanel->setObjectName(QStringLiteral("mMembersPanel"));
        mMembersPanel->setMinimumHeight(330);
        mMemberAssignmentForm = new cGangMemberAssignmentForm(mMembersPanel);
        mMemberAssignmentForm->setObjectName(QStringLiteral("mMemberAssignmentForm"));
        mMemberAssignmentForm->setGeometry(0, 1, 763, 341);
        mGangFullFrame = MakeMessageFrame(mMemberAssignmentForm, "mGangFullFrame", QRect(553, -6, 115, 40),
                                          QRect(0, 10, 22, 22), QRect(25, 0, 90, 40));
        mGangHasHiddenMembersFrame =
            MakeMessageFrame(mMemberAssignmentForm, "mGangHasHiddenMembersFrame", QRect(368, 50, 401, 40),
                             QRect(0, 10, 22, 22), QRect(30, 0, 371, 40));
        verticalLayout->addWidget(mMembersPanel, 1);

        auto* horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        mAttributesPanel = new cStyledPanel(mBasePlatePanel);
        mAttributesPanel->setObjectName(QStringLiteral("mAttributesPanel"));
        mAttributesPanel->setMinimumSize(619, 190);
        mAttributeAssignmentForm = new cGangAttributeAssignmentForm(mAttributesPanel);
        mAttributeAssignmentForm->setObjectName(QStringLiteral("mAttributeAssignmentForm"));
        mAttributeAssignmentForm->setGeometry(0, 32, 619, 157);
        horizontalLayout_2->addWidget(mAttributesPanel);
        mApplyCancelPanel = new cStyledPanel(mBasePlatePanel);
        mApplyCancelPanel->setObjectName(QStringLiteral("mApplyCancelPanel"));
        mApplyCancelPanel->setMinimumWidth(145);
        mApplyButton = new cSwitchWidget(mApplyCancelPanel);
        mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
        mApplyButton->setGeometry(22, 50, 100, 30);
        mApplyButton->setMinimumSize(100, 30);
        mResetButton = new cSwitchWidget(mApplyCancelPanel);
        mResetButton->setObjectName(QStringLiteral("mResetButton"));
        mResetButton->setGeometry(22, 110, 100, 30);
        mResetButton->setMinimumSize(100, 30);
        horizontalLayout_2->addWidget(mApplyCancelPanel);
        verticalLayout->addLayout(horizontalLayout_2);
        verticalLayout_2->addWidget(mBasePlatePanel, 1);
    }
};

cGangingForm::cGangingForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cGangingForm>())
{
    setObjectName(QStringLiteral("GangingForm"));
    mHelpTag = QStringLiteral("Ganging");
    mUi->setupUi(this);
    CreateUI();
    Init();
}

cGangingForm::~cGangingForm()
{
    // The sub-forms ask this form about gangs while they go; they go first.
    delete mUi->mBasePlatePanel;
    mUi.reset();
    cMessagesPollLocker lock;
    for (cGangDriverQObject*& gang : mGangObjects) {
        delete gang;
        gang = nullptr;
    }
}

void cGangingForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mTitleToolbar->SetTitle(tr("Ganging", "Page title"));

    mUi->mTabBar->SetStyle(GangingTitleTabWidgetStyle());
    mUi->mTabBar->SetMousePressRedirect(true);
    for (int gang = 0; gang < kNumberOfGangs; ++gang) {
        // In no group, the tab is the form's: the bar, made before it, goes first.
        auto* tab = new cTab(tr("%1", "%1:Gang number").arg(gang + 1), nullptr);
        tab->setParent(this);
        mUi->mTabBar->AddTab(tab);
    }

    const UBYTE titleSize = UBYTE(36 * cScreenScaling::GetScalingFactor());
    mUi->mBasePlatePanel->SetStyle(QStringLiteral("TRANSPARENT"));
    struct sTitledPanel
    {
        cStyledPanel* mPanel;
        QString mTitle;
    };
    for (const sTitledPanel& panel : {sTitledPanel{mUi->mMembersPanel, tr("Members")},
                                      sTitledPanel{mUi->mAttributesPanel, tr("Attributes")}}) {
        const QString name = panel.mPanel->objectName();
        panel.mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        panel.mPanel->SetFont(fonts->TitleText(), false);
        panel.mPanel->SetTitle(panel.mTitle, titleSize, Qt::Vertical, Qt::AlignHCenter);
        // The title renames the panel; the panel keeps the name the screen's tests know.
        panel.mPanel->setObjectName(name);
    }

    struct sMessage
    {
        QFrame* mFrame;
        QString mText;
    };
    for (const sMessage& message :
         {sMessage{mUi->mGangFullFrame, tr("Gang is full")},
          sMessage{mUi->mGangHasHiddenMembersFrame,
                   tr("This gang contains channels which are not part of the current\nmixer config - pressing Apply "
                      "will remove them from the gang")}}) {
        message.mFrame->findChild<cImageWidget*>()->SetIcon(QStringLiteral("INFORMATION"));
        cTextDisplay* label = message.mFrame->findChild<cTextDisplay*>();
        label->SetFontStyle(fonts->White10());
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->SetText(message.mText);
        message.mFrame->hide();
    }

    mUi->mApplyCancelPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    SetSwitchStyleAndFonts(mUi->mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    mUi->mApplyButton->setEnabled(false);
    SetSwitchStyleAndFonts(mUi->mResetButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mResetButton->SetLabelText(CommonText("Cancel", "Button label"));
    mUi->mResetButton->setEnabled(false);

    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    cQRVScreenScaling::ScaleWidget(this);

    mAttributeBlock = new cBlockingWidget(mUi->mAttributeAssignmentForm, this, true);
    mAttributeBlock->setObjectName(QStringLiteral("AttributeBlockingWidget"));
    mAttributeBlock->SetBlockingEnabled(false);
    mUnsavedChangesPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                             tr("Settings for this gang have not been applied.\nApply now?"),
                                             POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_WARNING, true, true);
    mBlockedTab = kNoBlockedTab;
}

void cGangingForm::Init()
{
    {
        cMessagesPollLocker lock;
        for (int gang = 0; gang < kNumberOfGangs; ++gang) {
            char name[sScreenObjectName::kSize];
            std::snprintf(name, sizeof(name), "Ganging Form Gang Driver %d", gang);
            const sScreenObjectName prefixed = ApplyPrefix(GetTouchScreenType(), name);
            mGangObjects[gang] = new cGangDriverQObject(UBYTE(gang), prefixed.mName, nullptr);
            connect(mGangObjects[gang], &cGangDriverQObject::ReceivedNewGangSettings, this,
                    &cGangingForm::ExternalStateChange, Qt::QueuedConnection);
        }
    }

    cGangMemberAssignmentForm* members = mUi->mMemberAssignmentForm;
    members->Init(this);
    connect(members, &cGangMemberAssignmentForm::StateChanged, this, &cGangingForm::InternalStateChange);
    connect(mUi->mAttributeAssignmentForm, &cGangAttributeAssignmentForm::StateChanged, this,
            &cGangingForm::InternalStateChange);
    connect(members, &cGangMemberAssignmentForm::GangChannelStripTypeChanged, mUi->mAttributeAssignmentForm,
            &cGangAttributeAssignmentForm::SetGangChannelStripType);
    connect(members, &cGangMemberAssignmentForm::InformGangIsFull, mUi->mGangFullFrame, &QWidget::setVisible);
    connect(members, &cGangMemberAssignmentForm::InformGangHasHiddenMembers, mUi->mGangHasHiddenMembersFrame,
            &QWidget::setVisible);
    connect(mUi->mTabBar, &cTabBar::TabSelected, this, &cGangingForm::GangTabSelected);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cGangingForm::ApplyButtonPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cGangingForm::ResetButtonPressed);

    for (int gang = 0; gang < kNumberOfGangs; ++gang)
        HighlightGangTab(UBYTE(gang));
    mUi->mTabBar->SetActiveTabIndex(0);
    LoadGang(0);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    if (profiles != nullptr) {
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cGangingForm::PermissionChanged);
        mMayGangInputs = profiles->GetCurrentUserPermission(cGangingForm::kInputGanging);
        mMayGangMixes = profiles->GetCurrentUserPermission(cGangingForm::kMixGanging);
    }
    UpdatePermissionBlocking();
}

cGangDriverQObject* cGangingForm::GangObject(UBYTE gang) const
{
    return gang < kNumberOfGangs ? mGangObjects[gang] : nullptr;
}

cGangMemberAssignmentForm* cGangingForm::MemberForm() const
{
    return mUi ? mUi->mMemberAssignmentForm : nullptr;
}

cGangAttributeAssignmentForm* cGangingForm::AttributeForm() const
{
    return mUi ? mUi->mAttributeAssignmentForm : nullptr;
}

cTabBar* cGangingForm::GangTabBar() const
{
    return mUi->mTabBar;
}

QWidget* cGangingForm::ApplyButton() const
{
    return mUi->mApplyButton;
}

QWidget* cGangingForm::ResetButton() const
{
    return mUi->mResetButton;
}

QWidget* cGangingForm::GangFullFrame() const
{
    return mUi->mGangFullFrame;
}

QWidget* cGangingForm::GangHasHiddenMembersFrame() const
{
    return mUi->mGangHasHiddenMembersFrame;
}

QList<sChannelStripKey> cGangingForm::GetGangMembers(UBYTE gang) const
{
    cGangDriverQObject* object = GangObject(gang);
    return object != nullptr ? object->GetGangMembers() : QList<sChannelStripKey>();
}

void cGangingForm::HighlightGangTab(UBYTE gang)
{
    mUi->mTabBar->HighlightTab(gang, !GetGangMembers(gang).isEmpty());
}

bool cGangingForm::StateIsDirty() const
{
    return mUi->mMemberAssignmentForm->MembersChanged() || mUi->mAttributeAssignmentForm->AttributesChanged();
}

bool cGangingForm::StateIsUnsaved() const
{
    return StateIsDirty() || mUi->mMemberAssignmentForm->HasHiddenMembers();
}

void cGangingForm::ValidateState()
{
    if (!mUi)
        return;
    const bool dirty = StateIsDirty();
    mUi->mApplyButton->setEnabled(dirty || mUi->mMemberAssignmentForm->HasHiddenMembers());
    mUi->mResetButton->setEnabled(dirty);
}

bool cGangingForm::AttributeAreaBlocked() const
{
    switch (mUi->mMemberAssignmentForm->GetGangChannelStripType()) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return !mMayGangInputs;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return !mMayGangMixes;
    default:
        return false;
    }
}

void cGangingForm::UpdatePermissionBlocking()
{
    mAttributeBlock->SetBlockingEnabled(AttributeAreaBlocked());
}

void cGangingForm::LoadGang(UBYTE gang)
{
    cGangDriverQObject* object = GangObject(gang);
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "No gang %d to load", int(gang));
        return;
    }
    mCurrentGang = gang;
    mUi->mMemberAssignmentForm->SetGangMembers(object->GetGangMembers());
    mUi->mAttributeAssignmentForm->SetGangAttributes(object->GetAttributes());
    ValidateState();
    UpdatePermissionBlocking();
}

void cGangingForm::ApplyButtonPressed()
{
    cGangDriverQObject* object = GangObject(mCurrentGang);
    cGangMemberAssignmentForm* members = mUi->mMemberAssignmentForm;
    cGangAttributeAssignmentForm* attributes = mUi->mAttributeAssignmentForm;
    const bool memberChange = members->MembersChanged() || members->HasHiddenMembers();
    const QList<sChannelStripKey> shown = members->GetGangMembers();
    if (attributes->AttributesChanged()) {
        const sChannelGang::sAttributes edited = attributes->GetCurrentAttributes();
        if (memberChange)
            object->SetGangAndInform(shown, edited);
        else
            object->SetGangAttributesAndInform(edited);
        attributes->SetLastAppliedAttributes(edited);
    } else if (memberChange) {
        object->SetGangMembersAndInform(shown);
    }
    if (memberChange) {
        mUi->mTabBar->HighlightTab(mCurrentGang, !shown.isEmpty());
        members->SetLastAppliedState(shown);
        mUi->mGangHasHiddenMembersFrame->hide();
    }
    ValidateState();
}

void cGangingForm::ResetButtonPressed()
{
    LoadGang(mCurrentGang);
}

void cGangingForm::InternalStateChange()
{
    ValidateState();
}

void cGangingForm::GangTabSelected(UBYTE TabIndex)
{
    if (TabIndex >= kNumberOfGangs)
        return;
    if (StateIsDirty()) {
        mBlockedTab = TabIndex;
        // The bar marks the touched tab; it stays on the edited gang until the answer.
        mUi->mTabBar->SetActiveTabIndex(mCurrentGang);
        mUnsavedChangesPopup->Display(UI_LAYER_13);
        return;
    }
    mUi->mTabBar->SetActiveTabIndex(TabIndex);
    LoadGang(TabIndex);
}

void cGangingForm::PerformBlockedTabChange()
{
    if (mBlockedTab == kNoBlockedTab) {
        DebugErrTrace(TRACE_HERE, "No blocked tab change to resume!");
        return;
    }
    const UBYTE tab = mBlockedTab;
    mUi->mTabBar->SetActiveTabIndex(tab);
    LoadGang(tab);
    mBlockedTab = kNoBlockedTab;
}

void cGangingForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    const bool unsaved = source == mUnsavedChangesPopup;
    if (result == POPUP_RESULT_POSITIVE) {
        if (unsaved) {
            ApplyButtonPressed();
            PerformBlockedTabChange();
        }
    } else if (result == POPUP_RESULT_NEGATIVE) {
        if (unsaved) {
            LoadGang(mCurrentGang);
            PerformBlockedTabChange();
        }
    } else {
        mBlockedTab = kNoBlockedTab;
    }
}

bool cGangingForm::PotentialMemberIsPartOfRivalGang(sChannelStripKey key)
{
    for (int gang = 0; gang < kNumberOfGangs; ++gang) {
        if (gang == mCurrentGang || !mGangObjects[gang]->Contains(key))
            continue;
        delete mRivalGangPopup;
        mRivalGangPopup =
            new cPopupMessage(this, tr("Channel Already In Gang"),
                              tr("This channel is already part of gang %1", "%1:Gang number").arg(gang + 1),
                              RivalGangButtons(), POPUP_ICON_WARNING, true, true);
        mRivalGangPopup->Display(UI_LAYER_13);
        return true;
    }
    return false;
}

void cGangingForm::ExternalStateChange()
{
    auto* object = qobject_cast<cGangDriverQObject*>(sender());
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Received gang change from non-cGangDriverQObject. This should not happen.");
        return;
    }
    HighlightGangTab(object->GetGangNumber());
    if (object->GetGangNumber() == mCurrentGang)
        LoadGang(mCurrentGang);
}

void cGangingForm::PermissionChanged(bool Granted, eUserPermissions Permission)
{
    if (Permission == cGangingForm::kMixGanging)
        mMayGangMixes = Granted;
    else if (Permission == cGangingForm::kInputGanging)
        mMayGangInputs = Granted;
    else
        return;
    UpdatePermissionBlocking();
}

#include "moc_GangingForm.cpp"
