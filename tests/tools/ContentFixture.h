/*
 * Gives a test its own content, code and output folders under one temporary root. A test fills
 * them with Put and PutCode, runs the real build with Rebuild or Errors, and looks at the results
 * through Out. Output stays between builds of one test, and the destructor removes it all.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "pipeline/Build.h"
#include "pipeline/Files.h"

namespace content {

// A content folder, a code folder and an output folder that last for one test.
class ContentFixture : public testing::Test {
protected:
    // Also fine for a test that wrote nothing: remove_all on a path that does not exist just
    // returns 0.
    ~ContentFixture() override { std::filesystem::remove_all(_root); }

    void Put(const std::string& path, const std::string& text) { WriteFile(_root / "content" / path, text); }
    void PutCode(const std::string& path, const std::string& text) { WriteFile(_root / "src" / path, text); }
    void Remove(const std::string& path) { std::filesystem::remove(_root / "content" / path); }
    [[nodiscard]] std::filesystem::path Out(const std::string& path) const { return _root / "out" / path; }

    BuildResult Rebuild() { return Build({_root / "content", _root / "out", {_root / "src"}}); }

    // Builds, and returns the errors as lines.
    std::string Errors() {
        std::string lines;
        for (const std::string& error : Rebuild().errors) {
            lines += error + '\n';
        }
        return lines;
    }

private:
    // The process id keeps test programs that run side by side apart. Tests within one process
    // share the path and rely on the destructor to clear it between them.
    std::filesystem::path _root = testing::TempDir() + "snipvale-content-" + std::to_string(getpid());
};

// The attributes go into the tag as they are, so a caller passes for example "viewBox='0 0 10 10'"
// with its own quotes.
inline std::string Svg(const std::string& attributes, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

}  // namespace content
