#pragma once

#include "core/update/RootBehaviour.h"
#include "support/TouchTest.h"

// A scene with a root, so that masters tick.
class ToolkitTest : public TouchTest {
protected:
    struct Ticker : RootBehaviour<Ticker> {};

    Node& scene = Node::Create("scene").Add<Ticker>().GetNode();
};

#define EXPECT_CLOSE(a, b) EXPECT_LT(Distance(a, decltype(Normalized(a))(b)), 2e-3f)
