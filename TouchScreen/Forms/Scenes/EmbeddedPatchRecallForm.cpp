#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/LiveUnitLookup.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/ScenePopupFrame.h"
#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QMutexLocker>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr int kRecallFormWidth = 790;
constexpr int kRecallFormHeight = 600;
constexpr int kRecallPopupWidth = 616;
constexpr int kRecallPopupHeight = 349;
// A drag across the scene numbers steps as slowly as the scene range popup's.
constexpr int kSceneNumberLinearRange = 2000;

QString CommonText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text);
}

cSceneManagerIntermediateClient* SceneClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
}

cUIRoleManager* RoleManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetRoleManager() : nullptr;
}

bool BuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

} // namespace

struct Ui_cEmbeddedPatchRecallForm
{
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cStyledPanel* mAddPatchRecallPanel = nullptr;
    cStyledPanel* mCurrentPatchRecallPanel = nullptr;
    cTextDisplay* mAddPatcRecalTextDisplay = nullptr;
    cLabeledComponent* mAddPatchRecallUnitNameLabelledComponent = nullptr;
    cLabeledComponent* mAddPatchRecallPresetNumberLabeledComponent = nullptr;
    cLabeledComponent* mAddPatchRecallDelayLabeledComponent = nullptr;
    cTextDisplay* mAddPatcRecallPatchNameTextDisplay = nullptr;
    cSwitchWidget* mAddPatchRecallAddButton = nullptr;
    cTextDisplay* mCurrentPatchRecallTextDisplay = nullptr;
    cQRVListboxWidget* mCurrentPatchRecallPatchList = nullptr;
    cSwitchWidget* mCurrentPatchRecallRemoveButton = nullptr;

    void setupUi(QWidget* popup, QFlags<cControlData::ControlFlags> flags)
    {
        popup->resize(kRecallPopupWidth, kRecallPopupHeight);
        QVBoxLayout* column = FrameScenePopup(popup, mPanel);
        auto* closeRow = new QHBoxLayout;
        closeRow->setObjectName(QStringLiteral("horizontalLayout_3"));
        // The row sits in the title bar: margins above and below it would push the panels' buttons
        // off the popup's foot.
        closeRow->setContentsMargins(0, 0, 4, 0);
        closeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        mCloseButton = new cSwitchWidget(mPanel);
        mCloseButton->setObjectName(QStringLiteral("mCloseButton"));
        mCloseButton->setMinimumSize(100, 30);
        closeRow->addWidget(mCloseButton, 0, Qt::AlignVCenter);
        column->addLayout(closeRow);

        auto* panels = new QHBoxLayout;
        panels->setObjectName(QStringLiteral("horizontalLayout_2"));
        panels->setSpacing(6);
        panels->setContentsMargins(9, 0, 9, 0);
        mAddPatchRecallPanel = new cStyledPanel(mPanel);
        mAddPatchRecallPanel->setObjectName(QStringLiteral("mAddPatchRecallPanel"));
        mAddPatchRecallPanel->setMinimumWidth(270);
        panels->addWidget(mAddPatchRecallPanel);
        mCurrentPatchRecallPanel = new cStyledPanel(mPanel);
        mCurrentPatchRecallPanel->setObjectName(QStringLiteral("mCurrentPatchRecallPanel"));
        mCurrentPatchRecallPanel->setMinimumWidth(320);
        panels->addWidget(mCurrentPatchRecallPanel);
        column->addLayout(panels, 1);

        mAddPatcRecalTextDisplay = new cTextDisplay(mAddPatchRecallPanel);
        mAddPatcRecalTextDisplay->setObjectName(QStringLiteral("mAddPatcRecalTextDisplay"));
        mAddPatcRecalTextDisplay->setGeometry(10, 10, 251, 33);
        mAddPatchRecallUnitNameLabelledComponent = new cLabeledComponent(mAddPatchRecallPanel);
        mAddPatchRecallUnitNameLabelledComponent->setObjectName(
            QStringLiteral("mAddPatchRecallUnitNameLabelledComponent"));
        mAddPatchRecallUnitNameLabelledComponent->setGeometry(10, 49, 251, 60);
        mAddPatchRecallPresetNumberLabeledComponent = new cLabeledComponent(mAddPatchRecallPanel);
        mAddPatchRecallPresetNumberLabeledComponent->setObjectName(
            QStringLiteral("mAddPatchRecallPresetNumberLabeledComponent"));
        mAddPatchRecallPresetNumberLabeledComponent->setGeometry(10, 128, 120, 81);
        mAddPatchRecallDelayLabeledComponent = new cLabeledComponent(mAddPatchRecallPanel);
        mAddPatchRecallDelayLabeledComponent->setObjectName(QStringLiteral("mAddPatchRecallDelayLabeledComponent"));
        mAddPatchRecallDelayLabeledComponent->setGeometry(160, 128, 101, 63);
        mAddPatcRecallPatchNameTextDisplay = new cTextDisplay(mAddPatchRecallPanel);
        mAddPatcRecallPatchNameTextDisplay->setObjectName(QStringLiteral("mAddPatcRecallPatchNameTextDisplay"));
        mAddPatcRecallPatchNameTextDisplay->setGeometry(10, 196, 120, 37);
        mAddPatchRecallAddButton = new cSwitchWidget(mAddPatchRecallPanel);
        mAddPatchRecallAddButton->setObjectName(QStringLiteral("mAddPatchRecallAddButton"));
        mAddPatchRecallAddButton->setGeometry(80, 240, 121, 30);

        mCurrentPatchRecallTextDisplay = new cTextDisplay(mCurrentPatchRecallPanel);
        mCurrentPatchRecallTextDisplay->setObjectName(QStringLiteral("mCurrentPatchRecallTextDisplay"));
        mCurrentPatchRecallTextDisplay->setGeometry(10, 10, 301, 31);
        mCurrentPatchRecallPatchList = new cQRVListboxWidget(flags, mCurrentPatchRecallPanel);
        mCurrentPatchRecallPatchList->setObjectName(QStringLiteral("mCurrentPatchRecallPatchList"));
        mCurrentPatchRecallPatchList->setGeometry(10, 51, 301, 163);
        mCurrentPatchRecallRemoveButton = new cSwitchWidget(mCurrentPatchRecallPanel);
        mCurrentPatchRecallRemoveButton->setObjectName(QStringLiteral("mCurrentPatchRecallRemoveButton"));
        mCurrentPatchRecallRemoveButton->setGeometry(100, 240, 121, 30);
    }
};

cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(cFormBase* owner)
    : QWidget(owner)
    , cControlData(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData())
    , mOwner(owner)
    , mUi(std::make_unique<Ui_cEmbeddedPatchRecallForm>())
    , mSelectedUnitName(QString::fromLatin1(cEmbeddedRecallUnits::kMyUnitEntry))
    , mLinkUnitName(QString::fromLatin1(cEmbeddedRecallUnits::kMyUnitEntry))
{
    setObjectName(QStringLiteral("cEmbeddedPatchRecallForm - %1").arg(owner != nullptr ? owner->objectName() : QString()));
    mUi->setupUi(this, GetControlFlags());
    SetupUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cEmbeddedPatchRecallForm::ReplaceNamingLink);
    ConnectSignals();
    CreateMessages();
    CreateIntermediates();
    PopulateUnitsCombo();
    UpdateSceneNumberRange();
    hide();
}

cEmbeddedPatchRecallForm::~cEmbeddedPatchRecallForm()
{
    // A search still running ends within its bound; its outcome, queued to this popup, is dropped
    // with it.
    if (mLoopSearch.joinable())
        mLoopSearch.join();
    DeleteNetObjects();
    if (mDisplaying && mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
}

void cEmbeddedPatchRecallForm::SetupUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    mUi->mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mPanel->SetFont(fonts->TitleText(), false);
    mUi->mPanel->SetTitle(tr("Embedded Recall"), UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                          Qt::AlignCenter);
    mUi->mAddPatchRecallPanel->SetStyle(QStringLiteral("INSET"));
    mUi->mCurrentPatchRecallPanel->SetStyle(QStringLiteral("INSET"));
    SetSwitchStyleAndFonts(mUi->mCloseButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mCloseButton->SetLabelText(tr("Close"));

    mUi->mAddPatcRecalTextDisplay->SetFontStyle(fonts->White10());
    mUi->mAddPatcRecalTextDisplay->SetAlignment(Qt::AlignCenter);
    mUi->mAddPatcRecalTextDisplay->SetText(QStringLiteral("Add New Embedded Recall"));

    mUnitSelector = new cListSelectionWidget(*this, mUi->mAddPatchRecallUnitNameLabelledComponent);
    mUnitSelector->setObjectName(QStringLiteral("Embedded Recall Unit Name Selector"));
    mUnitSelector->setFixedHeight(35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mUnitSelector->GetListbox());
    mUnitSelector->Init(mOwner, mOwner, fonts->White10(), listStyles->Selected, listStyles->Normal,
                        listStyles->Touched, listStyles->Inactive);
    mUi->mAddPatchRecallUnitNameLabelledComponent->Init(tr("Unit Name"), fonts->White10(), mUnitSelector, 2,
                                                        LABEL_ABOVE);

    mSceneNumberControl = new cValueWidget(GetControlFlags(), mUi->mAddPatchRecallPresetNumberLabeledComponent);
    mSceneNumberControl->setObjectName(QStringLiteral("Embedded Recall Scene Number"));
    mSceneNumberControl->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mSceneNumberControl->setFixedSize(80, 40);
    mSceneNumberControl->SetLinearRange(kSceneNumberLinearRange);
    mUi->mAddPatchRecallPresetNumberLabeledComponent->Init(tr("Scene Number"), fonts->White10(), mSceneNumberControl,
                                                           2, LABEL_ABOVE);
    mDelayControl = new cValueWidget(GetControlFlags(), mUi->mAddPatchRecallDelayLabeledComponent);
    mDelayControl->setObjectName(QStringLiteral("Embedded Recall Delay"));
    mDelayControl->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mDelayControl->setFixedSize(80, 40);
    mUi->mAddPatchRecallDelayLabeledComponent->Init(tr("Delay"), fonts->White10(), mDelayControl, 2, LABEL_ABOVE);

    mUi->mAddPatcRecallPatchNameTextDisplay->SetFontStyle(fonts->White10());
    mUi->mAddPatcRecallPatchNameTextDisplay->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mUi->mAddPatcRecallPatchNameTextDisplay->SetText(QStringLiteral("Scene Name"));
    SetSwitchStyleAndFonts(mUi->mAddPatchRecallAddButton, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mAddPatchRecallAddButton->SetLabelText(tr("Add"));

    mUi->mCurrentPatchRecallTextDisplay->SetFontStyle(fonts->White10());
    mUi->mCurrentPatchRecallTextDisplay->SetAlignment(Qt::AlignCenter);
    mUi->mCurrentPatchRecallTextDisplay->SetText(tr("Current Scene Recalls"));
    // A row holds a unit name of up to 16 characters, the scene and the delay: the list's smaller
    // fonts keep the longest one inside the row.
    if (const cFontManager* base = cFontManager::Instance())
        mUi->mCurrentPatchRecallPatchList->SetFontStyles(
            sFontStyle(&base->mArial9, &cFontManager::kBlack), sFontStyle(&base->mArial9, &cFontManager::kWhite),
            sFontStyle(&base->mArial9, &cFontManager::kBlack), sFontStyle(&base->mArial9, &cFontManager::kGrey));
    else
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*mUi->mCurrentPatchRecallPatchList);
    SetSwitchStyleAndFonts(mUi->mCurrentPatchRecallRemoveButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mCurrentPatchRecallRemoveButton->SetLabelText(tr("Remove"));

    const eTouchScreenType screen = GetTouchScreenType();
    mUnitListDriver = new cListboxControlDriverWrapper(
        mUnitSelector->GetListbox(), ApplyPrefix(screen, "Embedded Scene Recall Unit Name List").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    char sceneNumberName[64];
    std::snprintf(sceneNumberName, sizeof(sceneNumberName), "Scene Range Form Start Field %s", "Embedded Recall");
    mSceneNumberRepresenter = new cUserControlDataRepresenter(
        mSceneNumberControl, ApplyPrefix(screen, sceneNumberName).mName, cProjectUIUtility::GetSceneNumberRepresentedData(),
        GetExternalControllerManager(), cUserControl::DELTA, false);
    mDelayRepresenter = new cUserControlDataRepresenter(
        mDelayControl, ApplyPrefix(screen, "Embedded Scene Recall Delay Name").mName,
        cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), GetExternalControllerManager(),
        cUserControl::DELTA, false);
    mDelayRepresenter->SetSelectedDataToMin();
    mRecallsListDriver = new cListboxControlDriverWrapper(
        mUi->mCurrentPatchRecallPatchList, ApplyPrefix(screen, "Embeded Scenes List").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::DELTA_BACKED);
}

void cEmbeddedPatchRecallForm::ConnectSignals()
{
    connect(mUnitSelector, &cListSelectionWidget::CurrentIndexChanged, this, &cEmbeddedPatchRecallForm::UnitChanged);
    connect(mUnitSelector, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged);
    connect(mUi->mAddPatchRecallAddButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::AddButtonPressed);
    connect(mUi->mCurrentPatchRecallRemoveButton, &cSwitchWidget::Released, this,
            &cEmbeddedPatchRecallForm::DeleteButtonPressed);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::Close);
    connect(this, &cEmbeddedPatchRecallForm::EnableAddButtonSignal, this, &cEmbeddedPatchRecallForm::EnableAddButtonSlot,
            Qt::QueuedConnection);
    // Emitted on the GUI thread once the hand-over below has crossed threads, so handled at once.
    connect(this, &cEmbeddedPatchRecallForm::GotNewPatchSignal, this, &cEmbeddedPatchRecallForm::GotNewPatchSlot);
    connect(this, &cEmbeddedPatchRecallForm::SetAddPatchNameSignal, this,
            &cEmbeddedPatchRecallForm::SetAddPatchNameSlot);
    connect(mSceneNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            [this](UWORD scene) { StoreAddSceneNumber(scene); });
    connect(mDelayRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            [this](UWORD) { mDelayPosition.store(mDelayRepresenter->GetIndex()); });
    if (cMultiUnitFinder* finder = gMultiUnitFinder) {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo,
                Qt::QueuedConnection);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo,
                Qt::QueuedConnection);
    }
    if (cSceneManagerIntermediateClient* client = SceneClient())
        connect(client, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cEmbeddedPatchRecallForm::SceneHeaderChanged, Qt::QueuedConnection);
    if (cUIRoleManager* roles = RoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cEmbeddedPatchRecallForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cEmbeddedPatchRecallForm::RoleProfileChanged);
    }
}

