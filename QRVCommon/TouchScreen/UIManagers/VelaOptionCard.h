#pragma once

#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"

#include <QObject>
#include <QString>

// How a Vela network card uses its two links.
enum eVelaMode : ULONG
{
    VELA_MODE_REDUNDANT = 0,
    VELA_MODE_LINK_1_INPUTS = 1,
    VELA_MODE_SPLIT_INPUTS = 2,
};

// A mode with the two card settings that make it and the texts the set-up form shows.
struct sVelaModeInfo
{
    eVelaMode mMode;
    bool mRedundancyEnabled;
    ULONG mInputRoutingMode;
    QString mName;
    QString mDescription;
};

// The Vela card in one I/O port. The rack's card status keeps only the redundancy flag and the
// input routing mode; the mode is matched from them here, and a mode chosen in the user interface
// goes back to the card as those two values.
class cVelaOptionCard : public QObject, public cOptionCard
{
    Q_OBJECT

public:
    static constexpr UWORD kEnableRedundant = PARAMETER_BASE + 0;
    static constexpr UWORD kInputRoutingMode = PARAMETER_BASE + 1;
    static constexpr UWORD kMode = PARAMETER_BASE + 2;
    static constexpr ULONG kNumberOfModes = 3;

    // Links the two settings to the port's card status at once.
    cVelaOptionCard(UBYTE port, const char* name, QObject* parent = nullptr);
    ~cVelaOptionCard() override;

    eVelaMode GetMode() const { return mMode; }
    bool IsRedundancyEnabled() const { return mRedundancyEnabled; }
    ULONG GetInputRoutingMode() const { return mInputRoutingMode; }
    UBYTE GetPortNumber() const { return mPort; }
    // Mode 2's record, with a trace, for a mode past the table.
    static const sVelaModeInfo& GetModeInfo(eVelaMode mode);
    const sVelaModeInfo& GetCurrentModeInfo() const { return GetModeInfo(mMode); }

    // The mode whose settings equal the card's; nothing changes when none does.
    void UpdateMode();
    void InformOthersOfNewMode();

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    void ModeChanged(eVelaMode Mode);

private:
    void CreateStaticAssignments();
    void ModeReceived(const cKVNetMessage& message);
    void InformByte(UWORD parameter, UBYTE value);

    eVelaMode mMode = VELA_MODE_SPLIT_INPUTS;
    bool mRedundancyEnabled;
    ULONG mInputRoutingMode;
    UBYTE mPort;
};
