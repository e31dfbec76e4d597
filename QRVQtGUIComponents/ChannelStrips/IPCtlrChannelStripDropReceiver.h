#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include <QColor>
#include <QList>
#include <QPointer>

class cChannel;
class cIPCtlrUIManager;

struct sIPCtlrStripAssignmentTask
{
    UBYTE mLayer = 0;
    UBYTE mStrip = 0;
    sChannelStripKey mStripKey;
    sChannelStripKey mMixKey;
};

// One strip of one layer of an IP remote controller. A drop assigns the channel and the mix whose
// sends the strip controls through the controller's UI manager; a bar in the mix's colour shows
// that mix.
class cIPCtlrChannelStripDropReceiver : public cStripAssignChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, sChannelStripKey stripKey, sChannelStripKey mixKey,
                                    cIPCtlrUIManager* manager, int stripWidth, QWidget* parent = nullptr);

    void UpdateMixChannel(sChannelStripKey mixKey);
    // The manager reported new assignments; the manager is not told again.
    void UpdateChannelKeys(sChannelStripKey stripKey, sChannelStripKey mixKey);
    void AssignStrips(sChannelStripKey stripKey, sChannelStripKey mixKey);
    void AssignStrip(sChannelStripKey key) override;
    void DropAction(cDragSource* source) override;
    void DropEvent(cDropReceiver* target) override;
    void ReciprocalDropAction(cChannelStripDropReceiverBase* other) override;
    // The mix a dropped strip controls the sends of, from the manager's current mix.
    sChannelStripKey CalculateTargetMixKeyFromSourceKey(sChannelStripKey stripKey) const;
    void PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask>& tasks);

    sChannelStripKey GetMixKey() const { return mMixKey; }
    QColor GetMixBarColour() const;

public Q_SLOTS:
    void MixChannelColourChangedSlot(QColor colour);

private:
    QPointer<cIPCtlrUIManager> mManager;
    cColouredWidget* mMixColourBar;
    sChannelStripKey mMixKey;
    QPointer<cChannel> mMixChannel;
};
