#include "QtGUIComponents/KVNetDrivers/DeltaAcceleration.h"

#include "KVNet/Core/KVTypes.h"

double MinimumShareOfRangeForDelta(int steps)
{
    switch (steps) {
    case 0:
    case 1:
    case 2:
        return 0.0;
    case 3:
        return 0.0001;
    case 4:
        return 0.00033;
    case 5:
        return 0.001;
    case 6:
        return 0.0033;
    case 7:
        return 0.01;
    case 8:
        return 0.02;
    case 9:
    case 10:
        return 0.04;
    case 11:
    case 12:
        return 0.06;
    default:
        break;
    }
    const double share = UBYTE(steps - 12) * 0.007 + 0.06;
    return steps <= 26 ? share : share + UBYTE(steps - 26) * 0.01;
}
