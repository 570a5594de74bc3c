/*
 * Carries one run from reading the plan to writing the files. The steps fill one shared Job in the
 * order of kSteps. Mistakes in content gather in the problems instead of stopping the steps, so a
 * single run can report several, and the output is written only at the end.
 */
#include "pack/pack.h"

#include <stdexcept>

#include "pack/steps.h"

namespace brisolet::pack {
namespace {

/// A step may require what those before it define.
constexpr void (*kSteps[])(Job&) = {PackTexts, PackArt, PackAudio, PackTrees, PackTables};

Source ReadSource(const fs::path& folder, const fs::path& path) {
    auto text = ReadBytes(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    // Subfolders stay in the name: "a/b.csv" under the folder is named "a/b".
    return {path, path.lexically_relative(folder).replace_extension(), std::move(*text)};
}

}  // namespace

std::vector<Source> ReadSources(const fs::path& folder, std::string_view extension) {
    std::vector<Source> sources;
    for (const fs::path& path : FilesUnder(folder)) {
        if (path.extension() == extension) sources.push_back(ReadSource(folder, path));
    }
    return sources;
}

void Pack(const Folders& folders, Problems& problems) {
    Job job{folders.Content, problems, Cache(folders.Cache)};
    job.Plan.Read(ReadSource(folders.Content, folders.Content / "bundles.toml"), problems);
    for (const auto step : kSteps) step(job);
    job.Plan.ReportUnclaimed(problems);
    if (!problems.HasErrors()) job.Output.Write(folders.Output, job.Plan);
}

}  // namespace brisolet::pack
