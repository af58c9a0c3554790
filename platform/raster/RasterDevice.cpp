#include "platform/raster/RasterDevice.h"

#include "platform/raster/RasterTexture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace tw {

using namespace raster;

namespace {

constexpr int32_t MaxBands = 8;

// A WebAssembly build without threads (the browser's) has no second thread to start: there
// the calling thread draws every band, one after another, and the picture is the same.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool CanStartThreads = false;
#else
constexpr bool CanStartThreads = true;
#endif

// The commands of a scene kept for drawing in bands; texture commands index `Textures`.
struct TCommandQueue {
    TFrameRecording Commands;
    std::vector<const TRasterTexture*> Textures;

    bool Empty() const { return Commands.Commands.empty(); }
    void Reset(TBlendFactor source, TBlendFactor dest, const TRasterTexture* texture) {
        Commands.Commands.clear();
        Commands.Vertices.clear();
        Textures.clear();
        Commands.AddBlend(source, dest);
        AddTexture(texture);
    }
    void AddTexture(const TRasterTexture* texture) {
        if (!texture) return Commands.AddTexture(-1);
        const auto known = std::find(Textures.begin(), Textures.end(), texture);
        if (known == Textures.end()) Textures.push_back(texture);
        Commands.AddTexture(
            static_cast<int32_t>(std::find(Textures.begin(), Textures.end(), texture) - Textures.begin()));
    }
    void DrawInto(TBandRasterizer& band) const {
        PlayCommands(Commands, band, [this](int32_t index) { return Textures[index]; });
    }
};

} // namespace

// The bands of the frame, the threads that draw all but the top one, and the commands kept for
// them. Band 0 also draws every command given outside a scene, over the whole frame.
class TRasterDevice::TBandWorkers {
public:
    TBandWorkers(uint32_t* frame, int32_t width, int32_t height, int32_t bands) : height_(height) {
        for (int32_t i = 0; i < bands; ++i)
            bands_.push_back(std::make_unique<TBandRasterizer>(frame, width, height));
        for (int32_t i = 0; i <= bands; ++i)
            edges_.push_back(height * i / bands);
        seconds_.resize(bands);
        open_ = std::make_unique<std::atomic<uint64_t>[]>(bands);
        for (int32_t i = 1; i < bands && CanStartThreads; ++i)
            threads_.emplace_back([this, i] { Work(i); });
    }

    ~TBandWorkers() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        start_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    int32_t Count() const { return static_cast<int32_t>(bands_.size()); }
    TBandRasterizer& Whole() { return *bands_[0]; }
    TCommandQueue& Queue() { return queue_; }

    void SetPlainShading(bool on) {
        for (auto& band : bands_)
            band->SetPlainShading(on);
    }
    void SetState(TBlendFactor source, TBlendFactor dest, const TRasterTexture* texture) {
        for (auto& band : bands_) {
            band->SetBlendFactors(source, dest);
            band->SetTexture(texture);
        }
    }
    uint64_t ShadedPixels() const {
        uint64_t sum = 0;
        for (const auto& band : bands_)
            sum += band->ShadedPixels();
        return sum;
    }

    // Draws the kept commands, each band on its own thread, and waits for all of them. A band
    // whose thread has not started on it by the time the calling thread is done with its own
    // is drawn by the calling thread too, so a busy machine never leaves the frame waiting
    // for a thread that cannot run.
    void DrawQueue() {
        uint64_t generation = 0;
        {
            std::lock_guard lock(mutex_);
            generation = ++generation_;
            for (int32_t i = 0; i < Count(); ++i) {
                bands_[i]->SetRows(edges_[i], edges_[i + 1]);
                open_[i] = generation;
            }
            pending_ = Count();
        }
        start_.notify_all();
        for (int32_t i = 0; i < Count(); ++i)
            TryBand(i, generation);
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return pending_ == 0; });
        }
        Balance();
        bands_[0]->SetRows(0, height_);
    }

