// Decoding of outside files (downloaded pictures, the promotion's clip check, friends' pictures) on a
// thread of its own, so a slow or hostile file never holds a frame. A job runs on the worker and returns
// what the game thread does with its result; that part is handed over through MainThreadQueue.
//
//   DecodeWorker::Post([bytes] {
//       auto picture = PictureDecoder::Decode(bytes, nullptr, DecodeWorker::Limits());
//       return [picture] { show(picture); };          // later, on the game thread
//   });
//
// Jobs run one at a time in the order posted. Each decoder on the worker keeps its own limits of size,
// pixels, scans, samples and time (PictureDecoder, Mp4Check); Limits() adds the worker's stop flag, so a
// decode in progress gives up at once when the program ends.
#pragma once

#include <atomic>
#include <functional>

#include "engine/render/PictureDecoder.h"

class DecodeWorker {
public:
    using GameThreadStep = std::function<void()>;
    using Job = std::function<GameThreadStep()>;

    // Queues `job`; its returned step (when not empty) runs later on the game thread.
    static void Post(Job job);
    // Jobs queued or running on the worker (their game-thread steps may still be on the way).
    static int InFlight();
    // Drops queued jobs, stops the running one at its next check and joins the thread; the steps of
    // jobs that had not finished are dropped. The next Post starts the thread again. Called when the
    // program ends and by tests.
    static void Shutdown();
    // The picture limits for a decode on the worker: the defaults with the worker's stop flag.
    static PictureDecoder::Limits Limits();
    // Set while Shutdown runs; decoders on the worker poll it.
    static const std::atomic<bool>& Stopping();
};
