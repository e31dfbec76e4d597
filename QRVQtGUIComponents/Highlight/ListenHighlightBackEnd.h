#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"

#include <QColor>
#include <QObject>
#include <QString>

class cChannel;

// The listen frame of the QML screens ("ListenHighlight.qml"): the same look and rules as the
// widget frames, as properties for the QML item that draws it. Made by QML, without a parent;
// the component registers it with the listen client when complete.
class cListenHighlightBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cChannel* channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(eMonitorSourcePointCopy sourcePoint READ sourcePoint WRITE setSourcePoint NOTIFY sourcePointChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool textVisible READ textVisible NOTIFY textVisibilityChanged)
    Q_PROPERTY(QColor borderColour READ borderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ borderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QString iconStyle READ iconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(bool iconVisible READ iconVisible NOTIFY iconVisibilityChanged)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY highlightedChanged)

public:
    using eMonitorSourcePoint = cUIListenManager::eMonitorSourcePoint;

    // The points again, for QML ("ListenHighlightBackEnd.MONITOR_GATE").
    enum eMonitorSourcePointCopy
    {
        MONITOR_OFF = cUIListenManager::MONITOR_OFF,
        MONITOR_HPF = cUIListenManager::MONITOR_HPF,
        MONITOR_LPF = cUIListenManager::MONITOR_LPF,
        MONITOR_PREAMP = cUIListenManager::MONITOR_PREAMP,
        MONITOR_TRIM = cUIListenManager::MONITOR_TRIM,
        MONITOR_GATE_SC_FILTER = cUIListenManager::MONITOR_GATE_SC_FILTER,
        MONITOR_GATE = cUIListenManager::MONITOR_GATE,
        MONITOR_INSERT_RETURN = cUIListenManager::MONITOR_INSERT_RETURN,
        MONITOR_PEQ = cUIListenManager::MONITOR_PEQ,
        MONITOR_GEQ = cUIListenManager::MONITOR_GEQ,
        MONITOR_COMP_SC_FILTER = cUIListenManager::MONITOR_COMP_SC_FILTER,
        MONITOR_COMP = cUIListenManager::MONITOR_COMP,
        MONITOR_FX_POINT_1 = cUIListenManager::MONITOR_FX_POINT_1,
        MONITOR_FX_POINT_2 = cUIListenManager::MONITOR_FX_POINT_2,
        MONITOR_FX_POINT_3 = cUIListenManager::MONITOR_FX_POINT_3,
        MONITOR_FX_POINT_4 = cUIListenManager::MONITOR_FX_POINT_4,
        MONITOR_MBC_BAND_1 = cUIListenManager::MONITOR_MBC_BAND_1,
        MONITOR_MBC_BAND_2 = cUIListenManager::MONITOR_MBC_BAND_2,
        MONITOR_MBC_BAND_3 = cUIListenManager::MONITOR_MBC_BAND_3,
        MONITOR_MBC_BAND_4 = cUIListenManager::MONITOR_MBC_BAND_4,
        MONITOR_DYNEQ_BAND_1 = cUIListenManager::MONITOR_DYNEQ_BAND_1,
        MONITOR_DYNEQ_BAND_2 = cUIListenManager::MONITOR_DYNEQ_BAND_2,
        MONITOR_DYNEQ_BAND_3 = cUIListenManager::MONITOR_DYNEQ_BAND_3,
        MONITOR_DYNEQ_BAND_4 = cUIListenManager::MONITOR_DYNEQ_BAND_4
    };
    Q_ENUM(eMonitorSourcePointCopy)

    cListenHighlightBackEnd();

    cChannel* channel() const { return mChannel; }
    bool visible() const { return mVisible; }
    eMonitorSourcePointCopy sourcePoint() const { return mSourcePoint; }
    QColor colour() const { return mColour; }
    QString text() const { return mText; }
    bool textVisible() const { return mTextVisible; }
    QColor borderColour() const { return mBorderColour; }
    double borderWidth() const { return mBorderWidth; }
    int cornerRadius() const { return mCornerRadius; }
    QString iconStyle() const { return mIconStyle; }
    bool iconVisible() const { return mIconVisible; }
    bool highlighted() const { return mHighlighted; }

    void setChannel(cChannel* channel);
    void setSourcePoint(eMonitorSourcePointCopy point);
    void SetColour(QColor colour);
    void SetHighlightColour(QColor colour) { mHighlightColour = colour; }
    void SetBorderColour(QColor colour);
    void SetText(QString text);
    void SetTextVisible(bool visible);
    void SetIconVisible(bool visible);
    void SetBorderLineWidth(double width);
    void SetCornerRadius(int radius);
    void Highlight(bool highlight);

    Q_INVOKABLE void connectToUIListenManager();
    Q_INVOKABLE void mousePressed();

Q_SIGNALS:
    void channelChanged();
    void visibleChanged();
    void sourcePointChanged();
    void colourChanged();
    void textChanged();
    void textVisibilityChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void iconStyleChanged();
    void iconVisibilityChanged();
    void highlightedChanged();
    void MousePressed(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

public Q_SLOTS:
    void SetVisible(bool Visible);
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

private:
    bool Permitted() const;
    void StoreVisible(bool visible);
    eMonitorSourcePoint Point() const { return static_cast<eMonitorSourcePoint>(mSourcePoint); }

    cChannel* mChannel = nullptr;
    bool mVisible = false;
    eMonitorSourcePointCopy mSourcePoint = MONITOR_OFF;
    QColor mColour;
    QColor mHighlightColour;
    QColor mBaseColour;
    QString mText;
    bool mTextVisible = true;
    QColor mBorderColour;
    double mBorderWidth;
    int mCornerRadius;
    QString mIconStyle;
    bool mIconVisible = true;
    sChannelStripKey mLastListenedKey;
    eMonitorSourcePoint mLastListenedPoint = cUIListenManager::MONITOR_OFF;
    bool mHighlighted = false;
    bool mSwitchOn = false;
    bool mListening = false;
};
