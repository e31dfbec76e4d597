#pragma once

#include "tests/support/UI/OfflineFormTest.h"

// The corner toolbars' form: the size of a north-west corner.
class ChannelToolbarTest : public cOfflineFormTest
{
protected:
    ChannelToolbarTest()
        : cOfflineFormTest(QSize(112, 55))
    {
    }
};
