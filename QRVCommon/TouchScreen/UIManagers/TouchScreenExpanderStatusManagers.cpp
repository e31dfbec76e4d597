#include "QRVCommon/TouchScreen/UIManagers/TouchScreenExpanderStatusManagers.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {

QByteArray Formatted(const char* format, int card)
{
    return QString::asprintf(format, card).toLatin1();
}

} // namespace

cTouchScreenExpanderStatusManagers::cTouchScreenExpanderStatusManagers(cQSnakeStatusManagerParent* parent,
                                                                       cSocketManager* sockets,
                                                                       const QByteArray& rackHost,
                                                                       const QByteArray& surfaceHost)
{
    // Net objects are made only under the messages-poll lock off the syscall thread.
    cMessagesPollLocker lock;
    mSurface = std::make_unique<cTouchScreenQSnakeStatusManager>(
        parent, QSNAKE_LOCATION_SURFACE, "TouchScreen Surface QSnake Status Manager",
        QList<cSocket::eSocketLocation>{cSocket::LOC_SURFACE_Q_SNAKE}, sockets);
    mSurface->CreateAssignments((surfaceHost + "Surface QSnake NetObject").constData());
    mRack = std::make_unique<cTouchScreenQSnakeStatusManager>(
        parent, QSNAKE_LOCATION_RACK, "TouchScreen StageBox QSnake Status Manager",
        QList<cSocket::eSocketLocation>{cSocket::LOC_KORVO_Q_SNAKE_12, cSocket::LOC_KORVO_Q_SNAKE_34,
                                        cSocket::LOC_KORVO_Q_SNAKE_34},
        sockets);
    mRack->CreateAssignments((rackHost + "Stagebox QSnake NetObject").constData());

    const cSocket::eSocketLocation surfacePorts[kSurfacePortBCards] = {cSocket::LOC_SURFACE_IO_PORT_A,
                                                                      cSocket::LOC_SURFACE_IO_PORT_B};
    for (int card = 1; card <= kSurfacePortBCards; ++card) {
        const QByteArray name = Formatted("TouchScreen Surface Port B QSnake Status Manager, %d", card);
        mSurfacePortB.push_back(std::make_unique<cTouchScreenQSnakeStatusManager>(
            parent, eQSnakeLocation(QSNAKE_LOCATION_SURFACE_IO_PORT_4 + card - 1), name.constData(),
            QList<cSocket::eSocketLocation>{surfacePorts[card - 1]}, sockets));
        mSurfacePortB.back()->CreateAssignments(
            (surfaceHost + Formatted("Surface Port B Plus QSnake Option Card, %d", card)).constData());
    }
    const cSocket::eSocketLocation rackPorts[kRackPortBCards] = {
        cSocket::LOC_KORVO_IO_PORT_A, cSocket::LOC_KORVO_IO_PORT_B, cSocket::LOC_KORVO_IO_PORT_C};
    for (int card = 1; card <= kRackPortBCards; ++card) {
        const QByteArray name = Formatted("TouchScreen StageBox Port B QSnake Status Manager, %d", card);
        mRackPortB.push_back(std::make_unique<cTouchScreenQSnakeStatusManager>(
            parent, eQSnakeLocation(QSNAKE_LOCATION_IO_PORT_1 + card - 1), name.constData(),
            QList<cSocket::eSocketLocation>{rackPorts[card - 1]}, sockets));
        mRackPortB.back()->CreateAssignments(
            (rackHost + Formatted("Stagebox Port B Plus QSnake Option Card, %d", card)).constData());
    }
}

cTouchScreenExpanderStatusManagers::~cTouchScreenExpanderStatusManagers()
{
    cMessagesPollLocker lock;
    mSurface.reset();
    mRack.reset();
    for (auto& manager : mSurfacePortB)
        manager.reset();
    mSurfacePortB.clear();
    for (auto& manager : mRackPortB)
        manager.reset();
    mRackPortB.clear();
}

void cTouchScreenExpanderStatusManagers::InstallInUIManagerHolder(cQSnakeStatusManagerParent* parent)
{
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXPANDER_STATUS, [parent](cUIManagerHolder* holder) {
        QByteArray rackHost;
        QByteArray surfaceHost;
        {
            cMessagesPollLocker lock;
            if (const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
                rackHost = rack->GetUnitPrefix();
            if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
                surfaceHost = surface->GetUnitPrefix();
        }
        return std::make_shared<cTouchScreenExpanderStatusManagers>(parent, holder->GetSocketManager(), rackHost,
                                                                    surfaceHost);
    });
}
