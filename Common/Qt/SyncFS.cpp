#include "Common/Qt/SyncFS.h"

void SyncFS()
{
}
