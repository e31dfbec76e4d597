#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QMetaType>
#include <QObject>

// The channel that feeds the selected channel's gate or compressor side chain, as the side-chain
// popup and the east panel's block choose and follow it through the surface's channel selector.
// Messages, and so the signal, arrive on the syscall thread.
class cSideChainSelectQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // The source: strip type and strip number, one byte each.
    static constexpr UWORD kSideChainSource = PARAMETER_BASE + 0;

    cSideChainSelectQObject(QObject* parent, const char* name);
    ~cSideChainSelectQObject() override;

    // Links the source to the selector's compressor (true) or gate side-chain parameter.
    void LinkToChannelSelector(bool compressor);
    // Queues the choice to this object, which passes it on as if the network had made it.
    void SetChannel(sChannelStripKey key);

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void NetworkSelectedSource(sChannelStripKey TargetChannelStripKey);
};

