#pragma once

#include "QRVCommon/SceneData.h"
#include "QRVCommon/SceneHeader.h"

class QIODevice;

// One scene of one console side: its header, its data and (in each side's form) the side's
// recall filter, which only that side knows how to stream.
class cScene
{
public:
    cScene() = default;
    virtual ~cScene() = default;

    // Writes the side's recall filter in its stream form.
    virtual void StoreRecallFilters(QIODevice& device) const = 0;
    // Reads it back; false when the stream cannot be read (an unknown version, a stream cut
    // short), since every byte after it would then be misread.
    virtual bool RestoreRecallFilters(QIODevice& device) = 0;
    // Empties header and data; each side's form clears its filter too.
    virtual void Reset();

    // The file form: scene version 1, the header, the recall filter, the data.
    void Write(QIODevice& device) const;
    // False, with a trace and the scene reset, when the scene version is unknown or the header,
    // the filter or the data section cannot be read (data cut short, an impossible length, a
    // wrong sentinel): a scene is taken whole or not at all. Each side's form also keeps its
    // filter's mixer configuration from before a refused read.
    virtual bool Read(QIODevice& device);

    cSceneHeader mHeader;
    cSceneData mData;

protected:
    cScene(const cScene&) = default;
    cScene& operator=(const cScene&) = default;
};

QIODevice& operator<<(QIODevice& device, const cScene& scene);
QIODevice& operator>>(QIODevice& device, cScene& scene);
