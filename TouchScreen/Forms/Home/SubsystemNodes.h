#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

#include <QList>

class cTouchScreenQSnakeStatusManager;

// "Linx Ports": one node per listed primary device position, each with its secondary chained
// behind it; shown while any of them is.
class cLinxSubsystemNode : public cSystemNode
{
    Q_OBJECT

public:
    cLinxSubsystemNode(cTouchScreenQSnakeStatusManager* manager, const QList<eQSnakeDevice>& devices, QObject* parent);
    ~cLinxSubsystemNode() override;

    bool visible() const override;
};

// "I/O Ports": one node per option card port from first up to (not including) end, each with the
// expander status model of its port; shown while any port holds a card.
class cIOPortSubsystemNode : public cSystemNode
{
    Q_OBJECT

public:
    // Made under the messages-poll lock.
    cIOPortSubsystemNode(UBYTE first, UBYTE end, const QList<cTouchScreenQSnakeStatusManager*>& managers,
                         QObject* parent);
    ~cIOPortSubsystemNode() override;

    bool visible() const override;
};
