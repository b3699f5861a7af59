#include "engine/render/RenderDevice.h"
#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

#include "engine/render/EmojiAtlas.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/LayerPicture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SoftCompositor.h"
#include "engine/render/TextCache.h"

RenderDevice* RenderDevice::sCurrent = nullptr;
uint64_t RenderDevice::sOpenings = 0;

namespace {
// The cores this process may run on. A frame split over more threads than that only makes the
// threads wait for each other (a benchmark pinned to two cores, a container with a CPU quota).
int UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return int(std::thread::hardware_concurrency());
}
}  // namespace

struct RenderDevice::SoftCommand {
    bool mFill = false;
    SoftImage mImage;
    float mCx = 0, mCy = 0, mW = 0, mH = 0, mDegrees = 0;
    Rgba8 mTint;
    bool mFlipX = false, mFlipY = false, mSmooth = true, mClockwise = true;
    float mRadial = 1;
    SoftClip mClip;
    bool mClipped = false;  // a clip was set (without one, mClip is the whole frame)
    uint64_t mSerial = 0;   // the picture's upload, for layer signatures
    SoftClip mCover{0, 0, 0, 0};  // frame pixels this draw paints opaque (a layer picture), hiding what is under them
};

// A small pool of band painters. Each frame's rows are cut into more bands than there are threads and
// handed out one at a time, so a thread that the system holds back does not hold up the whole frame.
struct RenderDevice::Workers {
    explicit Workers(int extra) {
        for (int i = 0; i < extra; ++i) mThreads.emplace_back([this] { Loop(); });
    }
    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        for (std::thread& t : mThreads) t.join();
    }
    int Threads() const { return int(mThreads.size()) + 1; }
    // Runs job(0) .. job(count - 1) on the pool and the calling thread; returns when all are done.
    void Run(int count, const std::function<void(int)>& job) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mJob = &job;
            mCount = count;
            mNext.store(0);
            mBusy = int(mThreads.size());
            ++mGeneration;
        }
        mWake.notify_all();
        Work(job, count);
        std::unique_lock<std::mutex> lock(mMutex);
        mIdle.wait(lock, [this] { return mBusy == 0; });
        mJob = nullptr;
    }

private:
    void Work(const std::function<void(int)>& job, int count) {
        for (int i = mNext.fetch_add(1); i < count; i = mNext.fetch_add(1)) job(i);
    }
    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job;
            int count;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                mWake.wait(lock, [&] { return mStop || mGeneration != seen; });
                if (mStop) return;
                seen = mGeneration;
                job = mJob;
                count = mCount;
            }
            Work(*job, count);
            std::lock_guard<std::mutex> lock(mMutex);
            if (--mBusy == 0) mIdle.notify_one();
        }
    }
    std::vector<std::thread> mThreads;
    std::mutex mMutex;
    std::condition_variable mWake, mIdle;
    const std::function<void(int)>* mJob = nullptr;
    int mCount = 0, mBusy = 0;
    uint64_t mGeneration = 0;
    bool mStop = false;
    std::atomic<int> mNext{0};
};

RenderDevice::RenderDevice() : mCommands(std::make_unique<std::vector<SoftCommand>>()) {}

RenderDevice::~RenderDevice() { Close(); }

void RenderDevice::Record(const SoftCommand& c) { mCommands->push_back(c); }

void RenderDevice::Flush() {
    if (mSoft && mSurface && !mCommands->empty()) {
        // A whole frame can be compared with the one the surface holds; part of one (a pixel read in
        // the middle of a frame) cannot, and leaves the surface's strips unknown.
        const bool compare = mRepaintChangedOnly && mWholeFrameRecorded;
        if (!compare) mStripSignatures.clear();
        PaintCommands(static_cast<uint32_t*>(mSurface->pixels), mFrameW, mFrameH, mSurface->pitch / 4, *mCommands,
                      compare ? &mStripSignatures : nullptr);
    }
    mWholeFrameRecorded = false;
    mCommands->clear();
    for (SDL_Texture* t : mDeferredDestroy) SDL_DestroyTexture(t);
    mDeferredDestroy.clear();
}

namespace {
int64_t Quantised(double v);
}  // namespace

uint64_t RenderDevice::CommandSignature(const SoftCommand& c, int dx, int dy) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over what decides the draw's pixels
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 1099511628211ull;
    };
    mix(c.mFill);
    mix(reinterpret_cast<uintptr_t>(c.mImage.mPixels));
    mix(uint64_t(c.mImage.mPitch) << 32 | uint32_t(c.mImage.mW));
    mix(uint64_t(c.mImage.mH) << 2 | uint64_t(c.mImage.mPremultiplied) << 1 | uint64_t(c.mImage.mOpaque));
    mix(c.mSerial);
    mix(uint64_t(Quantised(double(c.mCx) - dx)));
    mix(uint64_t(Quantised(double(c.mCy) - dy)));
    mix(uint64_t(Quantised(c.mW)));
    mix(uint64_t(Quantised(c.mH)));
    mix(uint64_t(Quantised(c.mDegrees)));
    mix(uint64_t(Quantised(c.mRadial)));
    mix(uint64_t(c.mTint.r) | uint64_t(c.mTint.g) << 8 | uint64_t(c.mTint.b) << 16 | uint64_t(c.mTint.a) << 24 |
        uint64_t(c.mFlipX) << 32 | uint64_t(c.mFlipY) << 33 | uint64_t(c.mSmooth) << 34 | uint64_t(c.mClockwise) << 35 |
        uint64_t(c.mClipped) << 36);
    if (c.mClipped) {
        mix(uint64_t(uint32_t(c.mClip.x0 - dx)) << 32 | uint32_t(c.mClip.y0 - dy));
        mix(uint64_t(uint32_t(c.mClip.x1 - dx)) << 32 | uint32_t(c.mClip.y1 - dy));
    }
    return h;
}

