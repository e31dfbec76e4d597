#pragma once

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "TouchScreen/Forms/IO/PatchingMatrixType.h"

#include <QList>
#include <QUrl>

class QQmlComponent;
class QQuickItem;
class cQtSignalSlotSwitchDriver;
class QQmlEngine;
class QObject;
class cChannelManager;
class cFXRack;
class cPAFLManager;
class cSocketProxy;
class cSocketProxyManager;
class cUIUserProfileManager;

// The UI models the I/O matrices read, reached through the UI manager holder; null before the
// holder has made them, so every caller treats a missing model as an empty one.
namespace IOMatrixModels {

cSocketProxyManager* SocketProxyManager();
cChannelManager* ChannelManager();
cFXRack* FXRack();
cPAFLManager* PAFLManager();
cUIUserProfileManager* UserProfileManager();
// The current user's permission; false without a user profile manager.
bool CurrentUserPermission(int permission);

// The socket proxies a matrix of the type shows as columns at a location: outputs for the output
// and tie-line matrices, inputs for the input and virtual soundcheck ones.
QList<cSocketProxy*> ColumnSockets(ePatchingMatrixType type, cSocket::eSocketLocation location);
QList<cSocketProxy*> InputSockets(cSocket::eSocketLocation location);
QList<cSocketProxy*> OutputSockets(cSocket::eSocketLocation location);

// The PAFL bus count of the rack's mixer configuration; 0 before the rack is known.
int RackPAFLCount();

// The patching matrix widget an item of the I/O screen reaches as "_config"; null outside the screen.
QObject* ConfigObject(const QQuickItem* item);
// The virtual soundcheck mode the screen's back end follows; null outside the screen.
cQtSignalSlotSwitchDriver* SoundCheckModeDriver(const QQuickItem* item);

// A component of the engine for a QML file of the screen; its errors are logged as one critical
// message and the component is returned as it is, so callers go on with what it yields.
QQmlComponent* MakeComponent(QQmlEngine* engine, const QUrl& url, QObject* parent);

} // namespace IOMatrixModels
