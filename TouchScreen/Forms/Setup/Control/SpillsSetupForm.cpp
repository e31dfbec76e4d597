#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

constexpr eUserPermissions kSpillsPermission = eUserPermissions(1);
constexpr int kLayoutManual = 1;
const char* const kBankSwitchDrivers[cSpillsSetupForm::kMaximumBanks] = {
    "Spills Setup Form Bank1 Switch", "Spills Setup Form Bank2 Switch", "Spills Setup Form Bank3 Switch"};

// The surface's banks as its bank switcher client mirrors them, left to right.
std::vector<eBank> BankList()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIBankSwitcherManager* banks = holder != nullptr ? holder->GetBankSwitcherManager() : nullptr;
    if (banks == nullptr) {
        DebugErrTrace(TRACE_HERE, "Null BankSwitcherManager");
        return {};
    }
    return banks->GetBankList();
}

} // namespace

// The designer record of the form: the background panel, the two labelled lists, the spill
// switch and the three bank switches.
struct Ui_cSpillsSetupForm
{
    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mBackgroundPanel = nullptr;
    cLabeledComponent* mOrderCombo = nullptr;
    cLabeledComponent* mLayoutCombo = nullptr;
    cSwitchWidget* mActive = nullptr;
    cSwitchWidget* mBank1 = nullptr;
    cSwitchWidget* mBank2 = nullptr;
    cSwitchWidget* mBank3 = nullptr;

    // Null beyond the third.
    cSwitchWidget* Bank(int index) const
    {
        switch (index) {
        case 0:
            return mBank1;
        case 1:
            return mBank2;
        case 2:
            return mBank3;
        default:
            return nullptr;
        }
    }

    void setupUi(QWidget* form)
    {
        form->resize(758, 508);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(7, 7, 7, 7);
        mBackgroundPanel = new cStyledPanel(form);
        mBackgroundPanel->setObjectName(QStringLiteral("mBackgroundPanel"));
        verticalLayout->addWidget(mBackgroundPanel);
        const QString marked = QStringLiteral("background-color:darkred;");
        mOrderCombo = new cLabeledComponent(mBackgroundPanel);
        mOrderCombo->setObjectName(QStringLiteral("mOrderCombo"));
        mOrderCombo->setGeometry(242, 120, 180, 70);
        mOrderCombo->setStyleSheet(marked);
        mLayoutCombo = new cLabeledComponent(mBackgroundPanel);
        mLayoutCombo->setObjectName(QStringLiteral("mLayoutCombo"));
        mLayoutCombo->setGeometry(242, 220, 180, 70);
        mLayoutCombo->setStyleSheet(marked);
        mActive = new cSwitchWidget(mBackgroundPanel);
        mActive->setObjectName(QStringLiteral("mActive"));
        mActive->setGeometry(282, 340, 100, 30);
        mActive->setStyleSheet(marked);
        mBank1 = MakeBank(QStringLiteral("mBank1"), 450, marked);
        mBank2 = MakeBank(QStringLiteral("mBank2"), 540, marked);
        mBank3 = MakeBank(QStringLiteral("mBank3"), 630, marked);
    }

    cSwitchWidget* MakeBank(const QString& name, int x, const QString& styleSheet) const
    {
        auto* widget = new cSwitchWidget(mBackgroundPanel);
        widget->setObjectName(name);
        widget->setGeometry(x, 250, 80, 30);
        widget->setStyleSheet(styleSheet);
        return widget;
    }
};

