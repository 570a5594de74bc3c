/*
 * Works out the plain tree behind a root by laying elements over the pieces and styles that they
 * name. Add stores the definitions. Expand binds the root and hands it to Resolve, which pulls in
 * bases for an element until neither a use nor a style is left, then goes on to the children.
 * Merge puts the element's own content over each base, so an attribute written on the element
 * beats the inherited one.
 */
#include "pack/trees/kit.h"

#include <algorithm>

#include "pack/trees/binding.h"

namespace brisolet::pack {
namespace {

/// Of pieces within pieces; only one that contains itself gets there.
constexpr int kDeepestNesting = 64;

// The three neutral tags give way to a real one when elements merge.
bool HasOwnTag(const Element& element) {
    return element.Tag != "Object" && element.Tag != "Piece" && element.Tag != "Style";
}

// Elements whose tag starts with "With." pair up by tag alone, others by an equal name; without a
// name there is no match.
bool IsSameChild(const Element& a, const Element& b) {
    if (a.Tag.starts_with("With.") || b.Tag.starts_with("With.")) return a.Tag == b.Tag;
    const auto* name = a.Find("name");
    return name && b.Find("name") && name->Value == b.Find("name")->Value;
}

/// Children merge before their own pieces are pulled in, so an override can reach their parameters too.
void Merge(Element& base, Element over) {
    if (HasOwnTag(over) || !HasOwnTag(base)) base.Tag = over.Tag;
    base.Where = over.Where;
    for (auto& attribute : over.Attributes) base.Set(std::move(attribute));

    // Kept apart until the loop ends, so two new children of the same name don't merge with each
    // other.
    std::vector<Element> added;
    for (Element& child : over.Children) {
        const auto same =
            std::ranges::find_if(base.Children, [&](const Element& own) { return IsSameChild(own, child); });
        if (same != base.Children.end()) {
            Merge(*same, std::move(child));
        } else {
            added.push_back(std::move(child));
        }
    }
    std::ranges::move(added, std::back_inserter(base.Children));
}

bool TakeRemoval(Element& element) {
    // Taken off whatever its value, so a child with remove="false" stays but loses the attribute.
    const auto removal = element.Take("remove");
    return removal && removal->Value == "true";
}

}  // namespace

void Kit::Add(const std::string& name, Element root) {
    if (root.Tag == "Pieces") {
        for (Element& piece : root.Children) AddNamed(std::move(piece));
    } else {
        Define(mPieces, name, std::move(root));
    }
}

void Kit::AddNamed(Element piece) {
    const auto name = piece.Take("name");
    const auto tag = piece.Take("for");
    if (name && !tag && piece.Tag == "Piece") {
        Define(mPieces, name->Value, std::move(piece));
    } else if (name && tag && piece.Tag == "Style") {
        Define(mStylesByTag[tag->Value], name->Value, std::move(piece));
    } else {
        mProblems.Error(piece.Where, R"(<Pieces> holds only <Piece name=""> and <Style for="" name="">)");
    }
}

void Kit::Define(ByName& known, const std::string& name, Element piece) {
    const Place place = piece.Where;
    // The first definition stays; a later one is dropped with an error.
    const auto [entry, isNew] = known.try_emplace(name, std::move(piece));
    if (!isNew) mProblems.Error(place, "\"{}\" is already defined at {}", name, entry->second.Where.ToString());
}

Element Kit::Expand(const Element& root) const {
    Element noArguments;
    Element tree = Bind(root, noArguments, mProblems);
    return Resolve(tree, 0) ? tree : Element{"Object", root.Where};
}

bool Kit::Resolve(Element& element, int depth) const {
    // The depth counts the rounds here and carries on into the children, so a chain of uses and a
    // piece inside itself both reach the limit. On one path 64 pulls pass and the next is an
    // error.
    for (;; ++depth) {
        const auto use = element.Take("use");
        // With both present, the use goes first and the style waits on the element, where it
        // overrides one set by the piece.
        const auto style = use ? std::nullopt : element.Take("style");
        if (!use && !style) break;
        if (depth == kDeepestNesting) {
            mProblems.Error((use ? use : style)->Where, "\"{}\" is built on itself", (use ? use : style)->Value);
            return false;
        }
        const Element* piece = use ? PieceFor(*use) : StyleFor(element, *style);
        if (!piece) {
            // The lookup has already reported this; a bare Object lets the rest of the tree be
            // resolved.
            element = {"Object", element.Where};
            break;
        }

        // Has to come before Merge, or the arguments would end up as attributes of the result.
        Element base = Bind(*piece, element, mProblems);
        // A style's new tag waits until the end, since the styles that it builds on are those of the old one.
        if (const auto tag = use ? base.Take("tag") : std::nullopt) base.Tag = tag->Value;
        // A piece rooted in Button turns a Panel that uses it into a Button; one rooted in Piece
        // leaves it a Panel.
        if (HasOwnTag(base)) element.Tag = base.Tag;
        Merge(base, std::move(element));
        element = std::move(base);
    }
    if (const auto tag = element.Take("tag")) element.Tag = tag->Value;
    // Done after merging, so an override can remove an inherited child, and before the children
    // are resolved, so pieces of removed ones aren't looked up.
    std::erase_if(element.Children, TakeRemoval);
    return std::ranges::all_of(element.Children, [&](Element& child) { return Resolve(child, depth); });
}

const Element* Kit::PieceFor(const Element::Attribute& use) const {
    if (const auto found = mPieces.find(use.Value); found != mPieces.end()) return &found->second;
    mProblems.Error(use.Where, "there is no piece \"{}\"{}", use.Value, Suggestion(use.Value, mPieces));
    return nullptr;
}

const Element* Kit::StyleFor(const Element& element, const Element::Attribute& style) const {
    const auto* newTag = element.Find("tag");
    std::string known;
    // Styles of the present tag are tried before those of the tag that it will change to.
    for (const std::string& tag : {element.Tag, newTag ? newTag->Value : ""}) {
        const auto styles = mStylesByTag.find(tag);
        if (styles == mStylesByTag.end()) continue;
        for (const auto& [name, piece] : styles->second) {
            if (name == style.Value) return &piece;
            known += ' ' + name;
        }
    }
    mProblems.Error(style.Where, "<{}> has no style \"{}\"; it has:{}", element.Tag, style.Value,
                    known.empty() ? " none" : known);
    return nullptr;
}

}  // namespace brisolet::pack
