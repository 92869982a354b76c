#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <QRandomGenerator>

namespace testsupport {

/// `text` mutated for one round of a mutation test: every third round cut short at a random length, the
/// others with 1 + round % `flipKinds` of its bytes replaced by bytes of `marks`.
inline std::string mutatedText(std::string text, int round, int flipKinds, std::string_view marks,
                               QRandomGenerator& random) {
    if (round % 3 == 0) {
        text.resize(random.bounded(int(text.size())));
        return text;
    }
    for (int flips = 0; flips < 1 + round % flipKinds; ++flips) {
        text[random.bounded(int(text.size()))] = marks[size_t(random.bounded(int(marks.size())))];
    }
    return text;
}

/// A thread of its own that runs one read at a time while the test waits a bound for it, which only a hang
/// passes: the thread is not started anew for each of thousands of reads.
class BoundedReads {
public:
    BoundedReads() : m_state(std::make_shared<State>()) {
        // Detached, with the state it shares: a read that hangs leaves it running to the end of the program.
        std::thread([state = m_state] {
            std::unique_lock lock(state->mutex);
            for (;;) {
                state->changed.wait(lock, [&] { return state->stop || state->read; });
                if (!state->read) {
                    return;
                }
                const std::function<void()> read = std::move(state->read);
                state->read = nullptr;
                lock.unlock();
                read();
                lock.lock();
                state->done = true;
                state->changed.notify_all();
            }
        }).detach();
    }
    ~BoundedReads() {
        const std::lock_guard lock(m_state->mutex);
        m_state->stop = true;
        m_state->changed.notify_all();
    }
    BoundedReads(const BoundedReads&) = delete;
    BoundedReads& operator=(const BoundedReads&) = delete;

    /// Runs `read` on the thread; false when it has not returned within `bound`.
    bool run(std::function<void()> read, std::chrono::seconds bound) {
        std::unique_lock lock(m_state->mutex);
        m_state->read = std::move(read);
        m_state->done = false;
        m_state->changed.notify_all();
        return m_state->changed.wait_for(lock, bound, [this] { return m_state->done; });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::function<void()> read;
        bool done = false;
        bool stop = false;
    };
    std::shared_ptr<State> m_state;
};

} // namespace testsupport
