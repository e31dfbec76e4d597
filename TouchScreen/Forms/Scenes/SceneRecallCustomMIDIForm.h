#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

#include <vector>

// The popup that shows and edits the custom MIDI string a scene sends when it is recalled. So far
// the string it shows; the scenes form fills it from the scene and writes it back on Apply.
class cSceneRecallCustomMIDIForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumMIDIStringLength = 50;

    explicit cSceneRecallCustomMIDIForm(QWidget* parent = nullptr);

    const std::vector<UBYTE>& GetCustomMIDIString() const { return mMIDIString; }

public Q_SLOTS:
    // Bytes past the 50 a scene holds are not shown.
    void SetCustomMIDIString(std::vector<UBYTE> midi);

private:
    std::vector<UBYTE> mMIDIString;
};
