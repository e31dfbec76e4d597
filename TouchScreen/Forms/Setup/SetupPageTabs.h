#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/TabModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class cFormBase;
class cMetaTabWidget;
class cTab;
class cTabGroup;
class cTabWidget;
class cTitleToolbar;
struct Ui_cTabbedForm;

// The tabs of a set-up page: a title, a row of section tabs and under it the sub tabs of the
// section on display, each hosting one set-up form. A form is made the first time its sub tab is
// displayed and kept for the page's life. The Korvo, Surface and Utility set-up pages each hold
// one, with their own tables of sections; the page's slot TabChanged hands the change of sub tab
// to FollowSubTab, which runs the page's operation of the section on display to make its forms,
// and AboutToChangeMetaTab hands the section change to FollowMetaTab.
class cSetupPageTabs
{
public:
    struct sSubTab
    {
        const char* mLabel;
        // Null: the tab keeps the tab framework's name, its label followed by "Tab".
        const char* mObjectName = nullptr;
        bool mTranslated = true;
    };
    struct sSection
    {
        const char* mLabel;
        // Null: the section leaves the help path without a section tag.
        const char* mSectionTag;
        std::vector<sSubTab> mSubTabs;
        // The page's operation that shows the section's sub tab on display, its form made the
        // first time (ShowSectionForm).
        std::function<void()> mShow;
        // The operation runs on every change of sub tab, not only while the tab has no form: one
        // form serves all the section's tabs and follows the one on display.
        bool mShowOnEveryChange = false;
    };
    enum eMetaTabNaming { META_TABS_NAMED_WITH_SUFFIXES, META_TABS_NAMED_PLAINLY };
    // The form of a sub tab of one section, made with no parent; null for none.
    using tMakeSubTabForm = std::function<cFormBase*(int subTab)>;

    // The layout built on the page, its help tag set, the page renamed and titled, its children
    // scaled. Labels are translated in the page's own context.
    cSetupPageTabs(cFormBase& page, const QString& helpTag, const QString& objectName, const QString& title,
                   bool scaleOwnGeometry);
    ~cSetupPageTabs();
    cSetupPageTabs(const cSetupPageTabs&) = delete;
    cSetupPageTabs& operator=(const cSetupPageTabs&) = delete;

    // The sections' groups and tabs, in bar order; no sub tab is linked yet. The tab widgets'
    // signals go to the page's slots.
    template <typename tPage>
    void CreateTabs(tPage* page, std::vector<sSection> sections)
    {
        CreateTabs(std::move(sections));
        QObject::connect(SubTabController(), &cTabControllerAbstractQWidget::TabChanged, page, &tPage::TabChanged);
        QObject::connect(MetaTabController(), &cTabControllerAbstractQWidget::AboutToChangeTab, page,
                         &tPage::AboutToChangeMetaTab);
    }
    // The sub tab widget given the groups in that order, then the section tabs, which show the
    // first section's first sub tab and so make its form; the section tag of the one shown.
    QString SetUpTabWidgets(const std::vector<int>& groupOrder, bool limitBarLength, eMetaTabNaming naming);

    cFormBase& Page() const { return mPage; }
    int SectionCount() const { return int(mSections.size()); }
    int SubTabCount(int section) const;
    cTab* GetMetaTab(int section) const;
    cTab* GetSubTab(int section, int subTab) const;
    // Null until the sub tab has been displayed (or its form made otherwise).
    cFormBase* GetHostedForm(int section, int subTab) const;
    // How many forms the page has made, each counted once.
    int MadeFormCount() const { return mMadeForms; }
    // -1 when none is shown.
    int ActiveSection() const;
    int ActiveSubTab() const;
    // The tag of a section, empty for one without (or none).
    QString SectionTag(int section) const;

    cTabWidget* GetSubTabWidget() const;
    cMetaTabWidget* GetMetaTabWidget() const;
    cTitleToolbar* GetTitleToolbar() const;

    // Requests the section, then its sub tab, as the user's presses would.
    void ShowTab(int section, int subTab);
    // After every change of the sub tab on display, a change of section included (which shows the
    // section's last sub tab): the tab's form becomes the page's active child, or, while it has
    // none, the section's operation runs.
    void FollowSubTab();
    // When the section is on display, for its sub tab on display: the form made and adopted the
    // first time, then loaded onto the pane and made the page's active child.
    void ShowSectionForm(int section, const tMakeSubTabForm& make);
    // Before the section tabs change: the section tag becomes the new section's (empty for one
    // without, so the last one's does not stay in the help path); an index past the sections
    // leaves it.
    void FollowMetaTab(UBYTE newIndex, QString& sectionTag) const;

    // Adds the form as a child of the page and links the tab to it.
    void AdoptForm(int section, int subTab, cFormBase* form);
    // Puts the sub tab's form on the pane, shows it there and makes it the active child.
    void LoadAndActivate(int section, int subTab);

private:
    cTabControllerAbstractQWidget* SubTabController() const;
    cTabControllerAbstractQWidget* MetaTabController() const;
    void CreateTabs(std::vector<sSection> sections);
    QString TranslatedLabel(const char* label, const char* disambiguation) const;

    cFormBase& mPage;
    Ui_cTabbedForm* mUi;
    struct sSectionTabs
    {
        sSection mSection;
        cTab* mMetaTab = nullptr;
        cTabGroup* mGroup = nullptr;
        std::vector<cTab*> mSubTabs;
        std::vector<QPointer<cFormBase>> mForms;
    };
    std::vector<sSectionTabs> mSections;
    cTabGroup* mMetaGroup = nullptr;
    int mMadeForms = 0;
};
