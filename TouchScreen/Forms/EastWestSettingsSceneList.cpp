#include "TouchScreen/Forms/EastWestSettingsSceneList.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/ListRowPainters/EastWestSceneListWidgetPainter.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"

namespace {

int ListIndex(UWORD index)
{
    return index < cEastWestSettingsSceneList::kRows ? int(index) : cScenesListboxWidget::InvalidListBoxIndex;
}

} // namespace

cEastWestSettingsSceneList::cEastWestSettingsSceneList(bool showTitle, bool detectSwipes, QRect geometry,
                                                       QString style, const char* name,
                                                       const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mStyle(std::move(style))
{
    setObjectName(QStringLiteral("EastWestSettingsSceneList"));
    mListName = QByteArray(name != nullptr ? name : "East West Scenes List");
    mHelpTag = QStringLiteral("EastWestSettingsSceneList");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mClient = holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
    mUseCueList = mClient != nullptr && mClient->GetCueListSelected();
    CreateUI(showTitle, detectSwipes, geometry, mListName.constData());
    ConnectSignalSlots();
    mSceneList->SetCueListSelected(mUseCueList);
    if (mUseCueList)
        CueListSelected();
    else
        ScenesListSelected();
    if (mClient != nullptr)
        mSceneList->SetCurrentAndGoIndex(ListIndex(mClient->GetCurrentSceneIndex()),
                                         ListIndex(mClient->GetGoSceneIndex()));
}

cEastWestSettingsSceneList::~cEastWestSettingsSceneList()
{
    // The rows leave the list as they go.
    mSceneList->RemoveAllItems();
    for (cEastWestSceneListWidgetPainter*& row : mSceneItems)
        delete std::exchange(row, nullptr);
    for (cEastWestSceneListWidgetPainter*& row : mCueItems)
        delete std::exchange(row, nullptr);
}

void cEastWestSettingsSceneList::CreateUI(bool showTitle, bool detectSwipes, QRect geometry, const char* name)
{
    setGeometry(geometry);
    const int w = geometry.width();
    const int h = geometry.height();
    mListPanel = new cStyledPanel(this);
    mListPanel->setObjectName(QStringLiteral("ListPanel"));
    mListPanel->setGeometry(geometry);
    mListPanel->SetStyle(mStyle);
    mListPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);

    mSceneList = new cScenesListboxWidget(GetControlFlags(), mListPanel);
    mSceneList->setObjectName(QStringLiteral("SceneList"));
    if (const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles())
        mSceneList->SetFontStyles(styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    mSceneList->SetScrollBarOff(true);
    const auto scaled = [](int x, int y, int width, int height) {
        return cQRVScreenScaling::GetScaledGeometry(QRect(x, y, width, height));
    };
    // The list's own size is already scaled: only the margins are design pixels.
    if (showTitle) {
        // Small enough to end left of the East column's page pips.
        mTitle = new cTextDisplay(QStringLiteral("Scenes"), cTouchScreenFontManager::Instance()->White10(),
                                  mListPanel);
        mTitle->setObjectName(QStringLiteral("Title"));
        mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mTitle->setGeometry(scaled(7, 3, 95, 24));
        const QRect top = scaled(5, 27, 0, 0);
        const int margin = scaled(5, 0, 0, 0).x();
        mSceneList->setGeometry(margin, top.y(), w - 2 * margin, h - margin - top.y());
    } else {
        const int margin = scaled(5, 0, 0, 0).x();
        mSceneList->setGeometry(margin, margin, w - 2 * margin, h - 2 * margin);
    }

    mListDriver = new cListboxControlDriverWrapper(mSceneList, name, GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::DELTA_BACKED);

    for (UWORD scene = 0; scene < kRows; ++scene)
        mSceneItems[scene] = new cEastWestSceneListWidgetPainter(scene, this);
    UpdateCueListWidgetsToPlaylist();

    if (detectSwipes) {
        mSceneList->SetDetectHorizontalSwipes(true);
        connect(mSceneList, &cListboxWidget::SwipeLeft, this, &cEastWestSettingsSceneList::SwipeLeft);
        connect(mSceneList, &cListboxWidget::SwipeRight, this, &cEastWestSettingsSceneList::SwipeRight);
    }
    ApplyAllowedScenes();
}

void cEastWestSettingsSceneList::ConnectSignalSlots()
{
    connect(mSceneList, &cListboxWidget::SelectedItemChanged, this, &cEastWestSettingsSceneList::SelectedSceneChanged);
    connect(mSceneList, &cListboxWidget::ThisItemClicked, this, &cEastWestSettingsSceneList::SceneListItemClicked,
            Qt::QueuedConnection);
    if (mClient != nullptr) {
        using tClient = cSceneManagerIntermediateClient;
        connect(mClient, &tClient::SceneIndexesChanged, this, &cEastWestSettingsSceneList::SceneIndexesChanged,
                Qt::QueuedConnection);
        connect(mClient, &tClient::SelectedSceneListChanged, this, &cEastWestSettingsSceneList::SelectedListChanged,
                Qt::QueuedConnection);
        connect(mClient, &tClient::CuelistChanged, this, &cEastWestSettingsSceneList::UpdateCueListWidgetsToPlaylist,
                Qt::QueuedConnection);
        connect(mClient, &tClient::StageBoxSceneRecallCrossFadeUpdated, this,
                &cEastWestSettingsSceneList::StageBoxSceneRecallCrossFadeUpdated, Qt::QueuedConnection);
        connect(mClient, QOverload<UWORD>::of(&tClient::SceneHeaderChanged),
                this, &cEastWestSettingsSceneList::SceneHeaderChanged, Qt::QueuedConnection);
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIRoleManager* roles = holder != nullptr ? holder->GetRoleManager() : nullptr) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cEastWestSettingsSceneList::CurrentRoleIDChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cEastWestSettingsSceneList::RoleProfileChanged);
    }
}

