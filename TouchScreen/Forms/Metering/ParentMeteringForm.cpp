#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

// The screen's widgets as its form description lays them out, at the 1024 x 768 design size.
struct Ui_cParentMeteringForm
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTabBar* mTabBar = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    cTabWidget* mTabWidget = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cParentMeteringForm"));
        form->resize(800, 598);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        verticalLayout_4 = new QVBoxLayout();
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(0);
        mTitleToolbar = new cTitleToolbar(form);
        mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
        mTitleToolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        mTitleToolbar->setMinimumSize(115, 36);
        mTitleToolbar->setMaximumSize(16777215, 36);
        verticalLayout_4->addWidget(mTitleToolbar);
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_4->addItem(verticalSpacer);
        horizontalLayout->addLayout(verticalLayout_4);

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        // -1 keeps the style's default on that side.
        verticalLayout_2->setContentsMargins(-1, 1, -1, -1);
        mTabBar = new cTabBar(form);
        mTabBar->setObjectName(QStringLiteral("mTabBar"));
        mTabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mTabBar->setMinimumHeight(36);
        verticalLayout_2->addWidget(mTabBar);
        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_2->addItem(verticalSpacer_2);
        horizontalLayout->addLayout(verticalLayout_2, 1);
        horizontalSpacer = new QSpacerItem(40, 40, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        verticalLayout->addLayout(horizontalLayout);

        mTabWidget = new cTabWidget(form);
        mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
        verticalLayout->addWidget(mTabWidget, 1);
    }
};

namespace {

QString TabLabel(const char* label)
{
    return QCoreApplication::translate("cUICommonTr", label, "Tab label");
}

} // namespace

cParentMeteringForm::cParentMeteringForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(new Ui_cParentMeteringForm)
{
    mHelpTag = QStringLiteral("Meters");
    setObjectName(QStringLiteral("ParentMeteringForm"));
    mUi->setupUi(this);
    mUi->mTitleToolbar->SetTitle(tr("Meters", "Page title"));

    // No page exists yet: each tab is given its page the first time it is chosen.
    const QString labels[PAGE_COUNT] = {
        TabLabel("Inputs"),
        TabLabel("FX"),
        TabLabel("Mix"),
        cCustomMeteringForm::GetName(0),
        cCustomMeteringForm::GetName(1),
        cCustomMeteringForm::GetName(2),
        cCustomMeteringForm::GetName(3),
        TabLabel("RTA"),
    };
    mGroup = new cTabGroup();
    for (int page = 0; page < PAGE_COUNT; ++page) {
        mTabs[page] = new cTab(labels[page], nullptr);
        mGroup->AddTab(mTabs[page]);
    }

    const sTabWidgetStyle* style = cTabWidgetStyles::GetTitleTabWidgetStyle();
    mUi->mTabBar->SetStyle(style);
    mUi->mTabWidget->Init(mUi->mTabBar, style);
    mUi->mTabBar->SetMousePressRedirect(true);
    mUi->mTabWidget->AddTabGroup(mGroup);

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    connect(mUi->mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cParentMeteringForm::TabChanged);
    // Activates Inputs, whose change builds the input page.
    mUi->mTabWidget->ShowTabGroup(mGroup);
}

// The tab widget owns the group and the group its tabs; the pages are Qt children.
cParentMeteringForm::~cParentMeteringForm()
{
    delete mUi;
    mUi = nullptr;
}

cTabBar* cParentMeteringForm::GetTabBar() const
{
    return mUi->mTabBar;
}

cTabWidget* cParentMeteringForm::GetTabWidget() const
{
    return mUi->mTabWidget;
}

cTitleToolbar* cParentMeteringForm::GetTitleToolbar() const
{
    return mUi->mTitleToolbar;
}

cParentMeteringForm::ePage cParentMeteringForm::PageOf(const cTab* tab) const
{
    for (int page = 0; page < PAGE_COUNT; ++page)
        if (mTabs[page] == tab)
            return ePage(page);
    return PAGE_COUNT;
}

cFormBase* cParentMeteringForm::CreatePage(ePage page)
{
    const cControlData& data = *this;
    // Made in the pane that shows it, where it would be made parentless and moved there at once:
    // its many strips are styled once as they are made, not again at the move, and it is the same
    // child form of the screen in the same pane either way.
    cTabPane* pane = mUi->mTabWidget->GetPane();
    QWidget* const parent = pane != nullptr ? pane->GetContentsParent() : nullptr;
    switch (page) {
    case PAGE_INPUTS:
        return new cInputMeteringForm(data, parent);
    case PAGE_FX:
        return new cFXMeteringForm(data, parent);
    case PAGE_MIX:
        return new cMixMeteringForm(data, parent);
    case PAGE_RTA:
        return new cRTAForm(data, parent);
    case PAGE_USER_1:
    case PAGE_USER_2:
    case PAGE_USER_3:
    case PAGE_USER_4:
        // A user page builds its own setup menu with the layout editor.
        return new cCustomMeteringForm(QString::fromLatin1(kCustomPageName), UBYTE(page - PAGE_USER_1), data, false,
                                       false, parent);
    case PAGE_COUNT:
        break;
    }
    return nullptr;
}

// The signal's index is not used: the pane's active tab says which page to show.
void cParentMeteringForm::TabChanged()
{
    cTab* tab = mUi->mTabWidget->GetActiveTab();
    if (tab == nullptr)
        return;
    if (auto* shown = dynamic_cast<cFormBase*>(tab->GetLinkedObject())) {
        UpdateActiveChildAndInform(shown);
        return;
    }
    const ePage page = PageOf(tab);
    if (page == PAGE_COUNT)
        return;
    cFormBase* form = CreatePage(page);
    if (form == nullptr)
        return;
    mPages[page] = form;
    ++mBuiltPages;
    AddChildForm(form);
    tab->SetLinkedObject(form);
    mUi->mTabWidget->LazyLoadTab(tab);
    UpdateActiveChildAndInform(form);
}

#include "moc_ParentMeteringForm.cpp"
