// A small multicast event.
//
//   Event<> EUpdateTextData;
//   auto token = EUpdateTextData.Subscribe([this] { Refresh(); });
//   EUpdateTextData.Invoke();
//   EUpdateTextData.Unsubscribe(token);
//
// Handlers may subscribe or unsubscribe (themselves or others) while the event is being invoked: a
// handler removed during Invoke is not called afterwards, one added during Invoke is first called on
// the next Invoke. Handlers run in subscription order. Game-thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Handler = std::function<void(Args...)>;

    Token Subscribe(Handler handler) {
        Token t = ++mNextToken;
        mHandlers.push_back({t, std::move(handler)});
        return t;
    }

    // Unknown or already removed tokens are ignored.
    void Unsubscribe(Token token) {
        for (auto& h : mHandlers) {
            if (h.token == token) {
                h.token = 0;
                mDirty = true;
            }
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++mDepth;
        size_t n = mHandlers.size();
        for (size_t i = 0; i < n && i < mHandlers.size(); ++i) {
            if (mHandlers[i].token == 0) continue;
            // Copy: the handler may unsubscribe itself, and the vector may grow while it runs.
            Handler h = mHandlers[i].fn;
            h(args...);
        }
        --mDepth;
        Compact();
    }

    void Clear() {
        for (auto& h : mHandlers) h.token = 0;
        mDirty = true;
        Compact();
    }

    size_t SubscriberCount() const {
        size_t n = 0;
        for (auto& h : mHandlers) n += h.token != 0;
        return n;
    }

private:
    struct Entry {
        Token token;
        Handler fn;
    };

    void Compact() {
        if (mDepth > 0 || !mDirty) return;
        std::erase_if(mHandlers, [](const Entry& e) { return e.token == 0; });
        mDirty = false;
    }

    std::vector<Entry> mHandlers;
    Token mNextToken = 0;
    int mDepth = 0;
    bool mDirty = false;
};
