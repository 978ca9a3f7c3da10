/*
 * Runs the HTTP client against servers on this machine, covering answers, failures, size and time
 * limits, redirects, certificates and cancelling. Get starts a transfer that runs on another
 * thread, and its result shows up only when the engine steps, so waiting for an answer means
 * stepping frames against a wall-clock limit. The fixture sets up one server with a route for each
 * kind of behaviour, and its Fetch turns a request into a finished response. Tests that need TLS,
 * a product name or a connection that never ends build their own server. The caller has to hold on
 * to the operation, because dropping it cancels the transfer.
 */
#include "net/Http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "TestCertificate.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::net;
using testing_support::LoopbackServer;

namespace {

// Steps frames (real time passes between them) until the operation is
// answered; the transfer thread needs wall-clock time.
bool StepUntilAnswered(Engine& engine, const HttpOperation& operation,
                       std::chrono::seconds limit = std::chrono::seconds(20)) {
    // The limit keeps a lost answer from hanging the test run. IsDone is asked once more at the
    // end, so an answer that arrives in the last step still counts.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!operation.IsDone() && std::chrono::steady_clock::now() < end) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return operation.IsDone();
}

struct HttpTest : ::testing::Test {
    testing_support::TestEngine engine;
    LoopbackServer server;

    // The routes are registered before Start, so the server knows them all by the time it takes
    // its first request.
    HttpTest() {
        auto& s = server.Server();
        s.Get("/iploc/", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"law":"GDPR"})", "application/json");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("oops", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            // Long enough to outlast the 200 ms limit of the time limit test and to let many
            // frames pass in the routine test.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            r.set_content("late", "text/plain");
        });
        s.Get("/exactly-cap", [](const httplib::Request&, httplib::Response& r) {
            // Exactly 65536 bytes, the longest body that is accepted; the next route sends one
            // byte more.
            r.set_content(std::string(size_t{64} * 1024, 'a'), "text/plain");
        });
        s.Get("/over-cap", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(64 * 1024 + 1, 'a'), "text/plain");
        });
        // A body without a length, so only the running count can stop it.
        s.Get("/endless", [](const httplib::Request&, httplib::Response& r) {
            // The provider never says it is finished. It goes on sending 4096-byte blocks until a
            // write fails, which happens once the client has hung up.
            r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string block(4096, 'b');
                return sink.write(block.data(), block.size());
            });
        });
        s.Get("/hop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/iploc/"); });
        s.Get("/to-file",
              [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
        // Points at the same host and port under another scheme. The failure test expects status
        // 302 for it, the redirect's own, so the client stops there and does not go on to the new
        // address.
        s.Get("/to-https", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect(server.Address("https") + "/iploc/");
        });
        // Redirects to itself, so only a limit on the client's side can end the chain.
        s.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        server.Start();
    }

    // The local operation keeps the transfer alive while frames are stepped, and the response is
    // returned by value because the operation goes away with this call. A timeout is recorded as a
    // failure but does not stop the calling test.
    HttpResponse Fetch(HttpRequest request) {
        auto operation = engine->Extension<Http>().Get(std::move(request));
        EXPECT_TRUE(StepUntilAnswered(engine.Get(), *operation));
        return operation->Response();
    }
    HttpResponse Fetch(const std::string& path) { return Fetch(HttpRequest{.url = server.Address() + path}); }
};

TEST_F(HttpTest, Answer_IsDeliveredOnTheMainThreadInALaterFrame) {
    const auto mainThread = std::this_thread::get_id();
    // A default thread id belongs to no thread, so the comparison below also fails if the listener
    // is never called.
    std::thread::id calledOn;
    int calls = 0;
    auto operation = engine->Extension<Http>().Get({.url = server.Address() + "/iploc/"},
                                                   [&](const HttpResponse& response) {
                                                       calledOn = std::this_thread::get_id();
                                                       ++calls;
                                                       EXPECT_EQ(response.body, R"({"law":"GDPR"})");
                                                   });
    EXPECT_FALSE(operation->IsDone());  // never answered inside Get
    ASSERT_TRUE(StepUntilAnswered(engine.Get(), *operation));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_TRUE(operation->Response().Succeeded());
    EXPECT_EQ(operation->Response().status, 200);
    EXPECT_EQ(engine->Extension<Http>().RunningCount(), 0u);
}

TEST(HttpProductTest, RequestsCarryTheEnginesProductNameAsUserAgent) {
    LoopbackServer server;
    server.Server().Get("/agent", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_header_value("User-Agent"), "text/plain");
    });
    server.Start();
    EngineOptions options;
    options.productName = "Harbor Lights";
    // Declared before the engine, so that the folder outlives the engine that uses it.
    testing_support::TempFolder folder;
    options.persistentFolder = folder.Path();
    Engine engine(std::move(options));
    auto operation = engine.Extension<Http>().Get({.url = server.Address() + "/agent"});
    ASSERT_TRUE(StepUntilAnswered(engine, *operation));
    EXPECT_EQ(operation->Response().body, "Harbor Lights");
}

