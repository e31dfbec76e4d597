#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// A one-parameter net object (0x1000) that holds the model byte of a processing block, linked to
// the block's model parameter, and tells its subclass when the byte changes so that forms can
// swap skins, logos and graph styles. Received on the syscall thread; the subclass's signal then
// reaches the GUI thread queued. Owned by its Qt parent.
class cModelTypeWatcher : public QObject, public cNetObject
{
    Q_OBJECT

public:
    cModelTypeWatcher(const char* name, QObject* parent, UBYTE initialValue);
    ~cModelTypeWatcher() override;

    // Links the source's parameter to this watcher's 0x1000 through the system builder; a remove
    // value of 255 takes the link down.
    void Link(const char* source, UWORD sourceParameter, UBYTE remove, UBYTE sync);

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE Value() const { return mValue.load(); }

protected:
    // Called on the syscall thread after the held value changed.
    virtual void ValueChanged() = 0;

private:
    std::atomic<UBYTE> mValue;
};
