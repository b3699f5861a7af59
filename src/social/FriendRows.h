// Rows of the friends page: a friend who plays (UserData) and a received app request with its send or
// claim button (AppRequestData). Child 0 of a row shows the picture, child 1 the name or text.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "platform/social/GraphRecords.h"

class SceneObject;

class UserData : public Component {
public:
    std::string Name;
    std::string id;
    static UserData* Build(SceneObject* content, float y, const User& user);
};

class AppRequestData : public Component {
public:
    enum class Kind { Send, Claim };
    ::AppRequest AppRequest;
    Kind mKind = Kind::Send;
    static AppRequestData* Build(SceneObject* content, float y, const ::AppRequest& request, Kind kind);
    // The row's button: answer an ask with energy, or take the energy of a gift. The row goes away
    // once the request is removed.
    void Send();
    void Claim();

private:
    void Remove();
};
