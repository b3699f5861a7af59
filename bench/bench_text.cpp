// Text in other scripts costs what English costs once it is cached. Prints figures; never fails.
//
//   bench_text   the level HUD with a counter that changes every frame and the level complete page
//                over it, in English, Japanese and Arabic (sample translations): median update +
//                software render time of a frame (target: at most 10 % over English), and the first
//                frame after switching to a language the run has not drawn yet (target <= 30 ms);
//                Hindi, Thai and Russian for their first frames too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Localization.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/LevelScreens.h"

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The packaged English rows with the sample languages beside them (English where a sample is missing).
std::string Table() {
    Localization::TextReader base, extra;
    base.Parse(ReadFile(std::string(SIZZLE_CONTENT_DIR) + "/MultiLanguageData.tsv"));
    const auto samples = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/screens/fixtures/SampleTranslations.tsv";
    extra.Parse(ReadFile(samples.string()));
    std::string out = "KEY";
    for (const auto& l : extra.allLanguages) out += "\t" + l.name;
    out += "\n";
    for (const auto& [key, english] : base.allLanguages[0].keyValuePair) {
        out += key;
        for (const auto& l : extra.allLanguages) out += "\t" + (l.HasKey(key) ? l.ValueOfKey(key) : english);
        out += "\n";
    }
    return out;
}

}  // namespace

int main() {
    FrontEnd front;
    FrontEndOptions o;
    o.mHeadless = true;
    if (!front.Open(o)) {
        std::printf("cannot open the headless frame: %s\n", front.Error().c_str());
        return 0;
    }
    Engine::Reset();
    LanguageHandler::isSceneLoading = false;
    SceneObject* readerObj = SceneObject::Create("Reader");
    readerObj->AddComponent<Localization::TextReader>()->Parse(Table());
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* ui = canvas->AddComponent<UIManagerMain>();
    auto pages = BuildLevelScreens(canvas, ui);
    pages[size_t(PagesMain::GamePlay)]->SetActive(true);
    pages[size_t(PagesMain::LevelComplete)]->SetActive(true);
    int counter = 0;
    auto frame = [&] {
        ui->mTextCollected = std::to_string(++counter % 120) + "/120";
        ui->mTextTimer = "0" + std::to_string(counter / 60 % 10) + ":" + std::to_string(10 + counter % 50);
        Engine::Step(1.f / 60);
        front.Render();
    };
    std::printf("busy page: level HUD with changing counters + level complete page, software 1920x1080\n");
    {
        auto t0 = Clock::now();
        LanguageHandler::SetLanguageIndex("English");
        frame();
        std::printf("  first frame of the pages at all (shapes, emoji, Latin fonts)  %.2f ms\n", Ms(Clock::now() - t0));
    }
    double english = 0;
    for (const char* lang : {"English", "Japanese", "Arabic", "Hindi", "Thai", "Russian"}) {
        auto t0 = Clock::now();
        LanguageHandler::SetLanguageIndex(lang);
        frame();
        const double first = Ms(Clock::now() - t0);
        for (int i = 0; i < 30; ++i) frame();
        std::vector<double> v;
        for (int i = 0; i < 240; ++i) {
            auto a = Clock::now();
            frame();
            v.push_back(Ms(Clock::now() - a));
        }
        std::sort(v.begin(), v.end());
        const double median = v[v.size() / 2];
        if (english == 0) english = median;
        std::printf("  %-9s first frame in the language %6.2f ms (target <= 30)   frame median %.2f ms  p90 %.2f ms  "
                    "(%+.1f %% vs English, target <= +10 %%)\n",
                    lang, first, median, v[v.size() * 9 / 10], (median / english - 1) * 100);
    }
    Engine::Reset();
    front.Close();
    return 0;
}
