#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMetaType>

#include <vector>

// A byte string (a scene's custom MIDI, say) as a Qt meta type, for values queued to other
// threads. Every source that registers or queues it includes this header: one that registered it
// without the declaration would instantiate Qt's registration differently from the others.
Q_DECLARE_METATYPE(std::vector<UBYTE>)
