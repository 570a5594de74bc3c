#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/source.h"

namespace brisolet::pack {

/// An XML element that remembers where each part of it was written.
struct Element {
    struct Attribute {
        std::string Name;
        std::string Value;
        Place Where;
    };

    std::string Tag;
    Place Where;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;

    static std::optional<Element> Read(const Source& source, Problems& problems);

    const Attribute* Find(std::string_view name) const;
    std::optional<Attribute> Take(std::string_view name);
    void Set(Attribute attribute);
};

/// A tree as text, and the way back from an offset in that text.
class WrittenTree {
public:
    /// The tree must outlive this.
    explicit WrittenTree(const Element& root) { Write(root); }

    const std::string& Text() const { return mText; }
    const Element& ElementAt(size_t offset) const;

private:
    void Write(const Element& element);

    std::string mText;
    std::map<size_t, const Element*> mStarts;
};

}  // namespace brisolet::pack
