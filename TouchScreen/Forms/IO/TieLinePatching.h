#pragma once

class cSocketProxy;

// How the tie-line matrix reads and changes a tie line: an input socket feeding an output socket
// straight, with no channel between. Patches go through the output patching; nothing here keeps
// patch state.
class cTieLinePatching
{
public:
    // Ties the input to the output, or unpatches the output whatever feeds it. An input proxy
    // showing no socket ties the output to the unassigned source. False when nothing could be
    // patched.
    static bool Assign(const cSocketProxy* input, const cSocketProxy* output, bool assign);
    // The output is fed by the socket the input proxy shows.
    static bool CrosspointAssigned(const cSocketProxy* input, const cSocketProxy* output);
    // The proxy of the input socket feeding the output; null when it is fed by anything else.
    static cSocketProxy* FeedingInput(const cSocketProxy* output);
    // A tie line by numbers, for scripts driving the editor; any location with proxies of that
    // direction may be named. False when refused, true when carried out.
    static bool AssignForSquish(unsigned inputLocation, unsigned inputIndex, unsigned outputLocation,
                                unsigned outputIndex, bool assign);
};
