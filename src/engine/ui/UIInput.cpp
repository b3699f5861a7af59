/*
 * Routes pointer, wheel, text and key input to UI elements, dropdown lists, text fields or the
 * world. The window-pixel calls convert to canvas pixels and hand over to the canvas versions,
 * which hold the press logic. One shared State remembers who took the press, so that moves and the
 * release follow it after the pointer has left, unless a drag hands the press to a scroll view. An
 * open dropdown list has first claim on a press, then the topmost element hit, then the engine in
 * world units.
 */
#include "engine/ui/UIInput.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/InputTape.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIClip.h"
#include "engine/ui/UIElement.h"

namespace {
struct State {
    Vec2 mWindow{1920, 1080};
    Ref<UIElement> mPressed;
    Ref<Dropdown> mList;  // the open list that holds the current press
    // At most one of these two flags is set. Under mUiPress the holder is mList if that is set,
    // otherwise mPressed; if both come back null, the press has no receiver until its release.
    bool mUiPress = false;
    bool mWorldPress = false;
    bool mHandedToScroll = false;
    Vec2 mDownAt;
    Vec2 mLast;
};
State& S() {
    static State s;
    return s;
}

Vec2 CanvasToWorld(Vec2 c) {
    float x, y;
    if (Camera* cam = Camera::Main()) {
        Vec2 ctr = cam->Center();
        Letterbox::CanvasToWorld(c.x, c.y, x, y, ctr.x, ctr.y, cam->mUnitsHigh);
    } else {
        Letterbox::CanvasToWorld(c.x, c.y, x, y);
    }
    return {x, y};
}

Vec2 WindowToCanvas(Vec2 w) {
    Letterbox box(S().mWindow.x, S().mWindow.y);
    float cx, cy;
    box.WindowToCanvas(w.x, w.y, cx, cy);
    return {cx, cy};
}
}  // namespace

void UIInput::SetWindowSize(Vec2 size) { S().mWindow = size; }
Vec2 UIInput::WindowSize() { return S().mWindow; }

Event<>& UIInput::OnBackKey() {
    static Event<> e;
    return e;
}

// A press held by an open list also gives null here, since mPressed is cleared for it.
UIElement* UIInput::Pressed() { return S().mUiPress ? S().mPressed.Get() : nullptr; }

void UIInput::Reset() {
    State& s = S();
    // The element is not told: no OnPointerCancel is sent, and a later release finds both flags
    // down and reaches nobody. The window size and last position stay.
    s.mPressed.Reset();
    s.mList.Reset();
    s.mUiPress = s.mWorldPress = s.mHandedToScroll = false;
}

UIElement* UIInput::HitTest(Vec2 p) {
    std::vector<SceneObject*> order;
    Engine::CollectDrawOrder(order);
    // Draw order runs from back to front, so walking it backwards meets the topmost object first,
    // and the first element to pass every test wins.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* o = *it;
        if (!o->GetComponentInParent<Canvas>()) continue;
        for (UIElement* e : o->GetComponents<UIElement>()) {
            if (!e->mRaycastTarget || !e->IsActiveAndEnabled()) continue;
            if (!e->ContainsCanvasPoint(p)) continue;
            if (!UIClip::For(o).Contains(p)) continue;
            return e;
        }
    }
    return nullptr;
}

void UIInput::PointerDown(Vec2 w) {
    InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Screen, w.x, w.y));  // the canvas call below notes the press itself
    Input::SetPointerScreen(w);
    Letterbox box(S().mWindow.x, S().mWindow.y);
    if (!box.InsideFrame(w.x, w.y)) return;  // the bars beside the frame show nothing to press
    PointerDownCanvas(WindowToCanvas(w));
}

void UIInput::PointerMove(Vec2 w) {
    InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Screen, w.x, w.y));  // the canvas call below notes the press itself
    Input::SetPointerScreen(w);
    // There is no frame test here, unlike in PointerDown: a drag that strays onto the bars must
    // keep following the pointer.
    PointerMoveCanvas(WindowToCanvas(w));
}

void UIInput::PointerUp(Vec2 w) {
    InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Screen, w.x, w.y));  // the canvas call below notes the press itself
    Input::SetPointerScreen(w);
    PointerUpCanvas(WindowToCanvas(w));
}

void UIInput::PointerDownCanvas(Vec2 p) {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Down, p.x, p.y));
    State& s = S();
    if (s.mUiPress || s.mWorldPress) PointerUpCanvas(s.mLast);  // a lost release: close the old press first
    s.mDownAt = s.mLast = p;
    s.mHandedToScroll = false;
    if (Dropdown* open = Dropdown::OpenList()) {
        // An open list takes the whole screen's next press: drag its rows, pick an option or dismiss it.
        open->ListPointerDown(p);
        s.mUiPress = true;
        s.mPressed.Reset();
        s.mList = open;
        return;
    }
    UIElement* hit = HitTest(p);
    // This runs for a press on nothing as well (hit is null), so touching the world also ends text
    // editing.
    if (InputField* f = InputField::Focused(); f && f != hit) f->Unfocus();
    if (hit) {
        s.mUiPress = true;
        s.mPressed = hit;
        hit->OnPointerDown(p);
        return;
    }
    s.mWorldPress = true;
    Engine::PointerDown(CanvasToWorld(p));
}