TEST_F(HttpTest, RoutineWaitsAcrossFramesForTheAnswer) {
    std::string seen;
    int64_t framesWaited = 0;
    // The coroutine reaches its captures through this lambda object, not through copies in its own
    // frame. The lambda therefore has to stay a named variable that lives until the routine ends;
    // calling a temporary one would leave the references dangling after the first wait.
    auto routine = [&]() -> Routine {
        const int64_t start = engine->GetTime().frameCount;
        auto operation = engine->Extension<Http>().Get({.url = server.Address() + "/slow"});
        co_await UntilAnswered(operation);
        framesWaited = engine->GetTime().frameCount - start;
        seen = operation->Response().body;
    };
    engine->Routines().Start(routine());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The operation is local to the routine and out of reach here, so the loop watches for the
    // text that the routine stores last.
    while (seen.empty() && std::chrono::steady_clock::now() < end) {
        engine->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(seen, "late");
    EXPECT_GT(framesWaited, 1);  // the frames went on while the server was slow
}

// What one bad path should report. The two flags tell a complete answer with an error status from
// a transfer that was broken off; the status can be set in both cases.
struct Failure {
    const char* path;
    bool networkError;
    bool httpError;
    long status;
    const char* errorPart;
};

TEST_F(HttpTest, Failures_AreReportedWithTheirKind) {
    // A body over the cap still reports status 200, because the status line arrived before the
    // body grew too long. A refused redirect likewise keeps the 302 it came with. An empty last
    // column means that the wording is not checked.
    const Failure cases[] = {
        {"/fail", false, true, 500, "500"},
        {"/missing", false, true, 404, "404"},
        {"/over-cap", true, false, 200, "longer than 65536"},
        {"/endless", true, false, 200, "longer than 65536"},
        {"/to-file", true, false, 302, ""},
        {"/to-https", true, false, 302, ""},
        {"/loop", true, false, 302, ""},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = Fetch(c.path);
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.networkError, c.networkError);
        EXPECT_EQ(response.httpError, c.httpError);
        EXPECT_EQ(response.status, c.status);
        // Searching for an empty string always succeeds, so the next line separately demands that
        // there is some message.
        EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
        EXPECT_FALSE(response.error.empty());
        // What had arrived of a cut-off body must not reach the caller. An HTTP error is a
        // complete answer, and its body is left unchecked.
        if (c.networkError) {
            EXPECT_TRUE(response.body.empty());
        }
    }
}

TEST_F(HttpTest, BodyUpToTheCap_AndSameSchemeRedirects_Succeed) {
    EXPECT_EQ(Fetch("/exactly-cap").body.size(), 64u * 1024u);
    const HttpResponse hopped = Fetch("/hop");
    EXPECT_TRUE(hopped.Succeeded()) << hopped.error;
    EXPECT_EQ(hopped.body, R"({"law":"GDPR"})");
}

