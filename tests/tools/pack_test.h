#pragma once

#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "pack/output.h"
#include "pack/pack.h"

namespace brisolet::pack {

/// Packs small content folders made by the test.
class PackTest : public testing::Test {
protected:
    struct Mistake {
        FileSet Content;
        std::string Report;
    };

    /// Makes these files the whole content, packs it, and gives the report with paths from the content folder.
    std::string PackOnly(FileSet files) {
        fs::remove_all(mFolders.Content);
        files.try_emplace("bundles.toml");
        for (const auto& [name, text] : files) WriteBytes(mFolders.Content / name, text);
        Problems problems;
        Pack(mFolders, problems);
        std::string report = problems.Report();
        const std::string folder = mFolders.Content / "";
        for (size_t at; (at = report.find(folder)) != report.npos;) report.erase(at, folder.size());
        return report;
    }

    /// Each gives one line that starts as expected, and no output.
    void ExpectRefused(std::initializer_list<Mistake> mistakes) {
        for (const auto& [content, expected] : mistakes) {
            const std::string report = PackOnly(content);
            EXPECT_THAT(report, testing::StartsWith(expected));
            EXPECT_EQ(std::ranges::count(report, '\n'), 1) << report;
            EXPECT_FALSE(fs::exists(mFolders.Output)) << expected;
        }
    }

    FileSet Written() const {
        FileSet files;
        for (const fs::path& path : FilesUnder(mFolders.Output)) {
            files[path.lexically_relative(mFolders.Output)] = *ReadBytes(path);
        }
        return files;
    }
    std::string Resource(const std::string& name) const { return Written().at("resources/" + name); }

    static std::string Sheet(std::string_view body) { return fmt::format("<svg>\n{}</svg>", body); }

    Scratch mScratch;
    Folders mFolders{mScratch / "content", mScratch / "output", mScratch / "cache"};
};

}  // namespace brisolet::pack
