#include "TouchScreen/Forms/Home/SubsystemNodes.h"

#include "TouchScreen/Forms/Home/IOPortSystemNode.h"
#include "TouchScreen/Forms/Home/LinxSystemNode.h"

#include <QByteArray>

namespace {

bool AnyChildVisible(const SystemNodeList& children)
{
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i)->visible())
            return true;
    }
    return false;
}

} // namespace

cLinxSubsystemNode::cLinxSubsystemNode(cTouchScreenQSnakeStatusManager* manager, const QList<eQSnakeDevice>& devices,
                                       QObject* parent)
    : cSystemNode(QStringLiteral("Linx Ports"), QString(), parent)
{
    for (eQSnakeDevice device : devices) {
        auto* primary = new cLinxSystemNode(manager, device, this);
        primary->AddChainedChild(new cLinxSystemNode(manager, eQSnakeDevice(device + 1), primary));
        AddChild(primary);
    }
}

cLinxSubsystemNode::~cLinxSubsystemNode() = default;

bool cLinxSubsystemNode::visible() const
{
    return AnyChildVisible(*children());
}

cIOPortSubsystemNode::cIOPortSubsystemNode(UBYTE first, UBYTE end,
                                           const QList<cTouchScreenQSnakeStatusManager*>& managers, QObject* parent)
    : cSystemNode(QStringLiteral("I/O Ports"), QString(), parent)
{
    for (UBYTE port = first; port < end; ++port) {
        const QByteArray name = QByteArray("Home Screen IO Port ") + QByteArray::number(port) + " Status";
        AddChild(new cIOPortSystemNode(port, name.constData(), managers.value(port - first), this));
    }
}

cIOPortSubsystemNode::~cIOPortSubsystemNode() = default;

bool cIOPortSubsystemNode::visible() const
{
    return AnyChildVisible(*children());
}

#include "moc_SubsystemNodes.cpp"