TEST_F(HttpTest, ClosedPortAndTimeLimit_AreNetworkErrors) {
    // No connection comes about, so there is no status line to report and the status stays 0.
    const HttpResponse closed = Fetch(HttpRequest{
        .url = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/"});
    EXPECT_TRUE(closed.networkError);
    EXPECT_EQ(closed.status, 0);

    // The server answers after 1500 ms, far beyond the 200 ms allowed here.
    const HttpResponse slow =
        Fetch(HttpRequest{.url = server.Address() + "/slow", .timeout = std::chrono::milliseconds(200)});
    EXPECT_TRUE(slow.networkError);
    EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
}

TEST_F(HttpTest, AddressesOtherThanHttpOrHttps_FailWithoutATransfer) {
    // The list mixes other schemes with addresses that have no scheme, no host or a space in them.
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/iploc/", "", "http://",
                            "http://127.0.0.1/a b", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        auto operation = engine->Extension<Http>().Get({.url = url});
        // Even a request that is refused without a transfer is not answered inside Get. Callers
        // can rely on the same order in every case, and a single step is enough to deliver the
        // error.
        EXPECT_FALSE(operation->IsDone());
        engine->Step();
        ASSERT_TRUE(operation->IsDone());
        EXPECT_TRUE(operation->Response().networkError);
        EXPECT_EQ(operation->Response().error, "not an http or https address");
    }
}

TEST(HttpTlsTest, CertificatesAreVerified_AnUntrustedServerFails_ATrustedOneAnswers) {
    testing_support::TestEngine engine;
    const auto files = testing_support::WriteSelfSignedCertificate(engine.Folder().Path());
    testing_support::BasicLoopbackServer<httplib::SSLServer> server(files.certificate.c_str(),
                                                                    files.key.c_str());
    server.Server().Get("/iploc/", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"law":"NONE"})", "application/json");
    });
    server.Start();

    // No caFile is given, so nothing vouches for the self-signed certificate and the client has to
    // give up before it passes on any content.
    auto untrusted = engine->Extension<Http>().Get({.url = server.Address("https") + "/iploc/"});
    ASSERT_TRUE(StepUntilAnswered(engine.Get(), *untrusted));
    EXPECT_TRUE(untrusted->Response().networkError);
    EXPECT_TRUE(untrusted->Response().body.empty());

    // The same server and address as before; only the caFile differs, so it is trust in the
    // certificate that decides the outcome.
    auto trusted = engine->Extension<Http>().Get(
        {.url = server.Address("https") + "/iploc/", .caFile = files.certificate.string()});
    ASSERT_TRUE(StepUntilAnswered(engine.Get(), *trusted));
    EXPECT_TRUE(trusted->Response().Succeeded()) << trusted->Response().error;
    EXPECT_EQ(trusted->Response().body, R"({"law":"NONE"})");

    // The certificate names 127.0.0.1 only: another name for the same host fails.
    auto wrongName = engine->Extension<Http>().Get(
        {.url = "https://localhost:" + std::to_string(server.Port()) + "/iploc/",
         .caFile = files.certificate.string()});
    ASSERT_TRUE(StepUntilAnswered(engine.Get(), *wrongName));
    EXPECT_TRUE(wrongName->Response().networkError);
}

// A server that answers a byte at a time until the client hangs up.
struct DripServer {
    LoopbackServer server;
    // Both flags are set by the server's handlers and read by the test's thread, hence the
    // atomics.
    std::atomic<bool> serving{false};
    std::atomic<bool> clientLeft{false};

    DripServer() {
        server.Server().Get("/drip", [this](const httplib::Request&, httplib::Response& r) {
            // Set when the request arrives, which tells the test that the transfer has reached the
            // server and can now be cut off midway.
            serving = true;
            r.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // A failed write is how the server learns that the client has gone. With a byte
                // tried every 20 ms, this shows soon after the connection closes.
                if (!sink.write("x", 1)) {
                    clientLeft = true;
                    return false;
                }
                return true;
            });
        });
        server.Start();
    }
    HttpRequest Request() const {
        // Ten minutes, far longer than the 20 seconds a test waits, so a client that leaves cannot
        // have done so because of its own time limit.
        return {.url = server.Address() + "/drip", .timeout = std::chrono::milliseconds(600'000)};
    }
    // Steps the engine while waiting if one is given. Without one it only sleeps, which suits a
    // test whose engine is already gone.
    bool Wait(const std::atomic<bool>& flag, Engine* engine = nullptr) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!flag && std::chrono::steady_clock::now() < end) {
            if (engine != nullptr) {
                engine->Step();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return flag;
    }
};

TEST(HttpCancelTest, ADroppedOperation_LeavesTheServerAndItsListenerNeverRuns) {
    DripServer drip;
    testing_support::TestEngine engine;
    bool called = false;
    auto operation =
        engine->Extension<Http>().Get(drip.Request(), [&](const HttpResponse&) { called = true; });
    // Dropping the operation earlier could cancel it before the server had seen the request;
    // clientLeft would then never be set.
    ASSERT_TRUE(drip.Wait(drip.serving, &engine.Get()));
    // Gives up the test's handle, which cancels the transfer. The step that follows lets the
    // engine take it off the running count.
    operation.reset();
    engine->Step();
    EXPECT_EQ(engine->Extension<Http>().RunningCount(), 0u);
    // More frames are stepped while waiting, which gives a listener that was wrongly kept the
    // chance to run before the flag is checked.
    EXPECT_TRUE(drip.Wait(drip.clientLeft, &engine.Get()));
    EXPECT_FALSE(called);
}

TEST(HttpShutdownTest, EngineGoingAway_CancelsATransferInFlight) {
    // The server and the flag stand outside the inner block, so both still exist after the engine
    // is gone: one to notice the hang-up, the other for the listener's reference.
    DripServer drip;
    bool called = false;
    {
        testing_support::TestEngine engine;
        auto operation =
            engine->Extension<Http>().Get(drip.Request(), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(drip.Wait(drip.serving, &engine.Get()));
        EXPECT_FALSE(operation->IsDone());
    }
    // No engine is passed, as none is left. The connection has to have been closed by the teardown
    // alone, without another frame.
    EXPECT_TRUE(drip.Wait(drip.clientLeft));
    EXPECT_FALSE(called);
}

}  // namespace
