#pragma once

#include <memory>

class cNetObject;

// The driver half of an object/driver pair: it knows the hardware, widget or engine, and owns
// the one net object through which the rest of the system reaches it. Every derived driver's
// destructor calls DestroyAudioObject before it tears anything else down, because the object
// calls back into the driver.
class cAudioDriver
{
public:
    cAudioDriver();
    virtual ~cAudioDriver();

    cAudioDriver(const cAudioDriver&) = delete;
    cAudioDriver& operator=(const cAudioDriver&) = delete;

    // Deletes the owned object (which unregisters itself); afterwards there is none.
    void DestroyAudioObject();
    cNetObject* GetAudioObject() const { return mAudioObject.get(); }

protected:
    // Takes ownership of the object, for drivers that create it themselves or later.
    void SetAudioObject(cNetObject* object);

private:
    std::unique_ptr<cNetObject> mAudioObject;
};
