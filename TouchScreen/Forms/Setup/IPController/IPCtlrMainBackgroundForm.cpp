#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <algorithm>

namespace {

constexpr int kWidth = 756;
constexpr int kHeight = 488;
constexpr int kTitleHeight = 32;

} // namespace

cIPCtlrMainBackgroundForm::cIPCtlrMainBackgroundForm(cIPCtlrUIManager* uiManager,
                                                     cIPCtlrStatusManager* statusManager, QWidget* parent)
    : QWidget(parent)
    , mUIManager(uiManager)
    , mStatusManager(statusManager)
{
    setFixedSize(kWidth, kHeight);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));
    mMainPanel->setFixedSize(kWidth, kHeight);
    mMainPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMainPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    SelectionChangedSlot();
    if (uiManager != nullptr)
        connect(uiManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrMainBackgroundForm::SelectionChangedSlot);
    if (statusManager != nullptr)
        connect(statusManager, &cIPCtlrStatusManager::IPCtlrStatusChanged, this,
                &cIPCtlrMainBackgroundForm::SelectionChangedSlot);
}

cIPCtlrMainBackgroundForm::~cIPCtlrMainBackgroundForm() = default;

QString cIPCtlrMainBackgroundForm::TitleFor(int managerType, int slot, const QString& unitName)
{
    static const char* const kFormats[] = {"Remta - %1", "Remvo - %1", "Remko - %1", "GPIO - %1"};
    if (managerType < 0 || managerType >= int(std::size(kFormats)))
    {
        DebugErrTrace(TRACE_HERE, "Invalid Selected IP Controller Manager type");
        return QString();
    }
    const QString unit = unitName.isEmpty() ? QString::number(slot + 1) : unitName;
    return QString::fromLatin1(kFormats[managerType]).arg(unit);
}

void cIPCtlrMainBackgroundForm::SelectionChangedSlot()
{
    if (mUIManager.isNull())
        return;
    const eIPControllerManagerType type = mUIManager->GetManagerType();
    const UBYTE slot = mUIManager->GetSlot();
    const QString name = mStatusManager.isNull() ? QString() : mStatusManager->GetIPStatus(type, slot).mUnitName;
    const QString title = TitleFor(int(type), int(slot), name);
    const int titleHeight = std::min(cQRVScreenScaling::GetScaledGeometry(0, 0, kTitleHeight, kTitleHeight).height(), 255);
    mMainPanel->SetTitle(title, UBYTE(titleHeight), Qt::Horizontal, Qt::AlignHCenter);
}

#include "moc_IPCtlrMainBackgroundForm.cpp"