void RenderDevice::PaintCommands(uint32_t* target, int w, int h, int pitch, const std::vector<SoftCommand>& cmds,
                                 std::vector<uint64_t>* strips) {
    // Each draw is worked out once; the bands then only paint their rows of it.
    struct Prepared {
        int x0, y0, x1, y1;  // the box the command touches
        SoftDraw draw;
    };
    std::vector<Prepared> prepared(cmds.size());
    // Opaque layer pictures, by command: what an earlier command paints under them is never seen.
    struct Cover {
        size_t index;
        SoftClip r;
    };
    std::vector<Cover> covers;
    {
        SoftCompositor comp(target, w, h, pitch);
        for (size_t i = 0; i < cmds.size(); ++i) {
            const SoftCommand& c = cmds[i];
            Prepared& p = prepared[i];
            if (c.mFill) {
                // The rectangle Fill paints, rounded as it rounds.
                auto at = [](float v) { return int(std::lround(std::clamp(v, -1e6f, 1e6f))); };
                const bool ok = std::isfinite(c.mCx) && std::isfinite(c.mCy) && std::isfinite(c.mW) && std::isfinite(c.mH);
                p.x0 = ok ? std::max({c.mClip.x0, 0, at(c.mCx)}) : 0;
                p.x1 = ok ? std::min({c.mClip.x1, w, at(c.mCx + c.mW)}) : 0;
                p.y0 = ok ? std::max({c.mClip.y0, 0, at(c.mCy)}) : 0;
                p.y1 = ok ? std::min({c.mClip.y1, h, at(c.mCy + c.mH)}) : 0;
            } else {
                p.draw = comp.Prepare(c.mImage, c.mCx, c.mCy, c.mW, c.mH, c.mDegrees, c.mTint, c.mFlipX, c.mFlipY, c.mClip, c.mSmooth,
                                      c.mRadial, c.mClockwise);
                p.x0 = p.draw.Empty() ? 0 : p.draw.mX0;
                p.x1 = p.draw.Empty() ? 0 : p.draw.mX1;
                p.y0 = p.draw.Empty() ? 0 : p.draw.mY0;
                p.y1 = p.draw.Empty() ? 0 : p.draw.mY1;
                const SoftClip& k = c.mCover;
                if (k.x0 < k.x1 && k.y0 < k.y1 && !p.draw.Empty()) covers.push_back({i, k});
            }
        }
    }
    if (!mWorkers) {
        // A window shares the machine with everything else the player runs: one helper keeps every
        // frame inside its 1/60 s; more only add hand-over cost to the processor time of a frame.
        const int cap = mHeadless ? 16 : 2;
        mWorkers = std::make_unique<Workers>(std::clamp(UsableCores(), 1, cap) - 1);
    }
    const int threads = mWorkers->Threads();
    int bands = threads == 1 ? 1 : std::max(1, std::min(h / 8, threads * 4));
    // Strips whose draws are those of the frame the target holds keep their pixels. A strip's
    // signature covers, in order, every draw that reaches its rows (clips and covers included in each
    // draw's own numbers), so any change of what lands there, or of the order, repaints it.
    std::vector<std::pair<int, int>> dirty;  // row ranges to paint, when strips are compared
    if (strips) {
        const int count = (h + kStripRows - 1) / kStripRows;
        std::vector<uint64_t> now(size_t(count), 0x9E3779B97F4A7C15ull ^ uint64_t(w) << 32 ^ uint64_t(pitch));
        for (size_t i = 0; i < cmds.size(); ++i) {
            const Prepared& p = prepared[i];
            if (p.y1 <= p.y0 || p.x1 <= p.x0) continue;
            const uint64_t sig = CommandSignature(cmds[i], 0, 0);
            for (int s = std::max(0, p.y0 / kStripRows), e = std::min(count, (p.y1 + kStripRows - 1) / kStripRows); s < e; ++s)
                now[size_t(s)] = (now[size_t(s)] ^ sig) * 1099511628211ull + 0x632BE59BD9B4E019ull;
        }
        const bool known = strips->size() == now.size();
        for (int s = 0; s < count; ++s) {
            if (known && (*strips)[size_t(s)] == now[size_t(s)]) continue;
            const int y0 = s * kStripRows, y1 = std::min(h, y0 + kStripRows);
            if (!dirty.empty() && dirty.back().second == y0 && dirty.back().second - dirty.back().first < h / std::max(1, bands))
                dirty.back().second = y1;  // neighbours join, up to a band's height
            else
                dirty.push_back({y0, y1});
        }
        mStripsFramed += count;
        for (const auto& [y0, y1] : dirty) mStripsPainted += (y1 - y0 + kStripRows - 1) / kStripRows;
        *strips = std::move(now);
        if (dirty.empty()) return;
        bands = int(dirty.size());
    }
    // Whether the covers drawn after command k hide all of its box within rows [y0, y1): side by side
    // they may (two backdrops meeting at a seam hide the frame's clearing together).
    auto hidden = [&](size_t k, int y0, int y1) {
        const Prepared& p = prepared[k];
        y0 = std::max(y0, p.y0), y1 = std::min(y1, p.y1);
        int reach = p.x0;
        for (bool grew = true; grew && reach < p.x1;) {
            grew = false;
            for (const Cover& c : covers)
                if (c.index > k && c.r.y0 <= y0 && c.r.y1 >= y1 && c.r.x0 <= reach && c.r.x1 > reach) {
                    reach = c.r.x1;
                    grew = true;
                }
        }
        return reach >= p.x1;
    };
    auto band = [&](int i) {
        const int y0 = strips ? dirty[size_t(i)].first : h * i / bands;
        const int y1 = strips ? dirty[size_t(i)].second : h * (i + 1) / bands;
        SoftCompositor comp(target, w, h, pitch);
        for (size_t k = 0; k < cmds.size(); ++k) {
            const Prepared& p = prepared[k];
            if (p.y1 <= y0 || p.y0 >= y1 || p.x1 <= p.x0) continue;
            if (!covers.empty() && hidden(k, y0, y1)) continue;
            const SoftCommand& c = cmds[k];
            if (c.mFill) {
                SoftClip clip = c.mClip;
                clip.y0 = std::max(clip.y0, y0);
                clip.y1 = std::min(clip.y1, y1);
                comp.Fill(c.mCx, c.mCy, c.mW, c.mH, c.mTint, clip);
            } else {
                comp.Paint(p.draw, y0, y1);
            }
        }
    };
    mWorkers->Run(bands, band);
}

