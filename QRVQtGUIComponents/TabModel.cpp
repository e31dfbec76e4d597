#include "QRVQtGUIComponents/TabModel.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

cTab::cTab(QString label, cTabLinkedObject* linkedObject)
    : QObject(nullptr)
    , mLabel(label)
{
    setObjectName(label + QStringLiteral("Tab"));
    SetLinkedObject(linkedObject);
}

cTabLinkedObject* cTab::GetLinkedObject() const
{
    return mLinkedIsQObject && mLinkedQObject.isNull() ? nullptr : mLinkedObject;
}

void cTab::SetLinkedObject(cTabLinkedObject* linkedObject)
{
    mLinkedObject = linkedObject;
    mLinkedQObject = dynamic_cast<QObject*>(linkedObject);
    mLinkedIsQObject = !mLinkedQObject.isNull();
}

void cTab::SetLabel(QString label)
{
    mLabel = label;
    Q_EMIT LabelChanged(label);
}

void cTab::SetIcon(QPixmap icon)
{
    mIcon = icon;
    Q_EMIT IconChanged(icon);
}

void cTab::SetVisibility(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    Q_EMIT IsVisibleChanged(visible);
    const QList<cTabGroup*> owners = mOwners;
    for (cTabGroup* group : owners)
        group->TabVisibilityChanged(this, visible);
}

bool cTab::TabCanClose() const
{
    cTabLinkedObject* contents = GetLinkedObject();
    return contents == nullptr || contents->TabCanClose();
}

void cTab::AddOwner(cTabGroup* group)
{
    mOwners.append(group);
}

void cTab::ReleaseOwner(cTabGroup* group)
{
    if (!mOwners.removeOne(group))
        return;
    if (mOwners.isEmpty())
        delete this;
}

cTabGroup::~cTabGroup()
{
    const QList<cTab*> tabs = mTabs;
    mTabs.clear();
    mActiveTab = nullptr;
    for (cTab* tab : tabs)
        tab->ReleaseOwner(this);
}

void cTabGroup::AddTab(cTab* tab)
{
    if (tab == nullptr)
        return;
    mTabs.append(tab);
    tab->AddOwner(this);
    if (mActiveTab == nullptr)
        mActiveTab = tab;
}

cTab* cTabGroup::AddTab(QString label, cTabLinkedObject* linkedObject)
{
    cTab* tab = new cTab(label, linkedObject);
    AddTab(tab);
    return tab;
}

void cTabGroup::SwapTabIndexes(cTab* first, cTab* second)
{
    const int a = mTabs.indexOf(first);
    const int b = mTabs.indexOf(second);
    if (a < 0 || b < 0)
        return;
    mTabs.swapItemsAt(a, b);
}

UBYTE cTabGroup::GetActiveTabIndex() const
{
    if (mActiveTab == nullptr)
        return 0;
    const int index = mTabs.indexOf(mActiveTab);
    return index < 0 || index > 254 ? 255 : static_cast<UBYTE>(index);
}

bool cTabGroup::RequestOwnership(cTabControllerAbstract* owner)
{
    if (mOwner != nullptr)
        return false;
    mOwner = owner;
    return true;
}

cTab* cTabGroup::NearestVisible(int index, const cTab* skip) const
{
    for (int before = qMin(index, mTabs.size()) - 1; before >= 0; --before)
        if (mTabs[before] != skip && mTabs[before]->IsVisible())
            return mTabs[before];
    for (int after = index + 1; after < mTabs.size(); ++after)
        if (mTabs[after] != skip && mTabs[after]->IsVisible())
            return mTabs[after];
    return nullptr;
}

cTab* cTabGroup::GetReplacementTab(cTab* leaving) const
{
    const int start = mActiveTab != nullptr ? mTabs.indexOf(mActiveTab) : 0;
    return NearestVisible(qMax(start, 0), leaving);
}

