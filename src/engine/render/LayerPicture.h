#pragma once
#include <cstdint>
#include <vector>

/// The prepared picture of one layer of draws (RenderDevice::BeginLayer / EndLayer): what the draws
/// painted, kept between frames, so a frame copies one large picture where it would compose dozens.
/// Its pixels are premultiplied ARGB like every picture the compositor reads; where nothing was drawn
/// they are clear.
struct LayerPicture {
    std::vector<uint32_t> mPixels;  // mW x mH
    int mW = 0, mH = 0;
    int mX = 0, mY = 0;       // frame position of the top-left pixel, relative to the layer's anchor pixel
    bool mOpaque = false;     // every pixel has alpha 255: the copy needs no blending
    // A rectangle of it (picture pixels, [x0, x1) x [y0, y1)) where every pixel has alpha 255: what lies
    // under it on the frame need not be painted. Empty when there is none worth having.
    int mCoverX0 = 0, mCoverY0 = 0, mCoverX1 = 0, mCoverY1 = 0;
    uint64_t mSignature = 0;  // the draws the picture holds (0: none yet)
    uint64_t mSeen = 0;       // the draws of the last frame that did not match it
    int mPaints = 0;          // how often the picture was painted (tests, benchmarks)
    uint64_t mContent = 0;    // which painting the pixels hold, unique in the run (the frame's unchanged rows)

    void Drop() {
        mPixels.clear();
        mPixels.shrink_to_fit();
        mW = mH = mX = mY = 0;
        mOpaque = false;
        mCoverX0 = mCoverY0 = mCoverX1 = mCoverY1 = 0;
        mSignature = mSeen = 0;
        mContent = 0;
    }
};
