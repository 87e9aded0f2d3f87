#include "services/photos/ImagePicker.h"

#include "engine/app/NativeLayer.h"
#include "engine/scene/Node.h"

namespace Vosk::Camera::ImagePicker {
namespace {

constexpr const char* kReceiverName = "VoskCameraImagePickerReceiver";
constexpr const char* kPickedMethod = "PickedPhoto";

class Receiver : public Component, public NativeReceiver {
public:
    bool Receive(std::string_view method, const std::string& argument) override {
        if (method != kPickedMethod) return false;
        OnPickedPhoto(argument);
        return true;
    }
};

Ref<Receiver> receiver;
Ref<ImagePickingHandler> currentHandler;

bool CollectImageData(std::span<char> buffer) {
    NativeLayer* layer = NativeLayer::Current();
    NativeLayer::Arguments arguments{std::string_view(buffer.data(), buffer.size())};
    if (!layer || !layer->Call(NativeClass::kImagePicker, "CollectImageData", arguments).Bool(false)) return false;
    arguments[0].String().copy(buffer.data(), buffer.size());
    return true;
}

}  // namespace

bool SelectImage(ImagePickingHandler& handler) {
    if (!receiver) {
        receiver = &Node::Create(kReceiverName).Add<Receiver>();
        receiver->GetNode().KeepAcrossScenes();
    }
    currentHandler = &handler;
    return NativeLayer::Invoke(NativeClass::kImagePicker, "LoadImageFromAlbum",
                               {NativeLayer::kActivity, kReceiverName, kPickedMethod})
        .Bool(false);
}

void OnPickedPhoto(const std::string& imageInfoJSON) {
    if (!currentHandler) return;
    const Json info = Json::TryParse(imageInfoJSON).value_or(Json());
    if (const int size = info["size"].Int(0); size > 0) {
        const std::span<char> buffer = currentHandler->GetBufferForImage(size);
        if (std::ssize(buffer) >= size && CollectImageData(buffer)) {
            return currentHandler->OnImageLoaded(info["width"].Int(0), info["height"].Int(0));
        }
    }
    currentHandler->OnImageLoadCancelled();
}

}  // namespace Vosk::Camera::ImagePicker