private:
    // Draws band `index` of this generation unless another thread has taken it.
    void TryBand(int32_t index, uint64_t generation) {
        uint64_t expected = generation;
        if (!open_[index].compare_exchange_strong(expected, 0)) return;
        const auto started = std::chrono::steady_clock::now();
        queue_.DrawInto(*bands_[index]);
        seconds_[index] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        bool last = false;
        {
            std::lock_guard lock(mutex_);
            last = --pending_ == 0;
        }
        if (last) done_.notify_one();
    }

    void Work(int32_t index) {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                start_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_) return;
                seen = generation_;
            }
            TryBand(index, seen);
        }
    }

    // Moves each edge between two bands a little towards the slower one, so that the bands
    // come to take about the same time; where the edges lie changes no pixel.
    void Balance() {
        const int32_t step = std::max(height_ / 64, 1);
        for (size_t i = 1; i + 1 < edges_.size(); ++i) {
            const double above = seconds_[i - 1];
            const double below = seconds_[i];
            if (above > below * 1.1)
                edges_[i] = std::max(edges_[i] - step, edges_[i - 1] + 1);
            else if (below > above * 1.1)
                edges_[i] = std::min(edges_[i] + step, edges_[i + 1] - 1);
        }
    }

    int32_t height_;
    std::vector<std::unique_ptr<TBandRasterizer>> bands_;
    std::vector<int32_t> edges_;
    std::vector<double> seconds_;
    std::unique_ptr<std::atomic<uint64_t>[]> open_; // the generation a band waits to be drawn in, or 0
    TCommandQueue queue_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    uint64_t generation_ = 0;
    int32_t pending_ = 0;
    bool quit_ = false;
};

TRasterDevice::TRasterDevice(int32_t width, int32_t height, IFramePresenter* presenter)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), presenter_(presenter),
      frame_(static_cast<size_t>(width_) * height_, 0xFF000000),
      textureGoes_(std::make_shared<std::function<void(const TRasterTexture&)>>(
          [this](const TRasterTexture& texture) { TextureGoes(texture); })) {
    SetBands(DefaultBands());
}

TRasterDevice::~TRasterDevice() {
    textureGoes_.reset(); // textures that outlive the device no longer call it
}

int32_t TRasterDevice::DefaultBands() {
    if (const char* bands = std::getenv("TARNWING_RASTER_BANDS"))
        return std::clamp(std::atoi(bands), 1, MaxBands);
    return 1;
}

void TRasterDevice::SetBands(int32_t bands) {
    bands = std::clamp(bands, 1, MaxBands);
    if (workers_ && workers_->Count() == bands) return;
    uint64_t shaded = 0;
    if (workers_) {
        Flush();
        shaded = workers_->ShadedPixels();
    }
    workers_ = std::make_unique<TBandWorkers>(frame_.data(), width_, height_, bands);
    workers_->SetState(source_, dest_, texture_);
    workers_->SetPlainShading(plainShading_);
    shadedBefore_ += shaded;
    if (Deferring()) workers_->Queue().Reset(source_, dest_, texture_);
}

int32_t TRasterDevice::Bands() const {
    return workers_->Count();
}

void TRasterDevice::SetPlainShading(bool on) {
    Flush();
    plainShading_ = on;
    workers_->SetPlainShading(on);
}

uint64_t TRasterDevice::ShadedPixels() const {
    Flush();
    return shadedBefore_ + workers_->ShadedPixels();
}

bool TRasterDevice::Deferring() const {
    return inScene_ && workers_->Count() > 1;
}

void TRasterDevice::BeginScene() {
    Flush();
    inScene_ = true;
    if (Deferring()) workers_->Queue().Reset(source_, dest_, texture_);
}

void TRasterDevice::EndScene() {
    Flush();
    inScene_ = false;
}

