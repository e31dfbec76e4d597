#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "TouchScreen/Forms/IO/PatchingMatrixType.h"

#include <QColor>
#include <QObject>
#include <QString>

class cSocketProxy;

// The row groupings of the I/O matrices, each one tab of a matrix's row tab bar.
enum ePatchScreenGroupings : int {
    PATCH_GROUPING_INPUT_CHANNELS = 0,
    PATCH_GROUPING_MIX_EXT_IN = 1,
    PATCH_GROUPING_PAFL_EXT_IN = 2,
    // Channels that have no place in the input matrix.
    PATCH_GROUPING_NO_INPUT = 3,
    PATCH_GROUPING_MIX_OUT = 4,
    PATCH_GROUPING_RACK_FX = 5,
    PATCH_GROUPING_PAFL_OUT = 6,
    PATCH_GROUPING_IP_DIRECT_OUT = 7,
    PATCH_GROUPING_SOCKET_SOURCE = 8,
    PATCH_GROUPING_NONE = 9,
};

// One row of an I/O matrix: the thing a socket is patched to or from. A row wraps one model
// object (not owned; the UI managers keep it until the UI is torn down) and shows it to the matrix
// code and the row header cells through one set of properties. Rows are made without a Qt parent
// by the region or matrix that owns them. GUI thread only.
class cIORow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY NameChanged)
    Q_PROPERTY(QString ShortName READ GetShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
    Q_PROPERTY(bool Stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor Colour READ GetColour NOTIFY ColourChanged)
    Q_PROPERTY(bool Visible READ IsVisible NOTIFY VisibleChanged)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentString READ AssignmentString NOTIFY AssignmentStringChanged)
    Q_PROPERTY(QString ChannelNumber READ ChannelNumber CONSTANT)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive WRITE setVirtualInputActive NOTIFY
                   virtualInputActiveChanged)
    Q_PROPERTY(QObject* raw READ GetRaw CONSTANT)

public:
    explicit cIORow(QObject* parent = nullptr);
    ~cIORow() override;

    virtual QString GetName() const = 0;
    virtual QString GetShortName() const = 0;
    virtual QString GetPart() const;
    virtual bool IsStereo() const = 0;
    virtual bool IsLeftHandSide() const = 0;
    virtual QColor GetColour() const = 0;
    virtual bool IsVisible() const = 0;
    // The source the row stands for when it feeds an output.
    virtual eAudioSourceType SourceType() const = 0;
    virtual UBYTE SourceNumber() const = 0;
    virtual bool Assigned() const = 0;
    virtual QObject* GetRaw() const = 0;
    virtual ePatchScreenGroupings Grouping() const = 0;
    // The socket the row is patched from, or null.
    virtual cSocketProxy* lookupAssignment() const = 0;
    virtual QString AssignmentString() const = 0;
    virtual QString ChannelNumber() const;
    virtual bool virtualInputActive() const;

    // Where a channel of the strip type sorts in the input and the output matrix.
    static ePatchScreenGroupings GetInputPatchDestinationType(eChannelStripType type);
    static ePatchScreenGroupings GetOutputPatchSourceType(eChannelStripType type);
    // The source type of the strip type's output; unassigned for a strip without one.
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);
    // The grouping's tab name, translated; empty for a grouping that is no tab.
    static QString GetChannelTypeName(ePatchScreenGroupings grouping);

public Q_SLOTS:
    virtual void setVirtualInputActive(bool active);

Q_SIGNALS:
    void NameChanged(QString arg);
    void ShortNameChanged(QString arg);
    void partChanged(QString arg);
    void StereoChanged(bool arg);
    void LeftHandSideChanged(bool arg);
    void ColourChanged(QColor arg);
    void VisibleChanged(bool arg);
    void AssignedChanged(bool arg);
    void AssignmentStringChanged(QString arg);
    void virtualInputActiveChanged();
};
