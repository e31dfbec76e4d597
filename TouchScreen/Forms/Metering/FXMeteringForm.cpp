#include "TouchScreen/Forms/Metering/FXMeteringForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Metering/MeterStripRows.h"
#include "TouchScreen/Forms/Metering/MeterStripStyle.h"
#include "TouchScreen/Forms/Metering/MeteringPageFrame.h"

#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int kStereoMeterWidth = 23;

int Rows(int strips)
{
    return (strips + cFXMeteringForm::kSlotsPerRow - 1) / cFXMeteringForm::kSlotsPerRow;
}

cFXUnit* UnitAt(int position)
{
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    if (rack == nullptr || position >= cFXRack::kNumberOfFXUnits)
        return nullptr;
    return rack->GetFXUnit(UBYTE(position));
}

} // namespace

cFXMeteringForm::cFXMeteringForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("FXMeters");
    setObjectName(QStringLiteral("FXMeteringForm"));
    const MeteringPageFrame::sFrame frame = MeteringPageFrame::Build(this, QMargins(3, 0, 3, 0));
    mPanel = frame.mPanel;
    mInnerLayout = frame.mInnerLayout;
    CreateStrips();
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cFXMeteringForm::MixerConfigurationChanged);
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 557));
}

cFXMeteringForm::~cFXMeteringForm() = default;

void cFXMeteringForm::CreateStrips()
{
    mStrips = new cStripLayoutManager(false, kSlotsPerRow, 2, true, false, false, false, this);
    mStrips->setObjectName(QStringLiteral("FXMeterStrips"));
    mInnerLayout->addWidget(mStrips);
    mSendStrips.clear();
    mReturnStrips.clear();

    sChannelStripWidgetStyle style = MeterStripStyle();
    style.mMinimumWidth = cQRVScreenScaling::GetScaledGeometry(0, 0, kStripWidth, 0).width();
    QList<cChannel*> sends;
    QList<cChannel*> returns;
    if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager()) {
        sends = channels->GetVisibleFXSendChannels();
        returns = channels->GetVisibleFXReturnChannels();
    }

    UBYTE row = 0;
    UBYTE slot = 0;
    auto place = [&](cChannel* channel, int width, const char* name, int index, cFXUnit* unit, bool send) {
        auto* strip = new cChannelStripWithMeters(channel, QStringLiteral("Fx"), *this, nullptr, style, width);
        strip->SetDynamicName(QString::fromLatin1(name), UBYTE(index));
        strip->setMinimumWidth(style.mMinimumWidth);
        // The layout deletes a strip it refuses (a channel the configuration lacks).
        QPointer<cChannelStripWithMeters> kept(strip);
        mStrips->InsertStrip(strip, row, slot);
        if (kept.isNull())
            return;
        ++slot;
        // Hidden, not removed, while the unit is patched elsewhere: a repatch shows it at once.
        strip->setVisible(unit != nullptr && (send ? unit->IsFXSendShort() : unit->IsFXReturnShort()));
        if (unit != nullptr)
            connect(unit, send ? &cFXUnit::FXSendIsShort : &cFXUnit::FXReturnIsShort, strip,
                    &cChannelStripWithMeters::setVisible);
        (send ? mSendStrips : mReturnStrips) << strip;
    };
    for (int i = 0; i < sends.size(); ++i) {
        const bool stereo = sends[i]->GetChannelStripKey().mChannelStripType == CST_STEREO_FX_SEND;
        place(sends[i], stereo ? kStereoMeterWidth : MeterStripRows::kMainMeterWidth,
              stereo ? "StereoFXChannelStrip" : "FXChannelStrip", i, UnitAt(i), true);
    }
    if (!mSendStrips.isEmpty()) {
        mStrips->AddNextRow();
        ++row;
        slot = 0;
    }
    for (int j = 0; j < returns.size(); ++j)
        place(returns[j], kStereoMeterWidth, "FXReturnChannelStrip", j, UnitAt(j), false);

    const int rows = Rows(mSendStrips.size()) + Rows(mReturnStrips.size());
    const int height = std::max(MeterStripRows::kMinimumHeight, rows * kRowHeight);
    mStrips->setFixedHeight(cQRVScreenScaling::GetScaledGeometry(0, 0, 0, height).height());
}

// The layout takes every strip with it.
void cFXMeteringForm::MixerConfigurationChanged()
{
    delete mStrips;
    mStrips = nullptr;
    mSendStrips.clear();
    mReturnStrips.clear();
    CreateStrips();
    ++mRebuilds;
}

#include "moc_FXMeteringForm.cpp"