void cEastWestSettingsSceneList::ApplyAllowedScenes()
{
    const sSceneRoleRange range = CurrentRoleSceneRange();
    mSceneList->SetAllowedScenesStartNumber(range.mFirst);
    mSceneList->SetAllowedScenesEndNumber(range.mLast);
    mSceneList->UpdateList();
}

void cEastWestSettingsSceneList::SelectedSceneChanged(bool IndexChanged)
{
    const int row = mSceneList->GetSelectedIndex();
    if (row < 0 || row >= kRows || mClient == nullptr)
        return;
    // Touching the chosen row again makes it the go row.
    if (IndexChanged || row != mSceneList->GetGoIndex())
        mClient->SetCurrentAndGoSceneIndex(UWORD(row), UWORD(row));
}

void cEastWestSettingsSceneList::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber,
                                                     UWORD GoSceneIndex, UWORD GoSceneNumber)
{
    Q_UNUSED(CurrentSceneNumber)
    Q_UNUSED(GoSceneNumber)
    mSceneList->SetCurrentAndGoIndex(ListIndex(CurrentSceneIndex), ListIndex(GoSceneIndex));
}

void cEastWestSettingsSceneList::ShowRowsOfList()
{
    mSceneList->RemoveAllItems();
    const auto& rows = mUseCueList ? mCueItems : mSceneItems;
    for (cEastWestSceneListWidgetPainter* row : rows)
        if (row != nullptr)
            mSceneList->AddItemLater(row);
    mSceneList->UpdateList();
}

void cEastWestSettingsSceneList::ScenesListSelected()
{
    mUseCueList = false;
    ShowRowsOfList();
}

void cEastWestSettingsSceneList::CueListSelected()
{
    mUseCueList = true;
    ShowRowsOfList();
}

void cEastWestSettingsSceneList::UpdateCueListWidgetsToPlaylist()
{
    if (mUseCueList)
        mSceneList->RemoveAllItems();
    std::array<UWORD, kNumberOfUserScenes> cueList;
    cueList.fill(kNone);
    if (mClient != nullptr)
        cueList = mClient->GetCueList();
    for (int position = 0; position < kRows; ++position) {
        delete std::exchange(mCueItems[position], nullptr);
        // Only a scene of the show gets a row: a number a peer sent past the last scene would
        // name a scene that does not exist.
        if (cueList[position] < kRows)
            mCueItems[position] = new cEastWestSceneListWidgetPainter(cueList[position], this);
    }
    if (mUseCueList)
        CueListSelected();
}

void cEastWestSettingsSceneList::SelectedListChanged(bool UseCueList)
{
    mUseCueList = UseCueList;
    mSceneList->SetCueListSelected(UseCueList);
    ShowRowsOfList();
}

void cEastWestSettingsSceneList::SceneListItemClicked(int Index)
{
    if (mClient == nullptr)
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cPreferencesManagerClient* preferences = holder != nullptr ? holder->GetPreferencesManagerClient() : nullptr;
    if (preferences == nullptr || !preferences->GetSceneGoOnTouch())
        return;
    if (mClient->IsAutoUpdateActive())
        return;
    if (!mUseCueList) {
        const cUIRoleManager* roles = holder->GetRoleManager();
        if (Index < 0 || Index >= kRows || (roles != nullptr && !roles->IsSceneAllowed(UWORD(Index))))
            return;
    }
    mClient->PerformGo();
}

void cEastWestSettingsSceneList::SceneHeaderChanged(UWORD SceneIndex)
{
    for (cEastWestSceneListWidgetPainter* row : mSceneItems)
        row->SceneHeaderChanged(SceneIndex);
    for (cEastWestSceneListWidgetPainter* row : mCueItems)
        if (row != nullptr)
            row->SceneHeaderChanged(SceneIndex);
    mSceneList->UpdateList();
}

void cEastWestSettingsSceneList::StageBoxSceneRecallCrossFadeUpdated()
{
    mSceneList->UpdateList();
}

void cEastWestSettingsSceneList::RoleProfileChanged(UBYTE RoleID)
{
    Q_UNUSED(RoleID)
    ApplyAllowedScenes();
}

void cEastWestSettingsSceneList::CurrentRoleIDChanged(UBYTE RoleID)
{
    Q_UNUSED(RoleID)
    ApplyAllowedScenes();
}

void cEastWestSettingsSceneList::RequestDisconnection()
{
    mSceneList->PublicRequestDisconnection();
}

#include "moc_EastWestSettingsSceneList.cpp"
