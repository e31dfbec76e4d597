#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include <QPointer>

class cColouredWidget;

// One input strip of the assignment palette: it can be dragged only while its channel is mono and
// feeds no mixer.
class cAMMChannelStripDragSource : public cChannelStripDragSource
{
    Q_OBJECT

public:
    cAMMChannelStripDragSource(cUIAutoMicMixerManager* manager, sChannelStripKey key, QWidget* parent = nullptr);

    void CheckDraggable();
    cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const override;
    void RecreateStripWidget(sChannelStripKey key) override;

public Q_SLOTS:
    void InputConfigurationChanged();
    void AMMInputsChanged();

private:
    QPointer<cUIAutoMicMixerManager> mManager;
};

// One input slot of a mixer: takes a palette strip, a block of strips or another slot (the two
// swap); dragged off into nowhere it unassigns its input.
class cAMMChannelStripDropReceiver : public cChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    cAMMChannelStripDropReceiver(cUIAutoMicMixerManager* manager, cUIAutoMicMixerManager::eAMMNumber amm,
                                 UBYTE input, sChannelStripKey key, int width, QWidget* parent = nullptr);

    cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const override;
    void DropEvent(cDropReceiver* target) override;
    void RecreateStripWidget(sChannelStripKey key) override;
    void AssignStrip(sChannelStripKey key) override;
    void HoverEnter(cDragSource* source) override;
    void HoverEnterSecondary(cDragSource* source) override;
    void HoverLeave() override;
    void DropAction(cDragSource* source) override;
    void SwapStrips(cAMMChannelStripDropReceiver* other);

    cUIAutoMicMixerManager::eAMMNumber GetAMMNumber() const { return mAMM; }
    UBYTE GetInputIndex() const { return mInput; }
    bool IsHighlighted() const;

private:
    QPointer<cUIAutoMicMixerManager> mManager;
    cUIAutoMicMixerManager::eAMMNumber mAMM;
    UBYTE mInput;
    cColouredWidget* mHighlight = nullptr;
};
