#pragma once

#include <QMetaType>

#include <string>

// std::string as a Qt meta type, for host names and texts queued to other threads. Every source
// that registers or queues it includes this header: one that registered it without the
// declaration would instantiate Qt's registration differently from the others.
Q_DECLARE_METATYPE(std::string)
