#pragma once

#include "QRVCommon/OptionCards/OptionCardDriverBase.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"

#include <QObject>

// The high-capacity link card in one I/O port, following the format its link transmits; format
// 2 runs the expander link.
class cVeloxOptionCard : public QObject, public cOptionCard
{
    Q_OBJECT

public:
    static constexpr UWORD kTxFormat = PARAMETER_BASE + 0;
    static constexpr eVeloxTxFormat kDefaultTxFormat = eVeloxTxFormat(1);
    static constexpr eVeloxTxFormat kQSnakeTxFormat = eVeloxTxFormat(2);

    // Links the format to the port's link status at once.
    cVeloxOptionCard(eOptionCardType type, UBYTE port, const char* name, QObject* parent = nullptr);
    ~cVeloxOptionCard() override;

    eVeloxTxFormat GetTxFormat() const { return mTxFormat; }
    UBYTE GetPortNumber() const { return mPort; }
    bool IsQSnake() const override { return mTxFormat == kQSnakeTxFormat; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    void VeloxTxFormatChanged(eVeloxTxFormat VeloxTxFormat);

private:
    void CreateStaticAssignments();

    eVeloxTxFormat mTxFormat = kDefaultTxFormat;
    UBYTE mPort;
};
