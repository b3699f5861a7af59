/*
 * Builds one demo scene and keeps its moving parts running. Register hands Build to the scene
 * manager; when the scene is built, Build creates the controller first, then the world pieces
 * under one root and the interface under a separate canvas. While they build, the widget and
 * motion builders store raw pointers to the live parts in the controller, and it drives those
 * parts each frame from its own clock. Button presses reach the controller through the shared
 * click event, which tells buttons apart by object name, so those names are part of the behaviour
 * and not just labels.
 */
#include "app/Showcase.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// The warm palette of the game's pages.
constexpr Color kCream{255, 248, 236, 255};
constexpr Color kCreamDeep{250, 232, 208, 255};
constexpr Color kBrown{104, 52, 22, 255};
constexpr Color kBrownSoft{150, 92, 52, 255};
constexpr Color kOrange{255, 150, 50, 255};
constexpr Color kOrangeDeep{236, 96, 30, 255};
constexpr Color kTomato{232, 72, 56, 255};
constexpr Color kGreen{120, 206, 96, 255};
constexpr Color kGreenDeep{58, 160, 70, 255};
constexpr Color kButter{255, 214, 102, 255};

Vec2 P(float x, float y) { return {x, y}; }

// The position is local to the parent, so whatever is placed on a card is measured from the card's
// centre and moves along with it.
SceneObject* Node(const char* name, SceneObject* parent, Vec2 at) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->SetLocalPosition(at);
    return o;
}

Image* Panel(SceneObject* parent, const char* name, Vec2 at, Vec2 size, Color top, Color bottom, float radius, bool shadow = true,
             Color outline = Color::Clear(), float outlineW = 0) {
    SceneObject* o = Node(name, parent, at);
    ShapeStyle st = Shapes::Panel(top, bottom, radius);
    st.mOutline = Shapes::ToRgba(outline);
    st.mOutlineWidth = outlineW;
    auto* img = o->AddComponent<Image>(Sprite::Shape(st), size);
    img->mShadow = shadow;
    return img;
}

Text* Label(SceneObject* parent, const std::string& text, Vec2 at, int size, Color colour = kBrown, TextAlign align = TextAlign::Center,
            float width = 400, int outline = 0, Color outlineColour = kBrown) {
    // `at` is the anchor: the left end for left-aligned text, the right end for right-aligned.
    if (align == TextAlign::Left) at.x += width * 0.5f;
    // The text box itself is placed by its centre, so the anchor is shifted by half the width. The
    // volume figure, right-aligned at x 238 with width 90, gets its centre at 193 and spans 148 to
    // 238.
    if (align == TextAlign::Right) at.x -= width * 0.5f;
    SceneObject* o = Node("Label", parent, at);
    auto* t = o->AddComponent<Text>(text, size);
    t->mSize = {width, float(size) * 1.4f};
    t->mColor = colour;
    t->mAlignment = align;
    t->mOutlineWidth = outline;
    t->mOutlineColor = outlineColour;
    return t;
}

Image* Emoji(SceneObject* parent, const std::string& glyph, Vec2 at, float size) {
    SceneObject* o = Node("Emoji", parent, at);
    return o->AddComponent<Image>(Sprite::Emoji(glyph), Vec2{size, size});
}

// The name becomes the object name that the controller's click handler compares, while the label
// is only shown. Renaming "Collect", "Burst", "Fanfare" or "Buy" here would drop that button back
// to the plain click sound.
Button* MakeButton(SceneObject* parent, const char* name, const std::string& label, Vec2 at, Vec2 size, Color top, Color bottom,
                   const std::string& icon = "") {
    SceneObject* o = Node(name, parent, at);
    ShapeStyle st = Shapes::Panel(top, bottom, size.y * 0.42f, Trim::None, true);
    st.mOutline = {255, 255, 255, 255};
    st.mOutlineWidth = 4;
    auto* img = o->AddComponent<Image>(Sprite::Shape(st), size);
    img->mShadow = true;
    img->mShadowOffset = {0, -7};
    auto* b = o->AddComponent<Button>();
    b->mSize = size;
    float textX = 0;
    if (!icon.empty()) {
        // The icon sits near the left end and the text moves right to make room. For the 190 by 76
        // Collect button the icon's centre is at -95 + 41.8 = -53.2 with a size of about 47, and
        // the text shifts by about 21.
        Emoji(o, icon, P(-size.x * 0.5f + size.y * 0.55f, 2), size.y * 0.62f);
        textX = size.y * 0.28f;
    }
    // The text outline is the button's lower colour at 55 percent, so it suits any colour pair:
    // {58, 160, 70} becomes {31, 88, 38}. The casts cut off the fraction and are required, because
    // braces reject a float narrowed to a byte.
    Label(o, label, P(textX, 2), int(size.y * 0.42f), Color::White(), TextAlign::Center, size.x, 3,
          Color{uint8_t(bottom.r * 0.55f), uint8_t(bottom.g * 0.55f), uint8_t(bottom.b * 0.55f), 255});
    return b;
}