void cEmbeddedPatchRecallForm::CreateMessages()
{
    cLayeredParent* parent = mOwner.data();
    mLoopWarning = new cPopupMessage(parent, CommonText("Embedded Recall Loop Warning"),
                                     tr("Not All Units Could Be Reached"), POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true,
                                     true);
    mSearchError = new cPopupMessage(parent, CommonText("Error"), tr("Error Searching for Recall Loops"),
                                     POPUP_BUTTONS_OK, POPUP_ICON_ERROR, true, true);
    mLoopDetected = new cPopupMessage(parent, tr("Loop Detected"), tr("Embedded Recall Loop Detected"),
                                      POPUP_BUTTONS_OK, POPUP_ICON_ERROR, true, true);
    mNameConflict = new cPopupMessage(parent, tr("Unit name conflict"),
                                      tr("Please alter Unit Name in Setup / Config / Network"), POPUP_BUTTONS_OK,
                                      POPUP_ICON_ERROR, true, true);
}

void cEmbeddedPatchRecallForm::CreateIntermediates()
{
    const eTouchScreenType screen = GetTouchScreenType();
    cMessagesPollLocker lock;
    mSceneLink = new cEmbeddedPatchRecallInt(ApplyPrefix(screen, "Embedded Patch Recall Intermediate").mName, this);
    mNamingLink = new cEmbeddedPatchRecallPatchNameInt(
        ApplyPrefix(screen, "Embedded Patch Recall Patch Naming Intermediate").mName, this,
        QByteArray(cEmbeddedRecallRecords::kLocalUnitName), BOX_TYPE_LOCAL);
}

