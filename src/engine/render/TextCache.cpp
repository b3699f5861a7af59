/*
 * Turns strings into textures and keeps the most recently used ones, so a text drawn again with
 * the same style costs a lookup. On a miss, Get has Render break the text into lines, lay each out
 * as pieces of one font and blend the pieces onto one surface, which is then uploaded. Measure
 * uses the same layout without drawing and keeps its sizes in a separate table. Both first check
 * whether the shared CJK face has changed, since that empties the two tables. Open must succeed
 * before either gives a result.
 */
#include "engine/render/TextCache.h"
#include "engine/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// The size table keeps no record of use: once it holds this many entries it is emptied whole and
// fills again.
constexpr size_t kMaxSizes = 8192;

// Straight-alpha "over" of an ARGB8888 surface onto another: layers of outline and fill from
// different fonts meet on one transparent canvas without dark fringes.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    for (int y = 0; y < src->h; ++y) {
        const int ty = y + dy;
        // Rows and columns that land outside the destination are skipped, so the offsets may be
        // negative or reach past its edge.
        if (ty < 0 || ty >= dst->h) continue;
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            const uint32_t sp = s[x];
            const uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            uint32_t& dp = d[tx];
            const uint32_t da = dp >> 24;
            if (sa == 255 || da == 0) {
                dp = sp;
                continue;
            }
            // The share of the old pixel that still shows. Source alpha 128 over an opaque pixel
            // gives keep 127 and oa 255, so a channel of 200 over 100 becomes (200 * 128 + 100 *
            // 127) / 255 = 150. The division by oa is defined because sa is above zero here.
            const uint32_t keep = da * (255 - sa) / 255;
            const uint32_t oa = sa + keep;
            auto ch = [&](int shift) {
                return ((((sp >> shift) & 255) * sa + ((dp >> shift) & 255) * keep) / oa) & 255;
            };
            dp = oa << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
        }
    }
}

// `in` (ARGB8888) at w x h, each output pixel the alpha-weighted mean of the source pixels it covers:
// an emoji drawn at a fraction of its strike keeps its colours without the sparkle of a point sample.
SDL_Surface* ScaledDown(SDL_Surface* in, int w, int h) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_LockSurface(in);
    const float sx = float(in->w) / float(w), sy = float(in->h) / float(h);
    for (int y = 0; y < h; ++y) {
        auto* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(y) * size_t(out->pitch));
        // Source rows touched by this output row, at least one, so n never ends up zero. From 100
        // rows to 30, row 1 covers 3.33 to 6.67 and reads rows 3 to 6; neighbouring output rows
        // may share a border row.
        const int y0 = std::min(in->h - 1, int(float(y) * sy)), y1 = std::max(y0 + 1, std::min(in->h, int(std::ceil(float(y + 1) * sy))));
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(in->w - 1, int(float(x) * sx)), x1 = std::max(x0 + 1, std::min(in->w, int(std::ceil(float(x + 1) * sx))));
            uint64_t sa = 0, sr = 0, sg = 0, sb = 0, n = 0;
            for (int yy = y0; yy < y1; ++yy) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in->pixels) + size_t(yy) * size_t(in->pitch));
                for (int xx = x0; xx < x1; ++xx, ++n) {
                    const uint32_t p = row[xx], a = p >> 24;
                    sa += a;
                    sr += ((p >> 16) & 255) * a;
                    sg += ((p >> 8) & 255) * a;
                    sb += (p & 255) * a;
                }
            }
            // Alpha is averaged over all n pixels, but colour is divided by the alpha sum, so
            // clear pixels do not darken it. One opaque red pixel among three clear ones gives
            // alpha (255 + 2) / 4 = 64 and red still 255.
            o[x] = sa == 0 ? 0
                           : uint32_t((sa + n / 2) / n) << 24 | uint32_t(sr / sa) << 16 | uint32_t(sg / sa) << 8 | uint32_t(sb / sa);
        }
    }
    SDL_UnlockSurface(in);
    return out;
}
}  // namespace

// Room for at least one entry: with zero, the eviction loop in Get would ask an empty list for its
// last key.
TextCache::TextCache(RenderDevice& device, size_t capacity) : mDevice(device), mCapacity(std::max<size_t>(1, capacity)) {}

TextCache::~TextCache() {
    // Another cache opened later may have become the shared one; in that case its pointer is left
    // alone.
    if (sShared == this) sShared = nullptr;
    Flush();
}

