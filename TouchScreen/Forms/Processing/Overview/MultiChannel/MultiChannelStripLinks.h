#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"

#include <QByteArray>

#include <array>
#include <vector>

class cChannel;
class cPEQNetObject;
class cQtSignalSlotSwitchDriver;
class cSocketProxy;
class QObject;
class QString;
struct sMeterPoint;

// The links a bank strip's back end asks the system builder for, kept per group so that a group
// can take its own away again when its channel or driver changes.
namespace MultiChannelStripLinks {

// Asks for a link from the source's parameter to the driver's (one way unless bidirectional) and
// keeps it in links; nothing for an empty path, and a trace when there is no system builder.
void Queue(std::vector<sParameterLinkingCommand>& links, const QByteArray& sourcePath, UWORD sourceParameter,
           const QByteArray& destinationPath, UWORD destinationParameter, bool synchronised,
           bool bidirectional = false);
// Takes every kept link away, and forgets them: one still waiting in the builder's queue is taken
// back out of it, one made (or being made) is asked to be removed.
void RemoveAll(std::vector<sParameterLinkingCommand>& links);
// Whether a source of this unit is no longer registered. A path naming another unit
// ("unit/object") cannot be told from here.
bool IsLocalObjectGone(const char* path);
// The remove flag of a link command that takes its link down.
constexpr UBYTE kRemoveLink = 255;
// For a strip whose drivers go with it: forgets every command still waiting for a driver of these
// names, makes and removes alike. What is made goes with the drivers; a remove left queued would
// look for them in vain.
void ForgetAllTo(const std::vector<QByteArray>& destinations);
// The same for the drivers of the kept links, which are then forgotten too.
void ForgetAll(std::vector<sParameterLinkingCommand>& links);

// The longest a re-targeted strip waits for the system builder.
constexpr int kBuilderWaitLimitMs = 2000;
// Waits, sleeping 1 ms between looks, until the system builder is no longer busy, so that a
// re-targeted strip's links are made before the next change queues more. Call it holding no lock.
void WaitForTheSystemBuilder();

// The net object name a driver has; empty for none.
QByteArray DriverName(const QObject* driver);

// The compressor graph's drivers in the order their links are made: type, threshold, gain,
// ratio, depth, knee, peak limiter ratio, A/B, input and output, bypass.
constexpr int kCompressorGraphDrivers = 11;
using tCompressorGraphDrivers = std::array<const QObject*, kCompressorGraphDrivers>;
// Links the compressor graph from the compressor's intermediate once every driver is there, the
// type first so that the graph knows how to draw what follows, the bypass last.
void QueueCompressorGraph(std::vector<sParameterLinkingCommand>& links, const QByteArray& compressor,
                          const tCompressorGraphDrivers& drivers);
// Links an EQ curve's net object from a channel's EQ of that many bands, or takes the links down
// (remove non-zero): for each band the whole EQ's bypass, then the band's bypass, frequency range,
// frequency, width, gain and type.
void LinkEQCurve(cPEQNetObject& curve, const char* source, int bands, UBYTE remove);

// The proxy of the socket feeding the channel; null when its source is no socket.
cSocketProxy* SourceSocketProxy(const cChannel* channel);
// Links the gain, pad and phantom power of the socket's preamp once all three drivers are there
// and the socket has a preamp.
void QueuePreamp(std::vector<sParameterLinkingCommand>& links, const cSocketProxy* socket, const QObject* gain,
                 const QObject* pad, const QObject* phantomPower);
// Links the sample-rate converter bypass of a digital input socket.
void QueueSRCBypass(std::vector<sParameterLinkingCommand>& links, const cSocketProxy* socket, const QObject* driver);
// Links a meter from the repeater at the metering parameter of a leg's meter point; nothing for a
// point without one.
void QueueMeter(std::vector<sParameterLinkingCommand>& links, const cChannel* leg,
                sMeterPoint (cChannel::*point)() const, const QObject* driver, const QString& repeater,
                UWORD destination);
// Whether the compressor type draws a graph (peak, RMS, ducker) rather than its logo alone; any
// other value a unit sends, known or not, shows the logo. True while there is no type.
bool CompressorTypeDrawsGraph(const cQtSignalSlotSwitchDriver* type);

} // namespace MultiChannelStripLinks
