#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// The direct output menu's net object: parameter 0x1000 holds the global direct output source
// point (0 "Post Preamp" to 7 "Post Delay") as a UBYTE, linked both ways to the rack's "Global
// Direct Outputs". A point that arrives is stored on the syscall thread and announced by a queued
// signal, so the menu's list moves on the GUI thread and finds it stored, sending nothing back.
class cDirectOutSourceNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kSourcePointParam = 0x1000;
    static constexpr UBYTE kSourcePointCount = 8;

    cDirectOutSourceNetObject(const char* name, QObject* parent);
    ~cDirectOutSourceNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetSourcePoint() const { return mSourcePoint.load(); }
    // The user's choice: stored and sent when it differs from the stored point; whether it went.
    bool SendSourcePoint(UBYTE point);
    void StoreSourcePoint(UBYTE point) { mSourcePoint = point; }

Q_SIGNALS:
    // Any thread; the receiver reads the point stored by then.
    void SourcePointReceived();

private:
    std::atomic<UBYTE> mSourcePoint{0};
};
