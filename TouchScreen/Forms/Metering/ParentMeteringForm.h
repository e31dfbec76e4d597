#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTitleToolbar;
struct Ui_cParentMeteringForm;

// The "Meters" screen: a title, one row of tabs (Inputs, FX, Mix, the four user pages, RTA) and
// a pane that shows one meter page at a time. A page is built the first time its tab is chosen
// and kept from then on, so opening the screen builds the input page only and a later tab change
// builds nothing.
class cParentMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    enum ePage : int
    {
        PAGE_INPUTS,
        PAGE_FX,
        PAGE_MIX,
        PAGE_USER_1,
        PAGE_USER_2,
        PAGE_USER_3,
        PAGE_USER_4,
        PAGE_RTA,
        PAGE_COUNT
    };
    static constexpr int kUserPageCount = 4;
    static constexpr const char* kCustomPageName = "Metering Screen";

    cParentMeteringForm(const cControlData& controlData, QWidget* parent);
    ~cParentMeteringForm() override;

    // Null until the page's tab has first been chosen.
    cFormBase* GetPage(ePage page) const { return page >= 0 && page < PAGE_COUNT ? mPages[page] : nullptr; }
    cTab* GetTab(ePage page) const { return page >= 0 && page < PAGE_COUNT ? mTabs[page] : nullptr; }
    cTabBar* GetTabBar() const;
    cTabWidget* GetTabWidget() const;
    cTitleToolbar* GetTitleToolbar() const;
    int BuiltPageCount() const { return mBuiltPages; }

public Q_SLOTS:
    void TabChanged();

private:
    cFormBase* CreatePage(ePage page);
    ePage PageOf(const cTab* tab) const;

    Ui_cParentMeteringForm* mUi = nullptr;
    cFormBase* mPages[PAGE_COUNT] = {};
    cTab* mTabs[PAGE_COUNT] = {};
    cTabGroup* mGroup = nullptr;
    int mBuiltPages = 0;
};
