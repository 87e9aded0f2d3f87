/*
 * Tests how pictures are fetched from a local server, kept in memory and on disk, shown by a
 * loading image and measured from their headers. The test pictures differ in their width alone, so
 * a width tells which of the server's answers a picture came from. The fetcher and the image work
 * across frames, and the helpers step these until a task is done.
 */
#include "core/inject/VoskInjector.h"
#include "engine/base/Files.h"
#include "engine/gfx/Texture.h"
#include "engine/net/Http.h"
#include "engine/ui/Picture.h"
#include "services/OnlineTest.h"
#include "services/media/ImageCacheStore.h"
#include "services/media/LoadingImage.h"
#include "services/media/MediaFetcherQueueRunner.h"
#include "services/photos/ImageHeader.h"

namespace {

using namespace std::chrono_literals;
using Vosk::Inject::VoskInjector;
namespace fs = std::filesystem;

struct MediaTest : OnlineTest {
    static std::string Png(int width) { return Image(width, 2, kWhite).EncodePng(); }
    IMediaFetcher::Picture Fetch(const std::string& path) {
        return Await(fetcher.GetImage(server.Address() + path, &node));
    }

    // A copy on disk lasts 10 s and at most 4 downloads run at once; the tests below lean on both
    // numbers.
    MediaFetcherQueueRunner fetcher{true, 10s, 4};
    Node& node = Node::Create("holder");
    fs::path folder = scratch.Path() / ImageCacheStore::CACHE_DIR_PATH;
};

TEST_F(MediaTest, AtMostFourDownloadsRunAtOnce) {
    std::vector<std::string> addresses;
    for (int i = 1; i <= 10; ++i) {
        // A held answer stays open until Release, so the downloads pile up and the limit can be
        // seen.
        server.Serve(fmt::format("/{}", i), {{200, Png(i), Manner::Held}});
        addresses.push_back(fmt::format("{}/{}", server.Address(), i));
    }
    const auto all = fetcher.GetImages(addresses, &node);
    Until([&] { return server.Requests().size() >= 4; });
    // The wait above ends with the fourth request. These frames give a fifth one the chance to
    // slip through.
    Step(30);
    EXPECT_EQ(Http::Pending(), 4);

    server.Release();
    int width = 0;
    for (const auto& picture : Await(all)) {
        // The pictures must come in the order of their addresses, whichever download ends first:
        // the first is 1 wide and the tenth 10.
        EXPECT_EQ(picture->Width(), ++width);
    }
    EXPECT_EQ(width, 10);
}

TEST_F(MediaTest, APictureComesFromMemoryThenFromDiskThenFromTheServer) {
    server.Serve("/a", {{200, Png(1)}, {200, Png(2)}, {200, Png(3)}});
    // A weak pointer, so the test does not keep the texture alive itself, and expired() shows
    // whether the fetcher has let go of it.
    const std::weak_ptr<Texture> first = Fetch("/a");
    EXPECT_EQ(Fetch("/a"), first.lock());
    fetcher.ReturnImage(first.lock());
    Step(2);
    EXPECT_TRUE(first.expired());
    // The texture has left memory, but a second request would have brought a width of 2. So this
    // one comes from disk.
    EXPECT_EQ(Fetch("/a")->Width(), 1);

    fetcher.ClearMediaFetchItems();
    // After ten seconds the copy on disk is out of date, and the second answer is fetched.
    Play(10.0f);
    EXPECT_EQ(Fetch("/a")->Width(), 2);

    fetcher.ClearMediaFetchItems();
    Step(2);
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // Nine bytes are hardly more than the PNG signature, which takes eight. A broken copy must
        // lead back to the server and not to a failure.
        if (file.extension() == ".png") fs::resize_file(file, 9);
    }
    EXPECT_EQ(Fetch("/a")->Width(), 3);
}

