#pragma once

#include "salon/tools/Tool.h"

// A shampoo that only makes its sounds and particles. The one that lathers is a ToolShavingFoam with shampoo blobs.
class ToolShampoo : public ToolEmpty {};
