#pragma once

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/KVTypes.h"

#include <QObject>

class cUserInterfaceDialogBase;

// Follows the surface's talkback assign key: while it is on, the settings window's talkback
// assignment form is shown on the window's global layer, blocking presses outside it; when it
// goes off, or this object goes, the form is taken off again. The link is not synchronised, so
// only changes of the key after it is made count.
//
// The form does the showing: it follows the two signals below (the form connects itself), so
// this object needs nothing of the form but its presence in the window.
class cUITalkbackNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kDefaultName = "TalkbackAssignNetObject";
    static constexpr const char* kSurfaceSwitchName = "Control Surface Talk Assign-Level Switch";
    static constexpr UWORD kSwitchParam = 0x1000;

    cUITalkbackNetObject(QObject* parent, const char* name);
    ~cUITalkbackNetObject() override;

    void CreateStaticAssignments();
    bool IsFormOnGlobalLayer() const { return mFormOnGlobalLayer; }

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    void AssignSwitchStateChangedSlot(UBYTE state);

Q_SIGNALS:
    void AssignSwitchStateChangedSignal(UBYTE state);
    // GUI thread: the window's form is to go on, or come off, the window's global layer.
    void AddTalkbackAssignFormToGlobalLayerSignal(cUserInterfaceDialogBase* dialog);
    void RemoveTalkbackAssignFormFromGlobalLayerSignal(cUserInterfaceDialogBase* dialog);

private:
    void AddTalkbackAssignFormToGlobalLayer();
    void RemoveTalkbackAssignFormFromGlobalLayer();

    // GUI thread only.
    bool mFormOnGlobalLayer = false;
};
