#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QObject>

class cContinuousControllerDriver;
class cExternalControllerManagerBase;
class cKVCCFormat;
class cKVCCValueInterpreterQObject;
class cNetObject;
class cNonLinearContCntrDriver;
class cNonLinearLookup;

// What a form makes to bind a continuous touch control to a parameter: by the control's
// controller type it builds the driver (absolute, delta, delayed delta or non-linear), gives
// access to its links, posts and value interpreter, and deletes it, under the messages-poll lock,
// as soon as the control announces its deletion. A Qt child of the control.
class cUserControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    // A linear driver (DELTA, LINEAR or DELAYED_DELTA).
    cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                              UWORD upper, bool levelType, cExternalControllerManagerBase* manager,
                              cUserControl::eContinuousControllerType type);
    // A NON_LINEAR driver over the law, which must outlive it.
    cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control, const char* name,
                              const cNonLinearLookup* lookup, cExternalControllerManagerBase* manager);
    // No driver yet: the caller calls Init.
    cUserControlDriverWrapper(cUserControl* control, cUserControl::eContinuousControllerType type);
    ~cUserControlDriverWrapper() override;

    // A name longer than the registry holds is cut, with a trace.
    void Init(const cKVCCFormat* format, cUserControl* control, const char* name, UWORD lower, UWORD upper,
              bool levelType, const cNonLinearLookup* lookup, cExternalControllerManagerBase* manager);

    // The value parameter 0x1000 of the driver's object from a source, or to a destination.
    void Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove, bool bidirectional);
    void ReverseLink(const char* destinationPath, UWORD destinationParameter, UBYTE remove, bool bidirectional);
    // The range parameter 0x1002; linear drivers only.
    void LinkRange(const char* sourcePath, UWORD sourceParameter, UBYTE remove);
    void ReverseLinkRange(const char* destinationPath, UWORD destinationParameter, UBYTE remove);

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;

    // The value (and range) reach the control and every link on the syscall thread; linear only.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    cNetObject* GetAudioObject() const;
    cKVCCValueInterpreterQObject* GetValueInterpreter() const { return mValueInterpreter; }
    cUserControl::eContinuousControllerType GetControllerType() const { return mType; }

public Q_SLOTS:
    // The interpreter has a new value.
    virtual void ValueChanged() {}
    void UserControlAboutToBeDeleted();

private:
    void DestroyDriver();
    bool IsNonLinear() const { return mType == cUserControl::NON_LINEAR; }

    cUserControl::eContinuousControllerType mType;
    cContinuousControllerDriver* mLinearDriver = nullptr;
    cNonLinearContCntrDriver* mNonLinearDriver = nullptr;
    cKVCCValueInterpreterQObject* mValueInterpreter = nullptr;
};
