#include "picker/WaylandScreenCopy.h"

#include "picker/Log.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <QElapsedTimer>

#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

constexpr int kTimeoutMs = 2000;
// wl_output 4 names its output.
constexpr uint32_t kOutputVersion = 4;
constexpr uint32_t kScreenCopyVersion = 3;
// wl_shm formats, as DRM fourcc codes apart from the first two.
constexpr uint32_t kArgb8888 = 0;
constexpr uint32_t kXrgb8888 = 1;
constexpr uint32_t kAbgr8888 = 0x34324241;
constexpr uint32_t kXbgr8888 = 0x34324258;

struct Output {
    wl_output* output = nullptr;
    QString name;
    QPoint position;
};

struct Frame {
    wl_shm* shm = nullptr;
    zwlr_screencopy_frame_v1* frame = nullptr;
    uint32_t format = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t stride = 0;
    bool shmOffered = false;
    bool copyAsked = false;
    bool yInverted = false;
    bool ready = false;
    bool failed = false;
    wl_buffer* buffer = nullptr;
    void* pixels = MAP_FAILED;
    size_t size = 0;
};

struct Connection {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_shm* shm = nullptr;
    zwlr_screencopy_manager_v1* manager = nullptr;
    uint32_t managerVersion = 0;
    std::vector<std::unique_ptr<Output>> outputs;
    std::vector<std::unique_ptr<Frame>> frames;

    ~Connection();
};

Connection::~Connection()
{
    for (const auto& frame : frames) {
        if (frame->buffer)
            wl_buffer_destroy(frame->buffer);
        if (frame->pixels != MAP_FAILED)
            munmap(frame->pixels, frame->size);
        if (frame->frame)
            zwlr_screencopy_frame_v1_destroy(frame->frame);
    }
    for (const auto& output : outputs)
        wl_output_destroy(output->output);
    if (manager)
        zwlr_screencopy_manager_v1_destroy(manager);
    if (shm)
        wl_shm_destroy(shm);
    if (registry)
        wl_registry_destroy(registry);
    if (display)
        wl_display_disconnect(display);
}

// ---- the outputs ----

void onOutputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*, const char*,
                      int32_t)
{
    static_cast<Output*>(data)->position = QPoint(x, y);
}
void onOutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void onOutputDone(void*, wl_output*) {}
void onOutputScale(void*, wl_output*, int32_t) {}
void onOutputName(void* data, wl_output*, const char* name)
{
    static_cast<Output*>(data)->name = QString::fromUtf8(name);
}
void onOutputDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {onOutputGeometry, onOutputMode, onOutputDone,
                                            onOutputScale,    onOutputName, onOutputDescription};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* connection = static_cast<Connection*>(data);
    if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        connection->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0) {
        connection->managerVersion = std::min(version, kScreenCopyVersion);
        connection->manager = static_cast<zwlr_screencopy_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, connection->managerVersion));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto output = std::make_unique<Output>();
        output->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kOutputVersion)));
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        connection->outputs.push_back(std::move(output));
    }
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

// ---- the frames ----

bool isKnownFormat(uint32_t format)
{
    return format == kArgb8888 || format == kXrgb8888 || format == kAbgr8888 || format == kXbgr8888;
}

// A shared-memory buffer of the size and format the compositor asked for.
bool makeBuffer(wl_shm* shm, Frame& frame)
{
    frame.size = size_t(frame.stride) * frame.height;
    const int fd = memfd_create("huemix-screencopy", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    if (ftruncate(fd, off_t(frame.size)) != 0) {
        close(fd);
        return false;
    }
    frame.pixels = mmap(nullptr, frame.size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (frame.pixels == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(frame.size));
    frame.buffer = wl_shm_pool_create_buffer(pool, 0, int32_t(frame.width), int32_t(frame.height),
                                             int32_t(frame.stride), frame.format);
    wl_shm_pool_destroy(pool);
    close(fd);
    return true;
}

// Version 3 lists every buffer type and then says done; before it, the shm
// buffer's event was the only one.
void askCopy(Frame& frame)
{
    if (frame.copyAsked || frame.failed)
        return;
    frame.copyAsked = true;
    if (!frame.shmOffered || !isKnownFormat(frame.format) || !makeBuffer(frame.shm, frame)) {
        qCWarning(lcPicker) << "screen copy: no buffer to copy into, format" << Qt::hex << frame.format;
        frame.failed = true;
        return;
    }
    zwlr_screencopy_frame_v1_copy(frame.frame, frame.buffer);
}

void onBuffer(void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width, uint32_t height, uint32_t stride)
{
    auto* frame = static_cast<Frame*>(data);
    // The first format we can read, of those offered.
    if (frame->shmOffered && isKnownFormat(frame->format))
        return;
    frame->shmOffered = true;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    frame->stride = stride;
}

void onFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags)
{
    static_cast<Frame*>(data)->yInverted = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
}

void onReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t)
{
    static_cast<Frame*>(data)->ready = true;
}

