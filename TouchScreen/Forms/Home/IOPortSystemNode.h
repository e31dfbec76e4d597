#pragma once

#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "TouchScreen/Forms/Home/NonLinxSystemNode.h"

class cTouchScreenQSnakeStatusManager;

// One option card port: hidden while the port is empty, subtitled with its card; a Velox or
// Lumvel card reports its link through the port's status object, and a card that carries the
// expander link gets nodes for the devices behind it.
class cIOPortSystemNode : public cNonLinxSystemNode
{
    Q_OBJECT

public:
    // The mode of a Lumvel card, as its one byte reports it.
    enum eLumvelModeSwitch : int
    {
        LUMVEL_MODE_VELOX = 1,
        LUMVEL_MODE_LUMVEL = 2,
        LUMVEL_MODE_CONVERT = 3,
    };
    Q_ENUM(eLumvelModeSwitch)

    static constexpr UBYTE kFirstSurfacePort = 3;

    // Made under the messages-poll lock. Ports 0 to 2 are the rack's, 3 and 4 the surface's.
    cIOPortSystemNode(UBYTE port, const char* netObjectName, cTouchScreenQSnakeStatusManager* manager,
                      QObject* parent);
    ~cIOPortSystemNode() override;

    bool visible() const override { return mCardType != OPTION_CARD_NONE; }
    UBYTE GetPort() const { return mPort; }
    eOptionCardType GetCardType() const { return mCardType; }

    void CreateStatusAssignments(UBYTE remove);
    void SetEditorOffline(bool offline) override;
    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    void UpdateIOPortType(UBYTE port);
    void setLumvelModeSwitch(int mode);
    void UpdateLinxHubPresence(bool inHubMode);

private:
    bool CarriesVeloxLink() const { return mCardType == OPTION_CARD_VELOX || mCardType == OPTION_CARD_LUMVEL; }
    void HubsChanged();

    UBYTE mPort;
    eOptionCardType mCardType = OPTION_CARD_NONE;
    cTouchScreenQSnakeStatusManager* mManager;
};
