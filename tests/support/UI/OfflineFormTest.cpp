#include "tests/support/UI/OfflineFormTest.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"

cOfflineFormTest::cOfflineFormTest(QSize formSize)
    : mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                     TOUCH_SCREEN_UNIFIED, nullptr))
    , mDialog(TOUCH_SCREEN_UNIFIED, mRecord)
{
    mForm = new cFormBase(cControlData(mRecord));
    mHolder = new cFormHolder(cControlData(mRecord), mForm, formSize);
    mDialog.ShowForm(mHolder, FORM_POSITION_CENTRE);
    mHolder->move(0, 0);
    mDialog.show();
}

cOfflineFormTest::~cOfflineFormTest()
{
    delete mHolder;
    cControlData(mRecord).DestroyControlData();
}

void cOfflineFormTest::TouchDialogAt(QPoint point)
{
    ASSERT_TRUE(TouchAt(&mDialog, point)) << "no widget at (" << point.x() << ", " << point.y() << ")";
}
