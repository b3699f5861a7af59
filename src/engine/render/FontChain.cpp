#include "engine/render/FontChain.h"
#include "engine/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace {
const char* ScriptTag(TextScript s) {
    switch (s) {
        case TextScript::Latin: return "Latn";
        case TextScript::Greek: return "Grek";
        case TextScript::Cyrillic: return "Cyrl";
        case TextScript::Arabic: return "Arab";
        case TextScript::Hebrew: return "Hebr";
        case TextScript::Devanagari: return "Deva";
        case TextScript::Thai: return "Thai";
        case TextScript::Cjk: return "Hani";
        // Number and Common runs have no script of their own and end up here.
        default: return "Zyyy";
    }
}
}  // namespace

FontChain::~FontChain() {
    for (auto& [k, f] : mFonts)
        if (f.mFont) TTF_CloseFont(f.mFont);
    for (TTF_Font* f : mProbes)
        if (f) TTF_CloseFont(f);
}

int FontChain::AddFace(Face f, bool openNow, bool bitmap) {
    if (!std::filesystem::exists(f.mPath)) return -1;
    f.mBitmap = bitmap;
    for (size_t i = 0; i < mFaces.size(); ++i)
        if (mFaces[i].mPath == f.mPath && mFaces[i].mIndex == f.mIndex) return int(i);
    TTF_Font* probe = nullptr;
    if (openNow && !(probe = TTF_OpenFontIndex(f.mPath.c_str(), 24, f.mIndex))) return -1;
    mFaces.push_back(f);
    mProbes.push_back(probe);
    mProbeTried.push_back(openNow);
    return int(mFaces.size()) - 1;
}

TTF_Font* FontChain::Probe(int face) {
    const size_t i = size_t(face);
    if (!mProbeTried[i]) {
        // Opened on the first question about one of its glyphs: most runs never show a script beyond
        // Latin, and the CJK collection alone took milliseconds and megabytes to open.
        mProbeTried[i] = true;
        mProbes[i] = TTF_OpenFontIndex(mFaces[i].mPath.c_str(), 24, mFaces[i].mIndex);
    }
    return mProbes[i];
}

bool FontChain::Open(const std::string& latinFont, const std::string& notoDir, const std::string& notoCjkDir,
                     const std::string& emojiFont) {
    if (!(TTF_WasInit() || TTF_Init() == 0)) return false;
    // The game's own face is opened now, so a missing or broken one is reported at once.
    const int latin = AddFace({latinFont, 0}, true);
    if (latin < 0) return false;
    auto noto = [&](const char* file) { return AddFace({notoDir + "/" + file, 0}, false); };
    const int sans = noto("NotoSans-Bold.ttf");
    const int arabic = noto("NotoSansArabic-Bold.ttf");
    const int hebrew = noto("NotoSansHebrew-Bold.ttf");
    const int deva = noto("NotoSansDevanagari-Bold.ttf");
    const int thai = noto("NotoSansThai-Bold.ttf");
    const int cjk = AddFace({notoCjkDir + "/NotoSansCJK-Bold.ttc", 0}, false);
    const int emoji = AddFace({emojiFont, 0}, false, true);
    auto chain = [](std::initializer_list<int> faces) {
        std::vector<int> v;
        for (int f : faces)
            if (f >= 0) v.push_back(f);
        return v;
    };
    mChains[TextScript::Latin] = chain({latin, sans});
    mChains[TextScript::Greek] = chain({sans, latin});
    mChains[TextScript::Cyrillic] = chain({sans, latin});
    mChains[TextScript::Arabic] = chain({arabic, sans});
    mChains[TextScript::Hebrew] = chain({hebrew, sans});
    mChains[TextScript::Devanagari] = chain({deva, sans});
    mChains[TextScript::Thai] = chain({thai, sans});
    mChains[TextScript::Cjk] = chain({cjk});
    mChains[TextScript::Number] = chain({latin, sans});
    mChains[TextScript::Common] = chain({latin, sans});
    // Emoji last: the text faces' own digits, signs and symbols keep their type, and only what no
    // text face has is drawn in colour.
    mFallback = chain({latin, sans, cjk, arabic, deva, thai, hebrew, emoji});
    return true;
}

