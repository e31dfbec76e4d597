#pragma once

#include "KVNet/Core/KVTypes.h"
#include "tests/support/RecordingEventLogger.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// One link command as the on-screen surface handed it to the system builder.
struct sRecordedLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    bool mBidirectional;
    UBYTE mRemove;
    UBYTE mSync;

    bool operator==(const sRecordedLink& other) const;
};
std::ostream& operator<<(std::ostream& stream, const sRecordedLink& link);

// Records, in order, the link commands the assignments utility hands over, in place of the
// system builder, while it lives; delaying is off unless a test turns it on.
class cLinkCommandRecorder
{
public:
    cLinkCommandRecorder();
    ~cLinkCommandRecorder();

    std::vector<sRecordedLink> mLinks;
};

// The recorder and the traces, for a test of names and links.
class RecordingLinkCommandsTest : public ::testing::Test
{
protected:
    cRecordingEventLogger& Log() { return mLog; }

    cRecordingEventLogger mLog;
    cLinkCommandRecorder mRecorder;
    std::vector<sRecordedLink>& mLinks = mRecorder.mLinks;
};
