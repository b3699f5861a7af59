// The game-drawn achievements and leaderboard pages of the desktop games service: what they list,
// what an empty service shows, and the two ways out (Close and the back key) leaving nothing behind.
#include <filesystem>
#include <fstream>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "platform/games/LocalGamesService.h"
#include "services/ServicesFixture.h"
#include "social/GamesServicePage.h"
#include "social/GooglePlayGamesHandler.h"

namespace {

// Opens the achievements and leaderboard pages through the plugin and reads them back from the
// scene tree by child path, so renaming a child of the page breaks these tests. The helpers look
// at whichever page is current at the moment of the call. Back key entries are compared with a
// count taken before opening, since other pages may have entries there too. One test leaves the
// pages aside and runs the service on a damaged state file.
class GamesServicePageTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        StartServices();
        plugin->isInternetAvailable = true;
        games = GooglePlayGamesHandler::Instance();
        ASSERT_TRUE(games);
    }
    // Gives the rows in the order of the tree. Children without a "Name" are passed over, and a
    // missing page or list gives an empty result instead of a crash.
    static std::vector<SceneObject*> Rows() {
        std::vector<SceneObject*> out;
        GamesServicePage* page = GamesServicePage::Current();
        if (!page) return out;
        SceneObject* content = page->Object()->Find("Pop/Card/List/Content");
        if (!content) return out;
        for (const auto& c : content->Children())
            if (c->Find("Name")) out.push_back(c.get());
        return out;
    }
    // A missing child and a child without text both read as an empty string.
    static std::string TextOf(SceneObject* row, const char* child) {
        SceneObject* o = row->Find(child);
        auto* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->mText : "";
    }
    size_t BackActions() const { return BackButtonHandler::Instance()->functions.size(); }

    GooglePlayGamesHandler* games = nullptr;
};

// The rows are expected by progress, 100, 40, 0; an achievement reported at 0 still gets its row.
TEST_F(GamesServicePageTest, AchievementsListProgressAndUnlockedOnesFirst) {
    plugin->GoogleSignIn();
    games->ReportProgress("first_burger", 100);
    games->IncrementAchievement("serve-fifty", 40);
    games->ReportProgress("open_the_bakery", 0);
    // Taken just before opening, so the difference of one belongs to this page.
    const size_t before = BackActions();
    plugin->ShowAcheivments();
    GamesServicePage* page = GamesServicePage::Current();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->mKind, GamesServicePage::Kind::Achievements);
    EXPECT_EQ(BackActions(), before + 1);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(rows[0], "Name"), "First burger");
    EXPECT_EQ(TextOf(rows[0], "State"), "UNLOCKED");
    EXPECT_EQ(TextOf(rows[1], "Name"), "Serve fifty");
    EXPECT_EQ(TextOf(rows[1], "State"), "40%");
    // The bar's fill is the percentage as a fraction: 40 becomes 0.4.
    EXPECT_FLOAT_EQ(rows[1]->Find("Progress/Fill")->GetComponent<Image>()->mFillAmount, 0.4f);
    EXPECT_EQ(TextOf(rows[2], "State"), "0%");
    EXPECT_FALSE(page->Object()->Find("Pop/Card/Empty"));

    // The back key closes it, once, and takes its entry off the stack.
    Ref<SceneObject> object(page->Object());
    EXPECT_TRUE(BackButtonHandler::FPressBack());
    EXPECT_FALSE(GamesServicePage::Current());
    EXPECT_EQ(BackActions(), before);
    // The page stops being current at once, but its object is expected to be gone only after a
    // frame has passed.
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(object.Get());
}

