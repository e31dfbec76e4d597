#include "tests/support/TraceOutputPerTest.h"

#include "KVNet/Core/TraceOutputLimiter.h"

#include <gtest/gtest.h>

namespace {

class cTraceOutputPerTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { TraceOutputLimiter().Reset(); }
};

} // namespace

void ResetTraceOutputBeforeEveryTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new cTraceOutputPerTest);
}
