/*
 * Gives fuzz targets a reset engine, a length-capped copy of their input, a large stack to run it
 * on, and an abort for broken invariants.
 */
#include "FuzzHost.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include "dialogs/DialogState.h"
#include "engine/EngineState.h"
#include "engine/Errors.h"
#include "language/Language.h"

namespace kv::fuzz {

// The next call deletes the returned host, so no reference to it may be kept across calls.
FakeHost& FreshEngine() {
    static FakeHost* host = nullptr;
    delete host;
    host = new FakeHost;
    // Time runs fast, so that even the longest WAIT (68 years) ends within
    // a few million polls.
    host->msPerPump = 1'000'000;
    SetHost(*host);
    InstallLanguage();
    Dialog() = DialogState{};
    Engine() = EngineState{};
    return *host;
}

std::string InputText(const std::uint8_t* data, std::size_t size, std::size_t maxBytes) {
    return std::string(reinterpret_cast<const char*>(data), size < maxBytes ? size : maxBytes);
}

void OnEngineStack(void (*work)(const std::string& input), const std::string& input) {
    struct Job {
        void (*Work)(const std::string&);
        const std::string* Input;
    } job{work, &input};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // 256 << 20 bytes is 256 MiB, room for deep recursion.
    pthread_attr_setstacksize(&attributes, std::size_t{256} << 20);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        const Job& job = *static_cast<const Job*>(argument);
        // A KvError is an accepted end for an input; another exception type escaping the thread
        // terminates the process.
        try {
            job.Work(*job.Input);
        } catch (const KvError&) {
        }
        return nullptr;
    };
    if (pthread_create(&thread, &attributes, run, &job) != 0) Broken("no engine thread");
    // The thread reads job and input through pointers into this call, so it must finish before
    // they go away.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: broken invariant: %s\n", what);
    std::abort();
}

}  // namespace kv::fuzz
