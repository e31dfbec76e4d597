#include "tests/TouchScreen/Forms/Processing/DynamicsTabTest.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"

void cDynamicsTabTest::InitLists()
{
    cProjectUIUtility::Init();
}