// A titled card on the canvas: cream body with a soft shadow and a coloured header strip.
SceneObject* Card(SceneObject* canvas, const char* name, Vec2 at, Vec2 size, const std::string& title, Color band) {
    Image* body = Panel(canvas, name, at, size, kCream, kCreamDeep, 34, true, Color{255, 255, 255, 255}, 5);
    body->mShadowBlur = 22;
    body->mShadowOffset = {0, -12};
    body->mShadowAlpha = 90;
    SceneObject* o = body->Object();
    // The header is hung from the top edge. On a card 900 tall its centre is at 450 - 44 = 406, so
    // the 64-high strip spans 374 to 438 and leaves 12 units of the body showing above it.
    Image* head = Panel(o, "Header", P(0, size.y * 0.5f - 44), Vec2{size.x - 40, 64}, band,
                        Color{uint8_t(band.r * 0.85f), uint8_t(band.g * 0.85f), uint8_t(band.b * 0.85f), 255}, 26, false);
    // The Panel helper above takes no gloss argument, so gloss is switched on in the finished
    // image's own sprite.
    head->mSprite.mShape.mGloss = true;
    Label(head->Object(), title, P(0, 2), 38, Color::White(), TextAlign::Center, size.x, 4,
          Color{uint8_t(band.r * 0.5f), uint8_t(band.g * 0.5f), uint8_t(band.b * 0.5f), 255});
    return o;
}

// World helpers (units).
SpriteRenderer* WorldShape(SceneObject* parent, const char* name, Vec2 at, Vec2 size, const ShapeStyle& st, bool shadow = false, int order = 0) {
    SceneObject* o = Node(name, parent, at);
    // Layering in the world is set by these order numbers and not by creation order; BuildWorld
    // uses -100 for the wall up to -17 for the food on the devices.
    o->SetOrder(order);
    auto* s = o->AddComponent<SpriteRenderer>(Sprite::Shape(st), size);
    s->mShadow = shadow;
    return s;
}

SpriteRenderer* WorldEmoji(SceneObject* parent, const std::string& glyph, Vec2 at, float size, int order = 0) {
    SceneObject* o = Node("Picture", parent, at);
    o->SetOrder(order);
    return o->AddComponent<SpriteRenderer>(Sprite::Emoji(glyph), Vec2{size, size});
}

/// Runs the live parts of the showcase: sounds and bursts on presses, animated fills, the animator's
/// state cycle and the labels that echo widget values.
class ShowcaseController : public Component {
public:
    // A pool filled by Build. The controller only points at the players, which belong to their own
    // scene objects.
    std::vector<AudioPlayer*> mPlayers;
    Music* mMusic = nullptr;
    // Gates PlaySound only; music has its own toggle and ignores this flag.
    bool mSoundOn = true;
    // Must agree with the slider's starting 70. That value is set before the slider's handler is
    // subscribed, so it does not arrive here, and the music's starting 0.42 in Build is likewise
    // this 0.7 times 0.6.
    float mVolume = 0.7f;
    ParticleEffect* mBurst = nullptr;
    ParticleEffect* mStars = nullptr;
    Image* mBarH = nullptr;
    Image* mBarV = nullptr;
    Image* mDial = nullptr;
    Text* mDialText = nullptr;
    Text* mBarText = nullptr;
    Animator* mAnimator = nullptr;
    Text* mStateText = nullptr;
    Text* mStatusText = nullptr;
    float mClock = 0;
    // Counts up without wrapping: its remainder by 5 picks the state, and its product with 1.6
    // gives the second at which that state is due.
    int mNextState = 0;
    bool mBurstDone = false;
    Event<Button&>::Token mClickToken = 0;
    int mCoinStep = 0;
    // Starts far enough in the past that the first collect, even at clock 0, counts as a fresh
    // series and not as a quick repeat.
    float mLastCoin = -10;

    // Plays on the first idle player in the pool. If the clip is not found, sound is off, or all
    // players are busy, the call does nothing, so a flood of presses drops sounds and does not cut
    // off running ones. Volume is copied when the sound starts, so a later slider change applies
    // from the next sound on.
    void PlaySound(const std::string& clip, float pitch = 1) {
        AudioClip* c = AudioLibrary::Get(clip);
        if (!c || !mSoundOn) return;
        for (AudioPlayer* p : mPlayers)
            if (!p->IsPlaying()) {
                p->mClip = c;
                p->mPitch = pitch;
                p->mVolume = mVolume;
                p->Play();
                return;
            }
    }

