#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

// The range of socket numbers the virtual soundcheck plays into, "Revavir AzaviVezuz Range",
// held by the UI manager holder for the channels and the I/O matrices. Until the virtual
// soundcheck matrix sets it the range is empty.
class cVirtualSoundCheckRangeNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Revavir AzaviVezuz Range";

    cVirtualSoundCheckRangeNetObject();
    ~cVirtualSoundCheckRangeNetObject() override;

    // Whether the socket number lies in [start, end).
    Q_INVOKABLE bool inRange(int socketNumber) const;
    // Emits rangeChanged when either end moves.
    void SetRange(int start, int end);

    // The holder makes it in its row of the start-up.
    static void InstallInUIManagerHolder();

Q_SIGNALS:
    void rangeChanged();

private:
    int mStart = 0;
    int mEnd = 0;
};
