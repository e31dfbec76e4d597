#include "TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ListItems/AudioSetupListItems.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSyncControls.h"
#include "TouchScreen/Forms/Setup/Audio/WordClockOutControl.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using AudioSync::CentredRow;
using AudioSync::kAudioSettingsPermission;
using AudioSync::kDesignerStyle;
using AudioSync::kParameter;
using AudioSync::RackPath;

eUnitType RackTypeOfDiscovery()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetUnitType() : UNIT_TYPE_NONE;
}

} // namespace

const UBYTE cAudioSyncForm::kClockSourceValues[kClockSourceCount] = {0, 8, 1, 2, 3, 11, 9, 10};

void Ui_cAudioSyncForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cAudioSyncForm"));
    form->resize(844, 524);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(7, 7, 7, 7);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    formLayout->addWidget(mMainPanel);

    const QString designerStyle = QString::fromLatin1(kDesignerStyle);
    mClockSourceSelect = new cLabeledComponent(mMainPanel);
    mClockSourceSelect->setObjectName(QStringLiteral("mClockSourceSelect"));
    // The minimum wins over the smaller maximum the design also gives it.
    mClockSourceSelect->setMinimumSize(380, 60);
    mClockSourceSelect->setMaximumSize(380, 60);
    mSyncLockIcon = new cLabeledComponent(mMainPanel);
    mSyncLockIcon->setObjectName(QStringLiteral("mSyncLockIcon"));
    mSyncLockIcon->setFixedSize(150, 60);
    mBNCInOutTextDisplay = new cTextDisplay(mMainPanel);
    mBNCInOutTextDisplay->setObjectName(QStringLiteral("mBNCInOutTextDisplay"));
    mBNCInOutTextDisplay->setMinimumSize(180, 40);
    mBNCInOutSwitchWidget = new cSwitchWidget(mMainPanel);
    mBNCInOutSwitchWidget->setObjectName(QStringLiteral("mBNCInOutSwitchWidget"));
    mBNCInOutSwitchWidget->setMinimumSize(30, 30);
    mBNCInOutSwitchWidget->setMaximumSize(60, 45);
    mWordClockOutSelect = new cLabeledComponent(mMainPanel);
    mWordClockOutSelect->setObjectName(QStringLiteral("mWordClockOutSelect"));
    mWordClockOutSelect->setFixedSize(180, 90);
    for (QWidget* placeholder : std::initializer_list<QWidget*>{mClockSourceSelect, mSyncLockIcon,
                                                                 mBNCInOutTextDisplay, mBNCInOutSwitchWidget,
                                                                 mWordClockOutSelect})
        placeholder->setStyleSheet(designerStyle);

    auto* panelLayout = new QVBoxLayout(mMainPanel);
    panelLayout->addStretch(1);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addStretch(1);
    sourceRow->addWidget(mClockSourceSelect);
    sourceRow->addWidget(mSyncLockIcon);
    sourceRow->addStretch(1);
    panelLayout->addLayout(sourceRow);
    panelLayout->addStretch(1);
    auto* bncColumn = new QVBoxLayout;
    bncColumn->setContentsMargins(5, 5, 5, 5);
    QHBoxLayout* textRow = CentredRow(mBNCInOutTextDisplay);
    textRow->setContentsMargins(10, 10, 10, 5);
    bncColumn->addLayout(textRow);
    QHBoxLayout* switchRow = CentredRow(mBNCInOutSwitchWidget);
    switchRow->setContentsMargins(5, 0, 5, 15);
    bncColumn->addLayout(switchRow);
    panelLayout->addLayout(bncColumn);
    panelLayout->addLayout(CentredRow(mWordClockOutSelect));
    panelLayout->addStretch(0);
}

bool cAudioSyncForm::IsCompactRack(eUnitType type)
{
    return type == UNIT_TYPE_TELO_A || type == UNIT_TYPE_TELO_B || type == UNIT_TYPE_TELO_C;
}

cAudioSyncForm::cAudioSyncForm(const cControlData& controlData, QWidget* parent)
    : cAudioSyncForm(controlData, parent, RackTypeOfDiscovery())
{
}

