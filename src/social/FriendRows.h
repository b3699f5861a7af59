// Rows of the friends page: a friend who plays (UserData) and a received app request with its send or
// claim button (AppRequestData). Child 0 of a row shows the picture, child 1 the name or text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/social/GraphRecords.h"

class SceneObject;
struct PixelBuffer;

// The round picture in child 0 of a row: the placeholder face until a friend's picture arrives and
// decodes, then the picture itself.
namespace FriendPicture {
constexpr int kSide = 128;  // pixels of the cropped avatar (drawn at 76 units)
// Asks the network for this user's picture, decodes it on the decode worker and shows it in the row
// when it comes (the face until then).
void Load(SceneObject* row, const std::string& userId);
// Shows these picture bytes in the row, decoding them on the calling thread (tests, small pictures);
// false (placeholder kept) when they do not decode.
bool Show(SceneObject* row, const std::string& bytes);
// Shows an avatar made on the worker; null logs `why` and keeps the placeholder (false).
bool ShowAvatar(SceneObject* row, std::shared_ptr<const PixelBuffer> avatar, const std::string& why);
// Whether the row shows a downloaded picture rather than the placeholder.
bool Shown(const SceneObject* row);
}  // namespace FriendPicture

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
