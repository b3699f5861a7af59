// The friends page over a scripted network: which rows each tab makes from one request list, the
// select-all toggle, the logged-out view, rows removed by claiming, lists read once per opening.
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "social/FriendRows.h"
#include "social/FriendsTabs.h"
#include "social/PageFriendsController.h"
#include "social/SocialFixture.h"

namespace {

// Two asks, one gift and one invitation. The send tab takes the "ask" entries and the gifts tab
// the "give" entry; r4 has a kind that belongs to neither, so it must not show up in their counts.
const char* kRequests = R"({"data":[{"id":"r1","data":"ask","from":{"name":"Bo","id":"2"}},)"
                        R"({"id":"r2","data":"ask","from":{"name":"Dee","id":"4"}},)"
                        R"({"id":"r3","data":"give","from":{"name":"Cy","id":"3"}},)"
                        R"({"id":"r4","data":"request","from":{"name":"Eve","id":"5"}}]})";

class PageFriendsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        net->mLoggedIn = true;
        net->mAnswers["/me/friends/"] = GraphAnswer{true, R"({"data":[{"name":"Ann","id":"1"},{"name":"Bo","id":"2"},{"name":"Cy","id":"3"}]})", ""};
        net->mAnswers["/me/apprequests/"] = GraphAnswer{true, kRequests, ""};
        page = ShowFriendsPage();
        ASSERT_TRUE(page);
    }
    template <class Row>
    static std::vector<Row*> Rows(FriendsTab* tab) {
        std::vector<Row*> out;
        for (const auto& c : tab->Content()->Children())
            if (!c->IsDestroyed())
                if (auto* r = c->GetComponent<Row>()) out.push_back(r);
        return out;
    }
    static std::string RowText(Component* row) {
        return row->Object()->Child(1)->GetComponent<Text>()->mText;
    }
    int Reads(const std::string& path) const {
        return int(std::count_if(net->mCalls.begin(), net->mCalls.end(),
                                 [&](const std::string& c) { return c.rfind("GET " + path, 0) == 0; }));
    }

    PageFriendsController* page = nullptr;
};

TEST_F(PageFriendsTest, OneRequestListFillsTheSendAndGiftsTabsByKind) {
    page->FCallStart();
    // The requests tab lists the three friends who can be asked, not the requests received.
    ASSERT_EQ(Rows<UserData>(page->mTabRequests).size(), 3u);
    page->FButtonSend();
    auto asks = Rows<AppRequestData>(page->mTabSend);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(RowText(asks[0]), "Bo Asking Gift From You");
    page->FButtonGift();
    auto gifts = Rows<AppRequestData>(page->mTabGifts);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(RowText(gifts[0]), "Cy Sent Gift For You");
    EXPECT_FALSE(page->TextDescription->Object()->ActiveSelf());
    EXPECT_FALSE(page->FacebookLoginButton->ActiveSelf());

    // Each list is read once per opening; closing empties them and the next opening reads again.
    page->FButtonSend();
    page->FButtonRequest();
    EXPECT_EQ(Reads("/me/friends/"), 1);
    // Send and Gifts each read the same path for themselves, which makes 2. Going back to Send and
    // Requests adds nothing.
    EXPECT_EQ(Reads("/me/apprequests/"), 2);
    page->Clear();
    // Lets a frame pass so the cleared rows are gone before the page opens again.
    Engine::Step(1.0f / 60);
    page->FCallStart();
    page->FButtonSend();
    EXPECT_EQ(Reads("/me/friends/"), 2);
    // Only Send was opened this time, so the count goes from 2 to 3, not 4.
    EXPECT_EQ(Reads("/me/apprequests/"), 3);
    // Still 2 rows, not 4: the second reading replaces the first.
    EXPECT_EQ(Rows<AppRequestData>(page->mTabSend).size(), 2u);
}

TEST_F(PageFriendsTest, SelectAllOnThenOffLeavesAnAskToNobody) {
    page->FCallStart();
    Toggle* all = page->mTabRequests->SelectAll;
    all->SetIsOn(true);
    // The ids come in the order of the friends list, and switching the toggle off must take every
    // one out again.
    EXPECT_EQ(page->mTabRequests->selectedAppFriends, (std::vector<std::string>{"1", "2", "3"}));
    all->SetIsOn(false);
    EXPECT_TRUE(page->mTabRequests->selectedAppFriends.empty());
    net->mRequestResult = {true, "", ""};
    page->FButtonRequestAsk();
    ASSERT_EQ(net->mRequests.size(), 1u);
    // The page does not stop an empty selection: the request goes out with no recipients, and the
    // network's answer settles it.
    EXPECT_TRUE(net->mRequests[0].mTo.empty());
    EXPECT_EQ(net->mRequests[0].mData, "ask");
    // Opening the tab again switches the toggle off.
    all->SetIsOn(true);
    page->FButtonRequest();
    EXPECT_FALSE(all->IsOn());
    EXPECT_TRUE(page->mTabRequests->selectedAppFriends.empty());
}

