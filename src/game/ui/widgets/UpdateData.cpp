/*
 * Writes a stored amount into a text label. Showing refreshes at once, catching changes missed
 * while hidden, then subscribes; hiding unsubscribes, because the callback holds this object.
 */
#include "game/ui/widgets/UpdateData.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/data/Modules.h"

int UpdateData::CurrentValue() const {
    switch (mTextType) {
        case TextType::Coins: return Modules::FTotalCoins();
        case TextType::Diamonds: return Modules::FTotalDiamonds();
        case TextType::Energy: return Modules::FTotalEnergy();
        // Power-up types start at 3 in PowerUp order: type 5 reads power-up 2.
        default: return Modules::FGetPowerUp(static_cast<PowerUp>(static_cast<int>(mTextType) - 3));
    }
}

void UpdateData::OnShown() {
    if (!mText) mText = GetComponent<Text>();
    if (static_cast<int>(mTextType) >= 3) mPowerUp = static_cast<PowerUp>(static_cast<int>(mTextType) - 3);
    Refresh();
    // A zero token means unsubscribed, so repeated showing adds no second subscription.
    if (!mToken) mToken = Modules::EUpdateTextData.Subscribe([this] { Refresh(); });
}

void UpdateData::OnHidden() {
    if (mToken) Modules::EUpdateTextData.Unsubscribe(mToken);
    mToken = 0;
}

void UpdateData::Refresh() {
    if (mText) mText->mText = std::to_string(CurrentValue());
}