    void BurstAt(Vec2 canvas, int count) {
        if (!mBurst) return;
        // A single effect serves all presses, so it has to be moved to the pressed button before
        // it emits.
        mBurst->Object()->SetPosition(canvas);
        mBurst->Emit(count);
    }

    void OnCreate() override {
        // The handler captures this controller, so the token must be kept and given back in
        // OnDestroy; otherwise a click after the controller is gone would call into a dead object.
        mClickToken = Button::AnyClick().Subscribe([this](Button& b) {
            const std::string& n = b.Object()->Name();
            if (n == "Collect") {
                // Quick repeated collects climb through the pitch steps of the game's coin sound.
                float now = mClock;
                // A collect within half a second of the last one moves up a step, and a longer gap
                // returns to step 0. Presses at 1.0, 1.3 and 1.6 s give steps 0, 1 and 2, so
                // pitches 0.75, 0.79 and 0.83. Step 5 is the ceiling, at pitch 0.95.
                mCoinStep = now - mLastCoin < 0.5f ? std::min(mCoinStep + 1, 5) : 0;
                mLastCoin = now;
                PlaySound("reward_coin", 0.75f + 0.04f * float(mCoinStep));
            } else {
                PlaySound(n == "Burst" ? "power_up_active" : n == "Fanfare" ? "level_complete" : n == "Buy" ? "upgrade" : "ui_button");
            }
            // This runs for each button that clicks, whether or not a sound was played, so bursts
            // still show with sound switched off.
            BurstAt(b.Object()->Position(), n == "Burst" ? 60 : 26);
        });
    }
    void OnDestroy() override { Button::AnyClick().Unsubscribe(mClickToken); }
    // Build attaches the controller before it fills in mMusic, so the start of the music waits for
    // the first frame. The single = in the condition is an assignment: it stores the clip and lets
    // Play run only if one was found.
    void OnFirstFrame() override {
        if (mMusic && (mMusic->mClip = AudioLibrary::Get("music_menu"))) mMusic->Play();
    }
    void SetMusic(bool on) {
        if (!mMusic) return;
        // The check keeps a repeated "on" from calling Play on music that is already running.
        if (on && !mMusic->IsPlaying()) mMusic->Play();
        if (!on) mMusic->Stop();
    }
    void SetVolume(float v) {
        mVolume = v;
        // Music stays at 60 percent of the effects' level, so a slider at 70 gives 0.42 here and
        // 0.7 for sounds.
        if (mMusic) mMusic->SetVolume(v * 0.6f);
    }

    void OnFrame(float) override {
        // Unscaled time keeps the fills, the dial and the state cycle at real speed when game time
        // is slowed or stopped.
        mClock += Time::UnscaledDeltaTime();
        const float t = mClock;
        // Fills breathe between empty and full so every fill method is seen moving.
        auto wave = [](float x) { float f = x - float(int(x)); return f < 0.5f ? f * 2 : 2 - f * 2; };
        if (mBarH) {
            // The wave rises from 0 to 1 over the first half of each unit of x and falls back over
            // the second: 0.3 gives 0.6 and 0.75 gives 0.5. At t = 0 the bar is therefore 0.15 +
            // 0.85 * 0.6 = 0.66 full and reads 79/120. The added 0.3 and 0.1 keep the two bars out
            // of step.
            mBarH->mFillAmount = 0.15f + 0.85f * wave(t * 0.22f + 0.3f);
            if (mBarText) mBarText->mText = std::to_string(int(mBarH->mFillAmount * 120)) + "/120";
        }
        if (mBarV) mBarV->mFillAmount = 0.2f + 0.8f * wave(t * 0.3f + 0.1f);
        if (mDial) {
            // A falling sawtooth: the dial drains from full to empty in about 8.3 s, then jumps
            // back to full. At t = 2 the fill is 0.76, which is 68 whole seconds out of 90 and
            // shows as 01:08.
            mDial->mFillAmount = 1 - (t * 0.12f - float(int(t * 0.12f)));
            if (mDialText) {
                int secs = int(mDial->mFillAmount * 90);
                char buf[16];
                std::snprintf(buf, sizeof buf, "%02d:%02d", secs / 60, secs % 60);
                mDialText->mText = buf;
            }
        }
        // The animator walks through its states, one every 1.6 s.
        static const char* kNames[] = {"Idle", "Bounce", "Wobble", "Pulse", "Shake"};
        // State 0 is due at 0 s, state 1 at 1.6 s, and state 0 again at 8 s. At most one state is
        // entered per frame, so after a long stall the cycle catches up one frame at a time.
        if (mAnimator && t >= mNextState * 1.6f) {
            int s = mNextState % 5;
            mAnimator->SetState(s);
            if (mStateText) mStateText->mText = "State " + std::to_string(s) + ": " + kNames[s];
            ++mNextState;
        }
        // One burst on its own early on, so a still picture shows the particles too.
        if (!mBurstDone && t > 1.55f) {
            // Set before the null check, so the block runs once even if no star effect was
            // assigned.
            mBurstDone = true;
            if (mStars) mStars->Play();
        }
    }
};

