#pragma once

// Every class of the chart module, so that headers can name one another
// without including each other. The axis classes (TSAxes, TSValueAxis and
// the value-axis elements), the series classes (TSXYSeries, TSLineSeries,
// TSSplineSeries, TSDeclarativeXYPoint, their chart items and animations)
// and the pie classes live in their own files beside these.
class TSChart;
class TSChartNode;
class TSMargins;
class TSChartW;
class TSChartView;
class TSChartPresenter;
class TSCartesianChartLayout;
class TSChartElement;
class TSChartItem;
class TSChartAnimation;
class TSChartAxisElement;
class TSXYDomain;

class TSAxis;
class TSAxes;
class TSValueAxis;

class TSSeries;
class TSXYSeries;
class TSLineSeries;
class TSSplineSeries;
class TSDeclarativeXYPoint;
class TSXYChartItem;

class TSPieSeries;
class TSPieSlice;
