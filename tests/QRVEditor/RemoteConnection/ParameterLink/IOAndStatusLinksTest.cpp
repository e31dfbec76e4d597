#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVEditor/RemoteConnection/ParameterLink/OptionCardRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/OfflineRackAndSurface.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

class IOAndStatusLinksTest : public ::testing::Test
{
protected:
    ~IOAndStatusLinksTest() override { cUIManagerHolder::DeleteInstance(); }

    cOfflineRackAndSurface mOffline;
};

// A request as the tests compare it: source, destination, method, both ways, Sync.
using tRequest = std::tuple<std::string, std::string, UWORD, bool, UBYTE>;

[[maybe_unused]] std::vector<tRequest> Requests(const cRecordedLinkRequests& requests)
{
    std::vector<tRequest> all;
    for (const sRecordedLinkRequest& request : requests.All())
        all.emplace_back(request.Source(), request.Destination(), request.mCommand.mSourceParam,
                         request.mBidirectional, request.mCommand.mSync);
    return all;
}

// Each area's count for a rack alone and for a surface with its rack, and every link's local
// object and parameter exist in the editor's offline system, except the expander and card
// objects that only a live unit with that hardware has.
TEST_F(IOAndStatusLinksTest, EachAreaLinksObjectsOfTheOfflineSystem)
{
    struct sCase
    {
        const char* mArea;
        tRemoteParameterLinkFactory mFactory;
        size_t mRackAlone;
        size_t mWithSurface;
        // Local objects the offline system lacks: the surface root builds no word clock
        // connector of its own yet.
        std::vector<std::string> mUnresolved = {};
    };
    const sCase cases[] = {
        {"preamps", MakePreampRemoteParameterLink, 1536, 2424},
        {"digital inputs", MakeDigitalInputsRemoteParameterLink, 224, 224 + 2 + 16 + 128},
        {"digital outputs", MakeDigitalOutputsRemoteParameterLink, 224, 224 + 16 + 128},
        {"output polarity", MakeOutputPolarityRemoteParameterLink, 480, 480 + 302},
        {"channel mapper", MakeChannelMapperRemoteParameterLink, 295, 295},
        {"expander links", MakeQSnakeNetObjectRemoteParameterLink, 20 + 4 * 10, 20 + 7 * 10},
        {"clock source", MakeAudioClockSourceRemoteParameterLink, 2, 3},
        {"word clock", MakeWordClockRemoteParameterLink, 2, 3, {"Surface Word Clock BNC controller 0x1000"}},
        {"AES sample rate", MakeSurfaceAESSampleRateRemoteParameterLink, 0, 1},
        {"high-capacity links", MakeVeloxStatusRemoteParameterLink, 2, 6},
        {"power supplies", MakePSUStatusMonitorRemoteParameterLink, 2, 4},
    };
    for (const sCase& c : cases) {
        for (bool withSurface : {false, true}) {
            const cRecordedLinkRequests requests = cOfflineRackAndSurface::Link(c.mFactory, withSurface);
            EXPECT_EQ(requests.Size(), withSurface ? c.mWithSurface : c.mRackAlone) << c.mArea;
            for (const sRecordedLinkRequest& request : requests.All()) {
                const std::string source = request.Source();
                ASSERT_TRUE(source == "Korvo/" + request.Destination() ||
                            (withSurface && source == "Surface/" + request.Destination()))
                    << c.mArea << ": " << source;
                ASSERT_EQ(request.mCommand.mSourceParam, request.mCommand.mDestParam) << c.mArea;
                ASSERT_EQ(request.mCommand.mDataGram, 0) << c.mArea;
                ASSERT_EQ(request.mCommand.mRemove, 0) << c.mArea;
            }
            const std::vector<std::string> unresolved = cOfflineRackAndSurface::Unresolved(requests);
            EXPECT_EQ(unresolved, withSurface ? c.mUnresolved : std::vector<std::string>()) << c.mArea;
        }
    }
}

} // namespace
