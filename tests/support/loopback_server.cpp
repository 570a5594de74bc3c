/*
 * Serves canned replies over real HTTP, so that clients can be tested against good answers and
 * broken connections. One thread listens and each connection gets another; a handler records the
 * request, looks up the reply by path and sends it whole or with its fault. Replies and recorded
 * requests are shared with the test under one lock, while an atomic flag releases the handlers
 * that hang on purpose.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "desktop/ports/disk_files.h"

namespace brisolet {

using namespace std::chrono_literals;

namespace {

/// A pool's threads would still be starting when a test forks, and the child could inherit a lock that one holds.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override { mThreads.emplace_back(std::move(serve)); }
    // Destroying a jthread joins it, so this returns only when each handler has finished.
    void shutdown() override { mThreads.clear(); }

private:
    std::vector<std::jthread> mThreads;
};

}  // namespace

struct LoopbackServer::Parts {
    Reply Take(const httplib::Request& request) {
        // Held only while the request is noted and the reply copied. A stalled reply therefore
        // doesn't block Answer or Requests.
        const std::scoped_lock lock(Lock);
        // Noted before the lookup, so requests that get a 404 are listed as well. When a field is
        // repeated the first value stays: "a=1&a=2" gives 1.
        Received.push_back(
            {request.method, request.path, request.target, {request.params.begin(), request.params.end()}});
        const auto found = Replies.find(request.path);
        return found != Replies.end() ? found->second : Reply{.Status = 404};
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Take(request);
        response.status = reply.Status;
        if (reply.Fault == EFault::Silence) return WaitForTheEnd();
        if (reply.Fault == EFault::None) return response.set_content(reply.Body, "application/octet-stream");
        // The server calls this after Serve has returned, so the reply is captured by copy.
        const auto send = [this, reply](size_t sent, size_t, httplib::DataSink& sink) {
            return SendBadly(reply, sent, sink);
        };
        response.set_content_provider(reply.Body.size(), "application/octet-stream", send);
    }

    /// False hangs up.
    bool SendBadly(const Reply& reply, size_t sent, httplib::DataSink& sink) const {
        // Called again after each byte with `sent` one further on: "abc" takes three calls, with
        // 0, 1 and 2, and about 0.3 seconds.
        if (reply.Fault == EFault::Trickle) {
            std::this_thread::sleep_for(100ms);
            return sink.write(&reply.Body[sent], 1) && !Ending;
        }
        // The full length is already announced. Of 5 bytes 2 go out, and the client is left
        // waiting for 3.
        sink.write(reply.Body.data(), reply.Body.size() / 2);
        if (reply.Fault == EFault::Stall) WaitForTheEnd();
        return false;
    }

    void WaitForTheEnd() const { Ending.wait(false); }

    httplib::Server Server;
    int Port = 0;
    std::thread Listening;
    std::atomic<bool> Ready = false;
    std::atomic<bool> Ending = false;
    std::mutex Lock;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Received;
};

LoopbackServer::LoopbackServer() : mParts(std::make_unique<Parts>()) {
    // Keeps clients that honour proxy variables from sending loopback requests to a proxy. An
    // existing value is overwritten.
    setenv("no_proxy", "127.0.0.1", true);
    httplib::Server& server = mParts->Server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        mParts->Serve(request, response);
    };
    // A connection kept open would hold up the server's end.
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to Address at once, and lets a failure
    // throw while there is no thread to join.
    mParts->Port = server.bind_to_any_port("127.0.0.1");
    if (mParts->Port < 0) throw std::runtime_error("can't listen on the loopback address");
    // The listening thread calls this as it begins to serve. The constructor waits for that as
    // well as for is_running, so no thread is still starting when a test goes on to fork.
    server.new_task_queue = [this] {
        auto* queue = new ThreadPerConnection;
        mParts->Ready = true;
        return queue;
    };
    mParts->Listening = std::thread([&server] { server.listen_after_bind(); });
    while (!mParts->Ready || !server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // Must come before the stop and the join: a handler in WaitForTheEnd would otherwise never
    // return, and the server waits for its handlers.
    mParts->Ending = true;
    mParts->Ending.notify_all();
    mParts->Server.stop();
    mParts->Listening.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(mParts->Port);
}

std::string LoopbackServer::DeadAddress() {
    // A reserved port, which the system never hands to another test's server.
    return "http://127.0.0.1:1";
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mParts->Lock);
    mParts->Replies[path] = std::move(reply);
}

void LoopbackServer::AnswerFolder(const std::string& prefix, const std::string& folder) {
    const DiskFiles files("", "");
    for (const std::string& name : files.List(folder))
        Answer(prefix + name, {files.Read(fmt::format("{}/{}", folder, name)).value()});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(mParts->Lock);
    std::vector<Request> requests = mParts->Received;
    // A plain prefix: "/a" also keeps "/ab", and the empty default keeps everything.
    std::erase_if(requests, [&](const Request& request) { return !request.Path.starts_with(path); });
    return requests;
}

}  // namespace brisolet
