#include "tests/QtGUIComponents/support/TestUserControl.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

cTestUserControl::cTestUserControl(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent)
{
}

cTestUserControl::~cTestUserControl()
{
    SignalDeletion();
}

void cTestUserControl::SetCurrentPos(float position)
{
    if (position == mCurrentPos)
        return;
    mCurrentPos = position;
    Q_EMIT PositionChanged(position);
}

void cTestUserControl::UpdateToPos(float position)
{
    mCurrentPos = position;
    cDrawingUtility::Update(this);
}

#include "moc_TestUserControl.cpp"