// Destroys every cached texture, so regions handed out by Get before this call must no longer be
// drawn. The device has to be alive still, also when the destructor calls this.
void TextCache::Flush() {
    for (auto& [k, e] : mMap) mDevice.DestroyTexture(e.mRegion.mTexture);
    mMap.clear();
    mLru.clear();
    mSizes.clear();
}

// Runs before every lookup in Get and Measure, because entries made with the old face would show
// other glyphs and widths. Even a Measure call can therefore invalidate regions obtained earlier.
void TextCache::FollowCjkFace() {
    if (sCjkFace == mCjkFace) return;
    mCjkFace = sCjkFace;
    mChain.SetCjkFace(mCjkFace);
    Flush();
}

bool TextCache::EnsureTtf() { return TTF_WasInit() || TTF_Init() == 0; }

bool TextCache::Open(const std::string& fontPath) {
    if (!EnsureTtf() || !mChain.Open(fontPath)) return false;
    // The cache opened last becomes the shared one; a failed open leaves the previous one in
    // place.
    sShared = this;
    return true;
}

size_t TextCache::KeyHash::operator()(const Key& k) const {
    auto c = [](Rgba8 x) { return size_t(x.r) | size_t(x.g) << 8 | size_t(x.b) << 16 | size_t(x.a) << 24; };
    size_t h = std::hash<std::string>()(k.mText);
    // The two colours are shifted by different amounts, otherwise a fill and an outline of the
    // same colour would cancel out in the XOR.
    h ^= (size_t(k.mStyle.mSize) * 0x9e3779b1u) ^ (c(k.mStyle.mColour) << 1) ^ (c(k.mStyle.mOutline) << 7) ^
         (size_t(k.mStyle.mOutlineWidth) << 20) ^ (size_t(k.mStyle.mWrapWidth) << 24);
    return h;
}

// Splits a line into runs in visual order, and each run into pieces that one face can draw, then
// measures them. The pieces end up from left to right, ready for Render to place by adding widths.
TextCache::Line TextCache::LayoutLine(const std::string& text, int size, int direction) {
    Line line;
    for (const TextRun& run : TextRuns::Visual(text, direction)) {
        std::vector<Piece> pieces;
        int current = -1;
        for (const Utf8::Unit& u : Utf8::DecodeWithOffsets(run.mText)) {
            const char32_t cp = u.mCode;
            int face = mChain.FaceFor(cp, run.mScript, current);
            // A character no face offers stays with the face in use, so it does not split the
            // piece; at the start of a run the face for a space stands in.
            if (face < 0) face = current >= 0 ? current : mChain.FaceFor(' ', run.mScript);
            // The empty test matters on its own: if even the space finds no face, face and current
            // are both -1, and there would be no piece to append to.
            if (pieces.empty() || face != current) {
                pieces.push_back({face, run.mScript, run.mRightToLeft, {}, 0, 0, 0});
                current = face;
            }
            // The decoded character, not the bytes: a damaged byte goes to the font as U+FFFD, and the
            // pieces always cover the run whatever its bytes.
            pieces.back().mText += Utf8::Encode(cp);
        }
        // A right-to-left run split between fonts shows its later pieces further left.
        if (run.mRightToLeft) std::reverse(pieces.begin(), pieces.end());
        for (Piece& p : pieces) {
            TTF_Font* f = mChain.Font(p.mFace, size, 0, p.mScript, p.mRtl);
            // A piece whose font cannot be had is dropped and takes no width.
            if (!f) continue;
            int w = 0, h = 0;
            TTF_SizeUTF8(f, p.mText.c_str(), &w, &h);
            p.mW = w;
            p.mAscent = TTF_FontAscent(f);
            p.mDescent = TTF_FontDescent(f);
            if (mChain.FaceAt(p.mFace).mBitmap) {
                // An emoji stands as tall as the game's capitals and sits on the line's baseline.
                TTF_Font* type = mChain.Font(0, size, 0, TextScript::Latin, false);
                // With a text ascent of 30 and an emoji ascent of 120 the scale is 0.25, so a
                // picture 136 wide takes 34 pixels on the line.
                p.mScale = type && p.mAscent > 0 ? float(TTF_FontAscent(type)) / float(p.mAscent) : 1;
                // At least one pixel wide, since ScaledDown divides by this width.
                p.mW = std::max(1, int(std::lround(float(w) * p.mScale)));
                p.mAscent = int(std::lround(float(p.mAscent) * p.mScale));
                p.mDescent = int(std::lround(float(p.mDescent) * p.mScale));
            }
            line.mW += p.mW;
            line.mAscent = std::max(line.mAscent, p.mAscent);
            // Descents are negative below the baseline, so the deepest is the minimum and the line
            // height is ascent minus descent: 30 - (-8) = 38.
            line.mDescent = std::min(line.mDescent, p.mDescent);
            line.mPieces.push_back(std::move(p));
        }
    }
    return line;
}

