#pragma once
#include <string>
#include "engine/ui/UIElement.h"

class TextCache;

enum class TextAlign { Left, Center, Right };

/// A line (or, with `mWrap`, a paragraph) of UI text in the game's rounded bold font, with an outline
/// for reading over busy backgrounds.
class Text : public UIElement {
public:
    Text() = default;
    explicit Text(std::string text, int fontSize = 40) : mText(std::move(text)), mFontSize(fontSize) {}

    std::string mText;
    int mFontSize = 40;
    Color mColor = Color::White();
    Color mOutlineColor{92, 46, 20, 255};
    int mOutlineWidth = 0;
    TextAlign mAlignment = TextAlign::Center;
    bool mWrap = false;
    /// Shrinks the type to fit `mSize.x` instead of spilling over, down to `mMinFontSize`, then wraps
    /// within `mSize`.
    bool mBestFit = false;
    /// The smallest size best fit goes to; 0 = 60 % of `mFontSize`.
    int mMinFontSize = 0;

    /// Set while the language reads right to left: labels anchored on one side anchor on the other,
    /// so captions start where the reader's eye does.
    static inline bool sRightToLeft = false;
    /// False: the alignment stays as set in a right-to-left language (a label that must keep to the
    /// side of the picture it belongs to).
    bool mMirrored = true;
    static TextAlign Mirrored(TextAlign a);

    void Draw(RenderContext& ctx) override;

    /// Where Draw puts the text: the type size and wrap width it draws with, and the box its letters
    /// cover (outline included) in canvas pixels. False for empty text or without a font.
    struct Drawn {
        int mSize = 0;
        int mWrapWidth = 0;
        Vec2 mCentre;
        Vec2 mBox;
    };
    bool DrawnBox(TextCache& texts, Drawn& out) const;

private:
    void Fit(TextCache& texts, int& size, int& wrap) const;

public:

    /// Draws a string for a widget's own labels: anchored at `at` (canvas pixels) on its left edge,
    /// centre or right edge by `align`, vertically centred. Returns the drawn width in canvas pixels.
    static float DrawString(RenderContext& ctx, const std::string& text, int size, Color colour, Vec2 at,
                            TextAlign align, float scale = 1, Color outline = Color::Clear(), int outlineWidth = 0);
    /// Width of a string in canvas pixels (0 without a font).
    static float MeasureString(RenderContext& ctx, const std::string& text, int size);
};
