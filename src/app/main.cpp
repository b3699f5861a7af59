// Sizzle Street. The game's modules register their scenes with App; main only runs it.
#include "app/App.h"

int main(int argc, char** argv) {
    App app;
    return app.Run(argc, argv);
}
