#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/InputSourceSelection.h"

#include <QCoreApplication>

namespace {

constexpr int kPanelWidth = 550;
constexpr int kPanelHeight = 560;

QString PopupCommonText(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

} // namespace

cInputSourceAssignPopup::cInputSourceAssignPopup(cFormBase* owner)
    : cColouredWidget(owner, cProjectUIUtility::GetQColour(0))
    , cControlData(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData())
    , mOwner(owner)
{
    setObjectName(QStringLiteral("InputSourceAssignPopup"));
    CreateUI();
    hide();
}

cInputSourceAssignPopup::~cInputSourceAssignPopup()
{
    if (mShown && mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
}

void cInputSourceAssignPopup::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    resize(kPanelWidth, kPanelHeight);

    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(fonts->TitleText(), false);
    mPanel->SetTitle(PopupCommonText("Input Source Setup", "Processing control"), UBYTE(int(36 * scale)),
                     Qt::Horizontal, Qt::AlignCenter);

    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName(QStringLiteral("CloseButton"));
    mCloseButton->setGeometry(kPanelWidth - 59, 3, 55, 26);
    SetSwitchStyleAndFonts(mCloseButton, QStringLiteral("MOMENTARY_RED"));
    mCloseButton->SetLabelText(PopupCommonText("Close", "Button label"));
    connect(mCloseButton, &cSwitchWidget::Released, this, &cInputSourceAssignPopup::Hide);

    const char* const panelNames[] = {"SourceAInnerPanel", "SourceBInnerPanel", "SourceCInnerPanel",
                                      "SourceDInnerPanel"};
    const char* const labelNames[] = {"SourceALabel", "SourceBLabel", "SourceCLabel", "SourceDLabel"};
    const char* const letters[] = {"A:", "B:", "C:", "D:"};
    cStyledPanel* sourceA = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* inner = new cStyledPanel(mPanel);
        inner->setObjectName(QString::fromLatin1(panelNames[i]));
        inner->setGeometry(40, 50 + 115 * i, 470, 95);
        inner->SetStyle(QStringLiteral("DEFAULT"));
        auto* letter = new cTextDisplay(QString::fromLatin1(letters[i]), fonts->White10(), inner);
        letter->setObjectName(QString::fromLatin1(labelNames[i]));
        letter->setGeometry(10, 30, 55, 35);
        if (i == 0)
            sourceA = inner;
    }

    // Only the first of the four source rows carries a source; the others show their letters.
    mSelection = new cInputSourceSelection(mOwner, "cInputSourceAssignPopup", sourceA, mPanel);
    mSelection->setGeometry(0, 0, 470, 95);
    mSelection->GetApplyButton()->setGeometry(155, 510, 100, 30);
    mSelection->GetCancelButton()->setGeometry(295, 510, 100, 30);
}

void cInputSourceAssignPopup::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr) {
        DebugErrTrace(TRACE_HERE, "cInputSourceAssignPopup:ChangeChannel given no channel");
        return;
    }
    mSelection->ChangeChannel(channel);
}

void cInputSourceAssignPopup::Show()
{
    if (mOwner == nullptr)
        return;
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    if (mSelection->GetChannel() != nullptr)
        mSelection->Reread();
    show();
    if (mShown)
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    mShownRect = QRect(int(125 * scale), int(20 * scale), kPanelWidth, kPanelHeight);
    mShown = true;
    mOwner->AddToLocalLayer(this, mShownRect, UI_LAYER_2, true);
}

void cInputSourceAssignPopup::Hide()
{
    mSelection->GetSocketField()->PublicRequestDisconnection();
    hide();
    if (!mShown || mOwner == nullptr)
        return;
    mShown = false;
    mOwner->RemoveFromLocalLayer(this);
}

void cInputSourceAssignPopup::ExternalCloseRequest(QPoint /*point*/)
{
    // The overlay only reports presses outside the popup.
    Hide();
}

#include "moc_InputSourceAssignPopup.cpp"
