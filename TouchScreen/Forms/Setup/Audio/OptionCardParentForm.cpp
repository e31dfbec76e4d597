#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardWidgetFactory.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace {

// Ports per unit type: the surfaces' run from index 3 up to the count, the Korvos' from 0.
constexpr int kFirstSurfaceType = 9;
constexpr std::array<int, 6> kSurfacePortCounts = {5, 5, 5, 4, 4, 4};
constexpr int kFirstSurfacePort = 3;
constexpr int kFirstKorvoType = 1;
constexpr std::array<int, 7> kKorvoPortCounts = {3, 3, 3, 1, 1, 1, 3};

int UnitType(bool surface)
{
    if (surface) {
        const cSurfaceDiscoveryObject* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        return object != nullptr ? int(object->GetUnitType()) : -1;
    }
    const cStageBoxDiscoveryObject* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return object != nullptr ? int(object->GetUnitType()) : -1;
}

} // namespace

struct Ui_cOptionCardParentForm
{
    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTabWidget* mTabWidget = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cOptionCardParentForm"));
        form->resize(888, 530);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        verticalLayout->addWidget(mMainPanel);
        verticalLayout_2 = new QVBoxLayout(mMainPanel);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        mTabWidget = new cTabWidget(mMainPanel);
        mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
        verticalLayout_2->addWidget(mTabWidget);
    }
};

struct Ui_cOptionCardForm
{
    QVBoxLayout* verticalLayout = nullptr;
    cTextDisplay* mOptionCardTypeLabel = nullptr;
    QWidget* mOptionCardPanel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cOptionCardForm"));
        form->resize(796, 521);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(9, 9, 9, 9);
        mOptionCardTypeLabel = new cTextDisplay(form);
        mOptionCardTypeLabel->setObjectName(QStringLiteral("mOptionCardTypeLabel"));
        mOptionCardTypeLabel->setMinimumHeight(30);
        verticalLayout->addWidget(mOptionCardTypeLabel);
        mOptionCardPanel = new QWidget(form);
        mOptionCardPanel->setObjectName(QStringLiteral("mOptionCardPanel"));
        verticalLayout->addWidget(mOptionCardPanel, 1);
        horizontalLayout = new QHBoxLayout(mOptionCardPanel);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
    }
};

cOptionCardParentForm::sPortRange cOptionCardParentForm::PortRange(bool surface, int unitType)
{
    sPortRange range;
    if (surface && unitType >= kFirstSurfaceType && unitType < kFirstSurfaceType + int(kSurfacePortCounts.size())) {
        range.mFirst = kFirstSurfacePort;
        range.mEnd = kSurfacePortCounts[size_t(unitType - kFirstSurfaceType)];
    } else if (!surface && unitType >= kFirstKorvoType &&
               unitType < kFirstKorvoType + int(kKorvoPortCounts.size())) {
        range.mEnd = kKorvoPortCounts[size_t(unitType - kFirstKorvoType)];
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled unit type");
    }
    return range;
}

cOptionCardParentForm::cOptionCardParentForm(bool surfacePorts, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mSurfacePorts(surfacePorts)
    , mUi(std::make_unique<Ui_cOptionCardParentForm>())
{
    setObjectName(QStringLiteral("OptionCardParentForm"));
    mHelpTag = QStringLiteral("IOPort");
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    const sPortRange range = PortRange(surfacePorts, UnitType(surfacePorts));
    mGroup = new cTabGroup();
    for (int port = range.mFirst; port < range.mEnd; ++port) {
        auto* form = new cOptionCardForm(port, this);
        form->setObjectName(QStringLiteral("OptionCard%1Form").arg(port + 1));
        AddChildForm(form);
        mGroup->AddTab(new cTab(QStringLiteral("I/O Port %1").arg(port + 1), form));
    }
    if (!mGroup->GetTabs().isEmpty())
        mGroup->SetActiveTab(mGroup->GetTabs().first());

    // One pass scales every port form and card widget built above, each once.
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    cTabWidget* tabs = mUi->mTabWidget;
    tabs->Init(UWORD(cScreenScaling::GetScalingFactor() * 40), 0, cTabWidgetStyles::GetMainTabWidgetStyle());
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->AddTabGroup(mGroup);
    tabs->ShowTabGroup(mGroup);
}

cOptionCardParentForm::~cOptionCardParentForm() = default;

cTabWidget* cOptionCardParentForm::TabWidget() const
{
    return mUi->mTabWidget;
}

cOptionCardForm::cOptionCardForm(int portIndex, cFormBase* parentForm)
    : cFormBase(parentForm)
    , mUi(std::make_unique<Ui_cOptionCardForm>())
    , mPortIndex(portIndex)
{
    mHelpTag = QStringLiteral("IOPort");
    mUi->setupUi(this);
    mUi->mOptionCardTypeLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mOptionCardTypeLabel->SetFontStyle(cTouchScreenFontManager::Instance()->White10());

    cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
    cOptionCard* card = cards != nullptr ? cards->GetOptionCard(UBYTE(portIndex)) : nullptr;
    if (card == nullptr) {
        mUi->mOptionCardTypeLabel->SetText(tr("Not Detected"));
        return;
    }
    mUi->mOptionCardTypeLabel->SetText(card->GetOptionCardName());
    mCardWidget = CreateOptionCardWidget(card->GetType(), portIndex, card, parentForm, mUi->mOptionCardPanel);
    if (mCardWidget != nullptr)
        mUi->horizontalLayout->addWidget(mCardWidget);
}

cOptionCardForm::~cOptionCardForm() = default;

cTextDisplay* cOptionCardForm::TypeLabel() const
{
    return mUi->mOptionCardTypeLabel;
}

QWidget* cOptionCardForm::CardPanel() const
{
    return mUi->mOptionCardPanel;
}

#include "moc_OptionCardParentForm.cpp"