namespace {
// The box a command can paint, before any clip: a turned picture's bounding box, or the filled rectangle.
void CommandBox(float cx, float cy, float w, float h, float degrees, bool fill, double& x0, double& y0, double& x1, double& y1) {
    if (fill) {
        x0 = cx, y0 = cy, x1 = double(cx) + w, y1 = double(cy) + h;
        return;
    }
    const double rad = double(degrees) * 3.14159265358979 / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const double ex = c * w * 0.5 + s * h * 0.5, ey = s * w * 0.5 + c * h * 0.5;
    x0 = cx - ex, x1 = cx + ex, y0 = cy - ey, y1 = cy + ey;
}

// Positions and sizes in 1/64 pixel: a layer standing still or moving as a whole gives the same
// numbers frame after frame, whatever rounding its parts' positions went through.
int64_t Quantised(double v) { return std::llround(std::clamp(v, -1e12, 1e12) * 64.0); }
}  // namespace

void RenderDevice::BeginLayer(float anchorX, float anchorY) {
    if (!mRenderer || !mSoft || mInLayer) return;
    mInLayer = true;
    mLayerFirst = mCommands->size();
    mOuterClips.swap(mClips);  // clips inside the layer move with it; these stay on the frame
    mClips.clear();
    const float fx = anchorX * mFrameScale, fy = anchorY * mFrameScale;
    mLayerX = int(std::lround(std::clamp(fx, -1e8f, 1e8f)));
    mLayerY = int(std::lround(std::clamp(fy, -1e8f, 1e8f)));
    mShiftX = std::isfinite(fx) ? (float(mLayerX) - fx) / mFrameScale : 0.f;
    mShiftY = std::isfinite(fy) ? (float(mLayerY) - fy) / mFrameScale : 0.f;
}

uint64_t RenderDevice::LayerSignature(size_t first) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the draws, relative to the anchor pixel
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 1099511628211ull;
    };
    mix(uint64_t(Quantised(mFrameScale * 1024.0)));
    const std::vector<SoftCommand>& cmds = *mCommands;
    // Each draw as the changed-row repaint sees it, relative to the anchor pixel.
    for (size_t i = first; i < cmds.size(); ++i) mix(CommandSignature(cmds[i], mLayerX, mLayerY));
    return h == 0 ? 1 : h;
}

bool RenderDevice::PaintLayer(LayerPicture& picture, size_t first) {
    const std::vector<SoftCommand>& cmds = *mCommands;
    // The picture covers what the draws can reach, wherever that is on or off the frame: the layer may
    // be moved into view later.
    double bx0 = 1e18, by0 = 1e18, bx1 = -1e18, by1 = -1e18;
    for (size_t i = first; i < cmds.size(); ++i) {
        const SoftCommand& c = cmds[i];
        double x0, y0, x1, y1;
        CommandBox(c.mCx, c.mCy, c.mW, c.mH, c.mDegrees, c.mFill, x0, y0, x1, y1);
        if (c.mClipped) {
            x0 = std::max(x0, double(c.mClip.x0)), y0 = std::max(y0, double(c.mClip.y0));
            x1 = std::min(x1, double(c.mClip.x1)), y1 = std::min(y1, double(c.mClip.y1));
        }
        if (!(x0 < x1 && y0 < y1)) continue;
        bx0 = std::min(bx0, x0), by0 = std::min(by0, y0), bx1 = std::max(bx1, x1), by1 = std::max(by1, y1);
    }
    picture.mPixels.clear();
    picture.mW = picture.mH = picture.mX = picture.mY = 0;
    picture.mOpaque = false;
    ++picture.mPaints;
    ++mLayerPaints;
    picture.mContent = ++mTextureSerial;
    if (!(bx0 < bx1 && by0 < by1)) return true;  // nothing drawn: an empty picture
    // A picture past four frames' worth of pixels is a layout fault, not a backdrop: drawn as it comes.
    constexpr double kMaxPixels = 4.0 * kWidth * kHeight;
    const double left = std::floor(bx0) - mLayerX, top = std::floor(by0) - mLayerY;
    const double pw = std::ceil(bx1) - mLayerX - left, ph = std::ceil(by1) - mLayerY - top;
    if (!(pw * ph <= kMaxPixels) || pw > 16384 || ph > 16384) return false;
    picture.mX = int(left), picture.mY = int(top), picture.mW = int(pw), picture.mH = int(ph);
    picture.mPixels.assign(size_t(picture.mW) * size_t(picture.mH), 0u);
    // The same draws, moved so the picture's top-left pixel is (0, 0): whole pixels, so every draw
    // lands on the texels it lands on in the frame.
    const int ox = mLayerX + picture.mX, oy = mLayerY + picture.mY;
    std::vector<SoftCommand> moved(cmds.begin() + std::ptrdiff_t(first), cmds.end());
    for (SoftCommand& c : moved) {
        c.mCx -= float(ox), c.mCy -= float(oy);
        if (c.mClipped) c.mClip = {c.mClip.x0 - ox, c.mClip.y0 - oy, c.mClip.x1 - ox, c.mClip.y1 - oy};
        else c.mClip = {0, 0, picture.mW, picture.mH};
    }
    PaintCommands(picture.mPixels.data(), picture.mW, picture.mH, picture.mW, moved);
    picture.mOpaque = std::all_of(picture.mPixels.begin(), picture.mPixels.end(), [](uint32_t p) { return (p >> 24) == 255; });
    FindCover(picture);
    return true;
}

