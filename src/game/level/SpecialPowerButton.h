// What the level session needs of a special power-up button of the HUD (BigMagicPudding, CupCake):
// where its flying effect starts, and the call back once the session has chosen whom it works on.
#pragma once

class SceneObject;

class SpecialPowerButton {
public:
    virtual ~SpecialPowerButton() = default;
    // Start point of the flying effect's route; the session moves it (CupCake: onto the chosen
    // customer's patience bar). May be null.
    virtual SceneObject* MPointBezier() const = 0;
    // Takes the stock, starts the effect ring and the flying effect; its arrival calls
    // GameManager::MakeCustomersHappy.
    virtual void FShowPower() = 0;
};
