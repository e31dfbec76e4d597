#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

// Holds a member's place in the show until that member carries its area: one progress step,
// complete at once, nothing written or read.
class cDefaultArchiverRestorer final : public cArchiverRestorerBase
{
public:
    cDefaultArchiverRestorer(const char* name, bool partial) : mName(name), mPartial(partial) {}

    void Archive(const QDir&) override {}
    void Restore(const QDir&, UBYTE) override {}
    bool IsPartialRecallRestorer() const override { return mPartial; }
    const char* GetMemberName() const override { return mName; }

private:
    const char* mName;
    bool mPartial;
};
