/*
 * Packs the XML files under layouts and scenes as expanded text. PackTrees first reads them all,
 * filling the kit and listing the assets, then expands the trees in parallel, and last checks and
 * appends them one by one. Expansion waits for the whole kit, since a tree can use a piece from a
 * file that is read later. The checks load the written text with the engine's own classes, and
 * WrittenTree leads the offsets that they give back to source places.
 */
#include <algorithm>

#include "engine/assets/packed.h"
#include "engine/motion/clips.h"
#include "engine/scene/prefab.h"
#include "pack/steps.h"
#include "pack/trees/kit.h"

namespace brisolet::pack {
namespace {

// Written points into Root, so once it is filled the Tree must not move in memory and Root must
// not change.
struct Tree {
    std::string Name;
    Homes PackedInto;
    Element Root;
    std::optional<WrittenTree> Written;

    bool IsClips() const { return Root.Tag == "Clips"; }
};

bool IsAsset(const Source& source, const Element& root) {
    // The added slash lets a leading folder match: kit/a becomes /kit/a, while /toolkit/a has no
    // match.
    return root.Tag != "Piece" && root.Tag != "Pieces" && ('/' + source.Name()).find("/kit/") == std::string::npos;
}

std::vector<Tree> ReadTrees(Job& job, Kit& kit) {
    std::vector<Tree> trees;
    for (const std::string_view folder : {"layouts", "scenes"}) {
        for (const Source& source : ReadSources(job.Content / folder, ".xml")) {
            const auto root = Element::Read(source, job.Problems);
            // Assets go into the kit as well, so one tree can build on another.
            if (root) kit.Add(source.Name(), *root);
            if (root && !IsAsset(source, *root)) continue;

            // A file that can't be read keeps its name, or all that refer to it would be blamed too.
            const std::string name = fs::path(source.Name()).filename();
            const Tree& tree = trees.emplace_back(name, job.Plan.Claim(BundlePlan::EList::Scenes, name),
                                                  root.value_or(Element{"Object", source.AtLine(1)}));
            job.Catalog.Define(tree.IsClips() ? EReference::Clips : EReference::Prefab, name, tree.Root.Where,
                               tree.PackedInto);
        }
    }
    return trees;
}

void Expand(Tree& tree, const Kit& kit) {
    // Set before expansion, so that it overrides a name on the piece that the root uses.
    if (!tree.IsClips() && !tree.Root.Find("name")) tree.Root.Set({"name", tree.Name, tree.Root.Where});
    tree.Root = kit.Expand(tree.Root);
    tree.Written.emplace(tree.Root);
}

/// Where the first attribute that passes the test was written, which may be in a piece; else the element's place.
template <class Test>
const Place& Blame(const Element& element, Test test) {
    const auto found = std::ranges::find_if(element.Attributes, test);
    return found != element.Attributes.end() ? found->Where : element.Where;
}

template <class Problem>
void Report(const std::vector<Problem>& found, const WrittenTree& written, Problems& problems) {
    for (const Problem& problem : found) {
        // The quotes are part of the search, so a text with "max" in quotes leads to an attribute
        // with that exact name or value, not to one called x.
        const auto isQuoted = [&](const Element::Attribute& attribute) {
            return attribute.Name != "name" && (problem.Text.find('"' + attribute.Name + '"') != std::string::npos ||
                                                problem.Text.find('"' + attribute.Value + '"') != std::string::npos);
        };
        problems.Error(Blame(written.ElementAt(problem.Offset), isQuoted), "{}", problem.Text);
    }
}

bool HasLetters(std::string_view text) {
    // Bytes above 127 belong to non-ASCII characters in UTF-8 and count as letters. The unsigned
    // char matters, since isalpha is undefined for negative values other than EOF.
    return std::ranges::any_of(text, [](unsigned char c) { return c > 127 || std::isalpha(c); });
}

bool MustExist(const Prefab::Reference& reference) {
    // Text such as "12:30" has no letters and needs no entry in the catalog.
    if (reference.Kind == EReference::Text) return HasLetters(reference.Name);
    return reference.Kind != EReference::Handler && !reference.Name.empty();
}

void CheckObjects(const Tree& tree, Job& job) {
    const Prefab prefab(tree.Written->Text());
    Report(prefab.Problems(), *tree.Written, job.Problems);
    for (const Prefab::Reference& reference : prefab.References()) {
        if (!MustExist(reference)) continue;
        const auto namesIt = [&](const Element::Attribute& attribute) { return attribute.Value == reference.Name; };
        const Place& place = Blame(tree.Written->ElementAt(reference.Offset), namesIt);
        job.Catalog.Require(reference.Kind, reference.Name, place, tree.PackedInto);
    }
}

}  // namespace

void PackTrees(Job& job) {
    Kit kit(job.Problems);
    std::vector<Tree> trees = ReadTrees(job, kit);
    // Each task changes its own tree and only reads the kit's pieces.
    InParallel(trees.size(), [&](size_t i) { Expand(trees[i], kit); });
    for (const Tree& tree : trees) {
        const std::string& text = tree.Written->Text();
        if (tree.IsClips()) {
            Report(ClipSet(text).Problems, *tree.Written, job.Problems);
        } else {
            CheckObjects(tree, job);
        }
        job.Output.Append(tree.PackedInto, tree.Name + std::string(tree.IsClips() ? kClipsEnding : kTreeEnding), text);
    }
}

}  // namespace brisolet::pack