void cTabGroup::TabVisibilityChanged(cTab* tab, bool visible)
{
    if (visible || tab != mActiveTab)
        return;
    cTab* replacement = NearestVisible(mTabs.indexOf(tab), tab);
    if (replacement != nullptr) {
        if (mOwner != nullptr)
            mOwner->ReportActiveTabChanged(this, replacement);
        mActiveTab = replacement;
    } else {
        if (mOwner != nullptr)
            mOwner->ReportTabGroupIsInvalid(this);
        mActiveTab = nullptr;
    }
}

cTabControllerAbstract::~cTabControllerAbstract()
{
    const QList<cTabGroup*> groups = mTabGroups;
    mTabGroups.clear();
    mActiveGroup = nullptr;
    mPausedGroup = nullptr;
    qDeleteAll(groups);
}

void cTabControllerAbstract::AddTabGroup(cTabGroup* group)
{
    if (group == nullptr)
        return;
    if (!group->RequestOwnership(this)) {
        DebugErrTrace(TRACE_HERE, "Can't add a cTabGroup which already has an owner! (did you add this TabGroup "
                                  "to more than one TabWidget?)");
        return;
    }
    mTabGroups.append(group);
    for (cTab* tab : group->GetTabs())
        HandleTabStorage(tab);
}

bool cTabControllerAbstract::CurrentTabCanClose() const
{
    if (mActiveGroup == nullptr || mActiveGroup->GetActiveTab() == nullptr)
        return true;
    return mActiveGroup->GetActiveTab()->TabCanClose();
}

void cTabControllerAbstract::Completed()
{
    // A completed change takes the help viewer of the touch-screen window down.
    if (cUserInterfaceDialogBase* dialog = cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_PROCESSING))
        dialog->HideHelp();
}

bool cTabControllerAbstract::IndexInActiveGroup(unsigned char index) const
{
    return mActiveGroup != nullptr && index < mActiveGroup->GetTabs().size();
}

void cTabControllerAbstract::RequestTabChange(unsigned char index)
{
    ResetPausedTabChange();
    // The bar only sends indexes of tabs it shows; anything else has nothing to change to.
    if (!IndexInActiveGroup(index)) {
        DebugErrTrace(TRACE_HERE, "Tab index %d is not in the active group", index);
        return;
    }
    if (!CurrentTabCanClose()) {
        mPausedGroup = mActiveGroup;
        mPausedIndex = index;
        TabChangeRequestBlocked();
        return;
    }
    AboutToChangeTab(mActiveGroup->GetActiveTabIndex(), index);
    ChangeTab(index);
}

void cTabControllerAbstract::RequestTabChange(cTab* tab)
{
    if (mActiveGroup == nullptr)
        return;
    const int index = mActiveGroup->GetTabs().indexOf(tab);
    if (index >= 0)
        RequestTabChange(static_cast<unsigned char>(index));
}

void cTabControllerAbstract::ChangeTab(unsigned char index)
{
    if (!IndexInActiveGroup(index)) {
        DebugErrTrace(TRACE_HERE, "Tab index %d is not in the active group", index);
        return;
    }
    if (mTabBar != nullptr)
        mTabBar->SetActiveTabIndex(index);
    cTab* tab = mActiveGroup->GetTabs()[index];
    mActiveGroup->SetActiveTab(tab);
    DisplayTabContents(tab);
    TabChanged(index);
    Completed();
}

void cTabControllerAbstract::ShowTabGroup(cTabGroup* group)
{
    ResetPausedTabChange();
    if (!mSetUp) {
        DebugErrTrace(TRACE_HERE, "Can't ShowTabGroup() before the TabWidget is Setup()");
        return;
    }
    if (!mTabGroups.contains(group)) {
        DebugErrTrace(TRACE_HERE, "TabGroup does not exist on this TabWidget: AddTabGroup first!");
        return;
    }
    if (group == mActiveGroup)
        return;
    if (!CurrentTabCanClose()) {
        mPausedGroup = group;
        mPausedIndex = group->GetActiveTabIndex();
        TabChangeRequestBlocked();
        return;
    }
    mActiveGroup = group;
    if (group->GetTabs().isEmpty()) {
        DebugErrTrace(TRACE_HERE, "No tabs to display!");
        return;
    }
    if (mTabBar != nullptr)
        mTabBar->ShowTabGroup(group);
    const UBYTE index = group->GetActiveTabIndex();
    if (mTabBar != nullptr)
        mTabBar->SetActiveTabIndex(index);
    if (index < group->GetTabs().size())
        group->SetActiveTab(group->GetTabs()[index]);
    DisplayTabContents(group->GetActiveTab());
    TabChanged(index);
    Completed();
}

