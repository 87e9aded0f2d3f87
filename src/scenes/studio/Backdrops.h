#pragma once

#include <memory>

#include "engine/Forward.h"

class PhotoBackgroundsManager;
struct GMSCollection;

// The photo backdrops of the studio and of the book. None is loaded yet.
std::shared_ptr<GMSCollection> LoadBackdrops();
PhotoBackgroundsManager& AddPhotoBackgroundsManager(Node& node);
