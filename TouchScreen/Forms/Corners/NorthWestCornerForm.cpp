#include "TouchScreen/Forms/Corners/NorthWestCornerForm.h"

#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"

cNorthWestCornerForm::cNorthWestCornerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mToolbar(new cChannelIndicationToolbarWidget(this))
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
    mHelpTag = QStringLiteral("NorthWestCornerForm");
    mToolbar->setObjectName(QStringLiteral("North West Channel Indication Toolbar"));
    mToolbar->move(0, 0);
    mToolbar->show();
}

// The toolbar takes an open popup off this form's global layer as it goes: while the form is
// still whole, not from QWidget's deletion of its children.
cNorthWestCornerForm::~cNorthWestCornerForm()
{
    delete mToolbar;
}

#include "moc_NorthWestCornerForm.cpp"
