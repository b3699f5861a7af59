/*
 * Keeps what registration read from the content folder and turns it into the playable level scene.
 * RegisterGameScene fills two file-wide stores, the rooms and the folder, and the scene builder it
 * registers captures nothing, so Build takes its input from those stores. Build makes the rooms
 * first, then one shared set of customers, then the canvas with its pages, and hands the results
 * to the GameManager as it goes. Pages made elsewhere join through AddPageBuilder, which has to be
 * called before Build runs.
 */
#include "scenes/GameScene.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/data/ContentValidator.h"
#include "game/data/Modules.h"
#include "game/data/SaveDataHandler.h"
#include "game/data/SceneName.h"
#include "game/level/GameManager.h"
#include "game/level/stations/EffectsManager.h"
#include "game/level/stations/PayCollectorController.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/LevelScreens.h"
#include "scenes/LoadingScene.h"
#include "scenes/RoomBuilder.h"
#include "scenes/art/EffectArt.h"
#include "scenes/art/PayFlightArt.h"

namespace {

std::string& ContentDir() {
    static std::string dir;
    return dir;
}

std::vector<RoomLayout>& RoomStore() {
    static std::vector<RoomLayout> rooms;
    return rooms;
}
// Builders stay in this list across scene loads: each Build runs them again in the order they were
// added, and one added twice runs twice.
std::vector<GameScene::PageBuilder>& PageBuilders() {
    static std::vector<GameScene::PageBuilder> b;
    return b;
}

void AddEffects(SceneObject* root) {
    SceneObject* fx = SceneObject::Create("Effects", root);
    auto* em = fx->AddComponent<EffectsManager>();
    const char* names[] = {"Cooking", "Burning", "Fire"};
    // The loop index doubles as the EffectType, so the names must follow the enum's values 0 to 2.
    // Each entry gets one effect made now and a factory for more of the same kind; the factory
    // copies t because it outlives the loop.
    for (int t = 0; t < 3; ++t) {
        EffectsData d;
        d.mName = names[t];
        d.mEffect = EffectArt::Make(static_cast<EffectType>(t), fx);
        d.mEffectParent = fx;
        d.mFactory = [t](SceneObject* parent) { return EffectArt::Make(static_cast<EffectType>(t), parent); };
        em->mEffectData.push_back(std::move(d));
    }
}

void AddPayFlights(SceneObject* root) {
    SceneObject* pool = SceneObject::Create("PayFlights", root);
    SceneObject* collector = SceneObject::Create("Collector", pool);
    collector->SetPosition(PayFlightArt::kCollector);
    auto* pc = pool->AddComponent<PayCollectorController>();
    const char* names[] = {"Coins", "Likes", "Dishes"};
    for (int t = 0; t < 3; ++t) {
        CollectorData d;
        d.mName = names[t];
        d.mCollection = PayFlightArt::Make(static_cast<TargetType>(t), pool, collector);
        d.mCollectionParent = pool;
        // The collector is a child of the pool, the same object that carries the controller
        // holding this factory, so the copied pointer stays good as long as the factory is in use
        // there.
        d.mFactory = [t, collector](SceneObject* parent) {
            return PayFlightArt::Make(static_cast<TargetType>(t), parent, collector);
        };
        pc->mCollectorData.push_back(std::move(d));
    }
}

}  // namespace

namespace {
// Reduces each room to its facts and holds the loaded levels against them, so Modules::mLevelData
// must be filled first. Only the first problem is reported; on success error keeps its old text.
bool LevelsFitRooms(const std::vector<RoomLayout>& rooms, const std::string& contentDir, std::string& error) {
    std::vector<RoomFacts> facts;
    for (const RoomLayout& room : rooms) facts.push_back(room.Facts());
    const std::vector<ContentError> problems = ContentValidator::ValidateLevelsInRooms(Modules::mLevelData, facts, contentDir);
    if (!problems.empty()) {
        error = problems.front().what();
        return false;
    }
    return true;
}
}  // namespace

bool RegisterGameScene(const std::string& contentDir, std::string& error, bool checkLevels) {
    std::vector<RoomLayout> rooms;
    if (!LoadRoomLayouts(contentDir + "/rooms.json", rooms, error)) return false;
    // Levels that ask a room for what it cannot make stop the game here, not in the middle of play.
    if (checkLevels && !LevelsFitRooms(rooms, contentDir, error)) return false;
    // The stores change only after the checks have passed, so a failed call leaves the earlier
    // rooms, folder and registration in place.
    RoomStore() = std::move(rooms);
    ContentDir() = contentDir;
    SceneManager::Register(SceneName::mGameMain, [](Scene& s) { GameScene::Build(s); });
    return true;
}