int TextCache::LineWidth(const std::string& text, int size) {
    int w = 0, h = 0;
    // Going through Measure caches every trial width of the wrapping. The wrap width stays at its
    // default, which must not be positive: Measure would then call WrapLines, which comes back
    // here without end.
    Measure(text, size, w, h);
    return w;
}

std::vector<std::string> TextCache::WrapLines(const std::string& text, int size, int wrapWidth) {
    std::vector<std::string> out;
    size_t start = 0;
    // With <= rather than <, an empty text still yields one empty line, and so does whatever
    // follows a final newline.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrapWidth <= 0) {
            out.push_back(para);
        } else {
            // Greedy: take the longest stretch up to a break opportunity that fits; a word wider than
            // the box stands alone on its line.
            const std::vector<size_t> breaks = TextRuns::BreakOpportunities(para);
            size_t lineStart = 0;
            while (lineStart < para.size()) {
                size_t cut = std::string::npos;
                for (size_t b : breaks) {
                    // Only breaks beyond the line start count, so each cut moves forward and the
                    // loop ends.
                    if (b <= lineStart) continue;
                    std::string piece = para.substr(lineStart, b - lineStart);
                    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
                    // Stopping at the first stretch that is too wide relies on the breaks coming
                    // in ascending order. With breaks at 4 and 8 in "one two three" and room for
                    // "one two", cut ends at 8 and "three" starts the next line.
                    if (LineWidth(piece, size) > wrapWidth) break;
                    cut = b;
                }
                std::string rest = para.substr(lineStart);
                // If all that remains fits, it becomes the last line, whatever cut the loop found.
                if (LineWidth(rest, size) <= wrapWidth) cut = std::string::npos;
                else if (cut == std::string::npos) {
                    // Nothing fits, so the line runs to the next break although it is too wide;
                    // without a further break the whole remainder goes out.
                    for (size_t b : breaks)
                        if (b > lineStart) {
                            cut = b;
                            break;
                        }
                }
                std::string piece = para.substr(lineStart, cut == std::string::npos ? std::string::npos : cut - lineStart);
                while (!piece.empty() && piece.back() == ' ') piece.pop_back();
                out.push_back(piece);
                if (cut == std::string::npos) break;
                lineStart = cut;
            }
            // The loop above never runs for an empty paragraph, so its blank line is added here.
            if (para.empty()) out.push_back({});
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

bool TextCache::Measure(const std::string& text, int size, int& w, int& h, int wrapWidth) {
    w = h = 0;
    if (!IsOpen()) return false;
    FollowCjkFace();
    TextStyle st;
    st.mSize = size;
    st.mWrapWidth = wrapWidth;
    // Colours do not affect the size, so they are cleared and all colours of a text share one
    // entry. The margin Render adds for an outline is not part of the result.
    st.mColour = {};
    st.mOutline = {};
    Key key{text, st};
    auto it = mSizes.find(key);
    if (it != mSizes.end()) {
        w = it->second.first;
        h = it->second.second;
        return true;
    }
    if (wrapWidth > 0) {
        // Direction is judged on the whole text, as in Render, so a wrapped line does not switch
        // direction by its own content.
        const int dir = TextRuns::IsRightToLeft(text) ? 1 : 0;
        for (const std::string& l : WrapLines(text, size, wrapWidth)) {
            Line line = LayoutLine(l, size, dir);
            w = std::max(w, line.mW);
            h += line.mAscent - line.mDescent;
        }
    } else {
        Line line = LayoutLine(text, size);
        w = line.mW;
        h = line.mAscent - line.mDescent;
    }
    // Wrapping has called Measure again through LineWidth and may have grown or emptied this
    // table, so the iterator from the lookup above must not be reused here.
    if (mSizes.size() >= kMaxSizes) mSizes.clear();
    mSizes.emplace(std::move(key), std::make_pair(w, h));
    return true;
}

// The caller owns the returned surface and must free it; null means there was nothing to draw or
// no canvas could be made.
SDL_Surface* TextCache::Render(const std::string& text, const TextStyle& style) {
    const int o = style.mOutline.a > 0 ? std::clamp(style.mOutlineWidth, 0, 32) : 0;
    std::vector<Line> lines;
    int w = 0, h = 0;
    const bool rtl = TextRuns::IsRightToLeft(text);
    for (const std::string& l : WrapLines(text, style.mSize, style.mWrapWidth)) {
        lines.push_back(LayoutLine(l, style.mSize, rtl ? 1 : 0));
        w = std::max(w, lines.back().mW);
        h += lines.back().mAscent - lines.back().mDescent;
    }
    if (w <= 0 || h <= 0) return nullptr;
    // The outline needs its width on both sides: a 100 x 40 text with an outline of 3 gets a 106 x
    // 46 canvas.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w + 2 * o, h + 2 * o, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);
    // Both colours are drawn opaque; the outline's alpha only decides whether there is an outline
    // at all.
    const SDL_Color fill{style.mColour.r, style.mColour.g, style.mColour.b, 255};
    const SDL_Color back{style.mOutline.r, style.mOutline.g, style.mOutline.b, 255};
    // Outlines of all pieces first, then the fills, so a neighbour's outline never covers a letter.
    for (int pass = o > 0 ? 0 : 1; pass < 2; ++pass) {
        int top = 0;
        for (const Line& line : lines) {
            int x = rtl ? w - line.mW : 0;
            for (const Piece& p : line.mPieces) {
                const bool bitmap = p.mFace >= 0 && mChain.FaceAt(p.mFace).mBitmap;
                if (bitmap && pass == 0) {  // pictures take no outline
                    // The width still counts in the outline pass, or the outlines after a picture
                    // would not sit under their letters.
                    x += p.mW;
                    continue;
                }
                TTF_Font* f = mChain.Font(p.mFace, style.mSize, pass == 0 ? o : 0, p.mScript, p.mRtl);
                SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, p.mText.c_str(), pass == 0 ? back : fill) : nullptr;
                if (s && bitmap) {
                    // ScaledDown reads 32-bit ARGB pixels, so the conversion has to come first.
                    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                    SDL_FreeSurface(s);
                    s = argb ? ScaledDown(argb, p.mW, std::max(1, int(std::lround(float(argb->h) * p.mScale)))) : nullptr;
                    if (argb) SDL_FreeSurface(argb);
                }
                if (s) {
                    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                    if (argb) {
                        SDL_LockSurface(argb);
                        // Lines up the baselines: a piece with ascent 24 in a line with ascent 30
                        // starts 6 pixels lower.
                        const int y = top + line.mAscent - p.mAscent;
                        // An outlined glyph's surface is larger by o on each side, so it goes at x
                        // while the fill is moved in by o and lands in its middle.
                        BlendOver(argb, canvas, pass == 0 ? x : x + o, pass == 0 ? y : y + o);
                        SDL_UnlockSurface(argb);
                        // The surface may already have the right format, in which case argb is s
                        // itself and must be freed only once.
                        if (argb != s) SDL_FreeSurface(argb);
                    }
                    SDL_FreeSurface(s);
                }
                x += p.mW;
            }
            top += line.mAscent - line.mDescent;
        }
    }
    return canvas;
}

