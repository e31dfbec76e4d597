#pragma once

#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"

#include <QObject>

// The high-capacity link card in one I/O port, following the format its link transmits; format
// 2 runs the expander link.
class cVeloxOptionCard : public QObject, public cOptionCard
{
    Q_OBJECT

public:
    static constexpr UWORD kTxFormat = PARAMETER_BASE + 0;
    static constexpr ULONG kDefaultTxFormat = 1;
    static constexpr ULONG kQSnakeTxFormat = 2;

    // Links the format to the port's link status at once.
    cVeloxOptionCard(eOptionCardType type, UBYTE port, const char* name, QObject* parent = nullptr);
    ~cVeloxOptionCard() override;

    ULONG GetTxFormat() const { return mTxFormat; }
    UBYTE GetPortNumber() const { return mPort; }
    bool IsQSnake() const override { return mTxFormat == kQSnakeTxFormat; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    void VeloxTxFormatChanged(ULONG VeloxTxFormat);

private:
    void CreateStaticAssignments();

    ULONG mTxFormat = kDefaultTxFormat;
    UBYTE mPort;
};
