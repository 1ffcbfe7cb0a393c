#include "app/shell/media/TSQRCodeFilter.h"

#include <QQmlFile>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

// zbar first: zxing-cpp's error macros would rename classes of zbar's C++
// interface, which zbar.h brings in with its C one.
#include <zbar.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "app/core/TSLib.h"
#include "app/core/TSWorkers.h"

using namespace zbar;  // zbar.h puts its C interface in this namespace for C++

namespace {

// ITU-R BT.601 weights in 10-bit fixed point: white 255, black 0, green 150.
inline uchar luminance(int red, int green, int blue)
{
    return uchar((306 * red + 601 * green + 117 * blue + 512) >> 10);
}

// Whether `size` bytes hold `height` rows `bytesPerLine` apart, each with
// `rowBytes` bytes of pixels.
bool holdsRows(qsizetype size, int height, int bytesPerLine, qint64 rowBytes)
{
    if (height <= 0 || rowBytes <= 0 || bytesPerLine < rowBytes)
        return false;
    return qint64(bytesPerLine) * (height - 1) + rowBytes <= qint64(size);
}

}  // namespace

TSQRCodeFilter::TSQRCodeFilter(QObject* parent) : QObject(parent)
{
    scanner_ = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner_, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    // Without it zbar guesses a text encoding for a QR code's bytes and hands
    // back its UTF-8 conversion: the parts of a backup are binary, and a
    // converted copy would reach the processor before zxing-cpp's true one.
    zbar_image_scanner_set_config(scanner_, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    task_ = QtConcurrent::run(QThreadPool::globalInstance(), [this] { ProcessQR(); });
}

TSQRCodeFilter::~TSQRCodeFilter()
{
    selectVideoSink(nullptr);
    {
        // The image workers use this filter to the end: each stops after its
        // current file.
        std::unique_lock<std::mutex> lock(imageWorkers_->mutex);
        imageWorkers_->stopping = true;
        imageWorkers_->ended.wait(lock, [this] { return imageWorkers_->running == 0; });
    }
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        stop_ = true;
        frameReady_.notify_all();
    }
    // A task the pool has not started yet is run here, and ends at once.
    task_.cancel();
    task_.waitForFinished();
    // The task's last step was under this lock: what it wrote is seen here.
    std::lock_guard<std::mutex> ended(frameMutex_);
    zbar_image_scanner_destroy(scanner_);
}

QRProcessor* TSQRCodeFilter::processor() const
{
    return processor_;
}

void TSQRCodeFilter::setProcessor(QRProcessor* processor)
{
    if (processor == processor_)
        return;
    disconnect(processorConnection_);
    processor_ = processor;
    if (processor != nullptr)
        processorConnection_ = connect(this, &TSQRCodeFilter::codeDetected, processor, &QRProcessor::onCodeDetected,
                                       Qt::QueuedConnection);
    emit processorChanged();
}

bool TSQRCodeFilter::enabled() const
{
    return enabled_;
}

void TSQRCodeFilter::setEnabled(bool enabled)
{
    if (enabled_.exchange(enabled) != enabled)
        emit enabledChanged();
}

int TSQRCodeFilter::error() const
{
    return error_;
}

void TSQRCodeFilter::setError(int error)
{
    if (error_.exchange(error) != error)
        emit errorChanged();
}

void TSQRCodeFilter::selectVideoSink(QVideoSink* sink)
{
    disconnect(sinkConnection_);
    sink_ = sink;
    if (sink != nullptr)
        sinkConnection_ = connect(sink, &QVideoSink::videoFrameChanged, this, &TSQRCodeFilter::onVideoFrameChanged);
}

void TSQRCodeFilter::setPictureHook(PictureHook hook)
{
    std::lock_guard<std::mutex> lock(frameMutex_);
    pictureHook_ = std::move(hook);
}

