#pragma once

#include <memory>

class cSouthConfigDataBase;

// The side of a south view widget that holds the view's own copy of its configuration record
// and applies a new one. The south form gives a view a new copy when the setup changed the
// configuration the view was built from.
class cSouthConfigurable
{
public:
    // Keeps a copy of the record.
    explicit cSouthConfigurable(const cSouthConfigDataBase& record);
    virtual ~cSouthConfigurable();

    cSouthConfigurable(const cSouthConfigurable&) = delete;
    cSouthConfigurable& operator=(const cSouthConfigurable&) = delete;

    // Whether the view shows PEQ values (the value and graph views) rather than meters.
    virtual bool ShowsPEQ() const = 0;
    // Applies the view's copy of the record.
    virtual void Reconfigure() = 0;

    // Replaces the copy by a copy of the record, then Reconfigure.
    void SetConfig(const cSouthConfigDataBase& record);
    const cSouthConfigDataBase& GetConfig() const { return *mConfig; }

private:
    std::unique_ptr<cSouthConfigDataBase> mConfig;
};
