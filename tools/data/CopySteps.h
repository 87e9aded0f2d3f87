#pragma once

namespace content {

class Job;

void CopyFile(Job& job);

// Copies the file once it has parsed, and checks every asset that it names.
void CopyJson(Job& job);

}  // namespace content