void BuildWorld(SceneObject* root) {
    SceneObject* camObj = Node("Main Camera", root, P(0, 0));
    camObj->AddComponent<Camera>()->mBackground = {255, 238, 218, 255};

    // Backdrop: warm wall with soft vertical stripes and an awning along the top.
    WorldShape(root, "Wall", P(0, 0), {19.2f, 10.8f}, Shapes::Panel({255, 240, 222, 255}, {255, 214, 178, 255}, 0), false, -100);
    // Stripes are 0.6 wide at a pitch of 1.2, so each gap is as wide as a stripe. The alpha of 140
    // lets the wall's gradient show through.
    for (int i = 0; i < 16; ++i)
        WorldShape(root, "Stripe", P(-9.0f + i * 1.2f, -0.4f), {0.6f, 10.0f}, Shapes::Panel({255, 226, 200, 140}, {255, 206, 170, 140}, 0), false, -99);
    for (int i = 0; i < 17; ++i) {
        Color c = i % 2 ? Color{255, 250, 240, 255} : Color{232, 70, 60, 255};
        Color d = i % 2 ? Color{242, 232, 220, 255} : Color{204, 48, 44, 255};
        // Panels are as wide as their pitch and therefore touch. Their centres run from -9.6 to
        // 9.6, the wall's own edges, so the first and last hang half outside. The even count of
        // steps makes both end panels red.
        float x = -9.6f + i * 1.2f;
        WorldShape(root, "Awning", P(x, 5.05f), {1.2f, 0.9f}, Shapes::Panel(c, d, 0), false, -90);
        // The ellipse is centred on the panel's lower edge, 5.05 - 0.45 = 4.6, and lies one order
        // behind it. Only its lower half shows, and it takes the panel's bottom colour so the two
        // read as one piece.
        WorldShape(root, "Scallop", P(x, 4.6f), {1.2f, 0.7f}, Shapes::Circle(d, d), false, -91);
    }
    // The counter top along the bottom edge.
    WorldShape(root, "Counter", P(0, -5.2f), {19.2f, 0.5f}, Shapes::Panel({176, 104, 60, 255}, {130, 72, 38, 255}, 0), false, -80);

    // Middle column: the picture set on one board, the kitchen trims on another.
    ShapeStyle board = Shapes::Panel({255, 252, 246, 255}, {246, 234, 218, 255}, 34);
    board.mOutline = {255, 255, 255, 255};
    board.mOutlineWidth = 5;
    WorldShape(root, "PictureBoard", P(0, 1.72f), {6.6f, 4.96f}, board, true, -50);
    // The boards stack with a narrow gap: the upper one ends at 1.72 - 2.48 = -0.76 and this one
    // begins at -2.86 + 1.92 = -0.94.
    WorldShape(root, "TrimBoard", P(0, -2.86f), {6.6f, 3.84f}, board, true, -50);

    // Entries 0 to 42 are read by index without a bounds check, so the set must hold at least 43
    // pictures, and its order decides which tile colour a picture gets.
    const std::vector<std::string>& all = EmojiAtlas::CommonSet();
    // Foods first (29 of them), then people.
    for (int i = 0; i < 29; ++i) {
        // Eight to a row, filled left to right: entry 10 is column 2 of row 1, at x -1.2 and y
        // 2.52. The last row holds only five tiles.
        float x = -2.8f + (i % 8) * 0.8f, y = 3.22f - (i / 8) * 0.7f;
        WorldShape(root, "Tile", P(x, y), {0.68f, 0.64f}, Shapes::Panel({255, 255, 255, 255}, {252, 238, 220, 255}, 12), false, -40);
        WorldEmoji(root, all[size_t(i)], P(x, y), 0.52f, -30);
    }
    for (int i = 29; i < 43; ++i) {
        int k = i - 29;
        // The index restarts at 0 so this block has its own grid of seven columns and two rows:
        // entry 38 is k = 9, column 2 of row 1, at x -0.8 and y -0.4.
        float x = -2.4f + (k % 7) * 0.8f, y = 0.3f - (k / 7) * 0.7f;
        WorldShape(root, "Tile", P(x, y), {0.68f, 0.64f}, Shapes::Panel({228, 242, 255, 255}, {206, 226, 248, 255}, 12), false, -40);
        WorldEmoji(root, all[size_t(i)], P(x, y), 0.54f, -30);
    }

    // Kitchen devices at the three trims: plain, silver, gold.
    const Trim trims[3] = {Trim::Plain, Trim::Silver, Trim::Gold};
    // Each trim gets one column, 2.1 units apart. The trim goes to the grill, plate, cup, pan and
    // tray, while the bars, patty and handle stay the same in all three columns for comparison.
    for (int c = 0; c < 3; ++c) {
        float x = -2.1f + c * 2.1f;
        Trim t = trims[c];
        // Grill with bars and a patty.
        WorldShape(root, "Grill", P(x, -2.3f), {1.6f, 0.9f}, Shapes::Panel({78, 78, 86, 255}, {44, 44, 52, 255}, 16, t), true, -20);
        for (int b = 0; b < 4; ++b)
            WorldShape(root, "Bar", P(x, -2.03f - b * 0.18f), {1.2f, 0.05f}, Shapes::Panel({130, 130, 140, 255}, {110, 110, 120, 255}, 3), false, -19);
        WorldShape(root, "Patty", P(x, -2.3f), {0.9f, 0.46f}, Shapes::Circle({150, 84, 48, 255}, {104, 54, 28, 255}, Trim::None, true), false, -18);
        // Plate with a burger on it, and a cup.
        WorldShape(root, "Plate", P(x - 0.4f, -3.25f), {1.0f, 0.7f}, Shapes::Circle({255, 255, 255, 255}, {232, 226, 220, 255}, t), true, -20);
        WorldEmoji(root, "🍔", P(x - 0.4f, -3.18f), 0.48f, -17);
        WorldShape(root, "Cup", P(x + 0.52f, -3.2f), {0.46f, 0.64f}, Shapes::Panel({120, 196, 255, 255}, {70, 150, 226, 255}, 10, t, true), true, -20);
        // Frying pan with an egg, and a fryer tray of chips.
        WorldShape(root, "Handle", P(x - 0.86f, -4.49f), {0.42f, 0.13f}, Shapes::Panel({90, 60, 40, 255}, {60, 38, 24, 255}, 6), false, -21)
            ->Object()->SetLocalRotation(35);
        // One order above the handle, so the pan's disc covers the handle's inner end and the two
        // look joined.
        WorldShape(root, "Pan", P(x - 0.45f, -4.2f), {0.72f, 0.72f}, Shapes::Circle({70, 70, 78, 255}, {36, 36, 44, 255}, t), true, -20);
        WorldEmoji(root, "🍳", P(x - 0.45f, -4.2f), 0.44f, -17);
        WorldShape(root, "Tray", P(x + 0.5f, -4.22f), {0.72f, 0.5f}, Shapes::Panel({255, 214, 96, 255}, {236, 170, 50, 255}, 10, t), true, -20);
        WorldEmoji(root, "🍟", P(x + 0.5f, -4.16f), 0.4f, -17);
    }
}

