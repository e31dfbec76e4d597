#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

// Cells of 50 pixels at the design size.
int cIOScreenCellSize::mIOScreenCellSize = 50;
