#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brisolet {

/// A real HTTP server on the loopback address, on threads of its own. Unknown paths get a 404.
class LoopbackServer {
public:
    enum class EFault {
        None,
        CutShort,  ///< announces the whole body, sends half and hangs up
        Stall,     ///< sends half and then nothing
        Trickle,   ///< a byte every tenth of a second
        Silence,   ///< takes the request and never answers
    };

    struct Reply {
        std::string Body;
        int Status = 200;
        EFault Fault = EFault::None;
    };

    struct Request {
        std::string Method;
        std::string Path;
        /// The path with its query, as it was sent.
        std::string Target;
        /// Of the query and the form, decoded.
        std::map<std::string, std::string> Fields;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", for a "hosts.*" setting.
    std::string Address() const;
    /// An address that refuses connections.
    static std::string DeadAddress();

    /// From now on, for GET and POST alike.
    void Answer(const std::string& path, Reply reply);
    /// Answers `prefix` + name for each file that the folder holds now.
    void AnswerFolder(const std::string& prefix, const std::string& folder);
    /// Those whose path starts so, oldest first.
    std::vector<Request> Requests(const std::string& path = "") const;

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}  // namespace brisolet
