// Random churn of objects, components, sequences, tweens, contacts and scene switches over many
// frames, checking the lifecycle rules every hook relies on. Run under the sanitizers it also
// proves the deferred deletion and coroutine teardown are memory-clean.
#include "EngineFixture.h"

#include <set>

#include "engine/Collider2D.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Random.h"
#include "engine/Tween.h"

namespace {
// Tally shared by the Churners of one seed. A hook cannot return a failure, so each broken rule is
// counted here and the test looks at the total once the engine is reset. Notes stop at ten texts
// while violations keeps counting.
struct Counters {
    int created = 0;
    int destroyed = 0;
    int violations = 0;
    std::vector<std::string> notes;
    void Violation(const std::string& what) {
        ++violations;
        if (notes.size() < 10) notes.push_back(what);
    }
};
// Hooks write through this without a null check, so it must be set before the first Churner is
// created and stay valid until Engine::Reset has run the last OnDestroy.
Counters* gCounters = nullptr;

Sequence Wander(SceneObject* self);

class Churner : public Component {
public:
    void OnCreate() override { ++gCounters->created; Check("create", false); }
    // Shown and hidden have to alternate, and mShownFlag remembers which came last. About one
    // showing in three also starts a Wander, so an object shown repeatedly can have several
    // running.
    void OnShown() override {
        Check("shown", false);
        if (mShownFlag) gCounters->Violation("shown twice");
        mShownFlag = true;
        if (Random::Range(0, 3) == 0) StartSequence(Wander(Object()));
    }
    void OnHidden() override {
        Check("hidden", false);
        if (!mShownFlag) gCounters->Violation("hidden while not shown");
        mShownFlag = false;
    }
    void OnFirstFrame() override {
        Check("first", true);
        if (mFirstDone) gCounters->Violation("first frame twice");
        mFirstDone = true;
    }
    // Act goes last because it may destroy, disable or hide this very component, after which the
    // checks above would report false violations.
    void OnFrame(float) override {
        Check("frame", true);
        if (!mFirstDone) gCounters->Violation("frame before first frame");
        Act();
    }
    void OnContactBegin(SceneObject& other) override {
        Check("contact", true);
        if (other.IsDestroyed()) gCounters->Violation("contact with a destroyed object");
        // A side hidden when its contact ended is told nothing, so a later begin may repeat one.
        mTouching.insert(&other);
        if (Random::Range(0, 4) == 0) other.Destroy();
    }
    // The erase count tells whether a begin was recorded. The address serves only as a key here.
    void OnContactEnd(SceneObject& other) override {
        Check("contactend", true);
        if (mTouching.erase(&other) == 0) gCounters->Violation("contact ended without beginning");
    }
    // A shown component must get OnHidden before this hook. Setting mDestroyHook makes Check
    // report whatever hook arrives later.
    void OnDestroy() override {
        if (mDestroyHook) gCounters->Violation("destroyed twice");
        if (mShownFlag) gCounters->Violation("destroyed while shown");
        mDestroyHook = true;
        ++gCounters->destroyed;
    }

private:
    void Check(const char* hook, bool needActive) {
        if (mDestroyHook) gCounters->Violation(std::string(hook) + " after destroy");
        if (needActive && !IsActiveAndEnabled()) gCounters->Violation(std::string(hook) + " while inactive");
    }

