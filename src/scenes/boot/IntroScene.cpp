#include "core/boot/IntroManager.h"
#include "scenes/boot/BootScenes.h"
#include "scenes/common/Stage.h"

// Only the ground that the movie starts on.
void BuildIntroScene() {
    Node& intro = Node::Create("Intro");
    AddFlatCamera(intro, "Camera");
    intro.Add<IntroManager>();
}