void TRasterDevice::Flush() const {
    if (!Deferring()) return;
    TCommandQueue& queue = workers_->Queue();
    if (queue.Commands.Commands.size() <= 2) return; // only the state the scene began with
    workers_->DrawQueue();
    queue.Reset(source_, dest_, texture_);
}

void TRasterDevice::TextureGoes(const TRasterTexture& texture) {
    Flush();
    if (texture_ != &texture) return;
    texture_ = nullptr;
    textureAsSet_ = nullptr;
    workers_->SetState(source_, dest_, nullptr);
    if (Deferring()) workers_->Queue().Reset(source_, dest_, nullptr);
}

void TRasterDevice::Present() {
    if (presenter_) presenter_->Present(Frame(), width_, height_);
}

TLockedBits TRasterDevice::Frame() const {
    Flush();
    return {width_ * 4, reinterpret_cast<const uint8_t*>(frame_.data())};
}

const std::vector<uint32_t>& TRasterDevice::Pixels() const {
    Flush();
    return frame_;
}

void TRasterDevice::Clear(const TDeviceRect& rect, uint32_t argb) {
    if (recorder_) recorder_->Clear(rect, argb);
    if (Deferring()) {
        workers_->Queue().Commands.AddClear(rect, argb);
    } else {
        workers_->Whole().Clear(rect, argb);
    }
}

void TRasterDevice::SetBlendFactors(TBlendFactor source, TBlendFactor dest) {
    if (recorder_) recorder_->SetBlendFactors(source, dest);
    source_ = source;
    dest_ = dest;
    if (Deferring()) {
        workers_->Queue().Commands.AddBlend(source, dest);
    } else {
        workers_->Whole().SetBlendFactors(source, dest);
    }
}

void TRasterDevice::SetTexture(IRenderTexture* texture) {
    // Only this device's own textures can be sampled; anything else draws untextured.
    texture_ = dynamic_cast<const TRasterTexture*>(texture);
    textureAsSet_ = texture_ ? texture : nullptr;
    if (recorder_) recorder_->SetTexture(textureAsSet_, texture_ ? texture_->Texels() : nullptr);
    if (Deferring()) {
        workers_->Queue().AddTexture(texture_);
    } else {
        workers_->Whole().SetTexture(texture_);
    }
}

void TRasterDevice::DrawFan(const TVertex* vertices, int32_t count) {
    if (recorder_) recorder_->DrawFan(vertices, count);
    if (!vertices || count < 3) return;
    if (Deferring()) {
        workers_->Queue().Commands.AddFan(vertices, count);
    } else {
        workers_->Whole().DrawFan(vertices, count);
    }
}

std::unique_ptr<IRenderTexture> TRasterDevice::CreateTexture(const TPixelImage& image,
                                                             std::optional<uint32_t> colourKey,
                                                             std::string& whyNot) {
    std::unique_ptr<TRasterTexture> texture = TRasterTexture::Create(image, colourKey, whyNot);
    if (texture) texture->WhenGone(textureGoes_);
    return texture;
}

void TRasterDevice::StartRecording(TTextureNamer namer) {
    recorder_ = std::make_unique<TFrameRecorder>(width_, height_, std::move(namer));
    recorder_->SetBlendFactors(source_, dest_);
    recorder_->SetTexture(textureAsSet_, texture_ ? texture_->Texels() : nullptr);
}

bool TRasterDevice::TakeRecording(TFrameRecording& out) {
    if (!recorder_) return false;
    out = recorder_->Take();
    recorder_.reset();
    return true;
}

std::unique_ptr<IRenderDevice> TRasterRenderSystem::CreateDevice(const TDisplayMode& mode,
                                                                 std::string& whyNot) {
    if (mode.Width < 1 || mode.Height < 1) {
        whyNot = "the picture size " + std::to_string(mode.Width) + " x " + std::to_string(mode.Height) +
                 " is not valid";
        return nullptr;
    }
    return std::make_unique<TRasterDevice>(mode.Width, mode.Height);
}

} // namespace tw
