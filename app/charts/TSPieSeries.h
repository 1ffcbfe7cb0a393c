/*
 * Declares the data model of a pie or ring chart: a plain data struct, a slice object that wraps
 * it with properties and signals, and a series that owns the slices in order. Callers set looks
 * and values on a slice; share, start angle and span can be set only by the series, which is a
 * friend for that purpose. Slices enter through append, insertSlice or QML children and leave
 * through remove or clear, which delete them, or detachSlice, which does not. Notifications go out
 * synchronously over direct connections, so a receiver runs inside the call that caused the
 * change.
 */
#pragma once

#include "TSChartInfo.h"
#include "TSSeries.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One slice's look and computed geometry. The slice owns one, its graphics
// item keeps a copy, and the pie animations blend between two of them.
struct TSPieSliceData
{
    // The slice's constructor and setValue store this without its sign.
    double value = 0.0;
    QPen slicePen;
    QBrush sliceBrush;
    bool exploded = false;
    double explodeDistanceFactor = 0.15;
    bool labelVisible = false;
    // Rich text: see TSPieSlice.
    QString labelText;
    QFont labelFont;
    TSChartInfo::LabelPosition labelPosition = TSChartInfo::LabelOutside;
    double labelArmLengthFactor = 0.15;
    QBrush labelBrush;
    // Invalid stands for the label brush's colour.
    QColor labelArmColor;
    // A fraction, not a number up to 100: a quarter of the pie is 0.25.
    double percentage = 0.0;
    // The series' recalculation does not fill in the centre or the two radii; it sets only the
    // share and the angles.
    QPointF centre;
    double radius = 0.0;
    // Degrees clockwise from 12 o'clock, like the series' angles: a quarter slice that starts at 3
    // o'clock has 90 here and 90 as its span.
    double startAngle = 0.0;
    double angleSpan = 0.0;
    // Above 0 the slice is drawn as a ring segment instead of a wedge.
    double holeRadius = 0.0;

    // The arm colour and the hole radius do not take part.
    bool operator==(const TSPieSliceData& other) const;
    bool operator!=(const TSPieSliceData& other) const { return !(*this == other); }
};
// Lets the struct travel in a QVariant. It has to stand outside any namespace and after the
// complete struct.
Q_DECLARE_METATYPE(TSPieSliceData)

namespace tspie {
// Equal when |a - b| * 1e12 <= min(|a|, |b|): zero equals only zero.
bool fuzzyEqual(double a, double b);
// Called by the series constructor, so other code need not call it once a series exists.
void registerPieMetaTypes();
}

