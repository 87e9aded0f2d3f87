/*
 * Runs the account API against a local server with scripted answers and checks how it obtains and
 * renews its token, reuses cached answers and turns failures into codes. Each test serves answers
 * for a path, sends requests, then compares the response with what the server, the log and the
 * cache directory recorded. A path's answers are used up in order and the last one repeats, so the
 * number and order of requests decide what each call sees.
 */
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "scenes/Startup.h"
#include "services/OnlineTest.h"
#include "services/account/NetworkCommunication.h"
#include "services/account/TokenProvider.h"
#include "services/account/VoskServerAsyncWrapper.h"
#include "services/product/ServiceSettings.h"

namespace {

using namespace Vosk::Server;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct AccountTest : OnlineTest {
    AccountTest() {
        // Init is given no address here, so the server's goes into the settings first.
        Settings::SetString(ServiceSettings::kAccountServer, server.Address());
        api->Init(tokens);
    }

    // Turns the callback into a task to wait on. Without a maxAge a cached answer is not used, so
    // a plain call reaches the server.
    Response Send(const Request& request, MaxAge maxAge = {}) {
        const TaskSource<Response> answer;
        api->SendRequest(
            request, [answer](const Response& response) { answer.Complete(response); }, maxAge);
        return Await(answer.GetTask());
    }

    // With the error code passed in, a cache directory that does not exist gives no text instead
    // of an exception.
    static std::string CacheText() {
        std::string text;
        std::error_code missing;
        for (const fs::path& file : fs::directory_iterator(VoskServerCache::GetCacheRootDirectory(), missing)) {
            text += Files::Read(file).value();
        }
        return text;
    }

    DefaultTokenProvider tokens;
    std::shared_ptr<VoskServerAPI> api = std::make_shared<VoskServerAPI>();
    VoskServerAsyncWrapper wrapper{api};
};

TEST_F(AccountTest, TheFirstLaunchMakesTheOnlyAccount) {
    server.Serve("/api/accounts", {{200, R"({"token":"secret-1"})"}});
    StartGame({});
    Until([&] { return log.Count("Account created or was found!") == 1; });
    EXPECT_EQ(server.Requests().at(0).body,
              R"({"name":"","password":"","email":"","deviceId":")" + Settings::GetString("device_id", "none") + "\"}");

