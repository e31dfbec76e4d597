#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

// The strip picture of the AMM input assignment: the channel's colour over a dark body; once the
// channel feeds a mixer, a wash in that mixer's colour; an empty slot reads "Spacer" downwards.
class cAMMChannelStripWidget : public cChannelStripWidget
{
    Q_OBJECT

public:
    cAMMChannelStripWidget(sChannelStripKey key, const sChannelStripWidgetStyle& style, QWidget* parent = nullptr);

    void SetAMMNumber(cUIAutoMicMixerManager::eAMMNumber amm);
    cUIAutoMicMixerManager::eAMMNumber GetAMMNumber() const { return mAMMNumber; }
    void ConfigureOverlay();
    void ResetColour();
    int GetBackgroundAlpha() const { return mBackgroundAlpha; }

public Q_SLOTS:
    void SetColour(eLCDBacklightColours Colour) override;
    void SetBackground(QColor colour) override;
    void SetDisabledLayerPixmap() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    cUIAutoMicMixerManager::eAMMNumber mAMMNumber = cUIAutoMicMixerManager::AMM_NONE;
    int mBackgroundAlpha = 127;
};

// The picture that follows the finger while a palette strip or a slot is dragged.
class cAMMChannelStripDraggable : public cChannelStripDraggable
{
    Q_OBJECT

public:
    cAMMChannelStripDraggable(sChannelStripKey key, const sChannelStripWidgetStyle& style, QWidget* parent = nullptr);
};
