#pragma once

class cAudioSendPoint;
class cSocketProxy;

// How the output matrix and the tie-line matrix read and change what feeds an output socket: a
// socket has one source, so patching a source to it replaces the one before. Patches are task
// lists handed to the point manager of the UI manager holder; nothing here keeps patch state.
class cOutputMatrixPatching
{
public:
    // Sets the output socket the proxy shows to the source, or to the unassigned source when
    // unpatching (whatever fed it). False when nothing could be patched: no point manager, or a
    // proxy that shows no socket.
    static bool Assign(cAudioSendPoint* source, const cSocketProxy* output, bool assign);
    // The source feeding the output socket the proxy shows; null when it shows none.
    static cAudioSendPoint* SourceOf(const cSocketProxy* output);
    // The output socket is fed by exactly this source.
    static bool FedBy(const cAudioSendPoint* source, const cSocketProxy* output);

    // Scripts driving the editor name the crosspoint by numbers: a strip type and the source
    // number of its output, a PAFL output, or a rack FX output (2 × unit + output); then an
    // output socket location and index. False when refused, true when carried out.
    static bool AssignForSquish(unsigned channelType, unsigned channelIndex, unsigned socketLocation,
                                unsigned socketIndex, bool assign);
    static bool AssignPAFLOutForSquish(unsigned paflChannel, unsigned socketLocation, unsigned socketIndex,
                                       bool assign);
    static bool AssignRackFXForSquish(unsigned rackFXChannel, unsigned socketLocation, unsigned socketIndex,
                                      bool assign);

private:
    static bool AssignNumbered(unsigned sourceType, unsigned sourceNumber, unsigned socketLocation,
                               unsigned socketIndex, bool assign);
};