void cEmbeddedPatchRecallForm::DeleteNetObjects()
{
    if (mSceneLink == nullptr && mNamingLink == nullptr)
        return;
    cMessagesPollLocker lock;
    delete mSceneLink;
    mSceneLink = nullptr;
    delete mNamingLink;
    mNamingLink = nullptr;
}

// Units

bool cEmbeddedPatchRecallForm::IsThisUnit(const sUnit& unit) const
{
    QByteArray prefix = cEmbeddedRecallUnits::RackPrefix();
    if (prefix.endsWith('/'))
        prefix.chop(1);
    const QString host = QString::fromLocal8Bit(prefix);
    return !host.isEmpty() && (host == unit.mHostAddress.toString() || host == unit.mUnitName);
}

bool cEmbeddedPatchRecallForm::IsRemoteConnectedUnit(const sUnit& unit) const
{
    sLiveUnits live;
    if (!cLiveUnitLookup::Find(live) || live.mRack == nullptr)
        return false;
    const QHostAddress address(QString::fromLocal8Bit(live.mRack->GetHostName()));
    return !address.isNull() && address == unit.mHostAddress;
}

void cEmbeddedPatchRecallForm::PopulateUnitsCombo()
{
    mFoundUnits.clear();
    QStringList names{QString::fromLatin1(cEmbeddedRecallUnits::kMyUnitEntry)};
    for (const sUnit& unit : cEmbeddedRecallUnits::FoundUnits()) {
        if (cEmbeddedRecallUnits::KindOfFindString(unit.mFindString) == BOX_TYPE_NOT_FOUND)
            continue;
        mFoundUnits.append(unit);
        if (!IsThisUnit(unit) && !IsRemoteConnectedUnit(unit))
            names.append(unit.mUnitName);
    }
    int selected = names.indexOf(mSelectedUnitName);
    if (selected < 0)
        selected = 0;
    const QSignalBlocker blocker(mUnitSelector);
    mUnitSelector->RemoveAndDeleteAllItems();
    for (const QString& name : names)
        mUnitSelector->AddItem(name, true);
    mUnitSelector->SetCurrentIndex(selected);
    if (names.at(selected) != mSelectedUnitName)
        UnitChanged(selected);
}

