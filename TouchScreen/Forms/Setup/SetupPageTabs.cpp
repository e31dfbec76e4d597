#include "TouchScreen/Forms/Setup/SetupPageTabs.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Forms/Setup/TabbedFormLayout.h"

#include <QCoreApplication>

namespace {

constexpr int kSubTabBarDepth = 40;

} // namespace

cSetupPageTabs::cSetupPageTabs(cFormBase& page, const QString& helpTag, const QString& objectName,
                               const QString& title, bool scaleOwnGeometry)
    : mPage(page)
    , mUi(new Ui_cTabbedForm)
{
    mPage.mHelpTag = helpTag;
    mUi->setupUi(&mPage);
    mPage.setObjectName(objectName);
    mUi->mTitleToolbar->SetTitle(title);
    if (scaleOwnGeometry)
        cQRVScreenScaling::ScaleWidget(&mPage);
    cQRVScreenScaling::ScaleWidgetUIChildren(&mPage);
}

// The tab widgets own the groups and the groups their tabs; the forms sit on the sub tab pane.
cSetupPageTabs::~cSetupPageTabs()
{
    delete mUi;
    mUi = nullptr;
}

QString cSetupPageTabs::TranslatedLabel(const char* label, const char* disambiguation) const
{
    return QCoreApplication::translate(mPage.metaObject()->className(), label, disambiguation);
}

cTabControllerAbstractQWidget* cSetupPageTabs::SubTabController() const
{
    return mUi->mTabWidget;
}

cTabControllerAbstractQWidget* cSetupPageTabs::MetaTabController() const
{
    return mUi->mMetaTabWidget;
}

void cSetupPageTabs::CreateTabs(std::vector<sSection> sections)
{
    mSections.clear();
    for (sSection& section : sections) {
        sSectionTabs tabs;
        tabs.mGroup = new cTabGroup();
        for (const sSubTab& subTab : section.mSubTabs) {
            const QString label = subTab.mTranslated ? TranslatedLabel(subTab.mLabel, "Tab label")
                                                     : QString::fromUtf8(subTab.mLabel);
            cTab* tab = tabs.mGroup->AddTab(label, nullptr);
            if (subTab.mObjectName != nullptr)
                tab->setObjectName(QString::fromLatin1(subTab.mObjectName));
            tabs.mSubTabs.push_back(tab);
            tabs.mForms.emplace_back();
        }
        tabs.mSection = std::move(section);
        mSections.push_back(std::move(tabs));
    }
    mMetaGroup = new cTabGroup();
    for (sSectionTabs& tabs : mSections)
        tabs.mMetaTab = mMetaGroup->AddTab(TranslatedLabel(tabs.mSection.mLabel, "Tab label"), tabs.mGroup);
}

