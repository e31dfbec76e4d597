#include "TouchScreen/Forms/Metering/StripMeteringPage.h"

#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Metering/MeteringPageFrame.h"

#include <QHBoxLayout>

cStripMeteringPage::cStripMeteringPage(const cControlData& controlData, QWidget* parent, const sKind& kind)
    : cFormBase(controlData, parent)
    , mKind(kind)
{
    mHelpTag = QString::fromLatin1(kind.mHelpTag);
    setObjectName(QString::fromLatin1(kind.mObjectName));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 557));

    const MeteringPageFrame::sFrame frame = MeteringPageFrame::Build(this, QMargins(3, 27, 3, 3));
    mPanel = frame.mPanel;
    mInnerLayout = frame.mInnerLayout;
    mSourcePoint = MeteringPageFrame::AddSourceCaption(mPanel);
    mSources = MeteringPageFrame::MakeSources(this, kind.mSourcesKind);
    // Shown at once rather than blank until the first change.
    MeteringSourceTypeChanged(mSources->GetMeteringSourceType(kind.mLocation), kind.mLocation);
    // Emitted on the syscall thread: queued to this page.
    connect(mSources, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cStripMeteringPage::MeteringSourceTypeChanged);

    CreateStrips();
    CreateSetupMenuPopup();
}

// The strips, slave and menu are Qt children; the slave unregisters itself under the lock.
cStripMeteringPage::~cStripMeteringPage() = default;

void cStripMeteringPage::CreateStrips()
{
    ++mStripBuilds;
    mScrollArea = MeteringPageFrame::AddScrollArea({mPanel, mInnerLayout});
    mStrips = new cStripLayoutManager(false, mKind.mSlotsPerRow, 0, true, false, false, false);
    mStrips->setObjectName(QString::fromLatin1(mKind.mStripsName));
    // In place before the strips arrive: each is styled once as it joins the page, rather than
    // once bare and again when the whole layout is moved under the page's style.
    mScrollArea->setWidget(mStrips);
    mKind.mAddStrips(mStrips, *this, mSources);
}

void cStripMeteringPage::CreateSetupMenuPopup()
{
    cFormContextMenu* menu = MeteringPageFrame::MakeSourceMenu(this, mKind.mLocation);
    SetContextMenu(menu);
    mSourceMenu = MeteringPageFrame::AddSourceSelector(this, menu, mKind.mLocation);
}

void cStripMeteringPage::RebuildStrips()
{
    ++mRebuilds;
    // The scroll area takes every strip and gap with it; their meters' net object names are free
    // again for the strips made in their place.
    delete mScrollArea;
    mScrollArea = nullptr;
    mStrips = nullptr;
    CreateStrips();
}

void cStripMeteringPage::MeteringSourceTypeChanged(eMeterType NewSourceType,
                                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (MeterLocation != mKind.mLocation)
        return;
    mSourcePoint->SetText(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(NewSourceType)));
}

#include "moc_StripMeteringPage.cpp"
