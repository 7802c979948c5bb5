/*
 * Carries HTTP calls from the game thread to a libcurl worker thread and brings the answers back.
 * send() files the request under a fresh number and offers its call to the in-memory handlers; if
 * they decline, the call is queued for the worker. The worker's answer goes through the mailbox to
 * deliver(), which finds the request by number and runs its callback. The pending containers are
 * not locked and belong to the game thread; the job queue is shared and guarded by the worker's
 * mutex.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Mailbox.h"
#include "engine/net/InMemoryHttp.h"

namespace engine {
namespace {

struct Job {
    HttpCall call;
    /// Posts the answer to the game thread.
    std::function<void(HttpAnswer)> answer;
};

/// The thread that talks to the network. Only the game thread hands it work, and it answers only through the mailbox.
class Worker {
public:
    void start() {
        // The thread starts with the first push; after stop() it is no longer joinable, but
        // m_stopping prevents a restart.
        if (m_thread.joinable() || m_stopping) return;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        m_thread = std::thread([this] { run(); });
        std::atexit([] { HttpClient::getInstance()->shutdown(); });
    }

    void push(Job job) {
        start();
        const std::lock_guard lock{m_mutex};
        if (m_stopping) return;
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

    void stop() {
        {
            // The flag is set under the mutex, so the worker cannot miss it between testing its
            // condition and falling asleep. The lock must be released before the join, as the
            // worker needs it to leave its wait.
            const std::lock_guard lock{m_mutex};
            if (m_stopping) return;
            m_stopping = true;
            m_jobs.clear();
        }
        m_wake.notify_one();
        // The worker may be asleep on the condition variable or inside curl_multi_poll, and each
        // needs its own wake-up.
        if (m_multi) curl_multi_wakeup(m_multi);
        if (m_thread.joinable()) m_thread.join();
    }

    // Atomic because the game thread writes them while the worker reads them; a change applies
    // from the next transfer set up.
    std::atomic<int> connectSeconds = 30;
    std::atomic<int> readSeconds = 60;

private:
    void run() {
        for (;;) {
            Job job;
            {
                // Held only while a job is taken, so push() never waits for a transfer.
                std::unique_lock lock{m_mutex};
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            HttpAnswer answer = perform(job.call);
            // A transfer cut short by stop() returns as a failure, which is discarded here and not
            // posted.
            if (m_stopping) return;
            job.answer(std::move(answer));
        }
    }

    HttpAnswer perform(const HttpCall& call) {
        HttpAnswer answer;
        CURL* easy = curl_easy_init();
        curl_slist* headers = nullptr;
        for (const std::string& line : call.headers) headers = curl_slist_append(headers, line.c_str());
        char error[CURL_ERROR_SIZE] = {};

        curl_easy_setopt(easy, CURLOPT_URL, call.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Stops libcurl from using signals for time-outs, which do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectSeconds.load()));
        // A read time-out: the transfer gives up once a whole span passes without a byte.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(readSeconds.load()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
        if (call.method == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so
            // the call must outlive the transfer.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, call.body.data());
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }

        const CURLcode result = transfer(easy);
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // Any complete reply counts, so a 404 keeps its code and body, and a redirect, which is
        // not followed, arrives with its own 3xx code.
        if (result == CURLE_OK && code > 0) {
            answer.code = static_cast<int>(code);
        } else {
            // A status line followed by half a body is no answer either: a cut file or page must not pass for one.
            answer.code = -1;
            answer.body.clear();
            // CURLE_OK without a status code would read as "no error", so it is reported as an
            // empty reply.
            answer.error = error[0] ? error : curl_easy_strerror(result == CURLE_OK ? CURLE_GOT_NOTHING : result);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
        return answer;
    }

    /// Runs one transfer on the multi handle, so that stop() can cut it short at once instead of after a time-out.
    CURLcode transfer(CURL* easy) {
        curl_multi_add_handle(m_multi, easy);
        // Stays the result when the loop ends through stop() or a multi error, so perform()
        // reports a failure.
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        int running = 1;
        while (!m_stopping) {
            if (curl_multi_perform(m_multi, &running) != CURLM_OK) break;
            int queued = 0;
            if (CURLMsg* message = curl_multi_info_read(m_multi, &queued); message && message->msg == CURLMSG_DONE) {
                result = message->data.result;
                break;
            }
            // Sleeps for at most a second, less when there is traffic or stop() wakes it.
            curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        }
        curl_multi_remove_handle(m_multi, easy);
        return result;
    }

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        // Returning fewer bytes than were offered would make libcurl fail the transfer.
        return size * count;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stopping = false;
    CURLM* m_multi = nullptr;
    std::thread m_thread;
};

Worker& worker() {
    return *immortal<Worker>();
}

}  // namespace

void HttpRequest::setResponseCallback(Watchable* target, Callback callback) {
    m_target = target;
    m_callback = std::move(callback);
}

void HttpRequest::answer(HttpClient* client, HttpResponse* response) const {
    // The weak target is tested first because the callback may hold a raw pointer to it.
    if (m_callback && m_target) m_callback(client, response);
}

HttpClient* HttpClient::getInstance() {
    return immortal<HttpClient>();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    const std::uint64_t number = ++m_lastNumber;
    // Filed before anyone can answer, as deliver() ignores unknown numbers. Sending one request
    // twice makes two entries, each answered separately.
    m_pending.emplace(number, request);
    auto answer = [this, number](HttpAnswer answered) {
        mailbox::post([this, number, answered = std::move(answered)] { deliver(number, answered); });
    };
    if (InMemoryHttp::getInstance()->take(request->call(), answer)) return;
    m_onNetwork.insert(number);
    // The job gets its own copy of the call, so later changes to the request do not reach the
    // worker.
    worker().push({request->call(), answer});
}

void HttpClient::setTimeouts(int connectSeconds, int readSeconds) {
    worker().connectSeconds = connectSeconds;
    worker().readSeconds = readSeconds;
}

void HttpClient::shutdown() {
    worker().stop();
}

void HttpClient::deliver(std::uint64_t number, HttpAnswer answer) {
    const auto found = m_pending.find(number);
    if (found == m_pending.end()) return;
    // Keeps the request alive through its callback. The entries are erased first, so the callback
    // can send it again and pendingCount() no longer includes this sending.
    const Ref<HttpRequest> request = found->second;
    m_pending.erase(found);
    m_onNetwork.erase(number);
    // Lives on the stack, so a callback must not keep the pointer.
    HttpResponse response{request, std::move(answer)};
    request->answer(this, &response);
}

}  // namespace engine