// Handlers made here capture the controller, and in one case a label, as raw pointers. Both must
// stay alive for as long as the widgets can raise events.
void BuildWidgets(SceneObject* canvas, ShowcaseController* ctl) {
    SceneObject* card = Card(canvas, "WidgetsCard", P(-640, -50), {580, 900}, "Widgets", kOrange);
    // Buttons: normal, with an icon, and not interactable.
    MakeButton(card, "Play", "Play", P(-180, 300), {160, 76}, {255, 168, 64, 255}, kOrangeDeep);
    MakeButton(card, "Collect", "Collect", P(10, 300), {190, 76}, kGreen, kGreenDeep, "🪙");
    Button* locked = MakeButton(card, "Locked", "Locked", P(196, 300), {150, 76}, {160, 170, 190, 255}, {110, 120, 140, 255});
    locked->mInteractable = false;

    // Toggles.
    Label(card, "Music", P(-240, 210), 32, kBrown, TextAlign::Left, 140);
    auto* music = Node("MusicToggle", card, P(-70, 210))->AddComponent<Toggle>();
    // The starting state is set before the handler is subscribed, so building the scene does not
    // call SetMusic; the controller starts the music itself on its first frame.
    music->SetIsOn(true, false);
    music->mOnValueChanged.Subscribe([ctl](bool on) { ctl->SetMusic(on); });
    Label(card, "Sound", P(40, 210), 32, kBrown, TextAlign::Left, 140);
    auto* sound = Node("SoundToggle", card, P(210, 210))->AddComponent<Toggle>();
    sound->SetIsOn(true, false);
    sound->mOnValueChanged.Subscribe([ctl](bool on) {
        // The flag changes before the sound is requested, so switching on is confirmed by a click
        // and switching off is silent.
        ctl->mSoundOn = on;
        ctl->PlaySound("ui_button");
    });

    // Slider with its value.
    Label(card, "Volume", P(-240, 130), 32, kBrown, TextAlign::Left, 140);
    auto* slider = Node("Volume", card, P(30, 130))->AddComponent<Slider>();
    slider->mSize = {300, 52};
    slider->mMin = 0;
    slider->mMax = 100;
    slider->mWholeNumbers = true;
    slider->SetValue(70, false);
    Text* vol = Label(card, "70%", P(238, 130), 30, kOrangeDeep, TextAlign::Right, 90);
    // The slider works in percent and the controller in fractions: 45 shows as "45%" and arrives
    // as 0.45.
    slider->mOnValueChanged.Subscribe([vol, ctl](float v) {
        vol->mText = std::to_string(int(v)) + "%";
        ctl->SetVolume(v / 100.f);
    });

    // Drop-down.
    Label(card, "Kitchen", P(-240, 48), 32, kBrown, TextAlign::Left, 140);
    auto* dd = Node("Restaurant", card, P(60, 48))->AddComponent<Dropdown>();
    dd->mSize = {360, 64};
    dd->mOptions = {"Burger Shop", "Barbecue", "Bakery", "Ice-Cream Parlour", "Sandwich Bar", "Seafood"};
    dd->SetValue(0, false);
    // The chosen index is ignored; picking an entry only makes a sound.
    dd->mOnValueChanged.Subscribe([ctl](int) { ctl->PlaySound("ui_button"); });

    // Text entry.
    Label(card, "Chef", P(-240, -34), 32, kBrown, TextAlign::Left, 140);
    auto* field = Node("ChefName", card, P(60, -34))->AddComponent<InputField>();
    field->mSize = {360, 64};
    field->mPlaceholder = "Your name";
    field->mCharacterLimit = 16;
    field->SetText("Sunny Sam", false);

    // Fill amounts: a progress bar, a thermometer and a timer dial.
    Image* track = Panel(card, "BarTrack", P(-80, -130), {340, 40}, {226, 204, 180, 255}, {240, 224, 206, 255}, 20, false);
    // The bar is a child of its track and 8 units smaller each way, which leaves a rim of 4 units
    // all round. The thermometer below uses the same margin.
    Image* bar = Panel(track->Object(), "Bar", P(0, 0), {332, 32}, {255, 200, 70, 255}, {250, 150, 30, 255}, 16, false);
    bar->mSprite.mShape.mGloss = true;
    bar->mFillMethod = FillMethod::Horizontal;
    // This half fill and the "60/120" text are only starting values; the controller overwrites
    // both every frame.
    bar->mFillAmount = 0.5f;
    ctl->mBarH = bar;
    Emoji(card, "🪙", P(-250, -130), 60);
    ctl->mBarText = Label(card, "60/120", P(-80, -130), 28, Color::White(), TextAlign::Center, 200, 3, kBrownSoft);
    Image* vtrack = Panel(card, "Thermo", P(130, -150), {44, 130}, {226, 204, 180, 255}, {240, 224, 206, 255}, 22, false);
    Image* vbar = Panel(vtrack->Object(), "Level", P(0, 0), {36, 122}, {255, 110, 80, 255}, kTomato, 18, false);
    vbar->mFillMethod = FillMethod::Vertical;
    // Filling from the bottom makes the level rise and fall like the liquid in a thermometer.
    vbar->mFillOrigin = FillOrigin::Bottom;
    ctl->mBarV = vbar;
    Image* dialBack = Panel(card, "DialBack", P(215, -150), {104, 104}, {255, 255, 255, 255}, {240, 232, 224, 255}, 56, true);
    // Replacing the sprite turns the rounded panel into a disc but keeps the size and shadow that
    // Panel set up.
    dialBack->mSprite = Sprite::Shape(Shapes::Circle({255, 255, 255, 255}, {236, 226, 214, 255}));
    SceneObject* dialObj = Node("Dial", dialBack->Object(), P(0, 0));
    auto* dial = dialObj->AddComponent<Image>(Sprite::Shape(Shapes::Circle(kGreen, kGreenDeep)), Vec2{90, 90});
    dial->mFillMethod = FillMethod::Radial;
    ctl->mDial = dial;
    // Covers the middle of the 90-wide dial, so the radial fill is seen as a ring (90 - 62) / 2 =
    // 14 units thick with room for the time inside.
    Image* hub = Panel(dialBack->Object(), "Hub", P(0, 0), {62, 62}, kCream, kCream, 31, false);
    hub->mSprite = Sprite::Shape(Shapes::Circle(kCream, kCreamDeep));
    ctl->mDialText = Label(dialBack->Object(), "01:30", P(0, 0), 20, kBrown, TextAlign::Center, 64);
    Label(card, "Fill: horizontal, vertical, radial", P(-80, -184), 24, kBrownSoft, TextAlign::Center, 380);

    // Scroll view: a mask-clipped list with a scrollbar.
    Image* listBack = Panel(card, "ListBack", P(0, -346), {520, 220}, {246, 232, 214, 255}, {240, 222, 200, 255}, 22, false,
                            Color{226, 196, 164, 255}, 3);
    auto* sv = Node("Shop", listBack->Object(), P(0, 0))->AddComponent<ScrollView>();
    sv->mSize = {508, 208};
    struct Row {
        const char* icon;
        const char* name;
        int price;
    };
    const Row rows[] = {{"🍔", "Double Burger", 120}, {"🌭", "Hot Dog", 80},    {"🍟", "Fries", 40},  {"🥤", "Cola", 30},
                        {"🧁", "Cupcake", 60},      {"🍦", "Soft Serve", 55}, {"🥪", "Club Sandwich", 90}, {"🦐", "Shrimp", 140}};
    // Taken from the array, so adding an item also lengthens the scrolling content. Eight rows
    // give 8 * 72 + 8 = 584 units against a view 208 high.
    const int n = int(sizeof rows / sizeof rows[0]);
    sv->mContentSize = {508, n * 72.f + 8};
    for (int i = 0; i < n; ++i) {
        // Rows are placed from the content's centre, top first: the first is at 292 - 40 = 252 and
        // the last at -252. With rows 62 high at a pitch of 72, 10 units separate neighbours and 9
        // remain at each end.
        float y = sv->mContentSize.y * 0.5f - 40 - i * 72.f;
        Image* row = Panel(sv->mContent, "Row", P(-10, y), {470, 62}, Color::White(), {252, 246, 238, 255}, 18, false);
        Emoji(row->Object(), rows[i].icon, P(-200, 0), 46);
        Label(row->Object(), rows[i].name, P(-160, 0), 28, kBrown, TextAlign::Left, 260);
        // All rows share the name "Buy", which is what gives each of them the upgrade sound; the
        // price is only text.
        Button* buy = MakeButton(row->Object(), "Buy", std::to_string(rows[i].price), P(160, 0), {120, 48}, kButter, {240, 170, 40, 255}, "🪙");
        (void)buy;
    }
    sv->SetScroll({0, 20});
}

