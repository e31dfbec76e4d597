#include "QRVQtGUIComponents/ProcessingGraphs/LabelledPEQWidget.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GainFreqValueWidgetPair.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/EQGraphLooks.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"

#include <QEvent>
#include <QTimer>

namespace {

const cControlData gDefaultControlData;

// The south view's axis labels: Arial 8, light grey.
constexpr int kLabelledAxisStyle = 42;

} // namespace

cLabelledPEQWidget::cLabelledPEQWidget(QWidget* parent)
    : cPEQBandsView(gDefaultControlData, parent)
{
    SetFontStyle(cProjectFontManager::Instance()->Style(kLabelledAxisStyle));
    SetUseAltFreqValues(true);
    SetAlwaysLabelAxes(true);
    HideBorder(true);
}

cLabelledPEQWidget::~cLabelledPEQWidget()
{
    for (cGainFreqValueWidgetPair* pair : mValuePairs)
        delete pair;
    mValuePairs.clear();
}

void cLabelledPEQWidget::InitLabelled(const char* name, UBYTE, ePEQModes mode)
{
    if (!InitView(name, mode))
        return;
    setEnabled(false);
    connect(this, &cParametricWidget::BypassSignal, this, &cParametricWidget::BypassEvent, Qt::QueuedConnection);
    for (int band = 0; band < NumberOfBands(); ++band) {
        auto* pair = new cGainFreqValueWidgetPair(band, *this, this);
        pair->CreateLabels(name);
        mValuePairs.push_back(pair);
    }
    mQuietTimer = new QTimer(this);
    mQuietTimer->setSingleShot(true);
    mQuietTimer->setInterval(EQGraphLooks::kChannelChangeQuietMs);
    connect(mQuietTimer, &QTimer::timeout, this, &cLabelledPEQWidget::InhibitTimeout);
    mShowValuesOnChannelChange = false;
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::ChannelChanged, this,
            &cLabelledPEQWidget::ChangeChannel);
    ChangeChannel(nullptr);
}

void cLabelledPEQWidget::Link(const char* object, UBYTE remove)
{
    for (cGainFreqValueWidgetPair* pair : mValuePairs) {
        pair->Link(object, remove);
        pair->UpdateFrequencyPosition();
        pair->UpdateGainPosition();
    }
}

void cLabelledPEQWidget::ChangeChannel(cChannel*)
{
    if (mShowValuesOnChannelChange) {
        for (cGainFreqValueWidgetPair* pair : mValuePairs) {
            pair->ShowFrequencyValue();
            pair->ShowGainValue();
        }
        return;
    }
    for (cGainFreqValueWidgetPair* pair : mValuePairs)
        pair->SetInhibited(true);
    if (mQuietTimer != nullptr)
        mQuietTimer->start();
}

void cLabelledPEQWidget::InhibitTimeout()
{
    for (cGainFreqValueWidgetPair* pair : mValuePairs)
        pair->SetInhibited(false);
}

void cLabelledPEQWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidget::resizeEvent(event);
    for (cGainFreqValueWidgetPair* pair : mValuePairs) {
        pair->UpdateFrequencyPosition();
        pair->UpdateGainPosition();
    }
}

// Disabled for good by InitLabelled; the scale it draws does not depend on the enabled state.
void cLabelledPEQWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    cParametricWidgetBase::changeEvent(event);
}

#include "moc_LabelledPEQWidget.cpp"