bool TSQRCodeFilter::frameInFlight() const
{
    std::lock_guard<std::mutex> lock(frameMutex_);
    return pending_;
}

void TSQRCodeFilter::onVideoFrameChanged(const QVideoFrame& frame)
{
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (pending_ || stop_)
            return;
        pending_ = true;
    }
    // From here until the hand-over the task does not read the frame fields.
    QVideoFrame mapped = frame;
    const bool mapHere = !mapped.isMapped();
    if (mapHere && !mapped.map(QVideoFrame::ReadOnly)) {
        std::lock_guard<std::mutex> lock(frameMutex_);
        pending_ = false;
        return;
    }
    const qsizetype bytes = mapped.mappedBytes(0);
    if (bytes <= 0 || mapped.bits(0) == nullptr) {
        if (mapHere)
            mapped.unmap();
        std::lock_guard<std::mutex> lock(frameMutex_);
        pending_ = false;
        return;
    }
    if (frameBytes_.size() != bytes)
        frameBytes_.resize(bytes);
    std::memcpy(frameBytes_.data(), mapped.bits(0), size_t(bytes));
    frameBytesPerLine_ = mapped.bytesPerLine(0);
    if (mapHere)
        mapped.unmap();
    frameWidth_ = frame.width();
    frameHeight_ = frame.height();
    frameFormat_ = frame.pixelFormat();
    frameBottomToTop_ = frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop;

    std::lock_guard<std::mutex> lock(frameMutex_);
    handedOver_ = true;
    frameReady_.notify_one();
}

void TSQRCodeFilter::ProcessQR()
{
    for (;;) {
        FrameView frame{};
        QVideoFrameFormat::PixelFormat format;
        {
            std::unique_lock<std::mutex> lock(frameMutex_);
            // Waits only while nothing is handed over: a frame handed over
            // before the wait is taken at once.
            frameReady_.wait(lock, [this] { return handedOver_ || stop_; });
            if (stop_)
                return;
            handedOver_ = false;
            frame = FrameView{reinterpret_cast<const uchar*>(frameBytes_.constData()), frameBytes_.size(),
                              frameWidth_, frameHeight_, frameBytesPerLine_, frameBottomToTop_};
            format = frameFormat_;
        }
        // The frame fields stay as they are while the frame is pending.
        if (enabled_) {
            luminance_ = frameToLuminance(frame, format);
            if (!luminance_.isEmpty())
                decodeAll(luminance_, frame.width, frame.height);
        }
        std::lock_guard<std::mutex> lock(frameMutex_);
        pending_ = false;
    }
}

QByteArray TSQRCodeFilter::frameToLuminance(const FrameView& frame, QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_XRGB8888:
        return rgbToY8(frame, 0, 1, 2, 3, false);
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRX8888:
        return rgbToY8(frame, 3, 2, 1, 0, false);
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
        return rgbToY8(frame, 0, 1, 2, 3, true);
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
        return rgbToY8(frame, 3, 2, 1, 0, true);
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
        return NV12ToY8(frame);
    default:
        break;
    }
    const QImage::Format imageFormat = QVideoFrameFormat::imageFormatFromPixelFormat(format);
    if (imageFormat == QImage::Format_Invalid) {
        setError(int(format) + 1);
        return {};
    }
    setError(0);
    const qint64 rowBytes = (qint64(frame.width) * QImage::toPixelFormat(imageFormat).bitsPerPixel() + 7) / 8;
    if (frame.width <= 0 || !holdsRows(frame.size, frame.height, frame.bytesPerLine, rowBytes))
        return {};
    const QImage image(frame.data, frame.width, frame.height, frame.bytesPerLine, imageFormat);
    if (image.isNull())
        return {};
    return imageToData(image, frame.width, frame.height, frame.bottomToTop);
}