TEST_F(GamesServicePageTest, LeaderboardsShowEachBestScoreAndCloseByTheirButton) {
    plugin->GoogleSignIn();
    plugin->PushScoreToLeaderboard("total_stars", 120);
    // A lower score after 120 must not replace it.
    plugin->PushScoreToLeaderboard("total_stars", 90);
    plugin->PushScoreToLeaderboard("coins", 1234567);
    const size_t before = BackActions();
    plugin->ShowLeaderboard();
    GamesServicePage* page = GamesServicePage::Current();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->mKind, GamesServicePage::Kind::Leaderboards);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Coins comes first although it was pushed last, so the rows do not follow the order of
    // reporting.
    EXPECT_EQ(TextOf(rows[0], "Name"), "Coins");
    EXPECT_EQ(TextOf(rows[0], "Best/Amount"), "1,234,567");
    EXPECT_EQ(TextOf(rows[1], "Name"), "Total stars");
    EXPECT_EQ(TextOf(rows[1], "Best/Amount"), "120");

    // Opening it again replaces the page instead of stacking a second one.
    plugin->ShowLeaderboard();
    // The old pointer is only compared, never followed, as its page has been replaced.
    EXPECT_NE(GamesServicePage::Current(), page);
    EXPECT_EQ(BackActions(), before + 1);
    Button* close = GamesServicePage::Current()->Object()->Find("Pop/Card/Close")->GetComponent<Button>();
    ASSERT_TRUE(close);
    // Fires the button's click handlers directly, without going through pointer input.
    close->mOnClick.Invoke();
    EXPECT_FALSE(GamesServicePage::Current());
    EXPECT_EQ(BackActions(), before);
}

TEST_F(GamesServicePageTest, AnEmptyServiceSaysSoAndOfflineNothingOpens) {
    // Nobody has signed in yet; asking for the page is enough to open it while online.
    plugin->ShowAcheivments();
    ASSERT_TRUE(GamesServicePage::Current());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(GamesServicePage::Current()->Object()->Find("Pop/Card/Empty"));
    GamesServicePage::Current()->Close();
    plugin->ShowLeaderboard();
    ASSERT_TRUE(GamesServicePage::Current());
    EXPECT_TRUE(Rows().empty());
    GamesServicePage::Current()->Close();

    plugin->isInternetAvailable = false;
    plugin->ShowAcheivments();
    EXPECT_FALSE(GamesServicePage::Current());
}

// A damaged state file must read as empty, and the first write after that must move the damaged
// bytes aside instead of losing them.
TEST_F(GamesServicePageTest, AnUnreadableStoreIsKeptAsideNotWrittenOver) {
    const auto state = mDir / LocalGamesService::kStateFileName;
    const std::string broken = "{\"achievements\": {\"first_burger\": 100"; // cut off
    {
        // The inner block closes the stream, so the bytes are on disk before the service reads
        // them.
        std::ofstream out(state);
        out << broken;
    }
    LocalGamesService service;
    EXPECT_TRUE(service.Achievements().empty());
    std::string message;
    service.Authenticate(message);
    service.ReportScore("total_stars", 5);
    // The new record is written; the old bytes wait beside it.
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(mDir)) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; the rest of the name is left open.
        if (e.path().filename().string().rfind(std::string(LocalGamesService::kStateFileName) + ".unreadable-", 0) != 0) continue;
        std::ifstream in(e.path());
        // The extra brackets round the first iterator keep this from being parsed as a function
        // declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, broken);
        ++kept;
    }
    // Exactly one copy: neither the sign-in nor the score report may set the file aside a second
    // time.
    EXPECT_EQ(kept, 1);
    // A new service has to load from disk, so finding 5 proves that the score was saved.
    EXPECT_EQ(LocalGamesService().BestScores().at("total_stars"), 5);
}

TEST(GamesServicePageNames, IdsReadAsWords) {
    EXPECT_EQ(GamesServicePage::Readable("first_burger"), "First burger");
    // Leading and trailing separators vanish, and a dash or dot inside becomes a space. An id with
    // nothing else in it gives a question mark, so a row never has a blank name.
    EXPECT_EQ(GamesServicePage::Readable("__x-y.z "), "X y z");
    EXPECT_EQ(GamesServicePage::Readable("___"), "?");
    EXPECT_EQ(GamesServicePage::Readable(""), "?");
    EXPECT_EQ(GamesServicePage::Readable("CgkIabc"), "CgkIabc");
}

}  // namespace
