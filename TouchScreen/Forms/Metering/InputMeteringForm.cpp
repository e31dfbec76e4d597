#include "TouchScreen/Forms/Metering/InputMeteringForm.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Metering/MeterStripRows.h"
#include "TouchScreen/Forms/Metering/MeteringPageFrame.h"

cInputMeteringForm::cInputMeteringForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("InputMeters");
    setObjectName(QStringLiteral("InputMeteringForm"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 557));

    const MeteringPageFrame::sFrame frame = MeteringPageFrame::Build(this, QMargins(3, 27, 3, 3));
    mPanel = frame.mPanel;
    mInnerLayout = frame.mInnerLayout;
    mSourcePoint = MeteringPageFrame::AddSourceCaption(mPanel);
    mSources = MeteringPageFrame::MakeSources(this, "Input");
    MeteringSourceTypeChanged(mSources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::LOCATION_INPUT),
                              cMeteringSourcesSlaveQObject::LOCATION_INPUT);
    // Emitted on the syscall thread: queued to this page.
    connect(mSources, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cInputMeteringForm::MeteringSourceTypeChanged);

    CreateStrips();
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &cInputMeteringForm::InputConfigurationChanged);
    CreateSetupMenuPopup();
}

// The strips, slave and menu are Qt children; the slave unregisters itself under the lock.
cInputMeteringForm::~cInputMeteringForm() = default;

void cInputMeteringForm::CreateStrips()
{
    mScrollArea = MeteringPageFrame::AddScrollArea({mPanel, mInnerLayout});
    mStrips = new cStripLayoutManager(false, MeterStripRows::kInputSlotsPerRow, 0, true, false, false, false);
    mStrips->setObjectName(QStringLiteral("InputMeterStrips"));
    QList<cChannel*> inputs;
    if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
        inputs = channels->GetVisibleInputChannels();
    MeterStripRows::AddInputStrips(mStrips, inputs, *this, mSources);
    mScrollArea->setWidget(mStrips);
}

void cInputMeteringForm::CreateSetupMenuPopup()
{
    const MeteringPageFrame::sSourceMenu menu =
        MeteringPageFrame::MakeSourceMenu(this, cMeteringSourcesSlaveQObject::LOCATION_INPUT);
    SetContextMenu(menu.mMenu);
    mSourceMenu = menu.mSelector;
}

// The scroll area takes every strip and gap with it; caption, follower and menu stay.
void cInputMeteringForm::InputConfigurationChanged()
{
    delete mScrollArea;
    mScrollArea = nullptr;
    mStrips = nullptr;
    CreateStrips();
    ++mRebuilds;
}

void cInputMeteringForm::MeteringSourceTypeChanged(ULONG NewSourceType,
                                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (MeterLocation != cMeteringSourcesSlaveQObject::LOCATION_INPUT)
        return;
    mSourcePoint->SetText(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(NewSourceType)));
}

#include "moc_InputMeteringForm.cpp"