void UIInput::PointerMoveCanvas(Vec2 p) {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Move, p.x, p.y));
    State& s = S();
    s.mLast = p;
    if (s.mUiPress) {
        if (Dropdown* list = s.mList.Get()) {
            list->ListPointerDrag(p);
            return;
        }
        UIElement* e = s.mPressed.Get();
        if (!e) return;
        // The distance is taken from the press point, not the previous move, so small moves in one
        // direction add up. If no active scroll view is found above, the item keeps the drag and
        // the next move searches again.
        if (!s.mHandedToScroll && !dynamic_cast<ScrollView*>(e) && !dynamic_cast<Slider*>(e) &&
            (p - s.mDownAt).Length() > ScrollView::kDragThreshold) {
            // A drag that starts on an item inside a scroll view scrolls the view instead of pressing the item.
            if (SceneObject* o = e->Object())
                for (SceneObject* a = o->Parent(); a; a = a->Parent())
                    if (ScrollView* v = a->GetComponent<ScrollView>(); v && v->IsActiveAndEnabled()) {
                        // The item gets a cancel in place of its release. The view is then pressed
                        // at the original point and dragged to p below, so the distance already
                        // covered is not lost.
                        e->OnPointerCancel();
                        s.mPressed = v;
                        s.mHandedToScroll = true;
                        v->OnPointerDown(s.mDownAt);
                        e = v;
                        break;
                    }
        }
        e->OnPointerDrag(p);
        return;
    }
    Engine::PointerMove(CanvasToWorld(p));
}

void UIInput::PointerUpCanvas(Vec2 p) {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Up, p.x, p.y));
    State& s = S();
    s.mLast = p;
    if (s.mUiPress) {
        // The press is cleared before its holder is called, so code run by the handler sees no
        // press in progress.
        s.mUiPress = false;
        if (Dropdown* list = s.mList.Get()) {
            s.mList.Reset();
            list->ListPointerUp(p);
            return;
        }
        s.mList.Reset();
        UIElement* e = s.mPressed.Get();
        s.mPressed.Reset();
        if (e) {
            // The element hears of the release wherever it happens; `over` says whether the
            // pointer was still on its unclipped part.
            bool over = e->IsActiveAndEnabled() && e->ContainsCanvasPoint(p) && UIClip::For(e->Object()).Contains(p);
            e->OnPointerUp(p, over);
        }
        return;
    }
    if (s.mWorldPress) {
        s.mWorldPress = false;
        Engine::PointerUp(CanvasToWorld(p));
    }
}

void UIInput::Wheel(float dy) {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Wheel, dy));
    if (Dropdown* open = Dropdown::OpenList()) {
        open->ListWheel(dy);
        return;
    }
    // The wheel brings no position of its own, so the last pointer position is used. The search
    // starts at the hit object itself and climbs, so the nearest scroll view takes the turn.
    UIElement* hit = HitTest(S().mLast);
    for (SceneObject* o = hit ? hit->Object() : nullptr; o; o = o->Parent())
        if (ScrollView* v = o->GetComponent<ScrollView>()) {
            v->OnScrollWheel(dy);
            return;
        }
    OnUnhandledWheel().Invoke(dy);
}

Event<float>& UIInput::OnUnhandledWheel() {
    static Event<float> e;
    return e;
}

Event<UIKey>& UIInput::OnUnhandledKey() {
    static Event<UIKey> e;
    return e;
}

void UIInput::TextInput(const std::string& utf8) {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Text, 0, 0, 0, utf8));
    if (InputField* f = InputField::Focused()) f->Insert(utf8);
}

void UIInput::KeyDown(UIKey key) {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Key, 0, 0, int64_t(key)));
    InputField* f = InputField::Focused();
    if (!f) {
        OnUnhandledKey().Invoke(key);
        return;
    }
    switch (key) {
        case UIKey::Backspace: f->Backspace(); break;
        case UIKey::Delete: f->DeleteForward(); break;
        case UIKey::Left: f->MoveCaret(-1); break;
        case UIKey::Right: f->MoveCaret(1); break;
        case UIKey::Home: f->Home(); break;
        case UIKey::End: f->End(); break;
        case UIKey::Enter: f->Unfocus(); break;
        case UIKey::SelectAll: f->SelectAll(); break;
    }
}

void UIInput::BackKey() {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Back));
    // An open list or a focused field closes first, as on a phone.
    if (Dropdown* d = Dropdown::OpenList()) {
        // Closing the list uses up the key: neither the event nor the engine flag below is raised.
        d->Hide();
        return;
    }
    OnBackKey().Invoke();
    Input::PressBackKey();
}
