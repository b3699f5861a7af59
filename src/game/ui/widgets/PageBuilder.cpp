/*
 * Builds interface pieces from scene objects: Node creates and places a child, and the other
 * builders add an Image, Text or Button to it. Larger pieces reuse smaller ones, so a button is a
 * panel with a label and a bar is one panel inside another. The TextKey overloads call the plain
 * ones and then attach an observer for the language. No state is kept here; callers hold on to the
 * returned pointers.
 */
#include "game/ui/widgets/PageBuilder.h"

#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/PopUpAnimation.h"

namespace PageBuilder {

// Adds the same delta at every depth, so relative order survives: a parent at 2 and a child at 5
// moved by 10 become 12 and 15.
void ShiftOrder(SceneObject* obj, int delta) {
    if (!obj) return;
    obj->SetOrder(obj->Order() + delta);
    for (const auto& c : obj->Children()) ShiftOrder(c.get(), delta);
}

SceneObject* Node(SceneObject* parent, const char* name, Vec2 pos) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->SetLocalPosition(pos);
    return o;
}

SceneObject* PageRoot(SceneObject* canvas, const char* name, bool dim, SceneObject** popOut) {
    SceneObject* page = Node(canvas, name);
    if (dim) {
        // The shade measures 2880 by 1620, half as much again as 1920 by 1080, so it still covers
        // a canvas somewhat wider or taller than that.
        auto* shade = page->AddComponent<Image>(Sprite::Shape(Shapes::Panel(Theme::kDim, Theme::kDim, 0)),
                                                Vec2{1920 * 1.5f, 1080 * 1.5f});
        // The dimming colour and its alpha are already in the sprite through kDim, so the image
        // itself stays white.
        shade->mColor = Color::White();
        // The dim layer takes taps so the level behind a result page cannot be played.
        shade->mRaycastTarget = true;
    }
    SceneObject* pop = Node(page, "Pop");
    auto* anim = page->AddComponent<PopUpAnimation>();
    // The animation is given the Pop node rather than the page, which keeps the content apart from
    // the shade on the page object.
    anim->mPop = pop;
    if (popOut) *popOut = pop;
    return page;
}

Image* Panel(SceneObject* parent, const char* name, Vec2 pos, Vec2 size, Color top, Color bottom, float radius,
             bool shadow, bool gloss) {
    SceneObject* o = Node(parent, name, pos);
    auto* img = o->AddComponent<Image>(Sprite::Shape(Shapes::Panel(top, bottom, radius, Trim::None, gloss)), size);
    img->mShadow = shadow;
    return img;
}

Image* Circle(SceneObject* parent, const char* name, Vec2 pos, float diameter, Color top, Color bottom, bool shadow,
              bool gloss) {
    SceneObject* o = Node(parent, name, pos);
    auto* img = o->AddComponent<Image>(Sprite::Shape(Shapes::Circle(top, bottom, Trim::None, gloss)),
                                       Vec2{diameter, diameter});
    img->mShadow = shadow;
    return img;
}

Image* Ring(SceneObject* parent, const char* name, Vec2 pos, float diameter, Color colour, float thickness) {
    SceneObject* o = Node(parent, name, pos);
    return o->AddComponent<Image>(Sprite::Shape(Shapes::Ring(colour, thickness)), Vec2{diameter, diameter});
}

Image* Emoji(SceneObject* parent, const char* name, const std::string& glyph, Vec2 pos, float size) {
    SceneObject* o = Node(parent, name, pos);
    return o->AddComponent<Image>(Sprite::Emoji(glyph), Vec2{size, size});
}

Image* ForwardArrow(SceneObject* parent, const char* name, Vec2 pos, float size) {
    Image* arrow = Emoji(parent, name, "➡️", pos, size);
    // The callback reads sMirrorLayout each time it runs instead of capturing it, so the glyph
    // follows the layout of that moment. It holds the arrow as a raw pointer and is attached to
    // the arrow's own object.
    ActionObserver::Attach(arrow->Object(), [arrow] { arrow->mSprite = Sprite::Emoji(SceneObject::sMirrorLayout ? "⬅️" : "➡️"); });
    return arrow;
}

