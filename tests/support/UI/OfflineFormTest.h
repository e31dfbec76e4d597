#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QPoint>
#include <QSize>

class cFormBase;
class cFormHolder;

// A form of the test's own on the offline system: a unified test dialog with its global layer, and
// a form in the north-west corner, of the size the test asks, that owns what the test builds.
class cOfflineFormTest : public cOfflineSystemTest
{
protected:
    explicit cOfflineFormTest(QSize formSize = QSize(790, 598));
    ~cOfflineFormTest() override;

    // A press where the screen's user would touch: on the topmost widget at that point of the dialog.
    void TouchDialogAt(QPoint point);

    cControlData::cControlDataInternal* mRecord;
    cTestDialog mDialog;
    cFormBase* mForm;
    cFormHolder* mHolder;
};
