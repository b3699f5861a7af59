// The friends page's three lists: friends who play (ask them for energy, invite others), friends who
// asked this player for energy, and the energy friends sent. Each reads its list once per opening of
// the page, only while the list is empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/social/GraphRecords.h"

class PageFriendsController;
class ScrollView;
class SceneObject;
class Toggle;

class FriendsTab : public Component {
public:
    PageFriendsController* mPage = nullptr;
    ScrollView* mList = nullptr;
    bool isLoaded = false;
    SceneObject* Content() const;
    void Clear();
    bool IsEmpty() const;
    virtual void Load() = 0;
    // Closes the gap a removed row left (rows go at the end of the frame, so those marked are skipped).
    void Relayout();

protected:
    virtual const char* EmptyText() const { return nullptr; }
    float RowY(int index) const;
    // The size of the list view's content for `rows` rows, scrolled to the top.
    void FitRows(int rows);
};

class Tab_Requests : public FriendsTab {
public:
    Toggle* SelectAll = nullptr;
    SceneObject* RequestsButton = nullptr;
    SceneObject* AskButton = nullptr;
    std::vector<std::string> selectedAppFriends;
    void Load() override;
    void OnFriends(const std::optional<AppFriends>& friends);
    void OnSelectAll(bool on);
    SceneObject* SelectAllRow() const;
};

// The send and gifts tabs: the received requests whose data is mData.
class Tab_Received : public FriendsTab {
public:
    void Load() override;
    void OnRequests(const std::optional<AppRequests>& requests);

protected:
    const char* EmptyText() const override;
    virtual const char* Data() const = 0;
    virtual bool SendRows() const = 0;
};

class Tab_Send : public Tab_Received {
protected:
    const char* Data() const override { return "ask"; }
    bool SendRows() const override { return true; }
};

class Tab_Gifts : public Tab_Received {
protected:
    const char* Data() const override { return "give"; }
    bool SendRows() const override { return false; }
};
