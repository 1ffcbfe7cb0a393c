#pragma once
// Reads QR codes from the frames of a live camera picture and from image
// files, and hands every decoded code, as raw bytes, to its processor and to
// codeDetected.
//
// Camera frames arrive on the interface thread through a QVideoSink; one at a
// time is copied and handed to a decoding task that lives on the global thread
// pool for the filter's whole life, and frames that arrive meanwhile are
// dropped, so the camera never waits for the decoders. Every picture is read
// by zbar and by zxing-cpp; a code both find is delivered once.

#include <QByteArray>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "app/shell/QRProcessor.h"

namespace zbar {
struct zbar_image_scanner_s;
}

class TSQRCodeFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRProcessor* processor READ processor WRITE setProcessor NOTIFY processorChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int error READ error NOTIFY errorChanged)

public:
    explicit TSQRCodeFilter(QObject* parent = nullptr);
    ~TSQRCodeFilter() override;

    QRProcessor* processor() const;
    void setProcessor(QRProcessor* processor);
    bool enabled() const;
    void setEnabled(bool enabled);
    // 0, or the number of the last camera pixel format that could not be read,
    // plus one.
    int error() const;

    // Listens to that sink's frames from now on (none when null).
    Q_INVOKABLE void selectVideoSink(QVideoSink* sink);
    // Decodes one image file (a path or a URL) at once, on the caller's
    // thread; true when it held a code.
    Q_INVOKABLE bool addImageFromPath(QString path);
    // Decodes the files on a worker thread, reporting each with imagesAdded.
    Q_INVOKABLE void addImagesFromPath(QVariantList paths);
    // The device's format whose width is nearest to the preferred one (never
    // below 1440 pixels); a null format for a device without formats.
    Q_INVOKABLE QCameraFormat optimalFormat(QCameraDevice device, double preferredWidth);
    // The choice behind optimalFormat, over the formats' widths in the order
    // the device lists them: the index of the format to use, -1 for none.
    static int optimalFormatIndex(const QList<int>& widths, double preferredWidth);

    // Diagnostics and tests: sees every luminance picture (width × height
    // bytes, rows top-down) on the decoding thread before it is decoded,
    // while its frame is still in flight. Set it while no frame is.
    using PictureHook = std::function<void(const QByteArray& picture, int width, int height)>;
    void setPictureHook(PictureHook hook);
    // A camera frame has been taken and is not yet decoded (or skipped).
    bool frameInFlight() const;

signals:
    void codeDetected(QByteArray data);
    void processorChanged();
    void enabledChanged();
    void errorChanged();
    void imagesAdded(int current, int total, bool detected);

private slots:
    void onVideoFrameChanged(const QVideoFrame& frame);

private:
    friend class TestTSQRCodeFilter;

    // The frame's first plane as the camera delivered it, rows bytesPerLine
    // apart, upwards when bottomToTop.
    struct FrameView {
        const uchar* data;
        qsizetype size;
        int width;
        int height;
        int bytesPerLine;
        bool bottomToTop;
    };

    // The decoding task: until stopped, waits for a handed-over frame and
    // decodes it.
    void ProcessQR();
    // The luminance picture of the frame held in the hand-off, empty when its
    // format cannot be read (error is set then) or its bytes are too few.
    QByteArray frameToLuminance(const FrameView& frame, QVideoFrameFormat::PixelFormat format);
    void setError(int error);

    // Luminance pictures, width × height bytes, rows top-down and packed.
    // rgbToY8 takes the byte positions of alpha, red, green and blue in a
    // pixel (alpha < 0: 3-byte pixels without alpha).
    static QByteArray rgbToY8(const FrameView& frame, int alpha, int red, int green, int blue, bool unpremultiply);
    static QByteArray NV12ToY8(const FrameView& frame);
    static QByteArray imageToData(const QImage& image, int width, int height, bool flip);

    // Decodes the picture with both decoders and emits codeDetected for each
    // distinct code; true when there was one. Any thread.
    bool decodeAll(const QByteArray& picture, int width, int height);
    QList<QByteArray> decodeZbar(const QByteArray& picture, int width, int height);
    static QList<QByteArray> decodeZXing(const QByteArray& picture, int width, int height);
    // Loads an image file (a path or a URL) and decodes it; false when it
    // does not load.
    bool decodeImageFile(const QString& path);

    QPointer<QRProcessor> processor_;
    QMetaObject::Connection processorConnection_;
    std::atomic<bool> enabled_{true};
    std::atomic<int> error_{0};
    QPointer<QVideoSink> sink_;
    QMetaObject::Connection sinkConnection_;

    // The frame hand-off. pending_: a frame has been taken and is not yet
    // decoded; the interface thread writes the frame fields only while it is
    // false. handedOver_: the fields are complete and the task may take them.
    // Standard primitives, which ThreadSanitizer sees (Debian's Qt is not
    // instrumented).
    mutable std::mutex frameMutex_;
    std::condition_variable frameReady_;
    bool pending_ = false;
    bool handedOver_ = false;
    bool stop_ = false;
    QByteArray frameBytes_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int frameBytesPerLine_ = 0;
    bool frameBottomToTop_ = false;
    QVideoFrameFormat::PixelFormat frameFormat_ = QVideoFrameFormat::Format_Invalid;
    PictureHook pictureHook_;

    // The luminance picture of the camera frame being decoded; only the
    // decoding task touches it.
    QByteArray luminance_;

    // One decoding at a time: the camera task and image files take turns on
    // the zbar scanner.
    std::mutex decodeMutex_;
    zbar::zbar_image_scanner_s* scanner_ = nullptr;

    QFuture<void> task_;

    // Workers of addImagesFromPath still running; the destructor asks them to
    // stop after their current file and waits for them.
    struct ImageWorkers {
        std::mutex mutex;
        std::condition_variable ended;
        int running = 0;
        bool stopping = false;
    };
    std::shared_ptr<ImageWorkers> imageWorkers_ = std::make_shared<ImageWorkers>();
};