cAudioSyncForm::cAudioSyncForm(const cControlData& controlData, QWidget* parent, eUnitType rackType)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cAudioSyncForm>())
    , mCompact(IsCompactRack(rackType))
{
    setObjectName(QStringLiteral("AudioSyncForm"));
    mHelpTag = QStringLiteral("AudioSync");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    CreateUI();
    CreateAssignments();
    new cPermissionBlockingWidget(this, kAudioSettingsPermission, true);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

cAudioSyncForm::~cAudioSyncForm()
{
    delete mBNCSwitchDriver.data();
    cMessagesPollLocker lock;
    mLEDDriver.reset();
    mClockSourceDriver.reset();
    mWordClock.reset();
}

void cAudioSyncForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& labelFont = fonts->White10();
    const eTouchScreenType screen = GetTouchScreenType();
    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    mClockSourceSelector = AudioSync::MakeSelector(this, QStringLiteral("ClockSourceSelect"),
                                                            QStringLiteral("ClockSourceSelect"));
    mClockSourceSelector->SetListItemWidth(int(380 * cScreenScaling::GetScalingFactor()));
    for (UBYTE value : kClockSourceValues)
        mClockSourceSelector->AddItem(new cClockSourcesListItem(eClockSource(value), mClockSourceSelector));
    mClockSourceSelector->SetCurrentIndex(0);
    mUi->mClockSourceSelect->Init(tr("Audio Clock Source"), labelFont, mClockSourceSelector, 2, LABEL_ABOVE);
    new cListboxControlDriverWrapper(mClockSourceSelector->GetListbox(),
                                     ApplyPrefix(screen, "Audio Sync Source Select ListBox").mName,
                                     GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    mClockSourceDriver = std::make_unique<cQtSignalSlotListBoxDriver>(
        ApplyPrefix(screen, "Audio Sync Source Select").mName,
        QList<UBYTE>(std::begin(kClockSourceValues), std::end(kClockSourceValues)), 50);
    connect(mClockSourceSelector, &cListSelectionWidget::CurrentIndexChanged, this,
            &cAudioSyncForm::ClockSourceListIndexChanged);
    connect(mClockSourceDriver.get(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cAudioSyncForm::ClockSourceChanged, Qt::QueuedConnection);

    mWordClock = std::make_unique<cWordClockOutControl>(this, mUi->mWordClockOutSelect, "Audio BNC Wordclock Out",
                                                        "Audio BNC Wordclock Out ListBox",
                                                        QStringLiteral("BNCWordclockOut"));
    connect(mWordClock->Selector(), &cListSelectionWidget::CurrentIndexChanged, this,
            &cAudioSyncForm::BNCWordClockListIndexChanged);
    connect(mWordClock->Driver(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cAudioSyncForm::BNCWordClockChanged, Qt::QueuedConnection);

    mLockLED = new cLEDWidget(nullptr);
    mLockLED->setObjectName(QStringLiteral("SyncLockLED"));
    if (cGraphicsFactory* factory = cGraphicsFactory::Instance()) {
        mLEDImages.mOffImage = factory->GetIcon(QSize(35, 35), QStringLiteral("CROSS")).toImage();
        mLEDImages.mOnImage = factory->GetIcon(QSize(35, 35), QStringLiteral("TICK")).toImage();
    }
    mLockLED->SetLEDImages(&mLEDImages, true);
    mUi->mSyncLockIcon->Init(tr("Audio Sync Lock"), labelFont, mLockLED, 2, LABEL_ABOVE);
    mLEDDriver = std::make_unique<cLEDWidgetDriver>(mLockLED, ApplyPrefix(screen, "Audio Sync Lock Icon LED").mName);

    if (mCompact) {
        mUi->mBNCInOutTextDisplay->SetFontStyle(labelFont);
        mUi->mBNCInOutTextDisplay->SetAlignment(Qt::AlignCenter);
        mUi->mBNCInOutTextDisplay->SetText(
            QCoreApplication::translate("cUICommonTr", "Korvo BNC Wordclock Socket", "Audio Sync"));
        SetSwitchStyleAndFonts(mUi->mBNCInOutSwitchWidget, QStringLiteral("LATCHING_GREY_GREEN"));
        mUi->mBNCInOutSwitchWidget->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Button label"),
                                                 QCoreApplication::translate("cUICommonTr", "In", "Button label"));
        mBNCSwitchDriver = new cSwitchControlDriverWrapper(
            mUi->mBNCInOutSwitchWidget, ApplyPrefix(screen, "Audio Sync BNC In Out Mode Switch").mName);
    } else {
        mUi->mBNCInOutTextDisplay->hide();
        mUi->mBNCInOutSwitchWidget->hide();
    }
}

void cAudioSyncForm::BNCWordClockListIndexChanged()
{
    mWordClock->ListIndexChanged();
}

void cAudioSyncForm::BNCWordClockChanged()
{
    mWordClock->RackValueChanged();
}

void cAudioSyncForm::CreateAssignments()
{
    mClockSourceDriver->Link(RackPath("Audio Clock Source").constData(), kParameter, 0, 1, true);
    mWordClock->Link();
    mLEDDriver->Link(RackPath("PLL Locked Source").constData(), kParameter, 0, true);
    if (mBNCSwitchDriver != nullptr)
        mBNCSwitchDriver->Link(RackPath("StageBox Word Clock BNC controller").constData(), kParameter, 0, 1);
}

void cAudioSyncForm::ClockSourceListIndexChanged()
{
    if (mShowingRackValue)
        return;
    const auto* item = qobject_cast<const cClockSourcesListItem*>(mClockSourceSelector->CurrentItem());
    if (item != nullptr)
        mClockSourceDriver->SetValue(UBYTE(item->GetValue()));
}

void cAudioSyncForm::ClockSourceChanged()
{
    // A source this form does not offer (an expander link) is a lawful rack setting: it shows as no
    // entry and is no error.
    const int index = mClockSourceDriver->GetCurrentIndex();
    mShowingRackValue = true;
    mClockSourceSelector->SetCurrentIndex(index);
    mShowingRackValue = false;
}

#include "moc_AudioSyncForm.cpp"