QByteArray TSQRCodeFilter::rgbToY8(const FrameView& frame, int alpha, int red, int green, int blue, bool unpremultiply)
{
    const int pixelBytes = alpha >= 0 ? 4 : 3;
    unpremultiply = unpremultiply && alpha >= 0;
    if (frame.width <= 0 || !holdsRows(frame.size, frame.height, frame.bytesPerLine, qint64(frame.width) * pixelBytes))
        return {};
    QByteArray picture(qsizetype(frame.width) * frame.height, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(picture.data());
    for (int y = 0; y < frame.height; ++y) {
        const int sourceRow = frame.bottomToTop ? frame.height - 1 - y : y;
        const uchar* pixel = frame.data + qsizetype(sourceRow) * frame.bytesPerLine;
        for (int x = 0; x < frame.width; ++x, pixel += pixelBytes) {
            int r = pixel[red];
            int g = pixel[green];
            int b = pixel[blue];
            if (unpremultiply) {
                const int a = pixel[alpha];
                if (a == 0) {
                    // Nothing shows through a fully transparent pixel: it
                    // reads as the dark ground behind it (and the division
                    // by its alpha would be by zero).
                    r = g = b = 0;
                } else {
                    // A colour above its alpha is no valid premultiplied
                    // pixel; it reads as full intensity.
                    r = std::min(255, r * 255 / a);
                    g = std::min(255, g * 255 / a);
                    b = std::min(255, b * 255 / a);
                }
            }
            *out++ = luminance(r, g, b);
        }
    }
    return picture;
}

QByteArray TSQRCodeFilter::NV12ToY8(const FrameView& frame)
{
    if (frame.width <= 0 || !holdsRows(frame.size, frame.height, frame.bytesPerLine, frame.width))
        return {};
    QByteArray picture(qsizetype(frame.width) * frame.height, Qt::Uninitialized);
    for (int y = 0; y < frame.height; ++y) {
        const int sourceRow = frame.bottomToTop ? frame.height - 1 - y : y;
        std::memcpy(picture.data() + qsizetype(y) * frame.width, frame.data + qsizetype(sourceRow) * frame.bytesPerLine,
                    size_t(frame.width));
    }
    return picture;
}

QByteArray TSQRCodeFilter::imageToData(const QImage& image, int width, int height, bool flip)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    if (gray.isNull() || width <= 0 || height <= 0 || width > gray.width() || height > gray.height())
        return {};
    QByteArray picture(qsizetype(width) * height, Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        const int sourceRow = flip ? height - 1 - y : y;
        std::memcpy(picture.data() + qsizetype(y) * width, gray.constScanLine(sourceRow), size_t(width));
    }
    return picture;
}

bool TSQRCodeFilter::decodeAll(const QByteArray& picture, int width, int height)
{
    PictureHook hook;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        hook = pictureHook_;
    }
    if (hook)
        hook(picture, width, height);

    QList<QByteArray> codes;
    {
        std::lock_guard<std::mutex> lock(decodeMutex_);
        codes = decodeZbar(picture, width, height);
        for (const QByteArray& code : decodeZXing(picture, width, height)) {
            if (!codes.contains(code))
                codes.append(code);
        }
    }
    // Emitted outside the lock: a receiver called directly may decode again.
    for (const QByteArray& code : std::as_const(codes))
        emit codeDetected(code);
    return !codes.isEmpty();
}

QList<QByteArray> TSQRCodeFilter::decodeZbar(const QByteArray& picture, int width, int height)
{
    QList<QByteArray> codes;
    if (width <= 0 || height <= 0 || picture.size() < qsizetype(width) * height)
        return codes;
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(width), unsigned(height));
    zbar_image_set_data(image, picture.constData(), static_cast<unsigned long>(width) * unsigned(height), nullptr);
    if (zbar_scan_image(scanner_, image) > 0) {
        for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image); symbol != nullptr;
             symbol = zbar_symbol_next(symbol))
            codes.append(QByteArray(zbar_symbol_get_data(symbol), qsizetype(zbar_symbol_get_data_length(symbol))));
    }
    zbar_image_destroy(image);
    return codes;
}