cSpillsSetupForm::cSpillsSetupForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cSpillsSetupForm>())
{
    setObjectName(QStringLiteral("SpillsSetupForm"));
    mHelpTag = QStringLiteral("Spills");

    mUi->setupUi(this);
    mUi->mBackgroundPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    const eTouchScreenType screen = GetTouchScreenType();
    auto makeList = [&](cLabeledComponent* holder, const QString& label, const QStringList& items, const char* name,
                        cListboxControlDriverWrapper*& driver) {
        auto* list = new cListSelectionWidget(*this, holder, true);
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
        const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
        list->Init(this, this, cTouchScreenFontManager::Instance()->White10(), styles->Selected, styles->Normal,
                   styles->Touched, styles->Inactive);
        list->setFixedHeight(35);
        for (const QString& item : items)
            list->AddItem(item);
        list->SetCurrentIndex(0);
        holder->Init(label, cTouchScreenFontManager::Instance()->White10(), list, 2, LABEL_ABOVE);
        driver = new cListboxControlDriverWrapper(list->GetListbox(), ApplyPrefix(screen, name).mName,
                                                  GetExternalControllerManager(),
                                                  cListboxControlDriverWrapper::SWITCH_BACKED);
        return list;
    };
    mOrderList = makeList(mUi->mOrderCombo, tr("Order"), {QStringLiteral("Numerical"), QStringLiteral("Strip")},
                          "Spills Setup Form Spill Order Select", mOrderDriver);
    mLayoutList = makeList(mUi->mLayoutCombo, tr("Layout"), {QStringLiteral("Auto"), QStringLiteral("Manual")},
                           "Spills Setup Form Spill Layout Select", mLayoutDriver);
    connect(mLayoutList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSpillsSetupForm::UpdateBankSwitchVisibility);

    mNumberOfBanks = int(BankList().size());
    for (int bank = 0; bank < kMaximumBanks; ++bank) {
        cSwitchWidget* widget = mUi->Bank(bank);
        SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
        const QString label = QStringLiteral("Bank %1").arg(bank + 1);
        widget->SetLabelText(label, label);
        mBankDrivers[size_t(bank)] = new cSwitchControlDriverWrapper(widget, ApplyPrefix(screen, kBankSwitchDrivers[bank]).mName);
    }
    SetSwitchStyleAndFonts(mUi->mActive, QStringLiteral("LATCHING_GREY_GREEN"));
    mUi->mActive->SetLabelText(QStringLiteral("Spill Active"), QStringLiteral("Spill Active"));
    mActiveDriver =
        new cSwitchControlDriverWrapper(mUi->mActive, ApplyPrefix(screen, "Spills Setup Form Spill Active Switch").mName);

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    UpdateBankSwitchVisibility();
    new cPermissionBlockingWidget(this, kSpillsPermission, true);
    CreateAssignments();
}

cSpillsSetupForm::~cSpillsSetupForm() = default;

cSwitchWidget* cSpillsSetupForm::GetActiveSwitch() const
{
    return mUi->mActive;
}

cSwitchWidget* cSpillsSetupForm::GetBankSwitch(int index) const
{
    return mUi->Bank(index);
}

void cSpillsSetupForm::CreateAssignments()
{
    const std::string path = SurfaceObjectPath(cUIBankSwitcherManager::kSurfaceManagerName);
    mOrderDriver->Link(path.c_str(), P_SPILL_ORDER, 0);
    mLayoutDriver->Link(path.c_str(), P_SPILL_LAYOUT, 0);
    // The bank's own identifier picks its parameter: a surface without a middle bank has its
    // right bank second in the list.
    const std::vector<eBank> banks = BankList();
    for (int i = 0; i < kMaximumBanks && i < mNumberOfBanks && i < int(banks.size()); ++i) {
        // The switcher has bank parameters for three banks only: a further identifier would link
        // the switch to whatever parameter follows them and write over it.
        if (ULONG(banks[size_t(i)]) >= ULONG(kMaximumBanks)) {
            DebugErrTrace(TRACE_HERE, "Invalid bank %d", int(banks[size_t(i)]));
            continue;
        }
        mBankDrivers[size_t(i)]->Link(path.c_str(), UWORD(P_BANK_IN_SPILL + UWORD(banks[size_t(i)])), 0, 1);
    }
    mActiveDriver->Link(path.c_str(), P_SPILL_ACTIVE, 0, 1);
}

void cSpillsSetupForm::UpdateBankSwitchVisibility()
{
    const bool manual = mLayoutList->CurrentIndex() == kLayoutManual;
    for (int bank = 0; bank < kMaximumBanks; ++bank)
        mUi->Bank(bank)->setVisible(manual && bank < mNumberOfBanks);
}

#include "moc_SpillsSetupForm.cpp"
