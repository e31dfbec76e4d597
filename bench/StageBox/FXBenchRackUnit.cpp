#include "FXBenchRackUnit.h"

#include <QCoreApplication>

cFXBenchRackUnit::cFXBenchRackUnit(const std::vector<UBYTE>& record, UBYTE slot)
    : mMessage(mSystem, mRack.Unit(0), slot)
    , mLoaded(mRack.Load(0, record))
{
}

bool cFXBenchRackUnit::EnsureApplication()
{
    if (QCoreApplication::instance() == nullptr)
    {
        static int argc = 1;
        static char name[] = "StageBoxFXEffectsBenchmarks";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
    return true;
}
