// Friends' pictures: the round crop of a downloaded picture, and the rows that show it once it decodes
// and keep their placeholder face when it does not (a broken file, a picture the service has not got).
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/WebClient.h"
#include "platform/social/GraphSocialNetwork.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "platform/social/TokenFile.h"
#include "services/ServicesFixture.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/FriendRows.h"
#include "social/FriendsTabs.h"
#include "social/PageFriendsController.h"
#include "social/RoundPicture.h"
#include "social/SocialFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestPicture.h"

namespace {

PixelBuffer Filled(int w, int h, auto colourAt) {
    PixelBuffer p;
    p.mWidth = w;
    p.mHeight = h;
    p.mPixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.mPixels[size_t(y) * size_t(w) + size_t(x)] = colourAt(x, y);
    return p;
}

std::string Png(int w, int h, Rgba8 colour) { return TestPicture::Png(w, h, colour); }

const Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 200, 0, 255};

TEST(RoundPicture, KeepsTheMiddleSquareInsideACircle) {
    // A wide picture, green in its middle square and red beyond it: only green may remain.
    const PixelBuffer wide = Filled(300, 100, [](int x, int) { return x >= 100 && x < 200 ? kGreen : kRed; });
    auto round = RoundPicture::Crop(wide, 64);
    ASSERT_TRUE(round);
    ASSERT_EQ(round->mWidth, 64);
    ASSERT_EQ(round->mHeight, 64);
    EXPECT_EQ(round->At(32, 32), kGreen);
    int red = 0;
    for (const Rgba8& p : round->mPixels) red += p.a > 0 && p.r > 0;
    EXPECT_EQ(red, 0) << "colour from outside the middle square";
    // Corners are outside the circle; the rim is soft, the middle solid.
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) EXPECT_EQ(round->At(x, y).a, 0);
    EXPECT_EQ(round->At(32, 0).a > 0 && round->At(32, 0).a < 255, true);
    EXPECT_EQ(round->At(32, 2).a, 255);

    // A tall picture small enough to be scaled up, and a picture of one pixel.
    const PixelBuffer tall = Filled(10, 30, [](int, int y) { return y >= 10 && y < 20 ? kGreen : kRed; });
    auto grown = RoundPicture::Crop(tall, 40);
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->At(20, 20), kGreen);
    auto dot = RoundPicture::Crop(Filled(1, 1, [](int, int) { return kGreen; }), 8);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->At(4, 4), kGreen);
}

TEST(RoundPicture, RefusesWhatIsNotAPicture) {
    PixelBuffer lying;  // claims more pixels than it holds
    lying.mWidth = lying.mHeight = 50;
    lying.mPixels.resize(10);
    EXPECT_FALSE(RoundPicture::Crop(lying, 32));
    EXPECT_FALSE(RoundPicture::Crop(PixelBuffer{}, 32));
    EXPECT_FALSE(RoundPicture::Crop(Filled(4, 4, [](int, int) { return kGreen; }), 0));
    std::string why;
    EXPECT_FALSE(RoundPicture::FromBytes("", 32, &why));
    EXPECT_FALSE(why.empty());
    why.clear();
    EXPECT_FALSE(RoundPicture::FromBytes("<html>a login page</html>", 32, &why));
    EXPECT_FALSE(why.empty());
    // Cut off halfway: the header passes, the decoder must still refuse it.
    const std::string png = Png(40, 40, kGreen);
    EXPECT_FALSE(RoundPicture::FromBytes(png.substr(0, png.size() / 2), 32, &why));
    auto whole = RoundPicture::FromBytes(png, 32, &why);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->At(16, 16), kGreen);
}

class FriendPictureTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        net->mLoggedIn = true;
        net->mAnswers["/me/friends/"] =
            GraphAnswer{true, R"({"data":[{"name":"Ann","id":"1"},{"name":"Bo","id":"2"},{"name":"Cy","id":"3"}]})", ""};
        net->mAnswers["/me/apprequests/"] = GraphAnswer{
            true, R"({"data":[{"id":"r1","data":"ask","from":{"name":"Ann","id":"1"}},{"id":"r2","data":"give","from":{"name":"Bo","id":"2"}}]})",
            ""};
        // Ann has a picture, Bo's address gives a web page, Cy has none (the Graph request fails).
        net->mAnswers["/1/picture"] = GraphAnswer{true, R"({"data":{"url":"https://pictures.test/ann"}})", ""};
        net->mAnswers["/2/picture"] = GraphAnswer{true, R"({"data":{"url":"https://pictures.test/bo"}})", ""};
        net->mPictures["https://pictures.test/ann"] = Png(128, 96, kGreen);
        net->mPictures["https://pictures.test/bo"] = "<html>sign in</html>";
        page = ShowFriendsPage();
        ASSERT_TRUE(page);
    }
    static std::vector<SceneObject*> Rows(FriendsTab* tab) {
        std::vector<SceneObject*> out;
        for (const auto& c : tab->Content()->Children())
            if (!c->IsDestroyed() && c->Find("Picture/Photo")) out.push_back(c.get());
        return out;
    }
    static bool FaceShown(SceneObject* row) { return row->Find("Picture/Face")->ActiveSelf(); }

    PageFriendsController* page = nullptr;
};