    // Range excludes its upper bound, so the draw is 0 to 11: eight values act and 8 to 11 leave
    // the frame quiet.
    void Act() {
        SceneObject* self = Object();
        switch (Random::Range(0, 12)) {
            case 0: {
                SceneObject* child = SceneObject::Create("c", Random::Range(0, 2) ? self : nullptr);
                child->SetLocalPosition({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)});
                child->AddComponent<Churner>();
                if (Random::Range(0, 2)) child->AddComponent<CircleCollider2D>(0.5f)->mIsTrigger = Random::Range(0, 2);
                break;
            }
            case 1: self->Destroy(); break;
            case 2:
                // The count test matters because Range(0, 0) returns 0, which would ask a
                // childless object for child 0.
                if (self->ChildCount() > 0) self->Child(size_t(Random::Range(0, int(self->ChildCount()))))->SetActive(Random::Range(0, 2));
                break;
            case 3: Tween::LocalMove(self, {Random::Range(-2.0f, 2.0f), 0}, Random::Range(0.0f, 0.5f)); break;
            // The second draw makes this rare: 1/12 times 1/4, or about one frame in 48.
            case 4: if (Random::Range(0, 4) == 0) Destroy(); break;
            case 5: StopAllSequences(); break;
            case 6:
                if (self->ChildCount() > 0 && self->Parent())
                    self->Child(0)->SetParent(self->Parent(), Random::Range(0, 2));
                break;
            // If the hidden hook were lost between these two calls, OnShown would find mShownFlag
            // still set and count a violation.
            case 7: SetEnabled(false); SetEnabled(true); break;
            default: break;
        }
    }

    std::set<SceneObject*> mTouching;
    bool mShownFlag = false;
    bool mFirstDone = false;
    bool mDestroyHook = false;
};

// Uses self after every suspension without a check, so it relies on the engine dropping the
// sequence before the object's memory goes. It may also hide the object it runs on, in the middle
// of its own loop.
Sequence Wander(SceneObject* self) {
    for (int i = 0; i < 5; ++i) {
        co_await Wait(Random::Range(0.0f, 0.2f));
        self->SetLocalScale(Random::Range(0.5f, 1.5f));
        if (Random::Range(0, 6) == 0) self->SetActive(false);
        co_await NextFrame();
    }
}
}  // namespace

TEST_F(EngineTest, RandomChurnKeepsEveryLifecycleRule) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        Counters counters;
        gCounters = &counters;
        Random::Seed(seed);
        for (int i = 0; i < 30; ++i) {
            SceneObject* o = SceneObject::Create("root");
            o->AddComponent<Churner>();
            // A contact needs a trigger on at least one side, so trigger roots can touch whatever
            // collider the churn adds.
            o->AddComponent<BoxCollider2D>(Vec2{1, 1})->mIsTrigger = true;
        }
        SceneManager::Register("S", [](Scene&) {
            for (int i = 0; i < 10; ++i) SceneObject::Create("root")->AddComponent<Churner>();
        });
        for (int frame = 0; frame < 300; ++frame) {
            // Scene switches (direct and held background ones) and survivors in the middle of it all.
            if (frame % 97 == 0) SceneManager::Load("S");
            // Frames 0, 61, 122, 183 and 244 move the first root out of the scene's reach, so
            // later loads run with survivors present.
            if (frame % 61 == 0) {
                auto& roots = Engine::Scenes()[0]->Roots();
                if (!roots.empty()) SceneManager::DontDestroyOnLoad(roots.front().get());
            }
            // Of frames 0, 89, 178 and 267, the odd ones (89 and 267) allow activation and the
            // even ones hold the loaded scene back.
            if (frame % 89 == 0) SceneManager::LoadAsync("S")->AllowSceneActivation(frame % 2 == 1);
            Engine::Step(1.0f / 30);
            // Re-show some hidden roots and keep the population up.
            for (auto& r : Engine::Scenes()[0]->Roots())
                if (!r->ActiveSelf() && Random::Range(0, 3) == 0) r->SetActive(true);
            if (Engine::Scenes()[0]->Roots().size() < 20) SceneObject::Create("root")->AddComponent<Churner>();
            if (frame % 50 == 0) Engine::PointerDown({0, 0}), Engine::PointerUp({0, 0});
        }
        // Resetting before the checks destroys whatever is left, without which created could not
        // equal destroyed. It also has to happen while counters is alive.
        Engine::Reset();
        EXPECT_EQ(counters.violations, 0) << "seed " << seed << ": " << testing::PrintToString(counters.notes);
        EXPECT_EQ(counters.created, counters.destroyed) << "seed " << seed;
        // Without a lower bound, an engine that ran no hooks would pass with zero violations and 0
        // == 0.
        EXPECT_GT(counters.created, 60) << "the churn should have made plenty of objects";
        gCounters = nullptr;
    }
}