// The opaque rectangle of a picture: the whole of it, or what is left after peeling soft edges off its
// sides (a backdrop's smoothed outline). A picture with clear parts inside has none.
void RenderDevice::FindCover(LayerPicture& picture) {
    const int W = picture.mW, H = picture.mH;
    const uint32_t* px = picture.mPixels.data();
    auto solid = [&](int x, int y) { return (px[size_t(y) * size_t(W) + size_t(x)] >> 24) == 255; };
    int x0 = 0, y0 = 0, x1 = W, y1 = H;
    if (!picture.mOpaque) {
        constexpr int kPeel = 8;  // sides peeled at most this deep
        for (int step = 0; step < 4 * kPeel && x0 < x1 && y0 < y1; ++step) {
            bool peeled = false;
            auto row = [&](int y) { for (int x = x0; x < x1; ++x) if (!solid(x, y)) return false; return true; };
            auto col = [&](int x) { for (int y = y0; y < y1; ++y) if (!solid(x, y)) return false; return true; };
            if (!row(y0)) ++y0, peeled = true;
            if (y0 < y1 && !row(y1 - 1)) --y1, peeled = true;
            if (x0 < x1 && !col(x0)) ++x0, peeled = true;
            if (x0 < x1 && !col(x1 - 1)) --x1, peeled = true;
            if (!peeled) break;
        }
        bool inside = x0 < x1 && y0 < y1 && x0 <= kPeel && y0 <= kPeel && W - x1 <= kPeel && H - y1 <= kPeel;
        for (int y = y0; inside && y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!solid(x, y)) {
                    inside = false;
                    break;
                }
        if (!inside) x0 = y0 = x1 = y1 = 0;
    }
    picture.mCoverX0 = x0, picture.mCoverY0 = y0, picture.mCoverX1 = x1, picture.mCoverY1 = y1;
}

void RenderDevice::EndLayer(LayerPicture& picture) {
    if (!mInLayer) return;
    mInLayer = false;
    mShiftX = mShiftY = 0;
    mClips.swap(mOuterClips);
    mOuterClips.clear();
    std::vector<SoftCommand>& cmds = *mCommands;
    const SoftClip outer = FrameClip();
    const uint64_t signature = LayerSignature(mLayerFirst);
    if (signature != picture.mSignature) {
        if (signature == picture.mSeen && PaintLayer(picture, mLayerFirst)) {
            picture.mSignature = signature;
        } else {
            // Changing, or new: drawn as it comes this frame, cut by the clip around the layer.
            picture.mSeen = signature;
            if (picture.mSignature != 0) picture.Drop(), picture.mSeen = signature;
            for (size_t i = mLayerFirst; i < cmds.size(); ++i) {
                SoftClip& c = cmds[i].mClip;
                c = {std::max(c.x0, outer.x0), std::max(c.y0, outer.y0), std::min(c.x1, outer.x1), std::min(c.y1, outer.y1)};
            }
            return;
        }
    }
    cmds.resize(mLayerFirst);
    if (picture.mW <= 0 || picture.mH <= 0) return;
    SoftCommand c;
    c.mImage.mPixels = picture.mPixels.data();
    c.mSerial = picture.mContent;
    c.mImage.mPitch = picture.mW;
    c.mImage.mW = picture.mW;
    c.mImage.mH = picture.mH;
    c.mImage.mPremultiplied = true;
    c.mImage.mOpaque = picture.mOpaque;
    c.mCx = float(mLayerX + picture.mX) + float(picture.mW) * 0.5f;
    c.mCy = float(mLayerY + picture.mY) + float(picture.mH) * 0.5f;
    c.mW = float(picture.mW);
    c.mH = float(picture.mH);
    c.mSmooth = false;
    c.mClip = outer;
    c.mClipped = !mClips.empty();
    if (picture.mCoverX0 < picture.mCoverX1) {
        const int ox = mLayerX + picture.mX, oy = mLayerY + picture.mY;
        c.mCover = {std::max(outer.x0, ox + picture.mCoverX0), std::max(outer.y0, oy + picture.mCoverY0),
                    std::min(outer.x1, ox + picture.mCoverX1), std::min(outer.y1, oy + picture.mCoverY1)};
    }
    Record(c);
}

namespace {
// True when SDL's renderer runs on the processor: its own software renderer, or OpenGL emulated by
// Mesa (llvmpipe, softpipe, swrast) on a display without a graphics card.
bool DrawsOnTheProcessor(SDL_Renderer* renderer, std::string& name) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    name = info.name ? info.name : "";
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* gl = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!gl) return false;
    const std::string device = reinterpret_cast<const char*>(gl);
    name += " (" + device + ")";
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (device.find(soft) != std::string::npos) return true;
    return false;
}
}  // namespace

