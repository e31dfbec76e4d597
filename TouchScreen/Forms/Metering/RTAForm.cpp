#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/SigGenSettingsForm.h"

#include <QVBoxLayout>

#include <string>

namespace {

constexpr const char* kPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

cTextDisplay* Caption(const char* text, QWidget* panel, QPoint at)
{
    auto* caption = new cTextDisplay(QString::fromLatin1(text), ScreenTextStyles::Value(), panel);
    caption->setObjectName(QString::fromLatin1(text) + QStringLiteral("Caption"));
    caption->move(at);
    caption->resize(caption->sizeHint());
    return caption;
}

} // namespace

cRTAForm::cRTAForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mLayoutData(controlData)
{
    setObjectName(QStringLiteral("RTAForm"));
    mHelpTag = QStringLiteral("RTA");
    resize(790, 557);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QString::fromLatin1(kPanelStyle), true);
    auto* analyser = new QVBoxLayout(mMainPanel);
    analyser->setObjectName(QStringLiteral("verticalLayout_2"));
    mRTAWidget = new cRTAWidget(mLayoutData, mMainPanel);
    mRTAWidget->setObjectName(QStringLiteral("mRTAWidget"));
    analyser->addWidget(mRTAWidget);
    mRTAWidget->Init(QStringLiteral("MeteringScreen"), kBands);
    layout->addWidget(mMainPanel, 5);

    mSigGenPanel = new cStyledPanel(this);
    mSigGenPanel->setObjectName(QStringLiteral("mSigGenSettingsPanel"));
    mSigGenPanel->setMinimumHeight(161);
    mSigGenPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mSigGenPanel->SetStyle(QString::fromLatin1(kPanelStyle), true);
    layout->addWidget(mSigGenPanel, 2);
    // Its size is its own: only moved into place.
    mSigGen = new cSigGenSettingsForm(mLayoutData, mSigGenPanel);
    mSigGen->Init(QStringLiteral("MeteringScreen"), this);
    mSigGen->move(190, 0);
    AddChildForm(mSigGen);

    Caption("RTA", mMainPanel, QPoint(0, 3));
    Caption("SigGen", mSigGenPanel, QPoint(34, 10));

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateSetupMenuPopup();
}

// The switch's driver is a Qt child of the switch and takes its object under the lock.
cRTAForm::~cRTAForm() = default;

void cRTAForm::CreateSetupMenuPopup()
{
    mSetupMenu = new cFormContextMenu(QSize(cQRVScreenScaling::Scaled(150), cQRVScreenScaling::Scaled(150)), this,
                                      tr("RTA Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(tr("Options"));
    mSetupMenu->mHelpTag = QStringLiteral("RTAOptions");

    mShowPeakBand = new cSwitchWidget(mSetupMenu->mMenuPanel);
    mShowPeakBand->setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 55, 30).size());
    SetSwitchStyleAndFonts(mShowPeakBand, QStringLiteral("LATCHING_GREY_GREEN"));
    mShowPeakBand->SetState(0);
    const sScreenObjectName name = ApplyPrefix(GetTouchScreenType(), "RTA Form Show Peak Band Switch");
    mShowPeakBandDriver = new cSwitchControlDriverWrapper(mShowPeakBand, name.mName);
    auto* field = new cLabeledComponent(mSetupMenu->mMenuPanel);
    field->Init(tr("Show\nPeak Band"), ScreenTextStyles::Value(), mShowPeakBand, 2, LABEL_ABOVE);
    field->setGeometry(cQRVScreenScaling::GetScaledGeometry(30, 52, 90, 90));

    // The surface holds the setting for every RTA display; a change made elsewhere moves this switch.
    const std::string manager = SurfaceObjectPath(kBankSwitcherManager);
    mShowPeakBandDriver->Link(manager.c_str(), kShowPeakBandParam, 0, 1);
}

#include "moc_RTAForm.cpp"
