// A label that always shows the current coins, diamonds, energy or a power-up stock. It listens to
// the store's change event only while shown, so labels on closed pages cost nothing and show the
// right value again when they reopen.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/data/Enums.h"

class Text;

class UpdateData : public Component {
public:
    UpdateData() = default;
    explicit UpdateData(TextType type) : mTextType(type) {}

    void OnShown() override;
    void OnHidden() override;

    // The value the label shows for its type.
    int CurrentValue() const;
    bool IsSubscribed() const { return mToken != 0; }

    TextType mTextType = TextType::Coins;
    Text* mText = nullptr;
    PowerUp mPowerUp = PowerUp::NoOverCook;

private:
    void Refresh();
    Event<>::Token mToken = 0;
};
