// The guide: a list of the dishes of every open restaurant, and for the chosen one how it is made,
// drawn with the game's own food pictures. Entries of locked restaurants are hidden and do nothing.
//
//   pages[Guide] = PageGuide::Build(canvas);
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class Image;
class Text;

class PageGuide : public Page {
public:
    enum class ButtonsGuide : int { Close = 0 };  // entry buttons pass 1 + the entry's index
    static SceneObject* Build(SceneObject* canvas);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsGuide::Close)); }
    void ShowGuideDetail(int index);

    struct Entry {
        Ref<SceneObject> mItem, mSelection, mDetail;
    };
    std::vector<Entry> mEntries;
    Text *mTitleWorldName = nullptr, *mTitleGuide = nullptr, *mDescriptionGuide = nullptr;
    int mShown = -1;
};