QStringList cEmbeddedPatchRecallForm::GetUnitNames() const
{
    QStringList names;
    for (cAbstractListItem* item : mUnitSelector->GetListbox()->Items())
        names.append(item->GetDescription());
    return names;
}

void cEmbeddedPatchRecallForm::SelectUnit(const QString& name)
{
    const int index = GetUnitNames().indexOf(name);
    if (index >= 0)
        mUnitSelector->SetCurrentIndex(index);
}

QString cEmbeddedPatchRecallForm::GetUnitName() const
{
    QMutexLocker lock(&mUnitNameMutex);
    if (mLinkUnitName == QLatin1String(cEmbeddedRecallUnits::kMyUnitEntry))
        return QString::fromLatin1(cEmbeddedRecallRecords::kLocalUnitName);
    return mLinkUnitName;
}

void cEmbeddedPatchRecallForm::UnitChanged(int Index)
{
    if (mUnitSelector->GetDisplayState()) {
        mUnitChangePending = true;
        return;
    }
    const QStringList names = GetUnitNames();
    if (Index < 0 || Index >= names.size() || names.at(Index) == mSelectedUnitName)
        return;
    mSelectedUnitName = names.at(Index);
    {
        QMutexLocker lock(&mUnitNameMutex);
        mLinkUnitName = mSelectedUnitName;
    }
    UpdateSceneNumberRange();
    mBuilderWaitedMs = 0;
    ReplaceNamingLink();
}

void cEmbeddedPatchRecallForm::ReplaceNamingLink()
{
    // A kind 2 link is made through the system builder: the old one goes only once the builder is
    // done with it, within a bound. The wait polls from the event loop: a sleep on the GUI thread
    // would freeze the window while the builder looks for a unit that has gone.
    if (BuilderBusy() && mBuilderWaitedMs < kBuilderWaitLimitMs) {
        ++mBuilderWaitedMs;
        if (!mBuilderWait->isActive())
            mBuilderWait->start();
        return;
    }
    mBuilderWait->stop();
    if (mBuilderWaitedMs >= kBuilderWaitLimitMs)
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: naming link replaced", mBuilderWaitedMs);
    const QByteArray unit = cEmbeddedRecallUnits::UnitNameBytes(mSelectedUnitName);
    const eBoxType kind = cEmbeddedPatchLoopSearcher::GetBoxType(unit.constData());
    cMessagesPollLocker lock;
    if (mNamingLink == nullptr && mSceneLink == nullptr)
        return;
    delete mNamingLink;
    mNamingLink = new cEmbeddedPatchRecallPatchNameInt(
        ApplyPrefix(GetTouchScreenType(), "Embedded Patch Recall Patch Naming Intermediate").mName, this, unit, kind);
}

void cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged()
{
    if (!mUnitChangePending || mUnitSelector->GetDisplayState())
        return;
    mUnitChangePending = false;
    UnitChanged(mUnitSelector->CurrentIndex());
}

void cEmbeddedPatchRecallForm::UpdateSceneNumberRange()
{
    const sSceneRoleRange range = CurrentRoleSceneRange();
    UWORD first = range.mFirst;
    const UWORD last = range.mLast;
    if (first > last)
        first = last;
    mAllowedScenesStart = first;
    mAllowedScenesEnd = last;
    if (mSelectedUnitName == QLatin1String(cEmbeddedRecallUnits::kMyUnitEntry)) {
        mSceneNumberRepresenter->SetMinMaxDataAndValue(first, last, first);
        StoreAddSceneNumber(first);
        return;
    }
    for (const sUnit& unit : mFoundUnits) {
        if (unit.mUnitName != mSelectedUnitName)
            continue;
        const eBoxType kind = cEmbeddedRecallUnits::KindOfFindString(unit.mFindString);
        mSceneNumberRepresenter->SetMinMaxDataAndValue(0, cEmbeddedRecallUnits::LastSceneNumber(kind), 0);
        StoreAddSceneNumber(0);
        return;
    }
}