TEST_F(MediaTest, FailuresReachTheCallerAndCacheNothing) {
    // An error status counts even when the body is a good picture. A body that is no picture is
    // the one failure here that is not put down to the network.
    const std::tuple<LoopbackServer::Answer, std::string, bool> cases[] = {
        {{404, Png(1)}, "Http Error 404 ", true},
        {{200, Png(1), Manner::CutOff}, "Network Error ", true},
        {{200, "<html>"}, "The answer is no picture", false},
        {{200, Png(1), Manner::Held}, "Network Error ", true},
    };
    for (const auto& [answer, message, fromNetwork] : cases) {
        server.Serve("/a", {answer});
        // Nobody releases this answer, so the timeout is cut short to end the request soon.
        if (answer.manner == Manner::Held) fetcher.timeoutSeconds = 0.2f;
        try {
            Fetch("/a");
            ADD_FAILURE() << message;
        } catch (const MediaFetcherException& failure) {
            EXPECT_TRUE(std::string(failure.what()).starts_with(message)) << failure.what();
            EXPECT_EQ(failure.isNetworkException(), fromNetwork);
        }
    }
    // Gives a late write the chance to happen before the folder is looked for.
    Step(2);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(MediaTest, TheStoreRecoversFromACorruptList) {
    const auto now = Time::Calendar();
    ImageCacheStore store(10min);
    store.ClearCache();
    EXPECT_TRUE(log.errors.empty());
    // The list breaks off inside its first key. Storing must log this once and still keep the
    // picture.
    ASSERT_FALSE(Files::Write(store.GetEntriesSavePath(), "{\"entr"));
    store.Store(now, -42, "bytes");
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(fs::exists(folder / "cache_-42.png"));

    ImageCacheStore nextRun(10min);
    // A new store has only the list on disk to go by, so a hit proves that the list was written
    // whole again. The ten minutes end sharply: a second before is a hit, the full time a miss.
    EXPECT_EQ(nextRun.TryGet(now + 10min - 1s, -42), "bytes");
    EXPECT_FALSE(nextRun.TryGet(now + 10min, -42));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(MediaTest, ALoadingImageRetriesFitsAndFadesButEndsWithItsNode) {
    // The binding keeps the address of a member of the fixture, so it must be undone before the
    // fixture goes, as the last line of the test does.
    VoskInjector::Bind<IMediaFetcher>(&fetcher, Vosk::Inject::BindContext::DontUnbind);
    Ui::Box& box = Ui::AddBox(node, "picture", {}, Vec2(50.0f));
    auto& loading = box.GetNode().Add<LoadingImage>();
    loading.rectTransform = &box;
    loading.image = loading.backgroundImage = &box.GetNode().Add<Ui::Picture>();
    loading.apsectRatioSaving = LoadingImage::ApsectRatioSaving::Height;
    loading.fadeColor = kBlack;
    loading.SetEnabled(false);  // there is no root here to step it
    loading.Setup();

    // The first answer is an error, so the picture can only come from a second try.
    server.Serve("/a", {{500, ""}, {200, Png(4)}});
    Await(loading.ShowImageAsync(server.Address() + "/a"));
    // The picture is 4 by 2 and the height of 50 is kept, so the width becomes 50 * 4 / 2 = 100.
    EXPECT_EQ(box.Size(), Vec2(100.0f, 50.0f));
    for (int frame = 0; frame < 12; ++frame) {
        loading.Tick();
    }
    EXPECT_NEAR(loading.image->color.r, 0.5f, 0.02f);

    const Task<> abandoned = loading.ShowImageAsync(server.Address() + "/missing");
    // Waits for the moment when a request has been made and none is pending, the pause before
    // another try. Destroying the node then must end the task without success and without an error
    // in the log.
    Until([&] { return !server.Requests("/missing").empty() && Http::Pending() == 0; });
    node.Destroy();
    Play(1.5f);
    EXPECT_TRUE(abandoned.Done() && !abandoned.Succeeded());
    EXPECT_TRUE(log.errors.empty());
    VoskInjector::UnbindAll();
}

TEST(ImageHeaderTest, SizesAreReadFromWholeHeadersOnly) {
    using namespace Vosk::Camera::ImageHeader;
    const Image image(300, 20);
    for (const std::string& file : {image.EncodePng(), image.EncodeJpeg()}) {
        EXPECT_EQ(GetDimensions(file), (Dimension{300, 20}));
        // A PNG holds its size in bytes 16 to 23, after 8 bytes of signature and 8 of chunk length
        // and name. At 23 bytes the last one of the height is missing.
        EXPECT_EQ(GetDimensions(file.substr(0, 23)), Dimension::ZERO);
    }
    std::string progressive = image.EncodeJpeg();
    // Turns the marker of a baseline frame, FF C0, into that of a progressive one, FF C2, which
    // the reader does not accept.
    progressive[progressive.find("\xff\xc0") + 1] = '\xc2';
    EXPECT_EQ(GetDimensions(progressive), Dimension::ZERO);
}

}  // namespace