void cTabControllerAbstract::ShowTabGroup(UBYTE index)
{
    if (!mSetUp) {
        DebugErrTrace(TRACE_HERE, "Can't ShowTabSet() before the TabWidget is Setup()");
        return;
    }
    if (index >= mTabGroups.size()) {
        DebugErrTrace(TRACE_HERE, "Tab group index %d is not on this TabWidget", index);
        return;
    }
    ShowTabGroup(mTabGroups[index]);
}

void cTabControllerAbstract::ResumeTabChange()
{
    if (mPausedGroup == nullptr || mPausedIndex == kNothingPaused) {
        DebugErrTrace(TRACE_HERE, "Can't ResumeTabChange() with no paused state.");
        return;
    }
    cTabGroup* group = mPausedGroup;
    const UBYTE index = mPausedIndex;
    ResetPausedTabChange();
    if (group == mActiveGroup) {
        RequestTabChange(index);
        return;
    }
    if (index < group->GetTabs().size())
        group->SetActiveTab(group->GetTabs()[index]);
    ShowTabGroup(group);
}

void cTabControllerAbstract::PauseTabChange(cTabGroup* group, signed char index)
{
    mPausedGroup = group;
    mPausedIndex = static_cast<UBYTE>(index);
}

void cTabControllerAbstract::ResetPausedTabChange()
{
    mPausedGroup = nullptr;
    mPausedIndex = kNothingPaused;
}

void cTabControllerAbstract::LazyLoadTab(cTab* tab)
{
    HandleTabStorage(tab);
    DisplayTabContents(tab);
}

void cTabControllerAbstract::ReportActiveTabChanged(cTabGroup* group, cTab* replacement)
{
    if (group != mActiveGroup)
        return;
    const int index = group->GetTabs().indexOf(replacement);
    if (index >= 0)
        RequestTabChange(static_cast<unsigned char>(index));
}

void cTabControllerAbstract::ReportTabGroupIsInvalid(cTabGroup* group)
{
    if (group != mActiveGroup)
        return;
    DebugErrTrace(TRACE_HERE, "No replacement tabs to show within active group! Handle this with an explicit "
                              "ShowTabGroup.");
    if (mTabBar != nullptr)
        mTabBar->ClearTabs();
    HideTabContents(group->GetActiveTab());
    mActiveGroup = nullptr;
}

cTab* cTabControllerAbstract::GetActiveTab() const
{
    return mActiveGroup != nullptr ? mActiveGroup->GetActiveTab() : nullptr;
}

void cTabControllerAbstract::HighlightTab(unsigned char index, bool highlight)
{
    if (mTabBar != nullptr)
        mTabBar->HighlightTab(index, highlight);
}

cTabControllerAbstractQWidget::cTabControllerAbstractQWidget(QWidget* parent)
    : QWidget(parent)
{
}

void cTabControllerAbstractQWidget::SetObjectName(const QString& name)
{
    setObjectName(name + QStringLiteral("TabWidget"));
    if (GetTabBar() != nullptr)
        GetTabBar()->setObjectName(name + QStringLiteral("TabBar"));
}

void cTabControllerAbstractQWidget::RequestTabChangeSlot(UBYTE NewIndex)
{
    RequestTabChange(static_cast<unsigned char>(NewIndex));
}

void cTabControllerAbstractQWidget::RequestTabChangeSlot(cTab* Tab)
{
    RequestTabChange(Tab);
}

void cTabControllerAbstractQWidget::ResumeTabChangeSlot()
{
    ResumeTabChange();
}

#include "moc_TabModel.cpp"
