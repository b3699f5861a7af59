#pragma once

/// Whether the machine can have a graphics card to draw a window with. Where it plainly has none, the
/// game draws its window with its own compositor instead of asking for OpenGL, which the system would
/// only emulate on the processor (and keep loaded, with its threads, for the whole run).
class GraphicsDevice {
public:
    /// False only when the system shows no graphics device at all; true where it cannot tell.
    static bool MayBePresent();
};
