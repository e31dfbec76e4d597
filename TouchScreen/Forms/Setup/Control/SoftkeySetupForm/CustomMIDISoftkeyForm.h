#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

#include <vector>

class cCustomMIDIForm;
class cFormBase;
class cTextDisplay;

// The sub-form of the custom MIDI soft key: the message sent when the key is pressed and the one
// sent when it is released, each at most 15 bytes. GUI thread, but for the setters.
class cCustomMIDISoftkeyForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UBYTE kMaximumLength = 15;

    cCustomMIDISoftkeyForm(cFormBase* hostForm, QWidget* parent);
    ~cCustomMIDISoftkeyForm() override;

    void GetPressMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const;
    void GetReleaseMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const;
    // Any thread, as cCustomMIDIForm::SetMIDIString.
    void SetPressMIDIString(const std::vector<UBYTE>& bytes);
    void SetReleaseMIDIString(const std::vector<UBYTE>& bytes);
    void Reset();

    cCustomMIDIForm* GetPressMIDIBox() const { return mPressMIDIBox; }
    cCustomMIDIForm* GetReleaseMIDIBox() const { return mReleaseMIDIBox; }

Q_SIGNALS:
    void FormControlsChanged();

private:
    cTextDisplay* mPressLabel = nullptr;
    cCustomMIDIForm* mPressMIDIBox = nullptr;
    cTextDisplay* mReleaseLabel = nullptr;
    cCustomMIDIForm* mReleaseMIDIBox = nullptr;
};
