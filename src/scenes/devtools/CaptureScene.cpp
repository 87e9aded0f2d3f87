#include "scenes/devtools/CaptureScene.h"

#include "devtools/capture/MarketingSpawnTools.h"
#include "devtools/capture/MarketingToolCapture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "paint/color/ColorStripes.h"
#include "paint/spray/CanColoring.h"
#include "salon/stations/Station.h"
#include "scenes/common/Stage.h"
#include "scenes/salon/SalonScene.h"

namespace {

constexpr int kSceneIndex = 5;                  // beyond the game's own
constexpr Vec3 kLensOffset{0.0f, 0.16f, 1.0f};  // tools stand on their pivots
constexpr Color kDye = Color::Hex(0xf0725c);
constexpr Color kGround = Color::Hex(0xd9efe7);

// The real salon, switched off before any of it is created, so that the copies are of the icons that the game has.
std::vector<Station*> AddDormantStations() {
    const size_t nodesBefore = Node::TopLevel().size();
    BuildSalonScene();
    const std::vector<Node*> salon(Node::TopLevel().begin() + ptrdiff_t(nodesBefore), Node::TopLevel().end());

    std::vector<Station*> stations;
    for (Node* node : salon) {
        node->SetActive(false);
        std::ranges::copy(node->AllInChildren<Station>(true), std::back_inserter(stations));
    }
    // The shower's hose is longer than the step between two tools, so nothing may stand above it.
    std::ranges::stable_partition(stations,
                                  [](const Station* station) { return station->type != StationType::Shower; });
    return stations;
}

// In the salon they take the colour that is chosen, and until then they are unseen.
void DyeStripes(const Station& station) {
    ColorStripes dye;
    dye.fill(kDye);
    for (const TransferCanHeightToUV* striped : station.GetNode().AllInChildren<TransferCanHeightToUV>(true)) {
        for (MeshRenderer* renderer : striped->renderers) {
            renderer->overrides.SetColor("_Color", kWhite);
            ShowStripes(renderer->overrides, dye);
        }
    }
}

void BuildCaptureScene() {
    auto& spawner = Node::Create("Tools").Add<MarketingSpawnTools>();
    spawner.stations = AddDormantStations();
    for (const Station* station : spawner.stations) {
        DyeStripes(*station);
    }
    Node::Create("Capture").Add<MarketingToolCapture>().spawnTools = &spawner;

    Node& pivot = Node::Create("Camera Pivot");
    auto& mover = pivot.Add<MarketingToolCaptureCamera>();
    mover.camera = &AddMainCamera(pivot, kLensOffset);
    mover.camera->clearColor = kGround;
}

}  // namespace

int RegisterCaptureScene() {
    Scenes::Register({kSceneIndex, "MarketingToolCapture", BuildCaptureScene});
    return kSceneIndex;
}