void cEmbeddedPatchRecallForm::CurrentRoleChanged(UBYTE)
{
    UpdateSceneNumberRange();
}

void cEmbeddedPatchRecallForm::RoleProfileChanged(UBYTE RoleID)
{
    if (IsCurrentRole(RoleID))
        UpdateSceneNumberRange();
}

void cEmbeddedPatchRecallForm::SetAddSceneNumber(UWORD scene)
{
    mSceneNumberRepresenter->SetSelectedDataNoEmit(scene);
    StoreAddSceneNumber(mSceneNumberRepresenter->GetSelectedData());
}

void cEmbeddedPatchRecallForm::SetDelayPosition(int position)
{
    const sRepresentedData* delays = cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData();
    if (delays == nullptr || position < 0 || position >= delays->mCount)
        return;
    mDelayRepresenter->SetSelectedDataNoEmit(UWORD(delays->mValues[position]));
    mDelayPosition.store(position);
}

// Showing

// The links read these on their ticks and rest while they stay the same.
void cEmbeddedPatchRecallForm::StoreAddSceneNumber(UWORD scene)
{
    mAddSceneNumber.store(scene);
    WakeLinks();
}

void cEmbeddedPatchRecallForm::StoreEditedScene(int scene)
{
    mEditedScene.store(scene);
    WakeLinks();
}

void cEmbeddedPatchRecallForm::WakeLinks()
{
    if (mSceneLink != nullptr)
        mSceneLink->WakeForTicksFromAnyThread();
    if (mNamingLink != nullptr)
        mNamingLink->WakeForTicksFromAnyThread();
}

void cEmbeddedPatchRecallForm::SetStoreSceneNumber(int scene)
{
    StoreEditedScene(scene);
    mUi->mCurrentPatchRecallTextDisplay->SetText(
        scene >= 0 && scene < kNumberOfUserScenes ? QStringLiteral("Scene %1 - Current Embedded Recalls").arg(scene + 1)
                                                  : tr("Current Scene Recalls"));
    if (scene < 0 || scene >= kNumberOfUserScenes)
        mUi->mCurrentPatchRecallPatchList->RemoveAndDeleteAllItems();
    UpdateForLock();
}

void cEmbeddedPatchRecallForm::Display()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    const double scale = cScreenScaling::GetScalingFactor();
    mRect = QRect(int(kRecallFormWidth * scale / 2 - width() / 2), int(kRecallFormHeight * scale / 2 - height() / 2), width(),
                  height());
    if (mOwner != nullptr)
        mOwner->AddToLocalLayer(this, mRect, UI_LAYER_2, true);
    {
        cMessagesPollLocker lock;
        if (mSceneLink != nullptr)
            mSceneLink->ClearCurrentPatch();
        if (mNamingLink != nullptr)
            mNamingLink->ClearCurrentPatch();
    }
    mDisplaying = true;
    Q_EMIT DisplayingState(true);
}

void cEmbeddedPatchRecallForm::TakeOffLayer()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    if (mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
    mDisplaying = false;
    Q_EMIT DisplayingState(false);
}

void cEmbeddedPatchRecallForm::Close()
{
    TakeOffLayer();
}

void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint Point)
{
    if (mRect.contains(Point))
        return;
    TakeOffLayer();
}

// Lock

bool cEmbeddedPatchRecallForm::IsEditedSceneLocked() const
{
    const cSceneManagerIntermediateClient* client = SceneClient();
    const cSceneManagerIntermediateData* rack = client != nullptr ? client->GetStageBoxSceneData() : nullptr;
    const int scene = mEditedScene.load();
    return rack != nullptr && scene >= 0 && scene < kNumberOfUserScenes && rack->GetSceneLocked(UWORD(scene));
}

void cEmbeddedPatchRecallForm::UpdateForLock()
{
    const bool locked = IsEditedSceneLocked();
    mUi->mAddPatchRecallAddButton->setEnabled(!locked && mAddAllowed);
    mUi->mCurrentPatchRecallRemoveButton->setEnabled(!locked);
}

void cEmbeddedPatchRecallForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (int(SceneNumber) == mEditedScene.load())
        UpdateForLock();
}

void cEmbeddedPatchRecallForm::EnableAddButtonSlot(bool Enable)
{
    mAddAllowed = Enable;
    if (!IsEditedSceneLocked() && !mSearching)
        mUi->mAddPatchRecallAddButton->setEnabled(Enable);
}