void BuildMotion(SceneObject* canvas, ShowcaseController* ctl) {
    SceneObject* card = Card(canvas, "MotionCard", P(640, -50), {580, 900}, "Motion", {96, 178, 255, 255});
    struct E {
        Ease ease;
        const char* name;
    };
    const E eases[] = {{Ease::Linear, "Linear"},       {Ease::OutBack, "Out Back"},   {Ease::InBack, "In Back"},
                       {Ease::OutExpo, "Out Expo"},    {Ease::InExpo, "In Expo"},     {Ease::InQuad, "In Quad"},
                       {Ease::OutQuad, "Out Quad"},    {Ease::InOutQuad, "In Out Quad"}, {Ease::InOutSine, "In Out Sine"}};
    // Matched to the eases by index. A new curve needs an entry in both arrays and a higher loop
    // count below.
    const Color balls[] = {kTomato, kOrange, kButter, kGreen, {96, 178, 255, 255}, {170, 120, 240, 255}, {255, 120, 170, 255}, kOrangeDeep, kGreenDeep};
    for (int i = 0; i < 9; ++i) {
        float y = 316 - i * 50.f;
        Label(card, eases[i].name, P(-250, y), 26, kBrown, TextAlign::Left, 180);
        Panel(card, "Track", P(80, y), {330, 12}, {226, 206, 186, 255}, {236, 220, 204, 255}, 6, false);
        SceneObject* ball = Node("Ball", card, P(-70, y));
        auto* img = ball->AddComponent<Image>(Sprite::Shape(Shapes::Circle(balls[i], balls[i], Trim::None, true)), Vec2{34, 34});
        img->mShadow = true;
        img->mShadowBlur = 6;
        img->mShadowOffset = {0, -4};
        // Every ball has the same distance, duration and delay, so at any moment the curve alone
        // separates them. The path from -70 to 230 stops 15 units short of each end of the track,
        // which spans -85 to 245.
        Tween::LocalMove(ball, P(230, y), 1.4f).Ease(eases[i].ease).Loops(-1, LoopType::Yoyo).Delay(0.2f).Realtime();
    }

    // Animator: a customer who changes mood by state.
    Image* stage = Panel(card, "Stage", P(-140, -220), {220, 190}, {255, 236, 214, 255}, {255, 220, 190, 255}, 26, false);
    (void)stage;
    Image* who = Emoji(card, "👩", P(-140, -214), 120);
    // Attached to the picture's own object, so the character moves while the stage behind it stays
    // still.
    auto* anim = who->Object()->AddComponent<Animator>();
    anim->mRealtime = true;
    // These indices must line up with kNames in OnFrame, which steps through 0 to 4 and prints the
    // matching name. State 0 gets no preset here and is labelled Idle.
    anim->mStates[1] = {AnimPreset::Bounce, 22, 0.3f};
    anim->mStates[2] = {AnimPreset::Wobble, 10, 0.35f};
    anim->mStates[3] = {AnimPreset::Pulse, 0.12f, 0.4f};
    anim->mStates[4] = {AnimPreset::Shake, 12, 0.5f};
    ctl->mAnimator = anim;
    Label(card, "Animator", P(0, -180), 32, kBrown, TextAlign::Left, 260);
    ctl->mStateText = Label(card, "State 0: Idle", P(0, -228), 28, kOrangeDeep, TextAlign::Left, 260);

    // Particles and sound.
    MakeButton(card, "Burst", "Burst!", P(-120, -374), {210, 80}, {255, 120, 170, 255}, {220, 60, 120, 255}, "🎉");
    MakeButton(card, "Fanfare", "Fanfare", P(120, -374), {210, 80}, {170, 120, 240, 255}, {120, 70, 200, 255}, "🏆");
}

