#pragma once

#include <QFlags>
#include <QSharedPointer>

class cExternalControllerManagerBase;

// The context of one screen, shared by every copy: the external controller manager and the
// control flags its user controls are built with.
class cControlData
{
public:
    enum ControlFlags
    {
        // The control may be connected to an external control.
        EXTERNAL_CONTROL_ENABLED = 0x1,
        // Without the first flag: show the connected look while the control is touched.
        DISPLAY_CONNECTED_WHILE_TOUCHED = 0x2,
    };

    enum eTouchScreenType
    {
        TOUCHSCREEN_TYPE_MAIN = 0,
        TOUCHSCREEN_TYPE_FX = 1,
    };

    cControlData(cExternalControllerManagerBase* externalControllerManager = nullptr,
                 QFlags<ControlFlags> controlFlags = QFlags<ControlFlags>(),
                 eTouchScreenType touchScreenType = TOUCHSCREEN_TYPE_MAIN);

    cExternalControllerManagerBase* ExternalControllerManager() const { return mContext->mExternalControllerManager; }
    QFlags<ControlFlags> GetControlFlags() const { return mContext->mControlFlags; }
    void SetControlFlags(QFlags<ControlFlags> flags) { mContext->mControlFlags = flags; }
    eTouchScreenType TouchScreenType() const { return mContext->mTouchScreenType; }

private:
    struct sContext
    {
        cExternalControllerManagerBase* mExternalControllerManager;
        QFlags<ControlFlags> mControlFlags;
        eTouchScreenType mTouchScreenType;
    };
    QSharedPointer<sContext> mContext;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<cControlData::ControlFlags>)
