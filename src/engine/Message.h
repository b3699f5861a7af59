// Named messages sent to every component of an object: obj->SendMessage(Message::FCallStart) calls
// OnMessage(Message::FCallStart) on each of its components; a component reacts to the ones it handles.
#pragma once

enum class Message {
    FCallStart,
    FShowStuffing,
    FResetStuffing,
};