TextureRegion TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || !IsOpen()) return {};
    FollowCjkFace();
    Key key{text, style};
    auto it = mMap.find(key);
    if (it != mMap.end()) {
        // Moving the list node to the front keeps its iterator valid, so the stored mAge needs no
        // update.
        mLru.splice(mLru.begin(), mLru, it->second.mAge);
        return it->second.mRegion;
    }
    SDL_Surface* argb = Render(text, style);
    // Failures are not cached, so the next call tries again.
    if (!argb) return {};
    SDL_Texture* t = mDevice.NewTexture(argb->w, argb->h);
    if (t) mDevice.UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
    TextureRegion region{t, 0, 0, argb->w, argb->h};
    SDL_FreeSurface(argb);
    if (!t) return {};
    while (mMap.size() >= mCapacity) {
        // The list and the map hold the same keys, so the oldest key is always found. Evicting
        // destroys its texture, and a region kept from an earlier Get dies with it.
        auto old = mMap.find(mLru.back());
        mDevice.DestroyTexture(old->second.mRegion.mTexture);
        mMap.erase(old);
        mLru.pop_back();
    }
    // The list takes its copy of the key before the next line moves the key into the map.
    mLru.push_front(key);
    mMap.emplace(std::move(key), Entry{region, mLru.begin()});
    return region;
}
