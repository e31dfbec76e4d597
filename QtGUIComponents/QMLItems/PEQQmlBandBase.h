#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QObject>
#include <QPointF>

#include <vector>

class cPEQQmlBackEnd;

// One filter of the EQ graph: its values (frequency, width and gain words, type, bypass), the
// ranges a drag or pinch may move them in, its magnitude response at every pixel column of the
// graph (the analogue prototype evaluated at s = jω), and the simplified curve the graph draws.
// Declared in QML inside the graph's band list and owned by QML.
class cPEQQmlBandBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF graphDragPoint READ graphDragPoint NOTIFY graphDragPointChanged)
    Q_PROPERTY(bool bypassed READ IsBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(double frequencyRangeMin READ frequencyRangeMin WRITE setFrequencyRangeMin NOTIFY frequencyRangeMinChanged)
    Q_PROPERTY(double frequencyRangeMax READ frequencyRangeMax WRITE setFrequencyRangeMax NOTIFY frequencyRangeMaxChanged)
    Q_PROPERTY(double gainRangeMin READ gainRangeMin WRITE setGainRangeMin NOTIFY gainRangeMinChanged)
    Q_PROPERTY(double gainRangeMax READ gainRangeMax WRITE setGainRangeMax NOTIFY gainRangeMaxChanged)
    Q_PROPERTY(bool addToCombined MEMBER addToCombined)
    Q_PROPERTY(QColor bandLineColor MEMBER bandLineColor)
    Q_PROPERTY(QColor bandFillColor MEMBER bandFillColor)
    Q_PROPERTY(double bandLineWidth READ BandLineWidth WRITE setBandLineWidth NOTIFY bandLineWidthChanged)
    Q_PROPERTY(bool bandSelected READ IsSelected WRITE setBandSelected NOTIFY bandSelectedChanged)

public:
    // The width word's high byte indexes this table of Q values; a larger Q is a narrower bell.
    static constexpr int NUMBER_OF_WIDTH_VALUES = 25;
    static const double WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES];
    static constexpr UWORD kDefaultFrequency = 10699;     // 20 Hz
    static constexpr UWORD kDefaultFrequencyMax = 56622;  // 20 kHz
    static constexpr GAIN kDefaultGainRange = 3840;       // 15 dB
    static constexpr UWORD kDefaultWidthMax = 6272;       // 24.5 × 256
    // A column where the magnitude is exactly 0.
    static constexpr double kSilenceDb = -80.0;

    explicit cPEQQmlBandBase(QObject* parent = nullptr);
    ~cPEQQmlBandBase() override;

    // Restores every default, the graph and the column tables included.
    void Init();
    void SetBackEnd(cPEQQmlBackEnd* backEnd) { mBackEnd = backEnd; }
    cPEQQmlBackEnd* BackEnd() const { return mBackEnd; }

    // Builds the per-column ω and ω² for a graph of that width (columns 0 … width).
    void SetPixelWidth(int width);
    void SetBypassed(bool bypassed);
    // Emits graphDragPointChanged.
    void UpdateQML();
    QPointF graphDragPoint() const;

    virtual void UpdateSPlaneCalculation() = 0;
    virtual void SetType(UBYTE type) = 0;
    virtual UBYTE GetType() const = 0;
    Q_INVOKABLE virtual void setDragPos(int XPos, int YPos);
    Q_INVOKABLE virtual void setPinchDelta(double delta);

    UWORD Frequency() const { return mFrequency; }
    UWORD Width() const { return mWidth; }
    GAIN Gain() const { return mGain; }
    UWORD FrequencyRangeMin() const { return mFrequencyRangeMin; }
    UWORD FrequencyRangeMax() const { return mFrequencyRangeMax; }
    bool IsDirty() const { return mDirty; }
    void ClearDirty() { mDirty = false; }
    // Dirty until the graph's next tick draws it again; wakes the graphs' shared tick.
    void MarkDirty();
    bool IsBypassed() const { return bypassed; }
    bool IsSelected() const { return bandSelected; }
    bool AddsToCombined() const { return addToCombined; }
    double BandLineWidth() const { return bandLineWidth; }
    QColor BandLineColor() const { return bandLineColor; }
    QColor BandFillColor() const { return bandFillColor; }
    const std::vector<double>& ResponseDb() const { return mResponseDb; }
    const std::vector<QPointF>& Curve() const { return mCurve; }

    double frequencyRangeMin() const;
    double frequencyRangeMax() const;
    void setFrequencyRangeMin(double hz);
    void setFrequencyRangeMax(double hz);
    double gainRangeMin() const { return mGainRangeMin / 256.0; }
    double gainRangeMax() const { return mGainRangeMax / 256.0; }
    void setGainRangeMin(double db);
    void setGainRangeMax(double db);
    void setBandLineWidth(double width);
    void setBandSelected(bool selected);

    // Keeps the first and last points and every point 0.1 pixel or more off the chord of its
    // neighbours, repeated until nothing more goes.
    static std::vector<QPointF> SimplifyCurve(const std::vector<QPointF>& points);
    // The same into out, with scratch for the passes: no allocation once both have the room.
    static void SimplifyCurveInto(const std::vector<QPointF>& points, std::vector<QPointF>& out,
                                  std::vector<QPointF>& scratch);
    // The squared distance of p from the line through a and c.
    static double PerpendicularDistanceSquared(const QPointF& a, const QPointF& p, const QPointF& c);

Q_SIGNALS:
    void graphDragPointChanged();
    void bypassedChanged();
    void frequencyRangeMinChanged();
    void frequencyRangeMaxChanged();
    void gainRangeMinChanged();
    void gainRangeMaxChanged();
    void bandLineWidthChanged();
    void bandSelectedChanged();
    void FreqChanged();
    void GainChanged();
    void WidthChanged();

public Q_SLOTS:
    void SetFrequency(UWORD frequency);
    void SetWidth(UWORD width);
    void SetGain(UWORD gain);
    void SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum);

protected:
    // One section N(s)/D(s) with N = a·s² + b·s + c and D = d·s² + e·s + f.
    struct sSection
    {
        double a, b, c, d, e, f;
    };
    // Evaluates the product of the sections at every column into the response and the curve.
    void EvaluateSections(const sSection* sections, int count);
    // The frequency of a dragged x, held inside the band's range.
    void DragFrequency(int x);
    void ClampDraggedGain();

    UWORD mFrequency;
    UWORD mWidth;
    GAIN mGain;
    bool mDirty;
    UWORD mFrequencyRangeMin;
    UWORD mFrequencyRangeMax;
    GAIN mGainRangeMin;
    GAIN mGainRangeMax;
    UWORD mWidthMin;
    UWORD mWidthMax;
    double bandLineWidth;
    bool bypassed;
    std::vector<double> mResponseDb;
    cPEQQmlBackEnd* mBackEnd;
    int mPixelWidth;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    bool addToCombined;
    QColor bandLineColor;
    QColor bandFillColor;
    std::vector<QPointF> mCurve;
    bool bandSelected;

private:
    std::vector<QPointF> mRawCurve;
    std::vector<QPointF> mSimplifyScratch;
};
