#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// The processing form's one object for the order of parametric EQ and compressor in the inputs:
// 0x1000 is the selected input's order, linked both ways to that input's "Processing Ordering
// Select, Input Channel %02d"; 0x1001 goes one way to every input's select object. True (1) puts
// the EQ before the compressor.
class cProcessingOrderingNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Processing Ordering NetObject";
    static constexpr const char* kRackSelectNameFormat = "Processing Ordering Select, Input Channel %02d";
    static constexpr UWORD kChannelOrderParam = 0x1000;
    static constexpr UWORD kGlobalOrderParam = 0x1001;

    explicit cProcessingOrderingNetObject(QObject* parent);
    ~cProcessingOrderingNetObject() override;

    // The selected input only; the form is not told of its own change.
    void SetChannelPEQComp(bool peqComp);
    // Every input; the form learns of it from PEQCompOrderingChanged.
    void SetGlobalPEQComp(bool peqComp);
    void StoreChannelPEQComp(bool peqComp);
    bool GetPEQComp() const { return mPEQComp; }

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void PEQCompOrderingChanged(bool PEQComp);

private:
    void Send(UWORD param, bool peqComp);

    // Written on the syscall thread and the GUI thread.
    std::atomic<bool> mPEQComp{true};
};
