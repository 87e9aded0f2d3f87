/*
 * Writes a file out unchanged and provides its name; for JSON, a parse comes first, so malformed
 * text throws before anything is written.
 */
#include "data/CopySteps.h"

#include "data/Json.h"
#include "pipeline/Job.h"

namespace content {

void CopyFile(Job& job) {
    job.Write(job.Source(), job.Read());
    job.Provide(job.Name());
}

void CopyJson(Job& job) {
    for (const std::string& text : StringsOfJson(job.Read())) {
        job.Mention(text);
    }
    for (const std::string& member : MembersOfJson(job.Read())) {
        job.Provide(job.Name() + '#' + member);
    }
    CopyFile(job);
}

}  // namespace content
