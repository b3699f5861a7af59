/*
 * Parses a text table, has TextTableCheck check it with a render device's text cache, and prints
 * each problem as a tab-separated line before a summary. The exit code is 0 for no problems, 1 for
 * some and 2 if the check could not run.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/FrontEnd.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextCache.h"
#include "game/presentation/Localization.h"
#include "game/presentation/TextTableCheck.h"
#include "platform/FileStore.h"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : std::string(SIZZLE_CONTENT_DIR) + "/MultiLanguageData.tsv";
    const auto bytes = FileStore::ReadAll(path);
    if (!bytes) {
        std::fprintf(stderr, "sizzle-text-fit: cannot read %s\n", path.c_str());
        return 2;
    }
    Localization::TextReader table;
    if (!table.Parse(std::string(bytes->begin(), bytes->end()))) {
        std::fprintf(stderr, "sizzle-text-fit: %s has no header row\n", path.c_str());
        return 2;
    }
    // Must come before the device opens, since SDL reads the variable when it starts video; the
    // dummy driver needs no display. The final 0 keeps a value already set by the caller.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    RenderDevice device;
    // The font is opened only once the device has opened, from the path a default FrontEndOptions
    // holds.
    if (!device.Open(true, "text-fit") || !device.Texts().Open(FrontEndOptions{}.mFontPath)) {
        std::fprintf(stderr, "sizzle-text-fit: no font engine: %s\n", device.Error().c_str());
        return 2;
    }
    const TextTableReport report = TextTableCheck::Check(device.Texts(), table);
    for (const TextTableProblem& p : report.mProblems)
        std::printf("%s\t%s\t%s\t%s\n", p.mLanguage.c_str(), p.mKey.c_str(), p.mValue.c_str(), p.mWhat.c_str());
    std::printf("%d texts in %zu languages, %zu problems\n", report.mChecked, table.allLanguages.size(),
                report.mProblems.size());
    return report.mProblems.empty() ? 0 : 1;
}