bool RenderDevice::Open(bool headless, const std::string& title, int windowW, int windowH, WindowDrawing drawing) {
    Close();
    mHeadless = headless;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (headless && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            mError = std::string("video: ") + SDL_GetError();
            return false;
        }
        mOwnsVideo = true;
    }
    if (headless) {
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        mRenderer = mSurface ? SDL_CreateSoftwareRenderer(mSurface) : nullptr;
        mSoft = true;
        mDrawingName = "compositor";
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        bool soft = drawing == WindowDrawing::Soft;
        if (mWindow && !soft) {
            mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            std::string name;
            const bool onTheProcessor = mRenderer && DrawsOnTheProcessor(mRenderer, name);
            if (!mRenderer || (drawing == WindowDrawing::Auto && onTheProcessor)) {
                // Emulated OpenGL spreads every frame over all cores; our compositor is far cheaper.
                if (mRenderer) SDL_DestroyRenderer(mRenderer);
                mRenderer = nullptr;
                soft = true;
                mDrawingName = "compositor" + (name.empty() ? std::string() : " instead of " + name);
            } else {
                mDrawingName = name;
            }
        } else if (soft) {
            mDrawingName = "compositor";
        }
        if (mWindow && soft) {
            // The window's own framebuffer, not one SDL would present through OpenGL again.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            mSoft = true;
            // A window shows the same screen for long stretches (a pause page, a popup): its frames
            // repaint only the rows that changed.
            mRepaintChangedOnly = true;
            // The software renderer only keeps the textures; its target is never drawn into.
            mRendererSurface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
            mRenderer = mRendererSurface ? SDL_CreateSoftwareRenderer(mRendererSurface) : nullptr;
            if (mRenderer && !FitFrameToWindow()) {
                mError = std::string("window frame: ") + SDL_GetError();
                Close();
                return false;
            }
        } else if (mRenderer) {
            mTarget = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
            if (!mTarget) {
                mError = std::string("frame target: ") + SDL_GetError();
                Close();
                return false;
            }
        }
    }
    if (!mRenderer) {
        mError = std::string("renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    mShapes = std::make_unique<ShapeCache>(*this);
    mEmoji = std::make_unique<EmojiAtlas>(*this);
    mTexts = std::make_unique<TextCache>(*this);
    mPictures = std::make_unique<PictureCache>(*this);
    mOpening = ++sOpenings;
    OpenDevices().push_back({this, mOpening});
    return true;
}

std::vector<std::pair<const RenderDevice*, uint64_t>>& RenderDevice::OpenDevices() {
    static std::vector<std::pair<const RenderDevice*, uint64_t>> open;
    return open;
}

bool RenderDevice::IsOpen(const RenderDevice* device, uint64_t opening) {
    if (!device || opening == 0) return false;
    for (const auto& [d, o] : OpenDevices())
        if (d == device && o == opening) return true;
    return false;
}

bool RenderDevice::SetFullscreen(bool on) {
    if (!mWindow) return false;
    if (Fullscreen() == on) return true;
    // The desktop's mode rather than a mode change: the switch is instant, and the frame is fitted to
    // whatever size the window then has, as after a resize.
    if (SDL_SetWindowFullscreen(mWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        mError = std::string("fullscreen: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool RenderDevice::Fullscreen() const {
    return mWindow && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool RenderDevice::FitFrameToWindow() {
    SDL_Surface* window = SDL_GetWindowSurface(mWindow);
    if (!window) return false;
    const Letterbox box{float(window->w), float(window->h)};
    mFrameX = int(std::lround(box.OffsetX()));
    mFrameY = int(std::lround(box.OffsetY()));
    mShownW = std::max(1, int(std::lround(kWidth * box.Scale())));
    mShownH = std::max(1, int(std::lround(kHeight * box.Scale())));
    // Drawn at the window's size up to the full frame; a larger window is stretched from the full frame
    // (drawing every pixel of a 4K window would cost four times as much for little more detail).
    const int w = std::min(mShownW, int(kWidth)), h = std::min(mShownH, int(kHeight));
    // In the window's own layout when it is one the compositor writes (alpha unused), so the copy
    // into the window is a plain copy or a linear stretch without conversion.
    const uint32_t format = window->format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (mSurface && mSurface->w == w && mSurface->h == h && mSurface->format->format == format) return true;
    if (mSurface) SDL_FreeSurface(mSurface);
    mStripSignatures.clear();  // a new surface holds nothing painted
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!mSurface) return false;
    SDL_SetSurfaceBlendMode(mSurface, SDL_BLENDMODE_NONE);
    mFrameW = w;
    mFrameH = h;
    mFrameScale = float(w) / float(kWidth);
    return true;
}

int RenderDevice::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = mWindow ? SDL_GetWindowDisplayIndex(mWindow) : -1;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void RenderDevice::ToFrame(float& x, float& y, float& w, float& h) const {
    x = (x + mShiftX) * mFrameScale;
    y = (y + mShiftY) * mFrameScale;
    w *= mFrameScale;
    h *= mFrameScale;
}

void RenderDevice::Close() {
    if (sCurrent == this) sCurrent = nullptr;
    std::erase_if(OpenDevices(), [this](const auto& e) { return e.first == this; });
    mOpening = 0;
    mLiveTextures = 0;  // the renderer takes every texture it still holds with it
    mCommands->clear();
    mShapes.reset();
    mEmoji.reset();
    mTexts.reset();
    mPictures.reset();
    for (SDL_Texture* t : mDeferredDestroy) SDL_DestroyTexture(t);
    mDeferredDestroy.clear();
    if (mTarget) SDL_DestroyTexture(mTarget);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mSurface) SDL_FreeSurface(mSurface);
    if (mRendererSurface) SDL_FreeSurface(mRendererSurface);
    mTarget = nullptr;
    mRenderer = nullptr;
    mWindow = nullptr;
    mSurface = nullptr;
    mRendererSurface = nullptr;
    mSoft = false;
    mRepaintChangedOnly = mWholeFrameRecorded = false;
    mStripSignatures.clear();
    mFrameW = kWidth, mFrameH = kHeight, mFrameScale = 1, mFrameX = mFrameY = 0;
    mWorkers.reset();
    if (mOwnsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    mOwnsVideo = false;
}

void RenderDevice::WindowSize(int& w, int& h) const {
    if (mWindow) {
        SDL_GetWindowSize(mWindow, &w, &h);
    } else {
        w = kWidth;
        h = kHeight;
    }
}

void RenderDevice::BeginFrame(Rgba8 clear) {
    if (!mRenderer) return;
    sCurrent = this;
    if (mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
    mClips.clear();
    mInLayer = false;
    mShiftX = mShiftY = 0;
    if (mSoft) {
        Flush();
        if (mWindow) FitFrameToWindow();  // the player may have resized the window
        // Cleared as the first recorded fill, so the bands clear their own rows in parallel.
        SoftCommand c;
        c.mFill = true;
        c.mW = float(mFrameW), c.mH = float(mFrameH), c.mTint = {clear.r, clear.g, clear.b, 255};
        c.mClip = {0, 0, mFrameW, mFrameH};
        Record(c);
        mWholeFrameRecorded = true;
        return;
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(mRenderer);
}

void RenderDevice::EndFrame() {
    if (!mRenderer) return;
    Flush();
    SDL_RenderSetClipRect(mRenderer, nullptr);
    if (mSoft && mWindow) {
        SDL_Surface* window = SDL_GetWindowSurface(mWindow);
        if (window && mSurface) {
            const uint32_t bar = SDL_MapRGB(window->format, 20, 12, 8);
            // The bars beside or above the frame; the frame itself is copied over the rest.
            const SDL_Rect bars[] = {{0, 0, window->w, mFrameY},
                                     {0, mFrameY + mShownH, window->w, window->h - mFrameY - mShownH},
                                     {0, mFrameY, mFrameX, mShownH},
                                     {mFrameX + mShownW, mFrameY, window->w - mFrameX - mShownW, mShownH}};
            for (const SDL_Rect& r : bars)
                if (r.w > 0 && r.h > 0) SDL_FillRect(window, &r, bar);
            SDL_Rect dst{mFrameX, mFrameY, mShownW, mShownH};
            if (mShownW == mFrameW && mShownH == mFrameH) SDL_BlitSurface(mSurface, nullptr, window, &dst);
            else SDL_BlitScaled(mSurface, nullptr, window, &dst);
            SDL_UpdateWindowSurface(mWindow);
        }
    } else if (mTarget) {
        // Letterbox the fixed frame into whatever size the player gave the window.
        SDL_SetRenderTarget(mRenderer, nullptr);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(mRenderer, &ow, &oh);
        SDL_SetRenderDrawColor(mRenderer, 20, 12, 8, 255);
        SDL_RenderClear(mRenderer);
        Letterbox box{float(ow), float(oh)};
        SDL_FRect dst{box.OffsetX(), box.OffsetY(), kWidth * box.Scale(), kHeight * box.Scale()};
        SDL_RenderCopyF(mRenderer, mTarget, nullptr, &dst);
        SDL_RenderPresent(mRenderer);
        SDL_SetRenderTarget(mRenderer, mTarget);
    }
    sCurrent = nullptr;
}

namespace {
// The compositor draws straight into the frame surface, reading the
// pixels of streaming textures (which the software renderer keeps in plain memory).
struct Locked {
    SDL_Texture* mTexture = nullptr;
    SoftImage mImage;
    uint64_t mSerial = 0;
    Locked(const TextureRegion& r, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
        void* px = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(r.mTexture, nullptr, &px, &pitch) != 0) return;
        mTexture = r.mTexture;
        mSerial = uint64_t(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(r.mTexture)));
        const int x0 = r.mX + int(std::lround(u0 * r.mW)), y0 = r.mY + int(std::lround(v0 * r.mH));
        const int x1 = r.mX + int(std::lround(u1 * r.mW)), y1 = r.mY + int(std::lround(v1 * r.mH));
        mImage.mPitch = pitch / 4;
        mImage.mPixels = static_cast<const uint32_t*>(px) + size_t(y0) * size_t(mImage.mPitch) + size_t(x0);
        mImage.mW = std::max(0, x1 - x0);
        mImage.mH = std::max(0, y1 - y0);
        mImage.mPremultiplied = true;  // compositor uploads premultiply
    }
    ~Locked() {
        if (mTexture) SDL_UnlockTexture(mTexture);
    }
};

void Tint(SDL_Texture* t, Rgba8 c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}
}  // namespace

SoftClip RenderDevice::FrameClip() const {
    if (mClips.empty()) return {0, 0, mFrameW, mFrameH};
    const Clip& c = mClips.back();
    if (mFrameScale == 1) return {c.x, c.y, c.x + c.w, c.y + c.h};
    return {int(std::floor(c.x * mFrameScale)), int(std::floor(c.y * mFrameScale)), int(std::ceil((c.x + c.w) * mFrameScale)),
            int(std::ceil((c.y + c.h) * mFrameScale))};
}

void RenderDevice::Draw(const TextureRegion& r, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX) {
    if (!mRenderer || !r || tint.a == 0 || w == 0 || h == 0) return;
    bool flipY = false;
    if (w < 0) { w = -w; flipX = !flipX; }
    if (h < 0) { h = -h; flipY = true; }
    if (mSoft) {
        ToFrame(cx, cy, w, h);
        TextureRegion src = r;
        if (r.mHalfTexture && w <= r.mHalfW + 0.5f && h <= r.mHalfH + 0.5f) {
            // Small enough for the half-size copy. An odd side rounds up, so the copy covers one more
            // texel of the original on its right or bottom: grow the rectangle by that much and move
            // its centre by half of it, turned and mirrored with the picture.
            const float kx = w / float(r.mW), ky = h / float(r.mH);
            float ox = (2 * r.mHalfW - r.mW) * 0.5f * kx, oy = (2 * r.mHalfH - r.mH) * 0.5f * ky;
            if (flipX) ox = -ox;
            if (flipY) oy = -oy;
            const float rad = degrees * 3.14159265f / 180.f, c = std::cos(rad), s = std::sin(rad);
            cx += c * ox - s * oy;
            cy += s * ox + c * oy;
            w = 2 * r.mHalfW * kx;
            h = 2 * r.mHalfH * ky;
            src = {r.mHalfTexture, r.mHalfX, r.mHalfY, r.mHalfW, r.mHalfH};
        }
        Locked l(src);
        SoftCommand c;
        c.mImage = l.mImage;
        c.mSerial = l.mSerial;
        c.mCx = cx, c.mCy = cy, c.mW = w, c.mH = h, c.mDegrees = degrees;
        c.mTint = tint, c.mFlipX = flipX, c.mFlipY = flipY, c.mSmooth = mSmooth;
        c.mClip = FrameClip();
        c.mClipped = !mClips.empty();
        Record(c);
        return;
    }
    SDL_Rect src{r.mX, r.mY, r.mW, r.mH};
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    Tint(r.mTexture, tint);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (std::fabs(degrees) < 0.01f && flip == 0) {
        SDL_RenderCopyF(mRenderer, r.mTexture, &src, &dst);
    } else {
        SDL_RenderCopyExF(mRenderer, r.mTexture, &src, &dst, degrees, nullptr, SDL_RendererFlip(flip));
    }
}

void RenderDevice::DrawPart(const TextureRegion& r, float u0, float v0, float u1, float v1, float x, float y, float w, float h, Rgba8 tint) {
    if (!mRenderer || !r || tint.a == 0 || w <= 0 || h <= 0) return;
    if (mSoft) {
        ToFrame(x, y, w, h);
        Locked l(r, u0, v0, u1, v1);
        SoftCommand c;
        c.mImage = l.mImage;
        c.mSerial = l.mSerial;
        c.mCx = x + w * 0.5f, c.mCy = y + h * 0.5f, c.mW = w, c.mH = h;
        c.mTint = tint, c.mSmooth = mSmooth;
        c.mClip = FrameClip();
        c.mClipped = !mClips.empty();
        Record(c);
        return;
    }
    SDL_Rect src{r.mX + int(std::lround(u0 * r.mW)), r.mY + int(std::lround(v0 * r.mH)),
                 std::max(1, int(std::lround((u1 - u0) * r.mW))), std::max(1, int(std::lround((v1 - v0) * r.mH)))};
    SDL_FRect dst{x, y, w, h};
    Tint(r.mTexture, tint);
    SDL_RenderCopyF(mRenderer, r.mTexture, &src, &dst);
}

void RenderDevice::DrawRadial(const TextureRegion& r, float x, float y, float w, float h, float amount, bool clockwise, Rgba8 tint) {
    if (!mRenderer || !r || tint.a == 0 || w <= 0 || h <= 0 || !(amount > 0)) return;
    if (mSoft) {
        ToFrame(x, y, w, h);
        Locked l(r);
        SoftCommand c;
        c.mImage = l.mImage;
        c.mSerial = l.mSerial;
        c.mCx = x + w * 0.5f, c.mCy = y + h * 0.5f, c.mW = w, c.mH = h;
        c.mTint = tint, c.mSmooth = mSmooth, c.mRadial = std::min(amount, 1.f), c.mClockwise = clockwise;
        c.mClip = FrameClip();
        c.mClipped = !mClips.empty();
        Record(c);
        return;
    }
    std::vector<float> fan = FillGeometry::Radial(amount, clockwise);
    int tw = 0, th = 0;
    SDL_QueryTexture(r.mTexture, nullptr, nullptr, &tw, &th);
    if (tw == 0 || th == 0 || fan.size() < 6) return;
    std::vector<SDL_Vertex> v;
    for (size_t i = 0; i + 1 < fan.size(); i += 2)
        v.push_back({{x + fan[i] * w, y + fan[i + 1] * h}, {tint.r, tint.g, tint.b, tint.a},
                     {(r.mX + fan[i] * r.mW) / tw, (r.mY + fan[i + 1] * r.mH) / th}});
    std::vector<int> idx;
    for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_SetTextureColorMod(r.mTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(r.mTexture, 255);
    SDL_RenderGeometry(mRenderer, r.mTexture, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void RenderDevice::FillRect(float x, float y, float w, float h, Rgba8 c) {
    if (!mRenderer || c.a == 0) return;
    if (mSoft) {
        ToFrame(x, y, w, h);
        SoftCommand f;
        f.mFill = true;
        f.mCx = x, f.mCy = y, f.mW = w, f.mH = h, f.mTint = c;
        f.mClip = FrameClip();
        f.mClipped = !mClips.empty();
        Record(f);
        return;
    }
    SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(mRenderer, &rect);
}

void RenderDevice::PushClip(float x, float y, float w, float h) {
    if (mInLayer) {
        // Moved onto the layer's whole pixels: an edge that lands a hair off a pixel boundary is on it,
        // so the clip is the same wherever the layer stands.
        auto snap = [](float v) { const float r = std::round(v); return std::fabs(v - r) < 1e-3f ? r : v; };
        x = snap(x + mShiftX), y = snap(y + mShiftY), w = snap(w), h = snap(h);
    }
    Clip c{int(std::floor(x)), int(std::floor(y)), int(std::ceil(w)), int(std::ceil(h))};
    if (!mClips.empty()) {
        const Clip& p = mClips.back();
        int x0 = std::max(c.x, p.x), y0 = std::max(c.y, p.y);
        int x1 = std::min(c.x + c.w, p.x + p.w), y1 = std::min(c.y + c.h, p.y + p.h);
        c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    mClips.push_back(c);
    ApplyClip();
}

void RenderDevice::PopClip() {
    if (!mClips.empty()) mClips.pop_back();
    ApplyClip();
}

void RenderDevice::ApplyClip() {
    if (!mRenderer || mSoft) return;
    if (mClips.empty()) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    const Clip& c = mClips.back();
    // An empty SDL clip rectangle means "no clipping", so an empty mask clips to one off-screen pixel.
    SDL_Rect r = c.w > 0 && c.h > 0 ? SDL_Rect{c.x, c.y, c.w, c.h} : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(mRenderer, &r);
}

bool RenderDevice::SaveScreenshot(const std::string& path) {
    if (!mRenderer) {
        mError = "no frame to save";
        return false;
    }
    if (mSoft && mFrameScale == 1 && mSurface->format->format == SDL_PIXELFORMAT_ARGB8888 && mSurface->w == kWidth &&
        mSurface->h == kHeight) {
        // The compositor's own frame is the picture: written from where it lies, without a copy.
        Flush();
        std::string why;
        if (!PngWriter::Write(path, static_cast<const uint32_t*>(mSurface->pixels), kWidth, kHeight, mSurface->pitch / 4,
                              why, true)) {
            mError = "screenshot " + path + ": " + why;
            return false;
        }
        return true;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        mError = SDL_GetError();
        return false;
    }
    bool ok;
    if (mSoft) {
        Flush();
        ok = (mFrameScale == 1 ? SDL_BlitSurface(mSurface, nullptr, shot, nullptr) : SDL_BlitScaled(mSurface, nullptr, shot, nullptr)) == 0;
    } else {
        if (mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
        ok = SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    }
    if (ok) {
        // The frame is opaque; make the file so even if a widget drew with a translucent clear.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        uint32_t* px = static_cast<uint32_t*>(shot->pixels);
        for (int i = 0; i < kWidth * kHeight; ++i) px[i] |= 0xFF000000u;
        std::string why;
        if (!PngWriter::Write(path, px, kWidth, kHeight, shot->pitch / 4, why)) {
            mError = "screenshot " + path + ": " + why;
            SDL_FreeSurface(shot);
            return false;
        }
    }
    if (!ok) mError = std::string("screenshot ") + path + ": " + SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

Rgba8 RenderDevice::ReadPixel(int x, int y) {
    uint32_t p = 0;
    if (!mRenderer || x < 0 || y < 0 || x >= kWidth || y >= kHeight) return {0, 0, 0, 0};
    if (mSoft) {
        Flush();
        const int fx = std::min(mFrameW - 1, int(x * mFrameScale)), fy = std::min(mFrameH - 1, int(y * mFrameScale));
        p = static_cast<const uint32_t*>(mSurface->pixels)[size_t(fy) * size_t(mSurface->pitch / 4) + size_t(fx)];
        return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
    }
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(mRenderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
}

TextureRegion RenderDevice::CreateShapeTexture(const ShapeStyle& style) {
    if (!mRenderer || style.mWidth <= 0 || style.mHeight <= 0) return {};
    if (!mSoft) return CreateTexture(ShapeRaster::Render(style));
    // The rasteriser writes the compositor's texels in place: no picture-sized buffer beside them.
    SDL_Texture* t = NewTexture(style.mWidth, style.mHeight);
    if (!t) return {};
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &texels, &pitch) != 0) {
        DestroyTexture(t);
        return CreateTexture(ShapeRaster::Render(style));
    }
    ShapeRaster::RenderPremultiplied(style, static_cast<uint32_t*>(texels), pitch / 4);
    SDL_UnlockTexture(t);
    return {t, 0, 0, style.mWidth, style.mHeight};
}

TextureRegion RenderDevice::CreateTexture(const PixelBuffer& pixels) {
    if (!mRenderer || pixels.mWidth <= 0 || pixels.mHeight <= 0) return {};
    // Same layout as the frame, so the software blitters take their fast paths instead of converting
    // every pixel of every copy.
    SDL_Texture* t = NewTexture(pixels.mWidth, pixels.mHeight);
    if (!t) return {};
    void* texels = nullptr;
    int pitch = 0;
    if (mSoft && SDL_LockTexture(t, nullptr, &texels, &pitch) == 0) {
        // The software renderer keeps the texture in plain memory: premultiply straight into it. A
        // full-frame backdrop then costs one pass over its pixels instead of three buffers of its size.
        for (int y = 0; y < pixels.mHeight; ++y) {
            const Rgba8* in = pixels.mPixels.data() + size_t(y) * size_t(pixels.mWidth);
            uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(texels) + size_t(y) * size_t(pitch));
            for (int x = 0; x < pixels.mWidth; ++x)
                out[x] = ShapeRaster::Premultiplied(in[x]);
        }
        SDL_UnlockTexture(t);
        return {t, 0, 0, pixels.mWidth, pixels.mHeight};
    }
    std::vector<uint32_t> argb(pixels.mPixels.size());
    for (size_t i = 0; i < argb.size(); ++i) {
        const Rgba8 c = pixels.mPixels[i];
        argb[i] = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    }
    UpdateTexture(t, nullptr, argb.data(), pixels.mWidth * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return {t, 0, 0, pixels.mWidth, pixels.mHeight};
}

SDL_Texture* RenderDevice::NewTexture(int w, int h) {
    if (!mRenderer) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, mSoft ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_SetTextureUserData(t, reinterpret_cast<void*>(uintptr_t(++mTextureSerial)));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++mLiveTextures;
    return t;
}

void RenderDevice::UpdateTexture(SDL_Texture* t, const SDL_Rect* area, const void* pixels, int pitchBytes) {
    if (!t || !pixels) return;
    if (!mSoft) {
        SDL_UpdateTexture(t, area, pixels, pitchBytes);
        return;
    }
    int w = 0, h = 0;
    if (area) {
        w = area->w;
        h = area->h;
    } else {
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    }
    if (w <= 0 || h <= 0) return;
    std::vector<uint32_t> pre(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitchBytes));
        uint32_t* out = pre.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) out[x] = ShapeRaster::Premultiplied(in[x]);
    }
    SDL_UpdateTexture(t, area, pre.data(), w * 4);
    SDL_SetTextureUserData(t, reinterpret_cast<void*>(uintptr_t(++mTextureSerial)));
}

void RenderDevice::DestroyTexture(SDL_Texture* t) {
    if (!t || !mRenderer) return;
    --mLiveTextures;
    if (mSoft && !mCommands->empty()) {
        mDeferredDestroy.push_back(t);  // a recorded draw still reads it
        return;
    }
    SDL_DestroyTexture(t);
}
