#pragma once

#include <string>

// The two halves of the locale that the program runs in: "pt" and "BR". The country may be empty.
namespace UserLocale {

std::string Language();
std::string Country();

}  // namespace UserLocale
