#pragma once

#include "pack/trees/element.h"

namespace brisolet::pack {

/// The pieces and styles that trees are built on.
class Kit {
public:
    explicit Kit(Problems& problems) : mProblems(problems) {}

    /// Takes in what a `<Pieces>` file defines; any other file is one piece of that name.
    void Add(const std::string& name, Element root);
    /// The plain object tree that a file's root stands for. Several threads may call this at once.
    Element Expand(const Element& root) const;

private:
    using ByName = std::map<std::string, Element>;

    void AddNamed(Element piece);
    void Define(ByName& known, const std::string& name, Element piece);
    /// False when pieces nest without end.
    bool Resolve(Element& element, int depth) const;
    const Element* PieceFor(const Element::Attribute& use) const;
    const Element* StyleFor(const Element& element, const Element::Attribute& style) const;

    Problems& mProblems;
    ByName mPieces;
    std::map<std::string, ByName> mStylesByTag;
};

}  // namespace brisolet::pack
