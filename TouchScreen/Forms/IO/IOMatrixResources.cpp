#include "TouchScreen/Forms/IO/IOMatrixResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace; a static library's resources are not
// loaded by themselves.
void InitIOMatrixResources()
{
    Q_INIT_RESOURCE(IOMatrixQml);
}
