#include "tests/QRVEditor/RemoteConnection/peer/ConnectionStatePrinter.h"

#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QAbstractState>
#include <QStateMachine>

void PrintConnectionStates(cRemoteConnectionManager& manager)
{
    for (QAbstractState* state : manager.GetStateMachine()->findChildren<QAbstractState*>()) {
        QObject::connect(state, &QAbstractState::entered, &manager,
                         [state] { PrintTestPeerLine(QStringLiteral("STATE ") + state->objectName()); });
    }
    QObject::connect(&manager, &cRemoteConnectionManager::ConnectionFailureReasonChanged, &manager,
                     [](const QString& reason) {
                         if (!reason.isEmpty())
                             PrintTestPeerLine(QStringLiteral("REASON ") + QString(reason).replace('\n', "\\n"));
                     });
    QObject::connect(&manager, &cRemoteConnectionManager::StageBoxLowTTLWarning, &manager,
                     [](bool low) { PrintTestPeerLine(QStringLiteral("LOWTTL stagebox %1").arg(low ? 1 : 0)); });
    QObject::connect(&manager, &cRemoteConnectionManager::SurfaceLowTTLWarning, &manager,
                     [](bool low) { PrintTestPeerLine(QStringLiteral("LOWTTL surface %1").arg(low ? 1 : 0)); });
}
