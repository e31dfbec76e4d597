#pragma once

#include <QFlags>
#include <QObject>

class QCursor;
class cExternalControllerManagerBase;
class cUISetupSwitchManager;

// The touch screens one process can drive; each names its per-screen objects with its prefix.
// 32 bits whatever the values, so a type from outside the list is a value to trace, not undefined.
enum eTouchScreenType : int
{
    TOUCH_SCREEN_PROCESSING = 0, // "Pr"
    TOUCH_SCREEN_SETTINGS = 1,   // "Se"
    TOUCH_SCREEN_UNIFIED = 2,    // "Un", the screen the editor shows
    TOUCH_SCREEN_EXTERNAL = 3,   // "Ex"
    TOUCH_SCREEN_NONE = 4,       // a control data made without a screen; no prefix
};

// A per-screen object name: the longest net-object name (63 characters) and its terminator.
// Returned by value and read at once through mName.
struct sScreenObjectName
{
    static constexpr int kSize = 64;
    char mName[kSize];
};

// The context of one touch screen: its external controller manager, the control flags its
// widgets are built with, its screen type and its setup switch manager. Every form, holder and
// widget of the screen copies the handle from its creator, so all of them share the one record the
// screen's dialog made; copies share the pointer only and nobody counts them.
class cControlData
{
public:
    enum ControlFlags
    {
        // Controls are worked through the screen's external controller: once a control has its
        // external-control parameters, dragging it is suspended and a press binds or releases it.
        CONTROL_FLAG_EXTERNAL_CONTROL = 0x1,
        // Only while the first flag is clear: controls are dragged with the pointer and show the
        // connected look for as long as a drag lasts.
        CONTROL_FLAG_MOUSE_CONTROL = 0x2,
    };

    // The shared record. It owns the two managers and deletes them with itself.
    class cControlDataInternal
    {
    public:
        // No managers, the external-control flag, no screen.
        cControlDataInternal();
        // Templated so that the managers' QObject sides, which the record deletes them through, are
        // taken where the caller knows their types: this library needs nothing above Qt. Either
        // manager may be nullptr.
        template <typename tExternalControllerManager, typename tSetupSwitchManager>
        cControlDataInternal(tExternalControllerManager externalControllerManager, QFlags<ControlFlags> controlFlags,
                             eTouchScreenType touchScreenType, tSetupSwitchManager setupSwitchManager)
            : mExternalControllerManager(externalControllerManager)
            , mControlFlags(controlFlags)
            , mTouchScreenType(touchScreenType)
            , mSetupSwitchManager(setupSwitchManager)
            , mExternalControllerManagerObject(externalControllerManager)
            , mSetupSwitchManagerObject(setupSwitchManager)
        {
        }
        // Deletes the external controller manager, then the setup switch manager.
        ~cControlDataInternal();

        cControlDataInternal(const cControlDataInternal&) = delete;
        cControlDataInternal& operator=(const cControlDataInternal&) = delete;

        cExternalControllerManagerBase* GetExternalControllerManager() const { return mExternalControllerManager; }
        QFlags<ControlFlags> GetControlFlags() const { return mControlFlags; }
        eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }
        cUISetupSwitchManager* GetSetupSwitchManager() const { return mSetupSwitchManager; }

    private:
        cExternalControllerManagerBase* mExternalControllerManager;
        QFlags<ControlFlags> mControlFlags;
        eTouchScreenType mTouchScreenType;
        cUISetupSwitchManager* mSetupSwitchManager;
        QObject* mExternalControllerManagerObject;
        QObject* mSetupSwitchManagerObject;
    };

    // The one record of the control datas made without a screen: no managers, flags 1, screen 4.
    // It lives as long as the process.
    cControlData();
    explicit cControlData(cControlDataInternal* record);
    cControlData(const cControlData& other) = default;
    cControlData& operator=(const cControlData& other) = default;
    virtual ~cControlData();

    cExternalControllerManagerBase* GetExternalControllerManager() const;
    QFlags<ControlFlags> GetControlFlags() const;
    eTouchScreenType GetTouchScreenType() const;
    cUISetupSwitchManager* GetSetupSwitchManager() const;
    // No cursor belongs to a control data.
    QCursor* GetCursor() const { return nullptr; }

    // "Pr", "Se", "Un" or "Ex"; any other type is traced and gives "".
    static const char* GetTouchScreenTypeString(eTouchScreenType type);
    // The screen's prefix, a blank and the name, cut to 63 characters.
    static sScreenObjectName ApplyPrefix(eTouchScreenType type, const char* name);

    // Deletes the record this handle points at (its managers first). Called once, by the screen
    // that made the record, when nothing of the screen uses it any more; the copies are not told.
    void DestroyControlData();

private:
    cControlDataInternal* mRecord;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<cControlData::ControlFlags>)
