#pragma once

#include <QMetaObject>

class QObject;
class cChannel;
class cSocket;

// How a channel reaches the proxy of the socket that feeds its channel start. The proxies live in
// a layer above the channels, so the socket proxy manager answers through the socket context for
// as long as it lives; a proxy travels as a QObject, as forms and QML take it.
class cSocketProxyLookup
{
public:
    // The proxy showing a real socket under the current topology; null for none.
    virtual QObject* ProxyForSocket(const cSocket* socket) const = 0;
    virtual bool ProxyHasPreamp(const QObject* proxy) const = 0;
    // The rack's preamp object that the proxy's own socket holds; null when it has none.
    virtual const char* ProxyPreampName(const QObject* proxy) const = 0;
    // Whether the socket the proxy maps to is a virtual soundcheck socket inside the rack's range.
    virtual bool ProxyVirtualInputActive(const QObject* proxy) const = 0;
    // Forwards the proxy's HasPreampChanged to the channel's own.
    virtual QMetaObject::Connection ForwardHasPreampChanged(QObject* proxy, cChannel* channel) const = 0;

protected:
    ~cSocketProxyLookup() = default;
};