TEST_F(PageFriendsTest, LoggedOutShowsTheLoginButtonAndReadsNothing) {
    net->mLoggedIn = false;
    page->FCallStart();
    EXPECT_TRUE(page->FacebookLoginButton->ActiveSelf());
    EXPECT_TRUE(page->TextDescription->Object()->ActiveSelf());
    EXPECT_FALSE(page->TextDescription->mText.empty());
    EXPECT_FALSE(page->mTabRequests->AskButton->ActiveSelf());
    EXPECT_FALSE(page->mTabRequests->RequestsButton->ActiveSelf());
    EXPECT_FALSE(page->mTabRequests->SelectAllRow()->ActiveSelf());
    // Changing tab while logged out must not read either. It also leaves Gifts as the showing tab,
    // which is the one the login further down has to load.
    page->FButtonGift();
    EXPECT_TRUE(net->mCalls.empty());

    // The login button logs in and loads the tab that is showing.
    page->FacebookLogin();
    EXPECT_FALSE(page->FacebookLoginButton->ActiveSelf());
    EXPECT_EQ(Rows<AppRequestData>(page->mTabGifts).size(), 1u);
}

TEST_F(PageFriendsTest, EmptyListsSayWhyAndHideTheirControls) {
    net->mAnswers["/me/friends/"] = GraphAnswer{true, R"({"data":[]})", ""};
    net->mAnswers["/me/apprequests/"] = GraphAnswer{true, R"({"data":[{"id":"r1","data":"ask","from":{"name":"Bo","id":"2"}}]})", ""};
    page->FCallStart();
    EXPECT_TRUE(page->TextDescription->Object()->ActiveSelf());
    // Asking needs someone in the list, so its button goes with the last friend, while inviting
    // does not depend on the list.
    EXPECT_FALSE(page->mTabRequests->AskButton->ActiveSelf());
    EXPECT_TRUE(page->mTabRequests->RequestsButton->ActiveSelf()) << "inviting is still possible";
    page->FButtonSend();
    EXPECT_FALSE(page->TextDescription->Object()->ActiveSelf());
    page->FButtonGift();
    EXPECT_TRUE(page->TextDescription->Object()->ActiveSelf());
    // The one request is an ask, so Send has a row while Gifts, reading the same answer, is empty
    // and shows its own text.
    EXPECT_EQ(page->TextDescription->mText, "No energy gifts yet.");
    // A broken answer reads as an empty list.
    page->Clear();
    Engine::Step(1.0f / 60);
    // The answer is changed after Clear, because a list already read in this opening would not be
    // read again.
    net->mAnswers["/me/apprequests/"] = GraphAnswer{false, "", "Graph error 190"};
    page->FButtonSend();
    EXPECT_TRUE(Rows<AppRequestData>(page->mTabSend).empty());
    EXPECT_TRUE(page->TextDescription->Object()->ActiveSelf());
}

TEST_F(PageFriendsTest, AClaimedGiftLeavesTheListAndAFullMeterKeepsIt) {
    // The service would accept the claim from the start, so when the first one leaves the gift in
    // place, the full meter is the reason.
    net->mAnswers["r3"] = GraphAnswer{true, R"({"success":true})", ""};
    page->FCallStart();
    page->FButtonGift();
    // With an argument FTotalEnergy sets the energy, and without one it reads it; mTotalEnergy is
    // the full amount.
    Modules::FTotalEnergy(Modules::mTotalEnergy);
    Rows<AppRequestData>(page->mTabGifts)[0]->Claim();
    Engine::Step(1.0f / 60);
    ASSERT_EQ(Rows<AppRequestData>(page->mTabGifts).size(), 1u);
    // One below full leaves room: the same gift can now be claimed, its row goes, and the energy
    // ends exactly at mTotalEnergy.
    Modules::FTotalEnergy(Modules::mTotalEnergy - 1);
    Rows<AppRequestData>(page->mTabGifts)[0]->Claim();
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(Rows<AppRequestData>(page->mTabGifts).empty());
    EXPECT_EQ(Modules::FTotalEnergy(), Modules::mTotalEnergy);
}

}  // namespace

namespace {

TEST_F(PageFriendsTest, AnsweredAsksLeaveNoGapAndTheLastOneSaysTheListIsEmpty) {
    net->mAnswers["r1"] = GraphAnswer{true, R"({"success":true})", ""};
    net->mAnswers["r2"] = GraphAnswer{true, R"({"success":true})", ""};
    // Answering an ask sends a gift to the friend and removes the request, so this result and both
    // request ids need a successful answer.
    net->mRequestResult = {false, R"({"request":"x"})", ""};
    page->FCallStart();
    page->FButtonSend();
    auto asks = Rows<AppRequestData>(page->mTabSend);
    ASSERT_EQ(asks.size(), 2u);
    // The height of the top row, kept so the remaining ask can be shown to move up into the place
    // of the answered one.
    const float firstY = asks[0]->Object()->LocalPosition().y;
    asks[0]->Send();
    Engine::Step(1.0f / 60);
    // Fetched again because the old list still points at the answered row, which the step has
    // removed.
    asks = Rows<AppRequestData>(page->mTabSend);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_FLOAT_EQ(asks[0]->Object()->LocalPosition().y, firstY);
    EXPECT_EQ(asks[0]->AppRequest.id, "r2");
    EXPECT_FALSE(page->TextDescription->Object()->ActiveSelf());
    asks[0]->Send();
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(Rows<AppRequestData>(page->mTabSend).empty());
    // The empty text has to appear when the last row goes, without the tab being opened again.
    EXPECT_TRUE(page->TextDescription->Object()->ActiveSelf());
    EXPECT_EQ(page->TextDescription->mText, "No friend is asking for energy right now.");
}

}  // namespace
