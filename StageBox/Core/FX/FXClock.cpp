#include "StageBox/Core/FX/FXClock.h"

#include <chrono>

namespace {

int64_t SteadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

cFXClock::tSource gSource = nullptr;

} // namespace

int64_t cFXClock::NowMs()
{
    return gSource != nullptr ? gSource() : SteadyNowMs();
}

void cFXClock::SetSource(tSource source)
{
    gSource = source;
}
