#include "QRVQtGUIComponents/TabLinkedObject.h"

#include <gtest/gtest.h>

namespace {

TEST(TabLinkedObjectTest, ContentsThatDoNotAnswerNeverBlockATabChange)
{
    cTabLinkedWidget widget;
    cTabLinkedSquishableWidget squishable(true, false, false);
    for (cTabLinkedObject* contents : {static_cast<cTabLinkedObject*>(&widget),
                                       static_cast<cTabLinkedObject*>(&squishable)}) {
        EXPECT_TRUE(contents->TabCanClose());
    }
    EXPECT_TRUE(squishable.Squishable) << "the widget's own arguments are passed on";
}

} // namespace