void Build(Scene&) {
    SceneObject* root = SceneObject::Create("Showcase");
    auto* ctl = root->AddComponent<ShowcaseController>();
    // One player per object, so up to six sounds can overlap before PlaySound starts dropping
    // them.
    for (int i = 0; i < 6; ++i) ctl->mPlayers.push_back(Node("Sfx", root, P(0, 0))->AddComponent<AudioPlayer>());
    ctl->mMusic = Node("Music", root, P(0, 0))->AddComponent<Music>();
    ctl->mMusic->mVolume = 0.42f;
    BuildWorld(root);

    // The canvas is a top-level object of its own, yet the controller under the other root points
    // into it. Destroying the canvas alone would leave those pointers dangling.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // Title ribbon.
    Image* ribbon = Panel(canvas, "Title", P(0, 462), {820, 100}, {255, 160, 60, 255}, {236, 96, 30, 255}, 50, true, Color{255, 255, 255, 255}, 5);
    ribbon->mSprite.mShape.mGloss = true;
    Emoji(ribbon->Object(), "🍔", P(-352, 4), 70);
    Emoji(ribbon->Object(), "🍟", P(352, 4), 70);
    Label(ribbon->Object(), "Sizzle Street Showcase", P(0, 4), 54, Color::White(), TextAlign::Center, 640, 5, Color{140, 50, 10, 255});
    // Captions for the world boards in the middle.
    Label(canvas, "Food & Friends", P(0, 384), 36, kBrown, TextAlign::Center, 600, 0);
    Label(canvas, "Kitchen Trims", P(0, -114), 36, kBrown, TextAlign::Center, 600, 0);
    const char* trimNames[3] = {"Plain", "Silver", "Gold"};
    const Color trimColours[3] = {kBrownSoft, {120, 130, 150, 255}, {214, 150, 20, 255}};
    // Canvas captions line up with world columns because this layout treats 100 canvas units as
    // one world unit: x -210 sits over the column at -2.1.
    for (int c = 0; c < 3; ++c) Label(canvas, trimNames[c], P(-210 + c * 210.f, -164), 30, trimColours[c], TextAlign::Center, 200, 0);

    BuildWidgets(canvas, ctl);
    BuildMotion(canvas, ctl);

    // Particle layers: one follows presses, one bursts by itself above the motion card.
    SceneObject* burstObj = Node("Burst", canvas, P(0, 0));
    burstObj->SetOrder(100);
    auto* burst = burstObj->AddComponent<ParticleEffect>();
    burst->mSprites = {Sprite::Emoji("⭐"), Sprite::Emoji("⭐"), Sprite::Shape(Shapes::Circle(kButter, kOrange, Trim::None, true)),
                       Sprite::Emoji("🪙"), Sprite::Emoji("💎")};
    burst->mSizeStart = 44;
    burst->mSizeEnd = 14;
    ctl->mBurst = burst;
    // In canvas terms the Burst button's centre is (640 - 120, -50 - 374) = (520, -424), so the
    // stars come from just above it.
    SceneObject* starsObj = Node("Stars", canvas, P(520, -400));
    starsObj->SetOrder(100);
    auto* stars = starsObj->AddComponent<ParticleEffect>();
    // Copies the list, so this has to come after the other effect's sprites have been filled in.
    stars->mSprites = burst->mSprites;
    stars->mBurstCount = 40;
    stars->mSeed = 7;
    stars->mSizeStart = 48;
    stars->mLifetime = 1.4f;
    stars->mGravity = -700;
    stars->mSpeedMin = 220;
    stars->mSpeedMax = 560;
    ctl->mStars = stars;
}

}  // namespace

// Only records the builder under the scene's name; nothing is created until that scene is loaded,
// so this must be called before anyone asks for it.
void Showcase::Register() { SceneManager::Register(kSceneName, Build); }
