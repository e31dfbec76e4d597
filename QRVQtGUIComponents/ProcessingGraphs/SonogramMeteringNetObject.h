#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramData.h"

#include <QObject>

// Receives the rack's analyser metering of a metering point and turns each message into a left
// and a right sonogram frame. Runs on the syscall thread under the messages-poll lock and only
// emits: listeners connect queued, so the frames reach the GUI thread.
class cSonogramMeteringNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    enum eParameter : UWORD
    {
        P_RTA_METERING = 0x1000,
    };
    // The source's analyser metering parameter.
    static constexpr UWORD kSourceParameter = 0x1003;
    static constexpr int kLeftOffset = 64;
    static constexpr int kRightOffset = 126;
    static constexpr UWORD kMessageLength = kRightOffset + 2 * sSonogramData::kBands;

    explicit cSonogramMeteringNetObject(const char* name, QObject* parent = nullptr);
    ~cSonogramMeteringNetObject() override;

    // Links the source's analyser metering to this object: one way, not synchronised.
    void CreateAssignment(const char* source);

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void SonogramDataLeft(sSonogramData Data);
    void SonogramDataRight(sSonogramData Data);

private:
    void DecodeRTAMeteringMessage(const cKVNetMessage& message);
};