Text* Label(SceneObject* parent, const char* name, const std::string& text, Vec2 pos, int fontSize, Color colour,
            Color outline, int outlineWidth) {
    SceneObject* o = Node(parent, name, pos);
    auto* t = o->AddComponent<Text>(text, fontSize);
    t->mColor = colour;
    t->mOutlineColor = outline;
    t->mOutlineWidth = outlineWidth;
    // The default box grows with the type: size 50 gives 700 by 70. Callers that need another
    // width set mSize on the returned label.
    t->mSize = {fontSize * 14.0f, fontSize * 1.4f};
    return t;
}

Text* Label(SceneObject* parent, const char* name, const TextKey& key, Vec2 pos, int fontSize, Color colour,
            Color outline, int outlineWidth) {
    // The std::string argument selects the plain overload, which avoids a call back into this one;
    // the observer then supplies the text.
    Text* t = Label(parent, name, std::string(), pos, fontSize, colour, outline, outlineWidth);
    UITextObserver::Attach(t, key.key);
    return t;
}

Button* ButtonBox(SceneObject* parent, const char* name, const TextKey& caption, Vec2 pos, Vec2 size, Color top,
                  Color bottom, std::function<void()> onClick, int fontSize) {
    // Passing the key as a plain caption makes the other overload create the Caption label, which
    // it leaves out for empty text.
    Button* b = ButtonBox(parent, name, caption.key, pos, size, top, bottom, std::move(onClick), fontSize);
    UITextObserver::AttachCaption(b->Object(), caption.key);
    return b;
}

Button* ButtonBox(SceneObject* parent, const char* name, const std::string& caption, Vec2 pos, Vec2 size, Color top,
                  Color bottom, std::function<void()> onClick, int fontSize) {
    Image* face = Panel(parent, name, pos, size, top, bottom, size.y * 0.45f, true, true);
    SceneObject* o = face->Object();
    auto* b = o->AddComponent<Button>();
    b->mSize = size;
    // An empty std::function throws when called, so a button without an action gets no subscriber.
    if (onClick) b->mOnClick.Subscribe(std::move(onClick));
    if (!caption.empty()) {
        Text* t = Label(o, "Caption", caption, {0, 4}, fontSize, Color::White(), Theme::kInk, 5);
        // Replaces Label's default box, which at size 52 would be 728 wide, with the button's
        // width less 12 on each side; best fit is there for captions too long for that.
        t->mSize = {size.x - 24, size.y};
        t->mBestFit = true;
    }
    return b;
}

Image* Bar(SceneObject* parent, const char* name, Vec2 pos, Vec2 size, Color fillTop, Color fillBottom) {
    Image* track = Panel(parent, name, pos, size, Theme::kTrack, Theme::kTrackDark, size.y / 2, false);
    // The fill sits 6 inside the track on each side: a bar of 300 by 40 gets a fill of 288 by 28
    // with radius 14. Both sides must be over 12 for anything to remain.
    Vec2 inner{size.x - 12, size.y - 12};
    Image* fill = Panel(track->Object(), "Fill", {0, 0}, inner, fillTop, fillBottom, inner.y / 2, false, true);
    fill->mFillMethod = FillMethod::Horizontal;
    fill->mFillOrigin = FillOrigin::Left;
    fill->mFillAmount = 0;
    // The caller gets the fill, not the track, because the fill amount is what it animates; it
    // starts empty.
    return fill;
}

Image* Dial(SceneObject* parent, const char* name, Vec2 pos, float diameter, Color colour) {
    SceneObject* o = Node(parent, name, pos);
    // The ring's thickness scales with the dial, so a diameter of 100 gives 12. Unlike a bar, a
    // dial starts full.
    auto* img = o->AddComponent<Image>(Sprite::Shape(Shapes::Ring(colour, diameter * 0.12f)), Vec2{diameter, diameter});
    img->mFillMethod = FillMethod::Radial;
    img->mFillOrigin = FillOrigin::Top;
    img->mClockwise = true;
    img->mFillAmount = 1;
    return img;
}

}  // namespace PageBuilder