TEST_F(FriendPictureTest, FriendRowsShowTheirPictureOrKeepThePlaceholder) {
    page->FCallStart();
    auto rows = Rows(page->mTabRequests);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(FriendPicture::Shown(rows[0])) << "decoded on the worker, shown on a later frame";
    ASSERT_TRUE(RunUntilDecoded());
    const bool shown[] = {true, false, false};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FriendPicture::Shown(rows[i]), shown[i]);
        EXPECT_EQ(FaceShown(rows[i]), !shown[i]);
    }
    // The picture drawn is round: transparent corners, the friend's colour in the middle.
    const auto* photo = rows[0]->Find("Picture/Photo")->GetComponent<Image>();
    const auto& pixels = *photo->mSprite.mPicture;
    EXPECT_EQ(pixels.mWidth, FriendPicture::kSide);
    EXPECT_EQ(pixels.At(0, 0).a, 0);
    EXPECT_EQ(pixels.At(FriendPicture::kSide / 2, FriendPicture::kSide / 2), kGreen);
}

TEST_F(FriendPictureTest, RequestRowsShowTheSendersPicture) {
    page->FCallStart();
    page->FButtonSend();
    auto asks = Rows(page->mTabSend);
    ASSERT_EQ(asks.size(), 1u);
    ASSERT_TRUE(RunUntilDecoded());
    EXPECT_TRUE(FriendPicture::Shown(asks[0]));
    page->FButtonGift();
    auto gifts = Rows(page->mTabGifts);
    ASSERT_EQ(gifts.size(), 1u);
    ASSERT_TRUE(RunUntilDecoded());
    EXPECT_FALSE(FriendPicture::Shown(gifts[0]));
    EXPECT_TRUE(FaceShown(gifts[0]));
    EXPECT_NE(std::find(net->mCalls.begin(), net->mCalls.end(), "PICTURE https://pictures.test/bo"), net->mCalls.end());
}

TEST_F(FriendPictureTest, APictureThatComesAfterThePageClosedIsDropped) {
    net->mHoldPictures = true;
    page->FCallStart();
    auto rows = Rows(page->mTabRequests);
    ASSERT_EQ(rows.size(), 3u);
    Ref<SceneObject> ann(rows[0]);
    EXPECT_FALSE(FriendPicture::Shown(rows[0]));  // placeholder while it loads
    page->Clear();
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(ann.Get());
    net->ReleasePictures();  // must not touch rows that are gone
    ASSERT_TRUE(RunUntilDecoded());

    // Opened again, the picture arrives while the row is there.
    page->FCallStart();
    rows = Rows(page->mTabRequests);
    ASSERT_EQ(rows.size(), 3u);
    net->ReleasePictures();
    ASSERT_TRUE(RunUntilDecoded());
    EXPECT_TRUE(FriendPicture::Shown(rows[0]));
    EXPECT_FALSE(FriendPicture::Show(nullptr, Png(8, 8, kGreen)));
}

// The same page over the desktop's Graph client and a loopback server: pictures are fetched from the
// addresses the Graph answers give, and only what decodes is drawn.
class FriendPictureLoopbackTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        const std::string picture = mServer.Base() + "/pictures/";
        mServer.Route("/v19.0/me/friends/", LoopbackServer::Reply(200, R"({"data":[{"name":"Ann","id":"1"},{"name":"Bo","id":"2"},{"name":"Cy","id":"3"}]})"));
        mServer.Route("/v19.0/1/picture", LoopbackServer::Reply(200, R"({"data":{"url":")" + picture + R"(ann.png"}})"));
        mServer.Route("/v19.0/2/picture", LoopbackServer::Reply(200, R"({"data":{"url":")" + picture + R"(bo.png"}})"));
        mServer.Route("/v19.0/3/picture", LoopbackServer::Reply(500, R"({"error":{"message":"no picture"}})"));
        mServer.Route("/pictures/ann.png", LoopbackServer::Reply(200, Png(96, 96, kGreen)));
        // Bo's address answers with a picture cut off halfway.
        const std::string whole = Png(96, 96, kRed);
        mServer.Route("/pictures/bo.png", LoopbackServer::Reply(200, whole.substr(0, whole.size() / 2)));
        std::filesystem::create_directories(mDir);
        ASSERT_TRUE(TokenFile(GraphSocialNetwork::kTokenFileName).Write("tok-123"));
        FacebookHandler_Torvane::sMakeNetwork = [this] {
            GraphSocialNetwork::Config c;
            c.mGraphHost = c.mPictureHost = mServer.Authority();
            c.mAppId = "app";
            c.mClientToken = "client";
            return std::make_unique<GraphSocialNetwork>(c);
        };
        StartServices();
        NetPolicy::SetHosts({mServer.Authority()});
        plugin->isInternetAvailable = true;
        page = ShowFriendsPage();
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        FacebookHandler_Torvane::sMakeNetwork = nullptr;
        ServicesTest::TearDown();
    }
    std::vector<SceneObject*> Rows() const {
        std::vector<SceneObject*> out;
        for (const auto& c : page->mTabRequests->Content()->Children())
            if (!c->IsDestroyed() && c->Find("Picture/Photo")) out.push_back(c.get());
        return out;
    }

    LoopbackServer mServer;
    PageFriendsController* page = nullptr;
};

TEST_F(FriendPictureLoopbackTest, OnlyAPictureThatDecodesIsDrawn) {
    page->FCallStart();
    ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; }));
    ASSERT_TRUE(RunUntil([&] { return FriendPicture::Shown(Rows()[0]); }));
    // Every answer in and handed to the game thread before looking at the other two.
    ASSERT_TRUE(RunUntil([&] { return !mServer.LastRequest("/pictures/bo.png").empty() && WebClient::InFlight() == 0; }));
    Run(0.1f);
    auto rows = Rows();
    EXPECT_FALSE(FriendPicture::Shown(rows[1])) << "a cut-off picture keeps the placeholder";
    EXPECT_FALSE(FriendPicture::Shown(rows[2])) << "a Graph error keeps the placeholder";
    EXPECT_TRUE(rows[1]->Find("Picture/Face")->ActiveSelf());
}

}  // namespace
