// Text in other scripts costs what English costs once it is cached. Prints figures; never fails.
//
//   bench_text   the level HUD with a counter that changes every frame and the level complete page
//                over it, in English and five sample translations (Japanese, Arabic, Hindi, Thai,
//                Russian): the first frame after switching to a language the run has not drawn yet,
//                fonts included (target <= 30 ms), and the median update + software render time of
//                a frame (target: at most 10 % over English).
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

struct BusyPage {
    FrontEnd front;
    UIManagerMain* ui = nullptr;
    int counter = 0;
    bool Open() {
        FrontEndOptions o;
        o.mHeadless = true;
        if (!front.Open(o)) {
            std::printf("cannot open the headless frame: %s\n", front.Error().c_str());
            return false;
        }
        Engine::Reset();
        LanguageHandler::isSceneLoading = false;
        SceneObject::Create("Reader")->AddComponent<Localization::TextReader>()->Parse(Table());
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        ui = canvas->AddComponent<UIManagerMain>();
        auto pages = BuildLevelScreens(canvas, ui);
        pages[size_t(PagesMain::GamePlay)]->SetActive(true);
        pages[size_t(PagesMain::LevelComplete)]->SetActive(true);
        LanguageHandler::SetLanguageIndex("English");
        Frame();
        return true;
    }
    void Frame() {
        ui->mTextCollected = std::to_string(++counter % 120) + "/120";
        ui->mTextTimer = "0" + std::to_string(counter / 60 % 10) + ":" + std::to_string(10 + counter % 50);
        Engine::Step(1.f / 60);
        front.Render();
    }
    // The frame that switches to `lang`: the choice is stored and observers rewrite (`setMs`), then
    // new strings are shaped and drawn.
    double Switch(const char* lang, double* setMs = nullptr) {
        auto t0 = Clock::now();
        LanguageHandler::SetLanguageIndex(lang);
        auto t1 = Clock::now();
        Frame();
        if (setMs) *setMs = Ms(t1 - t0);
        return Ms(Clock::now() - t0);
    }
    ~BusyPage() {
        Engine::Reset();
        front.Close();
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // One first showing in a fresh process, so the figure includes opening the language's fonts.
    if (argc == 3 && std::string(argv[1]) == "--first") {
        BusyPage page;
        double set = 0;
        if (page.Open()) {
            const double total = page.Switch(argv[2], &set);
            std::printf("first %.3f set %.3f\n", total, set);
        }
        return 0;
    }
    const std::vector<const char*> languages = {"English", "Japanese", "Arabic", "Hindi", "Thai", "Russian"};
    std::printf("busy page: level HUD with changing counters + level complete page, software 1920x1080\n");
    std::printf("first showing in a language the run has not drawn yet (median of 5 fresh processes, target <= 30 ms)\n");
    for (size_t l = 1; l < languages.size(); ++l) {
        const char* lang = languages[l];
        std::vector<double> v, sets;
        for (int i = 0; i < 5; ++i) {
            FILE* p = popen(("\"" + std::string(argv[0]) + "\" --first \"" + lang + "\" 2>/dev/null").c_str(), "r");
            if (!p) break;
            char line[128];
            double ms = -1, set = -1;
            while (std::fgets(line, sizeof line, p))
                if (std::sscanf(line, "first %lf set %lf", &ms, &set) == 2) {
                    v.push_back(ms);
                    sets.push_back(set);
                }
            pclose(p);
        }
        std::printf("  %-9s %6.2f ms  (of which storing the choice and rewriting the observers %.2f ms)\n", lang,
                    Median(v), Median(sets));
    }
    BusyPage page;
    if (!page.Open()) return 0;
    std::printf("steady frames (median of 240 in 12 rounds of 20 per language, so load on the machine falls on all "
                "alike; target <= +10 %% over English)\n");
    for (const char* lang : languages) {  // first showings out of the way
        page.Switch(lang);
        for (int i = 0; i < 10; ++i) page.Frame();
    }
    std::vector<std::vector<double>> times(languages.size());
    for (int round = 0; round < 12; ++round)
        for (size_t l = 0; l < languages.size(); ++l) {
            page.Switch(languages[l]);
            for (int i = 0; i < 5; ++i) page.Frame();
            for (int i = 0; i < 20; ++i) {
                auto a = Clock::now();
                page.Frame();
                times[l].push_back(Ms(Clock::now() - a));
            }
        }
    const double english = Median(times[0]);
    for (size_t l = 0; l < languages.size(); ++l) {
        std::vector<double>& v = times[l];
        const double median = Median(v);
        std::sort(v.begin(), v.end());
        std::printf("  %-9s median %.2f ms  p90 %.2f ms  (%+.1f %% vs English)\n", languages[l], median,
                    v[v.size() * 9 / 10], (median / english - 1) * 100);
    }
    return 0;
}
