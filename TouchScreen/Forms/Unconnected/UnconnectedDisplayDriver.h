#pragma once

#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

class cFormBase;
class cFormHolder;

// What the touch-screen window shows while it has no working connection: a full-screen
// background holding one full-screen form at a time (connecting, cancel, failed, lost). Each show
// deletes the form before it, so at most one holder exists.
class cUnconnectedDisplayDriver : public cImageWidget, public cControlData
{
    Q_OBJECT

public:
    enum eScreen
    {
        SCREEN_NONE = 0,
        SCREEN_CANCEL_CONNECTION = 1,
        SCREEN_CONNECTING_TO_SURFACE = 2,
        SCREEN_CONNECTING_TO_KORVO = 3,
        SCREEN_CONNECTION_FAILED = 4,
        SCREEN_LOST_COMMS = 5,
    };

    cUnconnectedDisplayDriver(const cControlData& controlData, QWidget* parent);
    ~cUnconnectedDisplayDriver() override;

    void ShowCancelConnectionScreen();
    void ShowConnectingToSurfaceScreen();
    void ShowConnectingToKorvoScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType);
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToKorvo);
    // Every screen once in turn, then none.
    void ShowAllForms();
    void DeleteCurrentForm();

    // The form the screen shows, or null.
    cFormBase* GetFormBase() const;
    cFormHolder* GetFormHolder() const { return mFormHolder; }
    eScreen GetScreen() const { return mScreen; }
    eTouchScreenConnectionFailedSubTypes GetSubType() const { return mSubType; }

private:
    void ShowForm(cFormBase* form, const char* holderName, eScreen screen);

    cFormHolder* mFormHolder = nullptr;
    eScreen mScreen = SCREEN_NONE;
    eTouchScreenConnectionFailedSubTypes mSubType = TSCFST_INVALID_STATE;
};
