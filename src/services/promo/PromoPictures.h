// The promotion's pictures on disk (menu ad, more-games banners and icons, exit picture), decoded on the
// DecodeWorker, never on the game thread, and remembered while the file stays the same (its write time
// and size), so a level start or a menu that asks again does not decode again.
//
//   PromoPictures::Load(path, [](auto picture, const std::string& why) { if (picture) show(picture); });
//   auto icon = PromoPictures::Get(path);   // null until decoded (the decode starts here)
//
// A file that does not decode stays remembered as such until it changes; the caller decides what to show.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/ShapeRaster.h"

namespace PromoPictures {
using Ready = std::function<void(std::shared_ptr<const PixelBuffer> picture, const std::string& why)>;

// `ready` runs on the game thread with the picture (null with `why` when it does not decode or is not
// there): at once when it is known, else once the worker has decoded it.
void Load(const std::string& path, Ready ready);
// The picture when it is known; otherwise null, and a decode is started.
std::shared_ptr<const PixelBuffer> Get(const std::string& path);
// A file just downloaded: decoded on the worker; one that does not decode or breaks a limit is removed
// with a log line naming `what`, and `done(false)` runs, so no date key is written and the next run
// fetches it again. `done(true)` once kept (its picture is then remembered).
void CheckDownload(const std::string& path, const std::string& what, std::function<void(bool kept)> done);
// Drops what is remembered (decodes on their way still answer their callers).
void Forget();
}  // namespace PromoPictures