// One slice of a pie series (QML TSPieSlice). Its label is RICH TEXT by
// design: markup in it is interpreted and nothing here escapes it. Callers
// that build labels from text coming from outside the program (currency and
// token names, tickers) must escape that text (QString::toHtmlEscaped)
// before it becomes a label.
class TSPieSlice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool labelVisible READ isLabelVisible WRITE setLabelVisible NOTIFY labelVisibleChanged)
    Q_PROPERTY(TSChartInfo::LabelPosition labelPosition READ labelPosition WRITE setLabelPosition)
    Q_PROPERTY(bool exploded READ isExploded WRITE setExploded)
    Q_PROPERTY(QPen pen READ pen WRITE setPen NOTIFY penChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(QBrush brush READ brush WRITE setBrush NOTIFY brushChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QBrush labelBrush READ labelBrush WRITE setLabelBrush NOTIFY labelBrushChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    Q_PROPERTY(double labelArmLengthFactor READ labelArmLengthFactor WRITE setLabelArmLengthFactor)
    Q_PROPERTY(QColor labelArmColor READ labelArmColor WRITE setLabelArmColor NOTIFY labelArmColorChanged)
    Q_PROPERTY(double explodeDistanceFactor READ explodeDistanceFactor WRITE setExplodeDistanceFactor)
    Q_PROPERTY(double percentage READ percentage NOTIFY percentageChanged)
    Q_PROPERTY(double startAngle READ startAngle NOTIFY startAngleChanged)
    Q_PROPERTY(double angleSpan READ angleSpan NOTIFY angleSpanChanged)
    Q_PROPERTY(QString brushFilename READ brushFilename WRITE setBrushFilename NOTIFY brushFilenameChanged)

public:
    // Starts with the value 0, which a series accepts; the slice then has a share of 0 as soon as
    // the sum is above 0.
    explicit TSPieSlice(QObject* parent = nullptr);
    TSPieSlice(const QString& label, double value, QObject* parent = nullptr);

    // Null until a series adopts the slice, and null again after detachSlice.
    TSPieSeries* series() const { return series_; }
    const TSPieSliceData& data() const { return data_; }
    // Writing through this reference skips the setters: no signal is emitted, and a changed value
    // does not lead to a recalculation until something else causes one.
    TSPieSliceData& data() { return data_; }

    QString label() const { return data_.labelText; }
    void setLabel(const QString& label);
    double value() const { return data_.value; }
    // Takes the absolute value. In a series, a change gives all slices new shares.
    void setValue(double value);
    bool isLabelVisible() const { return data_.labelVisible; }
    void setLabelVisible(bool visible);
    TSChartInfo::LabelPosition labelPosition() const { return data_.labelPosition; }
    void setLabelPosition(TSChartInfo::LabelPosition position);
    bool isExploded() const { return data_.exploded; }
    void setExploded(bool exploded);
    QPen pen() const { return data_.slicePen; }
    void setPen(const QPen& pen);
    QColor borderColor() const { return data_.slicePen.color(); }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return data_.slicePen.width(); }
    void setBorderWidth(int width);
    QBrush brush() const { return data_.sliceBrush; }
    void setBrush(const QBrush& brush);
    QColor color() const { return data_.sliceBrush.color(); }
    void setColor(const QColor& color);
    QBrush labelBrush() const { return data_.labelBrush; }
    void setLabelBrush(const QBrush& brush);
    QColor labelColor() const { return data_.labelBrush.color(); }
    void setLabelColor(const QColor& color);
    QFont labelFont() const { return data_.labelFont; }
    void setLabelFont(const QFont& font);
    double labelArmLengthFactor() const { return data_.labelArmLengthFactor; }
    void setLabelArmLengthFactor(double factor);
    // Returns the label brush's colour while no valid arm colour is set, so the result can differ
    // from the stored field.
    QColor labelArmColor() const;
    void setLabelArmColor(const QColor& color);
    double explodeDistanceFactor() const { return data_.explodeDistanceFactor; }
    void setExplodeDistanceFactor(double factor);
    double percentage() const { return data_.percentage; }
    double startAngle() const { return data_.startAngle; }
    double angleSpan() const { return data_.angleSpan; }
    QString brushFilename() const { return brushFilename_; }
    // Loads the image at once and makes it the brush's texture; the other brush settings are
    // carried over.
    void setBrushFilename(const QString& filename);

Q_SIGNALS:
    // The slice's own methods do not emit the five input signals. They are emitted on it from
    // outside, and the series passes them on without the buttons.
    void clicked(Qt::MouseButtons btn);
    void hovered(bool state);
    void pressed(Qt::MouseButtons btn);
    void released(Qt::MouseButtons btn);
    void doubleClicked(Qt::MouseButtons btn);
    void labelChanged();
    // The only data signal the series connects to; the others leave shares and angles as they are.
    void valueChanged();
    void labelVisibleChanged();
    void penChanged();
    void brushChanged();
    void labelBrushChanged();
    void labelFontChanged();
    // This and the two angle signals come slice by slice during a recalculation, when later slices
    // still hold their old numbers. Code that needs the whole pie should wait for the series'
    // calculatedDataChanged.
    void percentageChanged();
    void startAngleChanged();
    void angleSpanChanged();
    void colorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void labelColorChanged();
    void labelArmColorChanged();
    void labelPositionChanged();
    void explodedChanged();
    void labelArmLengthFactorChanged();
    void explodeDistanceFactorChanged();
    // Carries an empty string when another brush has replaced the texture. Going from one file to
    // another emits it twice, first empty and then with the new name.
    void brushFilenameChanged(QString brushFilename);

private Q_SLOTS:
    void handleBrushChanged();

private:
    // Gives the series the three setters below and series_, which no other class may change.
    friend class TSPieSeries;
    // Set by the series' recalculation.
    void setPercentage(double percentage);
    // Skips equal numbers, so a recalculation signals only the slices whose angles really moved.
    void setStartAngle(double angle);
    void setAngleSpan(double span);

    TSPieSliceData data_;
    // Not an ownership link: it records membership, and a slice that has it set is refused by
    // every series.
    TSPieSeries* series_ = nullptr;
    // Empty unless the present texture came from setBrushFilename.
    QString brushFilename_;
    // The image loaded for brushFilename_. The two belong together and are set together;
    // handleBrushChanged compares this one with the brush.
    QImage brushImage_;
};