void FontChain::SetCjkFace(int index) {
    for (size_t i = 0; i < mFaces.size(); ++i) {
        if (mFaces[i].mPath.find("CJK") == std::string::npos || mFaces[i].mIndex == index) continue;
        // The collection must hold that face; its probe is then opened on first use like any other.
        TTF_Font* probe = TTF_OpenFontIndex(mFaces[i].mPath.c_str(), 24, index);
        if (!probe) return;
        TTF_CloseFont(probe);
        if (mProbes[i]) TTF_CloseFont(mProbes[i]);
        mProbes[i] = nullptr;
        mProbeTried[i] = false;
        mFaces[i].mIndex = index;
        mProvided.clear();
        for (auto it = mFonts.begin(); it != mFonts.end();) {
            if (it->first.first == int(i)) {
                if (it->second.mFont) TTF_CloseFont(it->second.mFont);
                it = mFonts.erase(it);
            } else {
                ++it;
            }
        }
    }
}

bool FontChain::Provides(int face, char32_t cp) {
    auto key = std::make_pair(face, cp);
    auto it = mProvided.find(key);
    if (it != mProvided.end()) return it->second;
    TTF_Font* probe = Probe(face);
    const bool has = probe && TTF_GlyphIsProvided32(probe, Uint32(cp)) != 0;
    mProvided.emplace(key, has);
    return has;
}

int FontChain::FaceFor(char32_t cp, TextScript script, int current) {
    if (mFaces.empty()) return -1;
    // Staying with the current face avoids splitting a run: a space after Arabic text keeps the
    // Arabic face if that face has a space, though the Common chain starts with the Latin one.
    if (current >= 0 && (TextRuns::IsInvisible(cp) || Provides(current, cp))) return current;
    auto it = mChains.find(script);
    if (it != mChains.end())
        for (int f : it->second)
            if (Provides(f, cp)) return f;
    for (int f : mFallback)
        if (Provides(f, cp)) return f;
    // An invisible code point that no face provides still gets a face, the first of its script's
    // chain or else face 0, so with faces loaded -1 means a visible character cannot be drawn.
    if (TextRuns::IsInvisible(cp)) return it != mChains.end() && !it->second.empty() ? it->second.front() : 0;
    return -1;
}

std::vector<char32_t> FontChain::Missing(const std::string& utf8) {
    std::vector<char32_t> out;
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (TextRuns::IsInvisible(cp)) continue;
        // Asked without a current face, so the answer does not depend on neighbouring text; each
        // missing code point is listed once, in order of first appearance.
        if (FaceFor(cp, TextRuns::ScriptOf(cp)) < 0 && std::find(out.begin(), out.end(), cp) == out.end())
            out.push_back(cp);
    }
    return out;
}

TTF_Font* FontChain::Font(int face, int size, int outline, TextScript script, bool rightToLeft) {
    if (face < 0 || face >= int(mFaces.size())) return nullptr;
    size = std::clamp(size, 4, 400);
    if (mFaces[size_t(face)].mBitmap) {
        // A bitmap face has one size whatever is asked (its strike), and an outline would be drawn
        // around a picture: one plain font object serves every size, the text engine scales.
        size = kBitmapSize;
        outline = 0;
    }
    auto key = std::make_pair(face, outline);
    auto it = mFonts.find(key);
    TTF_Font* f = nullptr;
    if (it != mFonts.end()) {
        f = it->second.mFont;
        if (f && it->second.mSize != size) {
            if (TTF_SetFontSize(f, size) == 0) it->second.mSize = size;
            else f = nullptr;
        }
    } else {
        f = TTF_OpenFontIndex(mFaces[size_t(face)].mPath.c_str(), size, mFaces[size_t(face)].mIndex);
        // UI type is large and drawn at fixed sizes: unhinted outlines look as good and skip the slow
        // bytecode interpreter.
        if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
        if (f && outline > 0) TTF_SetFontOutline(f, outline);
        mFonts[key] = {f, size};
    }
    if (f) {
        // One font object serves every script it draws: its shaping settings follow the run.
        TTF_SetFontScriptName(f, ScriptTag(script));
        TTF_SetFontDirection(f, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }
    return f;
}