void cEmbeddedPatchRecallForm::EnableAddButton(bool enable)
{
    Q_EMIT EnableAddButtonSignal(enable);
}

// Adding and removing

void cEmbeddedPatchRecallForm::ShowMessage(cPopupMessage* popup)
{
    if (popup != nullptr)
        popup->Display(UI_LAYER_13);
}

void cEmbeddedPatchRecallForm::AddButtonPressed()
{
    const int edited = mEditedScene.load();
    if (edited < 0 || edited >= kNumberOfUserScenes || mSceneLink == nullptr || mSearching)
        return;
    // Off until an outcome gives it back; a direct call, so that a second press cannot come first.
    EnableAddButtonSlot(false);
    const QByteArray ownName = cEmbeddedRecallUnits::RackUnitName();
    if (!ownName.isEmpty() && mSelectedUnitName == QString::fromLocal8Bit(ownName)) {
        EnableAddButtonSlot(true);
        ShowMessage(mNameConflict);
        return;
    }
    const bool local = mSelectedUnitName == QLatin1String(cEmbeddedRecallUnits::kMyUnitEntry);
    if (local && mAddSceneNumber.load() == edited) {
        EnableAddButtonSlot(true);
        ShowMessage(mLoopDetected);
        return;
    }
    QByteArray unit = cEmbeddedRecallUnits::UnitNameBytes(mSelectedUnitName);
    const eBoxType kind = cEmbeddedPatchLoopSearcher::GetBoxType(unit.constData());
    if (kind == BOX_TYPE_NOT_FOUND) {
        DebugErrTrace(TRACE_HERE, "Unknown Box Type in AddButtonPressed %s", unit.constData());
        EnableAddButtonSlot(true);
        return;
    }
    if (kind == BOX_TYPE_LOCAL)
        unit = ownName;

    // The search runs on a worker, not on the GUI thread: every unit that does not answer holds it
    // for up to 5 s, so any unit on the network could freeze the window for as long. Add stays
    // off until the outcome is handed back. The previous search has handed its outcome back
    // already: Add was off until then.
    if (mLoopSearch.joinable())
        mLoopSearch.join();
    mSearching = true;
    // Made here: it takes the units' kinds from the GUI thread's unit finder.
    auto search = std::make_shared<sEmbeddedPatchLoopSearch>();
    const UWORD scene = mAddSceneNumber.load();
    const QString chosen = mSelectedUnitName;
    mLoopSearch = std::thread([this, search, ownName, edited, unit, kind, scene, chosen] {
        std::unique_ptr<cEmbeddedPatchLoopSearcher> root;
        {
            cMessagesPollLocker lock;
            root = std::make_unique<cEmbeddedPatchLoopSearcher>("Embedded Patch Loop Searcher Root", ownName,
                                                                 UWORD(edited), unit, kind, scene, *search);
        }
        // The answers come on the syscall thread, which needs the lock to deliver them.
        if (!root->WaitForGetPatch())
            search->SetStatus(LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
        else
            root->ProcessPatch();
        {
            cMessagesPollLocker lock;
            root.reset();
        }
        {
            std::lock_guard<std::mutex> lock(mLoopOutcomeMutex);
            mLoopOutcome = {search->Status(), edited, scene, chosen};
        }
        // Through a lock the sanitiser sees, not the queued call's own copy, which Qt's futexes
        // order out of its sight.
        QMetaObject::invokeMethod(this, &cEmbeddedPatchRecallForm::LoopSearchFinished, Qt::QueuedConnection);
    });
}

void cEmbeddedPatchRecallForm::LoopSearchFinished()
{
    sLoopSearchOutcome outcome;
    {
        std::lock_guard<std::mutex> lock(mLoopOutcomeMutex);
        outcome = mLoopOutcome;
    }
    const int status = outcome.mStatus;
    const int edited = outcome.mEdited;
    const UWORD scene = outcome.mScene;
    const QString& unit = outcome.mUnit;
    mSearching = false;
    // The choice changed while the search ran: what was searched is not what would be stored.
    if (edited != mEditedScene.load() || scene != mAddSceneNumber.load() || unit != mSelectedUnitName) {
        EnableAddButtonSlot(true);
        return;
    }
    switch (eEmbeddedPatchLoopSearcherStatus(status)) {
    case LOOP_SEARCH_NO_LOOP: {
        cMessagesPollLocker lock;
        if (mSceneLink != nullptr)
            mSceneLink->StoreEmbeddedRecall();
        return;
    }
    case LOOP_SEARCH_NOT_ALL_UNITS_REACHED:
        ShowMessage(mLoopWarning);
        break;
    case LOOP_SEARCH_LOOP_DETECTED:
        ShowMessage(mLoopDetected);
        break;
    case LOOP_SEARCH_ERROR:
        ShowMessage(mSearchError);
        break;
    }
    EnableAddButtonSlot(true);
}

void cEmbeddedPatchRecallForm::DeleteButtonPressed()
{
    const int index = mUi->mCurrentPatchRecallPatchList->GetSelectedIndex();
    if (index < 0)
        return;
    cMessagesPollLocker lock;
    if (mSceneLink != nullptr)
        mSceneLink->DeleteEmbeddedPatchRecall(index);
}

// From the links

// Both hand what the links sent to the GUI thread through a lock the sanitiser sees, not the
// queued call's own copy, which Qt's futexes order out of its sight; the copy goes with the form
// if the popup goes before the call arrives.
void cEmbeddedPatchRecallForm::GotNewPatch(const cStageBoxScene& scene)
{
    {
        std::lock_guard<std::mutex> lock(mFromLinksMutex);
        mPatchFromLinks = std::make_unique<cStageBoxScene>(scene);
    }
    QMetaObject::invokeMethod(this, &cEmbeddedPatchRecallForm::ShowPatchFromLinks, Qt::QueuedConnection);
}

void cEmbeddedPatchRecallForm::SetAddPatchName(const QString& name)
{
    {
        std::lock_guard<std::mutex> lock(mFromLinksMutex);
        mAddPatchNameFromLinks = name;
    }
    QMetaObject::invokeMethod(this, &cEmbeddedPatchRecallForm::ShowAddPatchNameFromLinks, Qt::QueuedConnection);
}

void cEmbeddedPatchRecallForm::ShowPatchFromLinks()
{
    std::unique_ptr<cStageBoxScene> patch;
    {
        std::lock_guard<std::mutex> lock(mFromLinksMutex);
        patch = std::move(mPatchFromLinks);
    }
    // A later patch came with an earlier call, which showed it already.
    if (patch)
        Q_EMIT GotNewPatchSignal(patch.get());
}

void cEmbeddedPatchRecallForm::ShowAddPatchNameFromLinks()
{
    QString name;
    {
        std::lock_guard<std::mutex> lock(mFromLinksMutex);
        name = mAddPatchNameFromLinks;
    }
    Q_EMIT SetAddPatchNameSignal(name);
}

void cEmbeddedPatchRecallForm::GotNewPatchSlot(cScene* Patch)
{
    cQRVListboxWidget* list = mUi->mCurrentPatchRecallPatchList;
    list->RemoveAndDeleteAllItems();
    if (Patch == nullptr || Patch->mData.GetLength() == 0)
        return;
    QStringList rows;
    cEmbeddedRecallRecords::Walk(
        Patch->mData,
        [&rows](const sEmbeddedRecallEntry& entry) {
            rows.append(cEmbeddedRecallRecords::RowText(entry));
            return true;
        },
        false);
    list->AddAndAllocateItems(rows);
    Q_EMIT EnableAddButtonSignal(true);
}

void cEmbeddedPatchRecallForm::SetAddPatchNameSlot(QString PatchName)
{
    mUi->mAddPatcRecallPatchNameTextDisplay->SetText(PatchName.trimmed());
}

QStringList cEmbeddedPatchRecallForm::GetRecallTexts() const
{
    QStringList texts;
    for (cAbstractListItem* item : mUi->mCurrentPatchRecallPatchList->Items())
        texts.append(item->GetDescription());
    return texts;
}

cSwitchWidget* cEmbeddedPatchRecallForm::GetAddButton() const
{
    return mUi->mAddPatchRecallAddButton;
}

cSwitchWidget* cEmbeddedPatchRecallForm::GetRemoveButton() const
{
    return mUi->mCurrentPatchRecallRemoveButton;
}

cSwitchWidget* cEmbeddedPatchRecallForm::GetCloseButton() const
{
    return mUi->mCloseButton;
}

cQRVListboxWidget* cEmbeddedPatchRecallForm::GetRecallsList() const
{
    return mUi->mCurrentPatchRecallPatchList;
}

cTextDisplay* cEmbeddedPatchRecallForm::GetHeading() const
{
    return mUi->mCurrentPatchRecallTextDisplay;
}

cTextDisplay* cEmbeddedPatchRecallForm::GetPatchNameDisplay() const
{
    return mUi->mAddPatcRecallPatchNameTextDisplay;
}

#include "moc_EmbeddedPatchRecallForm.cpp"
