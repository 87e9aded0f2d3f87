/*
 * Builds the desktop's node with its three tiles and gives its DesktopLayer the product's details
 * and the functions that make its screens. AddTiles reads the places of the tiles from a file, and
 * AddTile builds each from its entry. Pictures from the web come through FetchFromWeb, which a
 * tile holds as a function and can call later.
 */
#include "scenes/desktop/Desktop.h"

#include "core/inject/VoskInjector.h"
#include "desktop/DesktopLayer.h"
#include "desktop/panels/HomeTile.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Group.h"
#include "engine/ui/Picture.h"
#include "scenes/boot/BootScenes.h"
#include "services/media/IMediaFetcher.h"
#include "services/product/ProductInfo.h"

namespace {

constexpr int kTilesOrder = 10;
constexpr float kPromoPictureShare = 200.0f / 256.0f;  // of its frame

// Takes its arguments by value, since the coroutine may still be waiting when the caller's own are
// gone. The fetcher is looked up at each call, and having none is an error.
Task<std::shared_ptr<Texture>> FetchFromWeb(std::string address, Ref<Node> wanting) {
    IMediaFetcher* fetcher = Vosk::Inject::VoskInjector::Resolve<IMediaFetcher>();
    if (!fetcher) throw MediaFetcherException("Nothing fetches pictures from the web, so " + address + " stays away");
    const Task<IMediaFetcher::Picture> fetch = fetcher->GetImage(std::move(address), std::move(wanting));
    co_return co_await fetch;
}

HomeTile& AddTile(Node& canvas, const char* name, const Json& place) {
    const Vec2 size = place["size"].AsVec2();
    Node& node = Ui::AddBox(canvas, name, place["position"].AsVec2(), size, place["anchor"].AsVec2()).GetNode();
    auto& tile = node.Add<HomeTile>();
    tile.group = &node.Add<Ui::Group>();
    tile.pop = Curve::Load("product/desktop#pop");
    tile.fetchFromWeb = FetchFromWeb;
    // A framed tile gets a picture of its own, without a texture as yet, and the frame is added
    // after it. A size of 256 leaves 200 for the picture. Other tiles show their art on the tile's
    // node itself.
    if (place.Has("frame")) {
        tile.picture = &Ui::AddBox(node, "picture", {}, size * kPromoPictureShare).GetNode().Add<Ui::Picture>();
        Ui::AddFill(node, "frame").GetNode().Add<Ui::Picture>(Texture::Load(place["frame"].String()));
    } else {
        tile.picture = &node.Add<Ui::Picture>(Texture::Load(place["art"].String()));
    }
    tile.button = &node.Add<Ui::Button>();
    // Comes after both branches, since each sets the picture that the button uses as its face.
    tile.button->face = tile.picture;
    return tile;
}

void AddTiles(DesktopLayer& layer) {
    Node& canvas = layer.GetNode().AddChild("Tiles");
    canvas.Add<Ui::Canvas>().order = kTilesOrder;
    layer.tiles = &canvas.Add<Ui::Group>();
    const Json places = Json::Load("product/desktop#tiles");
    layer.settingsTile = &AddTile(canvas, "settingsTile", places["settings"]);
    layer.parentsTile = &AddTile(canvas, "parentsTile", places["parents"]);
    layer.promoTile = &AddTile(canvas, "promoTile", places["promo"]);
}

}  // namespace

void StartDesktopLayer() {
    Build([] {
        auto& layer = Node::Create("Desktop").Add<DesktopLayer>();
        VoskPlatform::GooglePlayProductInfo product;
        // Has to fill `product` before its fields are passed on to the layer.
        ReadProduct(product, Json::Load("product/product"));
        layer.device = {product.Identifier, product.DisplayName, product.Version, product.VersionCode};
        // These are handed over, not called, so no screen is built here.
        layer.makeTitleCard = BuildTitleCard;
        layer.makeSettingsScreen = BuildSettingsScreen;
        layer.makeWebPanel = BuildWebPanel;
        AddTiles(layer);
    });
}