    const fs::path store = scratch.Path() / "settings.json";
    EXPECT_EQ(fs::status(store).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Reopens what the game stored, so the token is found there and no second request goes out.
    Settings::Open(store);
    EXPECT_TRUE(wrapper.CreateAccountIfNeeded().Succeeded());
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(tokens.GetToken(), "secret-1");
}

TEST_F(AccountTest, ARejectedTokenIsRenewedOnceAndNeverShown) {
    tokens.SetToken("secret-old");
    server.Serve("/api/accounts", {{200, R"({"token":"secret-new"})"}});
    server.Serve("/api/news", {{401, ""}, {200, R"({"a":1})"}, {401, ""}});

    // The old token gets 401, /api/accounts gives a new one, and the retry gets 200.
    EXPECT_EQ(Send({"/news"}).body["a"].Int(), 1);
    EXPECT_EQ(server.Requests("/api/news").at(0).authorization, "Bearer secret-old");
    EXPECT_EQ(server.Requests("/api/news").at(1).authorization, "Bearer secret-new");
    // The third answer rejects the new token as well. One more renewal and one retry follow, and
    // the repeated 401 is then final: 2 + 2 requests for news.
    EXPECT_EQ(Send({"/news"}).error->code, 401);
    EXPECT_EQ(server.Requests("/api/accounts").size(), 2u);

    server.Serve("/api/accounts", {{401, ""}});
    // Now the renewal itself fails, so nothing is retried: 4 + 1 = 5.
    EXPECT_EQ(Send({"/news"}).error->code, 401);
    EXPECT_EQ(server.Requests("/api/news").size(), 5u);

    for (const Manner manner : {Manner::Prompt, Manner::CutOff}) {
        // The JSON breaks off inside the token, so parsing fails, and the log must say so without
        // quoting the body.
        server.Serve("/api/accounts", {{200, R"({"token":"secret-cut)", manner}});
        EXPECT_TRUE(Send({"/news"}).HasError());
    }
    EXPECT_EQ(log.Count("Failed to parse json of request"), 2);
    EXPECT_THROW(Await(wrapper.SendRequest({"/news"}, {})), VoskServerErrorException);
    EXPECT_EQ(log.Count("secret"), 0);
    // Proves the cache was written, without which the next check would mean nothing.
    EXPECT_NE(CacheText().find("/api/news"), std::string::npos);
    EXPECT_EQ(CacheText().find("secret"), std::string::npos);
}

TEST_F(AccountTest, AnswersAreReusedUpToTheAgeAskedFor) {
    server.Serve("/api/news", {{200, R"({"n":1})"}, {200, R"({"n":2})"}, {200, R"({"n":3})"}});
    EXPECT_EQ(Send({"/news"}).body["n"].Int(), 1);
    Play(5.0f);
    // The entry is 5 s old: young enough for 6 s, too old for 4 s.
    EXPECT_EQ(Send({"/news"}, 6s).body["n"].Int(), 1);
    EXPECT_EQ(Send({"/news"}, 4s).body["n"].Int(), 2);

    const fs::path file = *fs::directory_iterator(VoskServerCache::GetCacheRootDirectory());
    // Still valid JSON, but without its requestString the entry is passed over even at an allowed
    // age of an hour.
    ASSERT_FALSE(Files::Write(file, R"({"cacheVersion":1})"));
    EXPECT_EQ(Send({"/news"}, 1h).body["n"].Int(), 3);
    EXPECT_EQ(log.Count("Missing key requestString"), 1);

    api->ClearCacheResponse("/news");
    int code = 0;
    // The callback has to run before this call returns, since the local it writes is read next.
    api->GetCachedResponse("/news", [&](const Response& response) { code = response.error.value().code; });
    EXPECT_EQ(code, ErrorCode::NoCacheEntry);
}

TEST_F(AccountTest, EachFailureHasItsCodeAndIsNotCached) {
    // The body's code replaces the HTTP status when a message comes with it; the lone 7 leaves
    // 500. A 200 must hold a JSON object, so an array is a parse error. A cut-off answer keeps its
    // 200 yet is an error, and a held one times out with 0.
    const std::pair<LoopbackServer::Answer, int> cases[] = {
        {{500, R"({"code":1001,"message":"Closed"})"}, 1001},
        {{500, R"({"code":7})"}, 500},
        {{404, "<html>"}, 404},
        {{200, "junk"}, ErrorCode::ParseError},
        {{200, "[1]"}, ErrorCode::ParseError},
        {{200, R"({"a":1})", Manner::CutOff}, 200},
        {{200, R"({"a":1})", Manner::Held}, 0},
    };
    for (const auto& [answer, code] : cases) {
        server.Serve("/api/news", {answer});
        const Response response =
            Send({.endpointPath = "/news", .timeout = answer.manner == Manner::Held ? 1.0f : 9.0f});
        ASSERT_TRUE(response.HasError()) << answer.body;
        EXPECT_EQ(response.error->code, code) << answer.body;
    }
    EXPECT_EQ(log.Count("/api/news: InternalServerError"), 2);
    EXPECT_EQ(CacheText(), "");
}

TEST_F(AccountTest, OnlyThePollingTransportPostsAnEmptyObjectAndTimesOutByFrames) {
    server.Serve("/api/news", {{200, ""}, {200, ""}, {200, "", Manner::Held}});
    EXPECT_FALSE(Send({"/news", Json::Object()}).HasError());
    api->Init(tokens, PollingNetworkCommunication::GetInstance(), server.Address() + "/api");
    // The same request as above, which went out as GET before the transport was switched.
    EXPECT_FALSE(Send({"/news", Json::Object()}).HasError());
    EXPECT_EQ(server.Requests().at(0).method, "GET");
    EXPECT_EQ(server.Requests().at(1).method, "POST");

    EXPECT_EQ(Send({.endpointPath = "/news", .timeout = 2.0f}).error.value().ToString(),
              "ERROR code: 2000, message: Request timed out after 2 seconds");
    // A request that timed out must not stay pending.
    EXPECT_EQ(Http::Pending(), 0);
}

}  // namespace
