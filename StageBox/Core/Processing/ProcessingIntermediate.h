#pragma once

#include "KVNet/Core/NetObject.h"

#include <initializer_list>
#include <string>
#include <vector>

// The link point of a processing block of one mono channel or one stereo pair: linked both
// ways to the (left-hand) unit and one way to the right-hand unit, it keeps a copy of every
// linked parameter and passes each change on to its other links, so a pair is edited as one.
class cProcessingIntermediate : public cNetObject
{
public:
    // The wire width of each parameter (1 or 2 bytes; 0 for a parameter not linked).
    cProcessingIntermediate(const char* name, std::initializer_list<UBYTE> widths);
    ~cProcessingIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetCopy(UWORD parameter) const { return parameter < mCopies.size() ? mCopies[parameter] : 0; }

protected:
    // Requests the links: every parameter with a width from the first unit, synchronised and
    // both ways; then, with a second unit, to it one way, in the order given.
    void CreateAssignments(const char* firstUnit, const char* secondUnit, bool secondSynchronised,
                           const std::vector<UWORD>& secondOrder);
    // The same with the first unit's links too in the order given.
    void CreateAssignments(const char* firstUnit, const char* secondUnit, bool secondSynchronised,
                           const std::vector<UWORD>& firstOrder, const std::vector<UWORD>& secondOrder);
    // All linked parameters in ascending order.
    std::vector<UWORD> LinkedParameters() const;
    // Stores the copy of the message's parameter; false, with a trace, for a short payload or a
    // parameter that is not linked.
    bool StoreCopy(const cKVNetMessage& message);
    // The same for a message known to carry that parameter.
    bool StoreCopy(UWORD parameter, const cKVNetMessage& message);
    void SetCopy(UWORD parameter, UWORD value) { mCopies[parameter] = value; }

private:
    std::vector<UBYTE> mWidths;
    std::vector<UWORD> mCopies;
};
