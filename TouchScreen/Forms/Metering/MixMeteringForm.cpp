#include "TouchScreen/Forms/Metering/MixMeteringForm.h"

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

cMixMeteringForm::cMixMeteringForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("MixMeters");
    setObjectName(QStringLiteral("MixMeteringForm"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 557));

    const MeteringPageFrame::sFrame frame = MeteringPageFrame::Build(this, QMargins(3, 27, 3, 3));
    mPanel = frame.mPanel;
    mInnerLayout = frame.mInnerLayout;
    mSourcePoint = MeteringPageFrame::AddSourceCaption(mPanel);
    mSources = MeteringPageFrame::MakeSources(this, "Mix");
    // Shown at once, as on the input page, rather than blank until the first change.
    MeteringSourceTypeChanged(mSources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::LOCATION_MIX),
                              cMeteringSourcesSlaveQObject::LOCATION_MIX);
    // Emitted on the syscall thread: queued to this page.
    connect(mSources, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cMixMeteringForm::MeteringSourceTypeChanged);

    CreateStrips();
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMixMeteringForm::MixerConfigurationChanged);
    CreateSetupMenuPopup();
}

// The strips, slave and menu are Qt children; the slave unregisters itself under the lock.
cMixMeteringForm::~cMixMeteringForm() = default;

void cMixMeteringForm::CreateStrips()
{
    mScrollArea = MeteringPageFrame::AddScrollArea({mPanel, mInnerLayout});
    mStrips = new cStripLayoutManager(false, MeterStripRows::kStripsPerRow, 0, true, false, false, false);
    mStrips->setObjectName(QStringLiteral("MixMeterStrips"));
    QList<cChannel*> mixes;
    if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
        mixes = MeterStripRows::MixMeterChannels(*channels);
    MeterStripRows::AddMixStrips(mStrips, mixes, *this, mSources);
    mScrollArea->setWidget(mStrips);
}

void cMixMeteringForm::CreateSetupMenuPopup()
{
    const MeteringPageFrame::sSourceMenu menu =
        MeteringPageFrame::MakeSourceMenu(this, cMeteringSourcesSlaveQObject::LOCATION_MIX);
    SetContextMenu(menu.mMenu);
    mSourceMenu = menu.mSelector;
}

// The scroll area takes every strip and gap with it; caption, follower and menu stay.
void cMixMeteringForm::MixerConfigurationChanged()
{
    delete mScrollArea;
    mScrollArea = nullptr;
    mStrips = nullptr;
    CreateStrips();
    ++mRebuilds;
}

void cMixMeteringForm::MeteringSourceTypeChanged(ULONG NewSourceType,
                                                 cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (MeterLocation != cMeteringSourcesSlaveQObject::LOCATION_MIX)
        return;
    mSourcePoint->SetText(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(NewSourceType)));
}

#include "moc_MixMeteringForm.cpp"
