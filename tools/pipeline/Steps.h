#pragma once

#include <string_view>

namespace content {

class Job;

// How one kind of source is built. To add one, write its function in a file of its own and give it a row in Steps.cpp.
struct Step {
    std::string_view prefix;  // of the source's path under the content folder
    std::string_view extension;
    int version;            // raise it when the function's output changes
    void (*run)(Job& job);  // none for files that are only read by other steps
};

// The first step that fits, or none.
const Step* FindStep(std::string_view source);

}  // namespace content