// A pie or ring chart's model (QML TSPieSeries): slices with their shares
// and angles (degrees, clockwise from 12 o'clock), passing the slices'
// input on with the slice.
class TSPieSeries : public TSSeries, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(double horizontalPosition READ horizontalPosition WRITE setHorizontalPosition)
    Q_PROPERTY(double verticalPosition READ verticalPosition WRITE setVerticalPosition)
    Q_PROPERTY(double size READ pieSize WRITE setPieSize)
    Q_PROPERTY(double startAngle READ pieStartAngle WRITE setPieStartAngle)
    Q_PROPERTY(double endAngle READ pieEndAngle WRITE setPieEndAngle)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double sum READ sum NOTIFY sumChanged)
    Q_PROPERTY(double holeSize READ holeSize WRITE setHoleSize)
    Q_PROPERTY(QQmlListProperty<QObject> seriesChildren READ seriesChildren)
    Q_CLASSINFO("DefaultProperty", "seriesChildren")

public:
    explicit TSPieSeries(QObject* parent = nullptr);
    // Deletes the slices still in the series, after announcing their removal. Pointers held
    // elsewhere are invalid afterwards.
    ~TSPieSeries() override;

    TSChartInfo::SeriesType type() const override { return TSChartInfo::SeriesTypePie; }
    // A pie uses its domain only for its size.
    void setupDomain() override {}
    void createChartItem(QGraphicsItem* parent) override;
    // Does nothing until createChartItem has made a pie item. Without the SeriesAnimations option
    // the item gets null and draws changes at once.
    void setupAnimations(TSChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) override;
    void onAxisBound() override {}
    int defaultAxisKind(Qt::Orientation) const override { return 0; }
    // Returns null, so a pie brings no axis with it.
    TSAxis* newDefaultAxis(Qt::Orientation) override { return nullptr; }

    void classBegin() override {}
    // Takes in the slices declared as QML children. It waits for this call because their labels
    // and values are set by then, and a slice without its value would first be shared out as 0.
    void componentComplete() override;

    double horizontalPosition() const { return horizontalPosition_; }
    void setHorizontalPosition(double position);
    double verticalPosition() const { return verticalPosition_; }
    void setVerticalPosition(double position);
    double pieSize() const { return size_; }
    // Clamped to 0 to 1, with NaN ignored. A size below the hole shrinks the hole as well.
    void setPieSize(double size);
    double pieStartAngle() const { return startAngle_; }
    // The end angle stays where it is, so moving the start changes the total span and does not
    // rotate the pie.
    void setPieStartAngle(double angle);
    double pieEndAngle() const { return endAngle_; }
    void setPieEndAngle(double angle);
    int count() const { return int(slices_.size()); }
    double sum() const { return sum_; }
    double holeSize() const { return holeSize_; }
    // Clamped like the size; a hole larger than the pie enlarges the pie.
    void setHoleSize(double holeSize);
    QQmlListProperty<QObject> seriesChildren();

    // Null for an index below 0 or at or past the count.
    Q_INVOKABLE TSPieSlice* at(int index) const;
    Q_INVOKABLE TSPieSlice* find(const QString& label) const;
    // Makes the slice and returns it, still owned by the series. Returns null when the value is
    // refused.
    Q_INVOKABLE TSPieSlice* append(const QString& label, double value);
    // Deletes the slice, so the pointer passed in must not be used after a return of true. False
    // means null or not in this series, and then nothing happens.
    Q_INVOKABLE bool remove(TSPieSlice* slice);
    Q_INVOKABLE void clear();

    bool append(TSPieSlice* slice);
    // All or nothing: one unacceptable or repeated slice refuses the whole list, and an empty list
    // returns false without a signal.
    bool append(const QList<TSPieSlice*>& slices);
    // Gives no sign of a refusal, because it returns the series for chaining. Use append where the
    // result matters.
    TSPieSeries& operator<<(TSPieSlice* slice);
    bool insertSlice(int index, TSPieSlice* slice);
    // Takes the slice out without deleting it, for moving it to another series.
    bool detachSlice(TSPieSlice* slice);
    bool isEmpty() const { return slices_.isEmpty(); }
    // Returns the list by value, so a caller can loop over it while adding or removing slices. The
    // pointers in it still end with their slices.
    QList<TSPieSlice*> sliceList() const { return slices_; }
    void setAllLabelsVisible(bool visible);
    void setAllLabelsPosition(TSChartInfo::LabelPosition position);
    // Stores both unclamped (the animations use it).
    void setHoleAndSize(double holeSize, double size);

