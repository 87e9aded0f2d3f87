/*
 * Runs a tile that scales in and out and can wait for its picture. SetShown and the fetch set
 * _shown; OnFrame then moves _popTime towards that state, and Pose turns the time into scale,
 * visibility and pointer blocking.
 */
#include "desktop/panels/HomeTile.h"

#include "desktop/device/Address.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Group.h"
#include "engine/ui/Picture.h"

namespace {

std::shared_ptr<Texture> ReadOwnPicture(const std::string& address) {
    const std::optional<std::filesystem::path> file = Address::OwnFile(address);
    std::optional<Image> image = file ? Image::Decode(Files::Read(*file).value_or("")) : std::nullopt;
    if (!image) throw std::runtime_error(address + " is neither on the web nor one of the game's pictures");
    return std::make_shared<Texture>(std::move(*image));
}

}  // namespace

void HomeTile::SetShown(bool shown) {
    // Ends a fetch still running, which could otherwise show the tile again after it was hidden.
    StopRoutines();
    _shown = shown;
    Pose();
}

void HomeTile::ShowPicture(const std::string& address) {
    StopRoutines();
    StartRoutine(FetchPicture(address));
}

// The address is taken by value because the coroutine can outlive the caller's string.
Task<> HomeTile::FetchPicture(std::string address) {
    try {
        if (fetchFromWeb && Address::IsWeb(address)) {
            const Task<std::shared_ptr<Texture>> fetch = fetchFromWeb(address, &GetNode());
            picture->texture = co_await fetch;
        } else {
            picture->texture = ReadOwnPicture(address);
        }
        // A failure skips this line, so the tile stays shown or hidden as it was.
        _shown = picture->texture != nullptr;
    } catch (const std::runtime_error& failure) {
        Log::Warning("The promotion has no picture: {}", failure.what());
    }
}

void HomeTile::OnFrame() {
    // Hiding runs the same curve backwards from wherever it had got to, so a change of mind midway
    // makes no jump.
    _popTime = Clamp(_popTime + (_shown ? Time::UnscaledDelta() : -Time::UnscaledDelta()), 0.0f, pop.Duration());
    Pose();
}

void HomeTile::Pose() {
    GetNode().SetLocalScale(pop.Evaluate(_popTime));
    group->alpha = _popTime > 0.0f ? 1.0f : 0.0f;
    // Turns off as soon as hiding begins, while the tile is still shrinking.
    group->blocksPointer = _shown && _popTime > 0.0f;
}
