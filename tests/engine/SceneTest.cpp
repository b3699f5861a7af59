/*
 * Checks how scenes replace each other and what outlives the switch. A scene is a registered
 * builder function; Load only asks for it, and the switch happens at the end of the next Step,
 * where the old objects are destroyed before the builder makes the new ones. The tests follow
 * persistent objects, singletons and running sequences across such switches, with Recorders
 * writing to the shared log.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"

using Log_ = std::vector<std::string>;

namespace {
// Passes itself to Singleton as the template argument, so Manager::Instance() returns a Manager.
// The label tells which scene or test made the instance.
class Manager : public Singleton<Manager> {
public:
    explicit Manager(std::string label) : mLabel(std::move(label)) {}
    void OnCreate() override {
        // The base call claims the place of the instance, or destroys this component if a living
        // one already holds it. It has to come first, because the next line reads the outcome.
        Singleton<Manager>::OnCreate();
        mDuplicate = IsDestroyed();
    }
    std::string mLabel;
    bool mDuplicate = false;
};
}  // namespace

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder captures the fixture to reach its log, and it runs at the switch, not here.
        // Menu and Main each make a Recorder and a Manager, so the tests can tell from the label
        // whose objects are alive.
        SceneManager::Register("Menu", [this](Scene&) {
            SceneObject* o = SceneObject::Create("MenuRoot");
            o->AddComponent<Recorder>(&log, "menu");
            SceneObject::Create("ManagerObj")->AddComponent<Manager>("menu");
        });
        SceneManager::Register("Main", [this](Scene&) {
            SceneObject::Create("MainRoot")->AddComponent<Recorder>(&log, "main");
            SceneObject::Create("ManagerObj")->AddComponent<Manager>("main");
        });
    }
    // Counts sequence frames destroyed. A member, not a local: a persistent sequence lives on past the
    // test body until the reset in TearDown destroys it, and its guard writes here then (to a local,
    // that write lands in a dead stack frame, which crashed the optimised build).
    int freed = 0;
};

TEST_F(SceneTest, LoadSwitchesAtTheEndOfTheFrameDestroyingTheOldScene) {
    SceneManager::Load("Menu");
    // Before the Step nothing has changed yet.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
    Engine::Step(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    // The new objects appear at the end of the frame, after the frame hooks, so they have no
    // "first" or "frame" yet.
    EXPECT_EQ(log, (Log_{"menu.create", "menu.shown"}));
    // Uses up the "first" of the menu's Recorder, so that the next log begins with a plain
    // "menu.frame".
    Engine::Step(0.1f);

    log.clear();
    SceneManager::Load("Main");
    Engine::Step(0.1f);
    // The old scene still gets its full last frame. Its hidden and destroy hooks then run before
    // the first create of the new scene, so the two sets of objects never overlap.
    EXPECT_EQ(log, (Log_{"menu.frame", "menu.hidden", "menu.destroy", "main.create", "main.shown"}));
    EXPECT_EQ(Engine::FindObject("MenuRoot"), nullptr);
    EXPECT_NE(Engine::FindObject("MainRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    SceneManager::Load("Menu");
    Engine::Step(0.1f);
    SceneManager::Load("Nowhere");
    // The operation for an unknown name comes back already done and failed, so a caller that waits
    // for IsDone does not wait forever.
    auto op = SceneManager::LoadAsync("Nowhere");
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    Engine::Step(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(SceneTest, BackgroundLoadHoldsAtExactlyPointNineUntilAllowed) {
    // Loading spread over 3 frames gives 0.9 / 3 = 0.3 of progress per Step: 0.3, 0.6, 0.9.
    // Without permission to activate it stays there.
    SceneManager::SetBackgroundLoadFrames(3);
    auto op = SceneManager::LoadAsync("Main");
    op->AllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Engine::Step(0.1f);
        progress.push_back(op->Progress());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
    // Compared exactly, unlike the two values above: a loop waiting for progress >= 0.9f would
    // never end if rounding left the value just below it.
    for (int i = 2; i < 6; ++i) EXPECT_EQ(progress[size_t(i)], 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
    EXPECT_TRUE(log.empty()) << "nothing of the new scene exists before the switch";

    // Permission alone switches nothing; the next Step does, and only then does the progress jump
    // from 0.9 to 1.
    op->AllowSceneActivation(true);
    Engine::Step(0.1f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsWhileTheRestIsDestroyed) {
    SceneManager::Load("Menu");
    Engine::Step(0.1f);
    SceneObject* keep = SceneObject::Create("Audio");
    SceneObject* keepChild = SceneObject::Create("Players", keep);
    keepChild->AddComponent<Recorder>(&log, "keep");
    SceneManager::DontDestroyOnLoad(keepChild);  // the whole root goes along
    Ref<SceneObject> ref = keep;

    SceneManager::Load("Main");
    Engine::Step(0.1f);
    EXPECT_TRUE(ref.Alive());
    // Being persistent means belonging to a scene of its own, which a load does not tear down. The
    // call was made on the child, yet its root has moved too.
    EXPECT_EQ(keep->OwnerScene(), SceneManager::PersistentScene());
    EXPECT_EQ(Only(log, "destroy"), (Log_{"menu.destroy"}));
    EXPECT_EQ(Engine::FindObject("Audio/Players"), keepChild);
    Engine::Step(0.1f);
    // The log was not cleared, so it holds one frame from the Step that switched scenes and one
    // from the Step after it.
    EXPECT_EQ(Only(log, "keep.frame").size(), 2u) << "persistent objects keep running";
}

TEST_F(SceneTest, SingletonIsNullAfterItsSceneUnloadsAndFindsTheNewScenesComponent) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    SceneManager::Load("Menu");
    Engine::Step(0.1f);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->mLabel, "menu");

    // This scene has no Manager, so once it replaces the menu the old instance is gone with
    // nothing in its place. Instance() must then give null, not the deleted component.
    SceneManager::Register("Empty", [](Scene&) {});
    SceneManager::Load("Empty");
    Engine::Step(0.1f);
    EXPECT_EQ(Manager::Instance(), nullptr);

    SceneManager::Load("Main");
    Engine::Step(0.1f);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->mLabel, "main");
}

TEST_F(SceneTest, SingletonDuplicateDestroysItselfAndADestroyedInstanceCountsAsNone) {
    SceneObject* a = SceneObject::Create("a");
    auto* first = a->AddComponent<Manager>("first");
    auto* dup = SceneObject::Create("b")->AddComponent<Manager>("dup");
    // The first Manager is still alive, so the second one destroys itself in its own OnCreate and
    // the instance stays the same.
    EXPECT_FALSE(first->mDuplicate);
    EXPECT_TRUE(dup->mDuplicate);
    EXPECT_EQ(Manager::Instance(), first);
    // Lets the destroyed duplicate be deleted; dup must not be used from here on.
    Engine::Step(0.1f);

    SceneObject* c = SceneObject::Create("c");
    // Object a is only marked, and its Manager stays allocated until the frame ends. Even so it no
    // longer counts as the instance.
    a->Destroy();
    // Until the end of the frame a component made now would be the new instance, not a duplicate.
    auto* next = c->AddComponent<Manager>("next");
    EXPECT_FALSE(next->mDuplicate);
    EXPECT_EQ(Manager::Instance(), next);
}

TEST_F(SceneTest, BuilderObjectsBelongToTheNewSceneAndCanBeMadePersistent) {
    SceneManager::Register("Boot", [](Scene& s) {
        SceneObject* svc = SceneObject::Create("Services");
        // Called while the scene is still being built: the object moves out of the new scene at
        // once and so survives the next load, unlike Splash.
        SceneManager::DontDestroyOnLoad(svc);
        SceneObject::Create("Splash");
        // The scene handed to the builder already has its name. Objects made here join it without
        // being told to.
        EXPECT_EQ(s.Name(), "Boot");
    });
    SceneManager::Load("Boot");
    Engine::Step(0.1f);
    SceneManager::Load("Menu");
    Engine::Step(0.1f);
    EXPECT_NE(Engine::FindObject("Services"), nullptr);
    EXPECT_EQ(Engine::FindObject("Splash"), nullptr);
    EXPECT_NE(SceneManager::ActiveScene()->Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, SingletonFoundAfterAMissWhenTheComponentIsAddedLater) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    // Asks a second time, so that the answer may come from a remembered miss. Even that must not
    // hide a component added later.
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* m = SceneObject::Create("late")->AddComponent<Manager>("late");
    EXPECT_EQ(Manager::Instance(), m);
}

namespace {
// Never registers itself: only the search finds it.
class Unlisted : public Singleton<Unlisted> {
public:
    // Leaves out the base call that registers the instance, so Instance() has to search for it.
    void OnCreate() override {}
};
}  // namespace

TEST_F(SceneTest, SingletonSearchAfterAMissFindsWhatWasAddedSinceThoughDeletionsMovedTheList) {
    std::vector<SceneObject*> early;
    for (int i = 0; i < 20; ++i) early.push_back(SceneObject::Create("early"));
    for (SceneObject* o : early) o->AddComponent<Recorder>(&log, "");
    // This miss looks through all 20 Recorders. A search that remembers how far it got would go on
    // from index 20.
    EXPECT_EQ(Unlisted::Instance(), nullptr);
    // Deleting older components closes up the list at the frame's end, so the new ones move forward.
    for (int i = 0; i < 20; i += 2) early[i]->Destroy();
    SceneObject* late = SceneObject::Create("late");
    late->AddComponent<Recorder>(&log, "");
    auto* found = late->AddComponent<Unlisted>();
    // In creation order the Unlisted is at index 21, between two Recorders. Once 10 older
    // components are deleted it moves to index 11, below the 20 already searched, so a search
    // going on from the old place would skip it.
    late->AddComponent<Recorder>(&log, "");
    Engine::Step(0.1f);
    EXPECT_EQ(Unlisted::Instance(), found);

    // The found instance dies, so the next search misses again and the same case can be played
    // through a second time.
    late->Destroy();
    Engine::Step(0.1f);
    EXPECT_EQ(Unlisted::Instance(), nullptr);
    for (int i = 0; i < 5; ++i) SceneObject::Create("more")->AddComponent<Recorder>(&log, "");
    EXPECT_EQ(Unlisted::Instance(), nullptr);
    auto* again = SceneObject::Create("again")->AddComponent<Unlisted>();
    SceneObject::Create("after")->AddComponent<Recorder>(&log, "");
    // Odd indices survived the loop above, so this one is still alive. Its deletion moves the list
    // forward once more, after the latest miss.
    early[1]->Destroy();
    Engine::Step(0.1f);
    EXPECT_EQ(Unlisted::Instance(), again);
}

TEST_F(SceneTest, DirectLoadCancelsAPendingBackgroundLoad) {
    auto op = SceneManager::LoadAsync("Menu");
    op->AllowSceneActivation(false);
    Engine::Step(0.1f);
    SceneManager::Load("Main");
    // The pending operation fails as soon as Load is called, without waiting for the Step.
    EXPECT_TRUE(op->Failed());
    // Permission that arrives too late must not bring the cancelled load back to life.
    op->AllowSceneActivation(true);
    Engine::RunFrames(3, 0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_EQ(Only(log, "menu.create"), Log_{});
}

namespace {
class Ticker : public Component {};

// A local of the coroutine below, so its destructor runs when the coroutine frame is destroyed,
// also when the coroutine is stopped in the middle of a wait.
struct FrameGuard {
    int* freed;
    ~FrameGuard() { ++*freed; }
};

// The name is taken by value, so it lives in the coroutine frame; a reference to a temporary would
// dangle after the first wait. The two pointers must stay valid for as long as the sequence
// exists.
Sequence Tick(std::vector<std::string>* log, std::string name, int* freed) {
    FrameGuard g{freed};
    // Never ends by itself, so freed can change only when something stops the sequence. With steps
    // of 0.1 s the wait gives one entry per frame.
    for (;;) {
        co_await Wait(0.1f);
        log->push_back(name);
    }
}
}  // namespace

TEST_F(SceneTest, UnloadStopsTheSceneSequencesWhilePersistentOnesGoOn) {
    SceneManager::Load("Menu");
    Engine::Step(0.1f);
    SceneObject* keep = SceneObject::Create("keep");
    SceneManager::DontDestroyOnLoad(keep);
    keep->AddComponent<Ticker>()->StartSequence(Tick(&log, "keep", &freed));
    Engine::FindObject("MenuRoot")->AddComponent<Ticker>()->StartSequence(Tick(&log, "scene", &freed));
    SceneManager::Load("Main");
    Engine::Step(0.1f);
    // Only the sequence on MenuRoot has been freed. The one on the persistent object is still
    // waiting.
    EXPECT_EQ(freed, 1);
    log.clear();
    Engine::RunFrames(3, 0.1f);
    EXPECT_EQ(Only(log, "keep"), (std::vector<std::string>{"keep", "keep", "keep"}));
    EXPECT_EQ(Only(log, "scene"), std::vector<std::string>{});
}
