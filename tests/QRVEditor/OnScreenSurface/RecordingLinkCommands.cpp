#include "tests/QRVEditor/OnScreenSurface/RecordingLinkCommands.h"

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"

#include <iomanip>
#include <tuple>

bool sRecordedLink::operator==(const sRecordedLink& other) const
{
    return std::tie(mSource, mSourceParameter, mDestination, mDestinationParameter, mBidirectional, mRemove, mSync) ==
           std::tie(other.mSource, other.mSourceParameter, other.mDestination, other.mDestinationParameter,
                    other.mBidirectional, other.mRemove, other.mSync);
}

std::ostream& operator<<(std::ostream& stream, const sRecordedLink& link)
{
    return stream << "{\"" << link.mSource << "\" 0x" << std::hex << link.mSourceParameter << " -> \""
                  << link.mDestination << "\" 0x" << link.mDestinationParameter << std::dec
                  << (link.mBidirectional ? " both ways" : " one way") << " remove " << int(link.mRemove) << " sync "
                  << int(link.mSync) << "}";
}

namespace {

// A reset keeps what is queued, so each test starts from an empty queue by handing leftovers
// to nowhere.
void DiscardDelayedAssignments()
{
    cQmlAssignmentsUtility::SetLinkCommandSink([](const sParameterLinkingCommand&, bool) {});
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
}

} // namespace

cLinkCommandRecorder::cLinkCommandRecorder()
{
    DiscardDelayedAssignments();
    cQmlAssignmentsUtility::SetLinkCommandSink([this](const sParameterLinkingCommand& command, bool bidirectional) {
        mLinks.push_back({command.mSourcePath, command.mSourceParam, command.mDestinationPath, command.mDestParam,
                          bidirectional, command.mRemove, command.mSync});
    });
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
}

cLinkCommandRecorder::~cLinkCommandRecorder()
{
    DiscardDelayedAssignments();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    cQmlAssignmentsUtility::SetLinkCommandSink({});
}
