#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QString>

#include <vector>

class cMetaTabWidget;
class cTab;
class cTabGroup;
class cTabWidget;
class cTitleToolbar;
struct Ui_cTabbedForm;

// A set-up page: a title, a row of section tabs and under it the sub tabs of the section on
// display, each hosting one set-up form. A form is made the first time its sub tab is displayed
// and kept for the page's life; the page's section tag names the section on display. The Korvo,
// Surface and Utility set-up pages derive from it with their own tables of tabs.
class cSetupPageForm : public cFormBase
{
    Q_OBJECT

public:
    ~cSetupPageForm() override;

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
    const QString& GetSectionTag() const { return mHelpSubTag; }

    cTabWidget* GetSubTabWidget() const;
    cMetaTabWidget* GetMetaTabWidget() const;
    cTitleToolbar* GetTitleToolbar() const;

    // Requests the section, then its sub tab, as the user's presses would.
    void ShowTab(int section, int subTab);

public Q_SLOTS:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);

protected:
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
    };
    enum eMetaTabNaming { META_TABS_NAMED_WITH_SUFFIXES, META_TABS_NAMED_PLAINLY };

    // The layout built, the help tag set, the page renamed and titled, its children scaled.
    cSetupPageForm(const cControlData& controlData, QWidget* parent, const QString& helpTag, const QString& objectName,
                   const QString& title, bool scaleOwnGeometry);

    // The sections' groups and tabs, in bar order; no sub tab is linked yet.
    void CreateTabs(std::vector<sSection> sections);
    // The sub tab widget given the groups in that order, then the section tabs, which show the
    // first section's first sub tab and so make its form.
    void SetUpTabWidgets(const std::vector<int>& groupOrder, bool limitBarLength, eMetaTabNaming naming);

    // The form of a sub tab, made with no parent; null for none.
    virtual cFormBase* MakeForm(int section, int subTab) = 0;
    // A section whose sub tabs share one form shows it here and returns true.
    virtual bool ShowSharedFormSection(int section, int subTab);

    // Adds the form as a child and links the tab to it.
    void AdoptForm(int section, int subTab, cFormBase* form);
    // Puts the sub tab's form on the pane, shows it there and makes it the active child.
    void LoadAndActivate(int section, int subTab);
    QString TranslatedLabel(const char* label, const char* disambiguation) const;

private:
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
