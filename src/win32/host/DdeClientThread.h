// A thread of its own for the DDE client: opening a conversation broadcasts to
// every top-level window and waits, without a time limit, for each to answer,
// so one hung window would hold the caller for as long as it hangs. The caller
// hands the work over and waits for it with a limit of its own.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "win32/host/Handles.h"

namespace kv {

class DdeClient;

class DdeClientThread {
public:
    using Work = std::function<void(DdeClient&)>;

    // A running thread; nullptr when none could be started.
    static std::shared_ptr<DdeClientThread> Start();
    DdeClientThread(const DdeClientThread&) = delete;
    DdeClientThread& operator=(const DdeClientThread&) = delete;

    // Hands the work to the thread; the event it returns is set once the work
    // is done, and null when no event could be made.
    std::shared_ptr<KernelHandle> Post(Work work);
    // The thread ends after the work it holds, and its conversations with it.
    void Retire();
    // Waits at most that long for a retired thread to end.
    bool WaitEnded(DWORD milliseconds);

private:
    struct Job {
        Work Task;
        std::shared_ptr<KernelHandle> Done;
    };

    DdeClientThread() = default;
    static DWORD WINAPI Main(void* startup);
    void Serve();

    KernelHandle wake_;
    KernelHandle thread_;
    std::mutex mutex_;
    std::deque<Job> jobs_;
    bool retired_ = false;
};

}  // namespace kv
