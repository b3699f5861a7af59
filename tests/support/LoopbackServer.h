// A small HTTP/1.1 server for tests, on 127.0.0.1 only, on a free port, started and stopped by the test
// itself. Each route answers with a canned behaviour: a normal answer, a slow one, one cut off in the
// middle, a huge one, a malformed one, an error status, a redirect. A route may name its method. One connection at a time per thread,
// at most kMaxConnections threads; Stop() (or the destructor) closes everything and joins.
//
//   LoopbackServer server;
//   server.Route("/time.php", LoopbackServer::Answer{200, "5-11-2021#9:7:30"});
//   std::string base = server.Base();   // "http://127.0.0.1:PORT"
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    // Normal uses the whole Answer. CutOff and Malformed use the body and the delay but not the
    // status; Silent sends nothing and holds its worker until Stop().
    enum class Kind { Normal, CutOff, Malformed, Silent };
    struct Answer {
        int mStatus = 200;
        std::string mBody;
        int mDelayMs = 0;
        Kind mKind = Kind::Normal;
        // Sent as a Location header by Normal answers when not empty; the redirect status has to
        // be set in mStatus as well.
        std::string mLocation;  // redirects
    };
    static Answer Reply(int status, std::string body, int delayMs = 0, Kind kind = Kind::Normal,
                        std::string location = {}) {
        Answer a;
        a.mStatus = status;
        a.mBody = std::move(body);
        a.mDelayMs = delayMs;
        a.mKind = kind;
        a.mLocation = std::move(location);
        return a;
    }
    // Counts workers that are still busy; a connection beyond the sixteenth is closed with no
    // answer.
    static constexpr int kMaxConnections = 16;

    LoopbackServer() {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(mListen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back below.
        addr.sin_port = 0;
        if (::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mListen, 16) != 0) {
            ::close(mListen);
            // With no listening socket the acceptor is not started and Port() stays 0; Stop() then
            // finds nothing to join or close.
            mListen = -1;
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
        mPort = ntohs(addr.sin_port);
        // Started last: the socket already listens, so a test can connect as soon as the
        // constructor returns.
        mAcceptor = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackServer() { Stop(); }

    void Route(const std::string& path, Answer answer) {
        std::lock_guard lock(mMutex);
        mRoutes[path] = std::move(answer);
    }
    int Port() const { return mPort; }
    std::string Authority() const { return "127.0.0.1:" + std::to_string(mPort); }
    std::string Base() const { return "http://" + Authority(); }
    // Connections accepted so far, whatever came over them (a TLS hello to this plain server too).
    int Connections() const { return mConnections.load(); }
    int Hits(const std::string& path) {
        std::lock_guard lock(mMutex);
        return mHits[path];
    }
    // What arrived for a path, oldest first: the request target (query included), head and body.
    struct Received {
        std::string mTarget, mHead, mBody;
    };
    std::vector<Received> Requests(const std::string& path) {
        std::lock_guard lock(mMutex);
        return mReceived[path];
    }
    // The request line and headers of the last request for `path` (no body).
    std::string LastRequest(const std::string& path) {
        std::lock_guard lock(mMutex);
        const auto& r = mReceived[path];
        return r.empty() ? std::string() : r.back().mHead;
    }

    void Stop() {
        if (mStopping.exchange(true)) return;
        // The acceptor goes first because it is the one that adds workers; after this join the
        // list can't grow.
        if (mAcceptor.joinable()) mAcceptor.join();
        std::vector<std::thread> workers;
        {
            // Serve() takes this mutex too, so joining workers while holding it could deadlock.
            // The list is moved out under the lock and joined outside it.
            std::lock_guard lock(mMutex);
            workers.swap(mWorkers);
        }
        for (auto& t : workers) t.join();
        if (mListen >= 0) ::close(mListen);
    }

private:
    void AcceptLoop() {
        while (!mStopping) {
            pollfd p{mListen, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(mListen, nullptr, nullptr);
            if (fd < 0) continue;
            ++mConnections;
            std::lock_guard lock(mMutex);
            // Finished connections give their thread back, so a long test is not capped in total.
            for (size_t i = 0; i < mWorkers.size();) {
                if (*mDone[i]) {
                    mWorkers[i].join();
                    mWorkers.erase(mWorkers.begin() + static_cast<long>(i));
                    mDone.erase(mDone.begin() + static_cast<long>(i));
                } else {
                    ++i;
                }
            }
            if (static_cast<int>(mWorkers.size()) >= kMaxConnections) {
                ::close(fd);
                continue;
            }
            auto done = std::make_shared<std::atomic<bool>>(false);
            mDone.push_back(done);
            mWorkers.emplace_back([this, fd, done] {
                Serve(fd);
                *done = true;
            });
        }
    }

    // Waits in small steps so Stop() is never held up by a slow answer.
    bool Sleep(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            // False tells the caller that the server is stopping, so the rest of the answer is
            // dropped.
            if (mStopping) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static void SendAll(int fd, const std::string& s) {
        size_t off = 0;
        while (off < s.size()) {
            // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE
            // that would end the test process. A short send continues from the new offset.
            ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<size_t>(n);
        }
    }

    void Serve(int fd) {
        std::string request;
        char buf[2048];
        // Reading the head ends at the blank line, once 16384 bytes are in, on a hang-up or on a
        // stop. The last recv may already hold part of the body, which is kept below.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !mStopping) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        const size_t headEnd = request.find("\r\n\r\n");
        std::string head = headEnd == std::string::npos ? request : request.substr(0, headEnd);
        std::string lower = head;
        // Header names ignore case, so the search runs on a lowered copy while the recorded head
        // keeps its spelling.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t wanted = 0;
        // The 15 skips "content-length:" itself, so "Content-Length: 12" gives 12. Without the
        // header, wanted stays 0 and no more is read.
        if (const size_t cl = lower.find("content-length:"); cl != std::string::npos)
            wanted = static_cast<size_t>(std::strtoul(lower.c_str() + cl + 15, nullptr, 10));
        std::string body = headEnd == std::string::npos ? "" : request.substr(headEnd + 4);
        while (body.size() < wanted && body.size() < 65536 && !mStopping) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            body.append(buf, static_cast<size_t>(n));
        }
        // "GET /a?x=1 HTTP/1.1" gives method "GET", target "/a?x=1" and path "/a". With no space
        // at all, sp1 + 1 wraps to 0, the second search fails too, and the target falls back to
        // "/".
        const size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
        const std::string method = sp1 == std::string::npos ? "" : request.substr(0, sp1);
        const std::string target = sp1 == std::string::npos || sp2 == std::string::npos ? "/" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        std::string path = target;
        const size_t q = path.find('?');
        if (q != std::string::npos) path.resize(q);
        // Stands when no route matches; the request is still counted and recorded.
        Answer a = Reply(404, "not here");
        {
            // Recording comes before the delay, so a test can see a slow request while its answer
            // is pending. The answer is copied so that waiting and sending run without the lock.
            std::lock_guard lock(mMutex);
            ++mHits[path];
            mReceived[path].push_back({target, head, body});
            // A route named "METHOD /path" answers that method only and comes before the plain one.
            auto it = mRoutes.find(method + " " + path);
            if (it == mRoutes.end()) it = mRoutes.find(path);
            if (it != mRoutes.end()) a = it->second;
        }
        if (a.mDelayMs > 0 && !Sleep(a.mDelayMs)) {
            ::close(fd);
            return;
        }
        switch (a.mKind) {
            case Kind::Silent:
                while (Sleep(20)) {}
                break;
            case Kind::Malformed: SendAll(fd, "THIS IS NOT HTTP\r\n\r\n" + a.mBody); break;
            case Kind::CutOff: {
                // Promises twice what it sends: a 5-byte body is announced as 10 bytes, and the
                // connection closes after 5.
                std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(a.mBody.size() * 2) +
                                   "\r\nConnection: close\r\n\r\n";
                SendAll(fd, head + a.mBody);
                break;
            }
            case Kind::Normal: {
                std::string head = "HTTP/1.1 " + std::to_string(a.mStatus) + " X\r\nContent-Length: " +
                                   std::to_string(a.mBody.size()) + "\r\nConnection: close\r\n";
                if (!a.mLocation.empty()) head += "Location: " + a.mLocation + "\r\n";
                SendAll(fd, head + "\r\n" + a.mBody);
                break;
            }
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStopping{false};
    std::atomic<int> mConnections{0};
    std::thread mAcceptor;
    // Guards the routes, the hits, the received requests and mWorkers.
    std::mutex mMutex;
    std::vector<std::thread> mWorkers;
    // One flag per entry of mWorkers at the same index, set by the worker as its last step.
    std::vector<std::shared_ptr<std::atomic<bool>>> mDone;
    std::map<std::string, Answer> mRoutes;
    std::map<std::string, int> mHits;
    std::map<std::string, std::vector<Received>> mReceived;
};
