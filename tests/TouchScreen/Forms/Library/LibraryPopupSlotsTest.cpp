#include "TouchScreen/Core/PopupMenuBase.h"
#include "TouchScreen/Forms/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/LibraryForm.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList OwnSlots(const QMetaObject& object)
{
    QStringList slots;
    for (int i = object.methodOffset(); i < object.methodCount(); ++i)
        if (object.method(i).methodType() == QMetaMethod::Slot)
            slots << QString::fromLatin1(object.method(i).methodSignature());
    return slots;
}

// Each library popup stands straight on the popup base with its own slots and Library key signal,
// so that what connects to it by name (a message popup's answer, the key) finds them on it.
TEST(LibraryPopupSlotsTest, EachPopupHasItsOwnSlotsInOrderOverThePopupBase)
{
    const QStringList common{"RecallButtonClicked()",
                             "StoreNewButtonClicked()",
                             "OverwriteButtonClicked()",
                             "DeleteButtonClicked()",
                             "LibrariesChanged()",
                             "SelectedLibraryChanged()",
                             "PopupResult(cPopupMessage*,eMessageResult)",
                             "KeyboardResult(cKeyboardForm*,eMessageResult)"};
    const QStringList tail{"UserChanged()", "LibrarySwitchStatusChanged(bool)", "AboutToHideForm()",
                           "AboutToShowForm()", "ResetEnabledStatus()"};
    const struct
    {
        const QMetaObject* mObject;
        QStringList mSlots;
    } cases[] = {
        {&cLibraryForm::staticMetaObject, common + QStringList{"ChangeChannel(cChannel*)"} + tail},
        {&cDynamicsLibraryForm::staticMetaObject, common + tail},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.mObject->className());
        EXPECT_EQ(entry.mObject->superClass(), &cPopupMenuBase::staticMetaObject);
        EXPECT_EQ(OwnSlots(*entry.mObject), entry.mSlots);
        EXPECT_GE(entry.mObject->indexOfSignal("LibrarySwitchDisabled(eTouchScreenType,bool,bool)"),
                  entry.mObject->methodOffset());
    }
}

} // namespace
