// The test doubles are inline; their moc code compiles here, once for every test that uses them.
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"

#include "moc_FormFrameworkTestDoubles.cpp"