QList<QByteArray> TSQRCodeFilter::decodeZXing(const QByteArray& picture, int width, int height)
{
    QList<QByteArray> codes;
    if (width <= 0 || height <= 0 || picture.size() < qsizetype(width) * height)
        return codes;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const auto read = [&](const QByteArray& luminance) {
        const ZXing::ImageView view(reinterpret_cast<const uint8_t*>(luminance.constData()), width, height,
                                    ZXing::ImageFormat::Lum, width, 1);
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
            if (!result.isValid())
                continue;
            const ZXing::ByteArray& bytes = result.bytes();
            codes.append(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        }
    };
    try {
        read(picture);
        // This zxing-cpp has no inverted reading of its own: a light symbol
        // on a dark ground (a screen in dark mode, white on transparent) is
        // read from the negative picture.
        if (codes.isEmpty()) {
            QByteArray negative(picture.size(), Qt::Uninitialized);
            std::transform(picture.cbegin(), picture.cend(), negative.begin(),
                           [](char value) { return char(255 - uchar(value)); });
            read(negative);
        }
    } catch (...) {
        // What was read before the failure stands.
    }
    return codes;
}

bool TSQRCodeFilter::decodeImageFile(const QString& path)
{
    QString local = QQmlFile::urlToLocalFileOrQrc(path);
    // A plain file name is no URL; QQmlFile only knows URLs.
    if (local.isEmpty() && QUrl(path).scheme().isEmpty())
        local = path;
    if (local.isEmpty())
        return false;
    const QImage image(local);
    if (image.isNull())
        return false;
    return decodeAll(imageToData(image, image.width(), image.height(), false), image.width(), image.height());
}

bool TSQRCodeFilter::addImageFromPath(QString path)
{
    return decodeImageFile(path);
}

void TSQRCodeFilter::addImagesFromPath(QVariantList paths)
{
    std::shared_ptr<ImageWorkers> workers = imageWorkers_;
    {
        std::lock_guard<std::mutex> lock(workers->mutex);
        if (workers->stopping)
            return;
        ++workers->running;
    }
    startWorker(QStringLiteral("QR images"), TSLib::workerOwner(), {}, [this, workers, paths](ObjThread*) {
        const int total = int(paths.size());
        for (int i = 0; i < total; ++i) {
            {
                std::lock_guard<std::mutex> lock(workers->mutex);
                if (workers->stopping)
                    break;
            }
            const bool found = decodeImageFile(paths.at(i).toString());
            emit imagesAdded(i, total, found);
        }
        std::lock_guard<std::mutex> lock(workers->mutex);
        --workers->running;
        workers->ended.notify_all();
    });
}

QCameraFormat TSQRCodeFilter::optimalFormat(QCameraDevice device, double preferredWidth)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    QList<int> widths;
    widths.reserve(formats.size());
    for (const QCameraFormat& format : formats)
        widths.append(format.resolution().width());
    const int index = optimalFormatIndex(widths, preferredWidth);
    return index >= 0 ? formats.at(index) : QCameraFormat();
}

int TSQRCodeFilter::optimalFormatIndex(const QList<int>& widths, double preferredWidth)
{
    // Small frames hold too few pixels a module for a dense backup part.
    constexpr qint64 kLeastWidth = 1440;
    const double bounded = std::isnan(preferredWidth) ? 0.0 : std::clamp(preferredWidth, 0.0, double(INT_MAX));
    const qint64 target = std::max(qint64(bounded), kLeastWidth);
    qint64 nearest = 100000;
    int index = -1;
    for (int i = 0; i < widths.size(); ++i) {
        const qint64 distance = std::llabs(qint64(widths.at(i)) - target);
        if (distance < nearest) {
            nearest = distance;
            index = i;
        }
    }
    return index;
}