bool CheckLevelsInRooms(std::string& error) { return LevelsFitRooms(RoomStore(), ContentDir(), error); }

namespace GameScene {

const std::vector<RoomLayout>& Rooms() { return RoomStore(); }

void AddPageBuilder(PageBuilder builder) { PageBuilders().push_back(std::move(builder)); }

void EnsureSaveHandler() {
    if (SaveDataHandler::Instance()) return;
    SceneObject* save = SceneObject::Create("SaveData");
    save->AddComponent<SaveDataHandler>();
    SceneManager::DontDestroyOnLoad(save);
}

void Build(Scene&) {
    // A level opened straight from the command line has no earlier scene to carry the save.
    EnsureSaveHandler();
    EnsureRunServices(ContentDir());
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->AddComponent<Camera>();

    SceneObject* level = SceneObject::Create("Level");
    std::vector<RestaurantData> rooms(6);
    // One builder per layout, at the same index as in the store. They are kept past the loop
    // because one of them makes the customers later.
    std::vector<RoomBuilder> builders(RoomStore().size());
    SceneObject* session = SceneObject::Create("GameManager", level);
    auto* gm = session->AddComponent<GameManager>();
    for (size_t i = 0; i < RoomStore().size(); ++i) {
        const RoomLayout& layout = RoomStore()[i];
        RestaurantData data = builders[i].Build(layout, level);
        data.mRestuarant->SetActive(false);
        // The slot is the restaurant's enum value, not the position in the file: a layout listed
        // first whose mRestaurant is 2 goes to slot 2. The value must be below 6.
        rooms[static_cast<size_t>(layout.mRestaurant)] = data;
    }
    // Rooms without a layout still get an object, so showing and hiding rooms never meets a gap.
    for (size_t r = 0; r < rooms.size(); ++r)
        if (!rooms[r].mRestuarant) {
            rooms[r].mRestuarant = SceneObject::Create("EmptyRoom" + std::to_string(r), level);
            rooms[r].mRestuarant->SetActive(false);
        }
    gm->mRestaurantData = rooms;
    // One set of figures serves every room: as many as the largest room needs.
    int figures = 0;
    // The comparison below is strict, so the first room wins a tie: 4, 6 and 6 figures give 6 from
    // index 1. If no room asks for figures the count stays 0 and no customers are created.
    size_t figureRoom = 0;
    for (size_t i = 0; i < RoomStore().size(); ++i)
        if (RoomStore()[i].mFigures > figures) {
            figures = RoomStore()[i].mFigures;
            figureRoom = i;
        }
    if (figures > 0) {
        RoomBuilder& b = builders[figureRoom];
        // The figures stand in every room, so their bubbles carry the order pictures of all of them.
        RoomLayout layout = RoomStore()[figureRoom];
        // This is a copy, so the stored layout keeps its own pictures. The list is rebuilt from
        // every room with one picture per distinct mDishes, the first one met winning: rooms with
        // A, B and B, C give A, B, C.
        layout.mOrderPictures.clear();
        for (const RoomLayout& room : RoomStore())
            for (const RoomOrderPicture& pic : room.mOrderPictures) {
                bool known = false;
                for (const RoomOrderPicture& have : layout.mOrderPictures) known |= have.mDishes == pic.mDishes;
                if (!known) layout.mOrderPictures.push_back(pic);
            }
        // Customers walk in front of every room's wall, so they live outside the rooms.
        b.CustomersParent()->SetParent(level, false);
        // The lambda borrows layout and b, which end with this block and this function, so it must
        // not be kept for later use.
        gm->FCreateCustomers(figures, [&](int i) { return b.MakeFigure(layout, i); });
    }
    gm->mSpriteTimerGreen = Sprite::Shape(Shapes::Circle(Color::White(), Color::White()));
    gm->mSpriteTimerRed = gm->mSpriteTimerGreen;
    gm->mSpriteTimerGreenFill = Sprite::Shape(Shapes::Circle(Color{88, 196, 84, 255}, Color{88, 196, 84, 255}));
    gm->mSpriteTimerRedFill = Sprite::Shape(Shapes::Circle(Color{236, 70, 60, 255}, Color{236, 70, 60, 255}));
    // The HUD and the level's pages, on their own canvas over the room.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* ui = canvas->AddComponent<UIManagerMain>();
    std::vector<Ref<SceneObject>> pages = BuildLevelScreens(canvas, ui);
    // Builders write into slots of pages, so they have to run before the list is moved into the
    // manager.
    for (auto& b : PageBuilders()) b(canvas, ui, pages);
    ui->FSetPages(std::move(pages));
    gm->mUIManagerMain = ui;
    AddEffects(level);
    AddPayFlights(level);
}

}  // namespace GameScene
