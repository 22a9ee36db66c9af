// The DDE client's thread: its jobs in turn, its messages between them.
#include "win32/host/DdeClientThread.h"

#include "win32/host/DdeClient.h"

namespace kv {

std::shared_ptr<DdeClientThread> DdeClientThread::Start() {
    std::shared_ptr<DdeClientThread> thread(new DdeClientThread);
    thread->wake_.Reset(::CreateEventA(nullptr, FALSE, FALSE, nullptr));
    if (!thread->wake_) return nullptr;
    // The thread holds itself until it ends, however long its caller waits.
    auto* startup = new std::shared_ptr<DdeClientThread>(thread);
    thread->thread_.Reset(::CreateThread(nullptr, 0, Main, startup, 0, nullptr));
    if (!thread->thread_) {
        delete startup;
        return nullptr;
    }
    return thread;
}

DWORD WINAPI DdeClientThread::Main(void* startup) {
    auto* held = static_cast<std::shared_ptr<DdeClientThread>*>(startup);
    std::shared_ptr<DdeClientThread> self = std::move(*held);
    delete held;
    self->Serve();
    return 0;
}

// Runs the jobs in turn and dispatches the thread's messages between them.
void DdeClientThread::Serve() {
    DdeClient client;
    for (;;) {
        HANDLE wake = wake_.Get();
        ::MsgWaitForMultipleObjects(1, &wake, FALSE, INFINITE, QS_ALLINPUT);
        DdeClient::DispatchQueued();
        for (;;) {
            Job job;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (jobs_.empty()) {
                    if (retired_) return;
                    break;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job.Task(client);
            ::SetEvent(job.Done->Get());
        }
    }
}

std::shared_ptr<KernelHandle> DdeClientThread::Post(Work work) {
    auto done = std::make_shared<KernelHandle>(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!*done) return nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::move(work), done});
    }
    ::SetEvent(wake_.Get());
    return done;
}

void DdeClientThread::Retire() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        retired_ = true;
    }
    ::SetEvent(wake_.Get());
}

bool DdeClientThread::WaitEnded(DWORD milliseconds) {
    return ::WaitForSingleObject(thread_.Get(), milliseconds) == WAIT_OBJECT_0;
}

}  // namespace kv