Q_SIGNALS:
    // Sent after the recalculation and before countChanged, once per call with all new slices.
    void added(const QList<TSPieSlice*>& slices);
    // The slices are already out of the list but not yet deleted; their pointers must not be kept
    // past the signal.
    void removed(const QList<TSPieSlice*>& slices);
    void clicked(TSPieSlice* slice);
    void hovered(TSPieSlice* slice, bool state);
    void pressed(TSPieSlice* slice);
    void released(TSPieSlice* slice);
    void doubleClicked(TSPieSlice* slice);
    // countChanged() is TSSeries'.
    void sumChanged();
    // Marks the end of a recalculation, when all slices agree with each other. It is not sent
    // while the sum is 0, so emptying the series sends removed but not this.
    void calculatedDataChanged();
    // Stands for the hole size too, and comes once when both change together.
    void pieSizeChanged();
    void pieStartAngleChanged();
    void pieEndAngleChanged();
    void horizontalPositionChanged();
    void verticalPositionChanged();
    void sliceAdded(TSPieSlice* slice);
    void sliceRemoved(TSPieSlice* slice);

public Q_SLOTS:
    void sliceValueChanged();
    // This slot and the other input slots find the slice through sender(), so they are meant to be
    // connected, not called.
    void sliceClicked();
    void slicePressed();
    void sliceReleased();
    void sliceDoubleClicked();
    void sliceHovered(bool state);
    static void appendSeriesChildren(QQmlListProperty<QObject>* list, QObject* element);
    void handleAdded(const QList<TSPieSlice*>& slices);
    void handleRemoved(const QList<TSPieSlice*>& slices);

private:
    // Must be asked before adopt, which sets parent and series without any check of its own.
    bool acceptable(TSPieSlice* slice) const;
    void adopt(TSPieSlice* slice);
    void connectSlice(TSPieSlice* slice);
    // Needed after every change to slices_, a slice value or the two angles, and before the signal
    // that announces the change.
    void recalculateSlices();

    // The order sets the angles: each slice starts where the one before it ends.
    QList<TSPieSlice*> slices_;
    // Both positions stay within 0 to 1, and 0.5 is the middle of that range.
    double horizontalPosition_ = 0.5;
    double verticalPosition_ = 0.5;
    double size_ = 0.7;
    // Together with endAngle_ this sets the span to share out. From -90 to 90, two equal slices
    // get spans of 90 and start at -90 and 0.
    double startAngle_ = 0.0;
    double endAngle_ = 360.0;
    // The last announced sum. A new sum within the fuzzyEqual tolerance leaves it alone, and the
    // shares are divided by this stored number.
    double sum_ = 0.0;
    // At 0 the chart is a full pie. The two size setters keep this at or below size_, while
    // setHoleAndSize stores what it is given.
    double holeSize_ = 0.0;
};
