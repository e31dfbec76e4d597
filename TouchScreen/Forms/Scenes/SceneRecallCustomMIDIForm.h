#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class cCustomMIDIForm;
class cFormBase;
class cSwitchWidget;
struct Ui_cSceneRecallCustomMIDIForm;

// The popup in which the custom MIDI string of one scene is edited: the raw bytes, at most 50,
// that the scene sends when it is recalled. Its owner, the scene list form, disables Apply, asks
// the scene's custom MIDI client for the string and displays the popup; the client's answer
// arrives through SetCustomMIDIString, which enables Apply. Apply hands the bytes back through
// ActionApply and the owner sends them for the same scene. The popup never talks to the network.
// It sits on the owner's local layer; a press outside it leaves it open. GUI thread.
class cSceneRecallCustomMIDIForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kMaximumMIDIStringLength = 50;

    // The owner is the Qt parent and gives the popup its screen.
    explicit cSceneRecallCustomMIDIForm(cFormBase* owner);
    ~cSceneRecallCustomMIDIForm() override;

    // On the owner's local layer 2, centred in the form area.
    void Display();
    void SetEnableApply(bool enable);
    bool IsDisplaying() const { return mDisplaying; }
    QRect GetRect() const { return mRect; }

    // The bytes Apply hands back, at most 50: the client's string, or what the user typed since.
    std::vector<UBYTE> GetCustomMIDIString() const { return mString; }

    cCustomMIDIForm* GetEditor() const;
    cSwitchWidget* GetApplyButton() const;
    cSwitchWidget* GetCancelButton() const;

Q_SIGNALS:
    void DisplayingState(bool Showing);
    void ActionApply(std::vector<UBYTE> String);

public Q_SLOTS:
    // Nothing while Apply is disabled: no string has arrived for the scene asked for.
    void Apply();
    void Close();
    // Bytes past the 50 a scene holds are not shown.
    void SetCustomMIDIString(std::vector<UBYTE> String);
    void ExternalCloseRequest(QPoint Point);

private:
    void SetupUI();
    void TakeOffLayer();
    void TakeTypedString();

    std::unique_ptr<Ui_cSceneRecallCustomMIDIForm> mUi;
    // Guarded: shown, the popup sits on the holder's layer and may outlive its owner there.
    QPointer<cFormBase> mOwner;
    QRect mRect;
    // Kept here, not read back from the editor: the editor shows a string set from code only after
    // a turn of the event loop, and Apply may come before that.
    std::vector<UBYTE> mString;
    bool mApplyEnabled = true;
    bool mDisplaying = false;
};