QString cSetupPageTabs::SetUpTabWidgets(const std::vector<int>& groupOrder, bool limitBarLength,
                                        eMetaTabNaming naming)
{
    cTabWidget* subTabs = mUi->mTabWidget;
    subTabs->Init(UWORD(int(kSubTabBarDepth * cScreenScaling::GetScalingFactor())), 0,
                  cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    subTabs->SetMousePressRedirect(true);
    // A group too long for the bar shares the bar's length evenly among its tabs.
    if (limitBarLength && subTabs->GetTabBar() != nullptr)
        subTabs->GetTabBar()->SetMaximumLength(UWORD(subTabs->width()));
    for (const int section : groupOrder)
        if (section >= 0 && section < SectionCount())
            subTabs->AddTabGroup(mSections[size_t(section)].mGroup);
    subTabs->SetObjectName(QStringLiteral("Sub"));

    mUi->mMetaTabWidget->Init(mMetaGroup, subTabs, cTabWidgetStyles::GetTitleTabWidgetStyle());
    if (naming == META_TABS_NAMED_WITH_SUFFIXES)
        mUi->mMetaTabWidget->SetObjectName(QStringLiteral("Main"));
    else
        mUi->mMetaTabWidget->setObjectName(QStringLiteral("Main"));
    return SectionTag(ActiveSection());
}

QString cSetupPageTabs::SectionTag(int section) const
{
    if (section < 0 || section >= SectionCount())
        return QString();
    const char* tag = mSections[size_t(section)].mSection.mSectionTag;
    return tag != nullptr ? QString::fromLatin1(tag) : QString();
}

int cSetupPageTabs::SubTabCount(int section) const
{
    return section >= 0 && section < SectionCount() ? int(mSections[size_t(section)].mSubTabs.size()) : 0;
}

cTab* cSetupPageTabs::GetMetaTab(int section) const
{
    return section >= 0 && section < SectionCount() ? mSections[size_t(section)].mMetaTab : nullptr;
}

cTab* cSetupPageTabs::GetSubTab(int section, int subTab) const
{
    if (subTab < 0 || subTab >= SubTabCount(section))
        return nullptr;
    return mSections[size_t(section)].mSubTabs[size_t(subTab)];
}

cFormBase* cSetupPageTabs::GetHostedForm(int section, int subTab) const
{
    if (subTab < 0 || subTab >= SubTabCount(section))
        return nullptr;
    return mSections[size_t(section)].mForms[size_t(subTab)].data();
}

int cSetupPageTabs::ActiveSection() const
{
    const cTabGroup* group = mUi->mTabWidget->GetActiveTabGroup();
    for (int section = 0; section < SectionCount(); ++section)
        if (mSections[size_t(section)].mGroup == group)
            return section;
    return -1;
}

int cSetupPageTabs::ActiveSubTab() const
{
    const int section = ActiveSection();
    if (section < 0)
        return -1;
    const cTab* active = mSections[size_t(section)].mGroup->GetActiveTab();
    const std::vector<cTab*>& tabs = mSections[size_t(section)].mSubTabs;
    for (size_t index = 0; index < tabs.size(); ++index)
        if (tabs[index] == active)
            return int(index);
    return -1;
}

cTabWidget* cSetupPageTabs::GetSubTabWidget() const
{
    return mUi->mTabWidget;
}

cMetaTabWidget* cSetupPageTabs::GetMetaTabWidget() const
{
    return mUi->mMetaTabWidget;
}

cTitleToolbar* cSetupPageTabs::GetTitleToolbar() const
{
    return mUi->mTitleToolbar;
}

void cSetupPageTabs::ShowTab(int section, int subTab)
{
    cTab* meta = GetMetaTab(section);
    cTab* sub = GetSubTab(section, subTab);
    if (meta == nullptr || sub == nullptr) {
        DebugErrTrace(TRACE_HERE, "No tab %d of section %d", subTab, section);
        return;
    }
    mUi->mMetaTabWidget->RequestTabChange(meta);
    // A refused change leaves another section on display, which has no such tab.
    mUi->mTabWidget->RequestTabChange(sub);
}

void cSetupPageTabs::FollowSubTab()
{
    const int section = ActiveSection();
    const int subTab = ActiveSubTab();
    if (section < 0 || subTab < 0)
        return;
    const sSection& shown = mSections[size_t(section)].mSection;
    if (!shown.mShowOnEveryChange) {
        if (cFormBase* form = GetHostedForm(section, subTab)) {
            mPage.UpdateActiveChildAndInform(form);
            return;
        }
    }
    if (shown.mShow)
        shown.mShow();
}

void cSetupPageTabs::ShowSectionForm(int section, const tMakeSubTabForm& make)
{
    const int subTab = ActiveSubTab();
    if (ActiveSection() != section || subTab < 0)
        return;
    if (GetHostedForm(section, subTab) == nullptr) {
        cFormBase* form = make ? make(subTab) : nullptr;
        if (form == nullptr) {
            DebugErrTrace(TRACE_HERE, "No form for tab %d of section %d", subTab, section);
            return;
        }
        AdoptForm(section, subTab, form);
    }
    LoadAndActivate(section, subTab);
}

void cSetupPageTabs::AdoptForm(int section, int subTab, cFormBase* form)
{
    cTab* tab = GetSubTab(section, subTab);
    if (tab == nullptr || form == nullptr)
        return;
    QPointer<cFormBase>& slot = mSections[size_t(section)].mForms[size_t(subTab)];
    if (slot == form)
        return;
    slot = form;
    bool counted = false;
    for (const sSectionTabs& tabs : mSections)
        for (size_t index = 0; index < tabs.mForms.size(); ++index)
            if (tabs.mForms[index] == form && &tabs.mForms[index] != &slot)
                counted = true;
    if (!counted) {
        ++mMadeForms;
        mPage.AddChildForm(form);
    }
    tab->SetLinkedObject(form);
}

void cSetupPageTabs::LoadAndActivate(int section, int subTab)
{
    cTab* tab = GetSubTab(section, subTab);
    cFormBase* form = GetHostedForm(section, subTab);
    if (tab == nullptr || form == nullptr)
        return;
    mUi->mTabWidget->LazyLoadTab(tab);
    mPage.UpdateActiveChildAndInform(form);
}

void cSetupPageTabs::FollowMetaTab(UBYTE newIndex, QString& sectionTag) const
{
    if (int(newIndex) < SectionCount())
        sectionTag = SectionTag(newIndex);
}
