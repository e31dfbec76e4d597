#include "QRVEditor/Application.h"

void cApplication::TickEvent()
{
}
