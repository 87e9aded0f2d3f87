#pragma once

namespace content {

class Job;

// Turns the description of a hair style into the hair part of a character record; see docs/hair.md.
void BuildHairStyle(Job& job);

}  // namespace content
