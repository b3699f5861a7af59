#pragma once

/// The engine showcase: every widget working, the food and people pictures, the kitchen shapes at
/// their three trims, one tween per easing curve, particles and sounds. Where the look of the engine
/// is judged.
namespace Showcase {
inline constexpr const char* kSceneName = "Showcase";
void Register();
}  // namespace Showcase
