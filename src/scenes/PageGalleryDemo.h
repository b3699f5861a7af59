// A sample player for the page gallery's --page-demo: a dozen levels in, a few days of bonus, tasks and
// achievements under way, the cupcake store open. Kept in memory only; nothing is ever written.
#pragma once

namespace PageGalleryDemo {
// Binds the sample record as the game's save record.
void Bind();
}  // namespace PageGalleryDemo
