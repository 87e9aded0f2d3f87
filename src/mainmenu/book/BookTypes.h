#pragma once

#include <array>
#include <memory>

#include "engine/Forward.h"

enum class BookSelectionMode { None = 0, PreMadeContent = 1, Saved = 2 };
enum class FlipPageState { None = 0, Next = 1, Previous = 2 };
// Which section's paper a page shows. None leaves it as it is.
enum class SetPageMaterialMode { None = 0, BaseContentMaterial = 1, SavedMaterial = 2 };

inline constexpr int kPicturesPerPage = 4;
// The slot beside the book, for the character that was last in the salon.
inline constexpr int kSideSlot = kPicturesPerPage;

template <class T>
using PerPicture = std::array<T, kPicturesPerPage>;
using PageTextures = PerPicture<std::shared_ptr<Texture>>;