void onFailed(void* data, zwlr_screencopy_frame_v1*) { static_cast<Frame*>(data)->failed = true; }
void onDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void onDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}
void onBufferDone(void* data, zwlr_screencopy_frame_v1*) { askCopy(*static_cast<Frame*>(data)); }

const zwlr_screencopy_frame_v1_listener kFrameListener = {onBuffer, onFlags,  onReady,     onFailed,
                                                          onDamage, onDmabuf, onBufferDone};

// Dispatches the compositor's events until done() holds, for a bounded time.
template <typename Done> bool dispatchUntil(wl_display* display, Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                return false;
            if (done())
                return true;
        }
        wl_display_flush(display);
        const int left = kTimeoutMs - int(waited.elapsed());
        pollfd fd = {wl_display_get_fd(display), POLLIN, 0};
        if (left <= 0 || poll(&fd, 1, left) <= 0) {
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return true;
}

QImage imageOf(const Frame& frame)
{
    const bool bgr = frame.format == kAbgr8888 || frame.format == kXbgr8888;
    const QImage shared(static_cast<const uchar*>(frame.pixels), int(frame.width), int(frame.height), int(frame.stride),
                        bgr ? QImage::Format_RGBX8888 : QImage::Format_RGB32);
    QImage image = shared.convertToFormat(QImage::Format_RGB32);
    if (image.constBits() == shared.constBits())
        image = shared.copy();
    return frame.yInverted ? image.mirrored(false, true) : image;
}

} // namespace

CapturedScreens captureWithScreenCopy()
{
    Connection connection;
    connection.display = wl_display_connect(nullptr);
    if (!connection.display) {
        qCWarning(lcPicker) << "screen copy: no Wayland compositor to connect to";
        return {};
    }
    connection.registry = wl_display_get_registry(connection.display);
    wl_registry_add_listener(connection.registry, &kRegistryListener, &connection);
    // The globals, then the outputs' names and places.
    if (wl_display_roundtrip(connection.display) < 0 || wl_display_roundtrip(connection.display) < 0)
        return {};
    if (!connection.manager || !connection.shm || connection.outputs.empty()) {
        qCInfo(lcPicker) << "screen copy: the compositor offers no zwlr_screencopy_manager_v1";
        return {};
    }
    for (const auto& output : connection.outputs) {
        auto frame = std::make_unique<Frame>();
        frame->shm = connection.shm;
        frame->frame = zwlr_screencopy_manager_v1_capture_output(connection.manager, 0, output->output);
        zwlr_screencopy_frame_v1_add_listener(frame->frame, &kFrameListener, frame.get());
        connection.frames.push_back(std::move(frame));
    }
    if (connection.managerVersion < 3) {
        if (wl_display_roundtrip(connection.display) < 0)
            return {};
        for (const auto& frame : connection.frames)
            askCopy(*frame);
    }
    const auto allDone = [&connection] {
        for (const auto& frame : connection.frames) {
            if (!frame->ready && !frame->failed)
                return false;
        }
        return true;
    };
    if (!dispatchUntil(connection.display, allDone)) {
        qCWarning(lcPicker) << "screen copy: the compositor did not answer in time";
        return {};
    }
    CapturedScreens screens;
    for (size_t i = 0; i < connection.frames.size(); ++i) {
        const Frame& frame = *connection.frames[i];
        if (frame.failed) {
            qCWarning(lcPicker) << "screen copy: the compositor could not copy output" << connection.outputs[i]->name;
            return {};
        }
        screens.append({connection.outputs[i]->name, connection.outputs[i]->position, imageOf(frame)});
    }
    return screens;
}
